// A search over the game's own movement: from a state of real play it tries walking left, right
// or standing, with or without a flip, a few frames at a time, and keeps every new place the
// player reaches alive, until the player reaches a goal. The game runs unchanged: its own
// entity physics, collision, room changes and hazards decide every step.
#pragma once

#include "headlessgame.h"

#include <functional>
#include <string>
#include <vector>

class reachsearch
{
public:
    // What one step holds down: -1 left, 0 nothing, 1 right; and whether it starts with a flip.
    struct step
    {
        int walk = 0;
        bool flip = false;
    };

    // Frames one step lasts.
    static constexpr int FRAMES = 4;

    explicit reachsearch(headlessgame& run) : run(run) {}

    // Searches from the game's present state for the first state where goal holds, trying
    // at most limit steps; the steps found are appended to path, and the game is left there.
    bool search(const std::function<bool(Main&)>& goal, int limit, std::vector<step>& path);

    // The steps as runner input lines "FRAME CONTROL VALUE", the first step on frame first.
    static std::string inputlines(const std::vector<step>& path, int first);

private:
    struct snapshot
    {
        snapshot(const Main& m, int frame, int walk)
            : obj(m.obj), game(*m.game), map(m.map), help(m.help), script(m.script), frame(frame),
              walk(walk)
        {
        }
        entityclass obj;
        gameclass game;
        mapclass map;
        helpclass help;
        scriptclass script;
        int frame = 0;
        int walk = 0;
        size_t parent = 0;
        step taken;
    };

    headlessgame& run;
    int held = 0;

    void restore(const snapshot& s);
    void hold(int walk);
    void play(const step& s);
    std::string key(Main& m) const;
};

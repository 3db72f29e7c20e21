// A search over the game's own movement: from a state of real play it tries walking left, right
// or standing, with or without a flip, a few frames at a time (and, where it is asked to, a press
// of a terminal it stands by), and keeps every new place the player reaches alive, until the
// player reaches a goal. The game runs unchanged: its own
// entity physics, collision, room changes and hazards decide every step.
#pragma once

#include "harness/headlessgame.h"
#include "shell/statebundle.h"

#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

// What one step holds down: -1 left, 0 nothing, 1 right; and whether it starts with a flip, or
// with a press of the map button, which uses the terminal the player stands by.
struct reachstep
{
    int walk = 0;
    bool flip = false;
    bool press = false;
};

class reachsearch
{
public:
    using step = reachstep;

    // Frames one step lasts.
    static constexpr int FRAMES = 4;
    // The steps tried from every state, in the order they are tried; the last, the press, only
    // where pressable allows it.
    static constexpr step STEPS[] = {{0, false}, {1, false}, {-1, false},     {0, true},
                                     {1, true},  {-1, true}, {0, false, true}};
    static constexpr size_t PRESS = std::size(STEPS) - 1;
    // The most states of one breadth the search keeps whole; beyond that it drops the rest of
    // the breadth and says the search was cut short.
    static constexpr int BREADTH = 1500;

    // The search never looks at the screen, so it leaves the game's drawing surfaces empty.
    explicit reachsearch(headlessgame& run);

    // Searches from the game's present state for the first state where goal holds, trying
    // at most limit steps; the steps found are appended to path, and the game is left there.
    bool search(const std::function<bool(Main&)>& goal, int limit, std::vector<step>& path);
    // The same, exploring further only from the states where expand holds (the rooms of a
    // corridor, say); the others still count when they meet the goal.
    bool search(const std::function<bool(Main&)>& goal, const std::function<bool(Main&)>& expand,
                int limit, std::vector<step>& path);

    // Lets go of the walk held at the end of the last path, before play goes on without the
    // search.
    void release() { hold(0); }
    // Plays one step on the game as the search does.
    void play(const step& s);

    // Visits every state reachable from the present one, at most limit of them; states where
    // expand is false (the player has left the room, say) are visited but not explored further,
    // and the search stops at the first visit that returns true (nothing more is wanted).
    // Returns false when the limit cut the search short.
    bool explore(const std::function<bool(Main&)>& expand, const std::function<bool(Main&)>& visit,
                 int limit);

    // The moves between the states of one exploration, for telling where the player is shut
    // in: each state by its number in visiting order (0 the start), the states reached from it
    // alive (new or seen before), whether a move from it kills the player, and whether its
    // moves were tried at all (not for a state that was not expanded or that the limit left).
    struct moves
    {
        std::vector<std::vector<size_t>> next;
        // Beside each move of next, the step that made it (its place in STEPS).
        std::vector<std::vector<unsigned char>> by;
        std::vector<bool> dies;
        std::vector<bool> tried;
    };
    // While set, a player standing in a terminal's zone may press it where this holds (the
    // terminal's script changes something not changed yet), and a state's key holds the story
    // flags, which a press sets. Unset, no step presses and the keys are as they always were.
    std::function<bool(Main&)> pressable;

    // While set, a state is kept only when it admits it, given the frames the player has kept
    // to one spot up to it (no flip, the same height, within SPOT pixels across of where it
    // came to the spot): a search for a route that waits only where waiting is safe, say.
    std::function<bool(Main&, int still)> admit;
    static constexpr int SPOT = 8;
    // While set, explore records its moves here.
    moves* recorded = nullptr;
    // While set, explorations number their states across calls by key: a state an earlier call
    // saw is not explored again, and the moves into it are recorded under its number.
    std::unordered_map<std::string, size_t>* known = nullptr;
    // The number of the state last handed to visit and of the state it was reached from (itself
    // for the state a search begins at), and of the state the last search began at.
    size_t visiting = 0;
    size_t visitingfrom = 0;
    size_t started = 0;

    // The steps as runner input lines "FRAME CONTROL VALUE", the first step on frame first.
    static std::string inputlines(const std::vector<step>& path, int first);

private:
    struct snapshot
    {
        snapshot(Main& m, int frame, int walk, bool press)
            : state(m), frame(frame), walk(walk), press(press)
        {
        }
        statebundle state;
        int frame = 0;
        int walk = 0;
        // Whether the press is a step from here.
        bool press = false;
        // Frames the player had kept to one spot up to it, and the spot.
        int still = 0;
        std::pair<int, int> spot;
        // Where the state is in the search's list of steps taken.
        size_t node = 0;
    };

    // What led to a state: the state before it and the step from there.
    struct node
    {
        size_t parent;
        step taken;
    };

    headlessgame& run;
    int held = 0;

    // From a snapshot kept for more steps, or moved from one used for the last time.
    template <class saved> void restore(saved&& s);
    void hold(int walk);
    std::string key(Main& m) const;
    bool canpress(Main& m) const;
    static std::pair<int, int> place(Main& m);
    // Breadth-first from the present state; found stops it and returns the node of that state.
    bool breadthfirst(const std::function<bool(Main&)>& expand,
                      const std::function<bool(Main&)>& found, int limit, std::vector<node>& nodes,
                      size_t& hit, bool& complete);
};

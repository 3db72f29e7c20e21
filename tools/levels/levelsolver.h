// Plays a player level through on the real game in one run: every trinket, then the crewmates,
// the last one last. Each leg is a reach search from the state the leg before left, over the
// rooms between; notices and script boxes are pressed through as a reader presses them, and no
// state the search keeps has the player dead. What it pressed is runner input for --play-level.
#pragma once

#include "harness/headlessgame.h"
#include "levels/levelflags.h"
#include "levels/levelmap.h"
#include "rooms/reachsearch.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class levelsolver
{
public:
    // The game stands at the level's start (frame 1 about to run).
    explicit levelsolver(headlessgame& run);

    // The level's rooms and targets, as planned over.
    levelmap level;
    // The room (from 0) of the crewmate rescued last; -1: the crewmate farthest from the start
    // (solve sets it to that room).
    int lastroom = -1;
    // The room play starts in.
    int startroom = 0;
    // The most states one leg's search visits.
    int limit = 400000;
    // Frames between a box or notice starting to wait and the press.
    int readdelay = 10;
    // Play ends on the level list once the last crewmate is rescued; false for a level played
    // only to its targets (places, say), which may have no crewmate.
    bool tolist = true;

    // Stands still for longer than a wait (levelrating::WAIT frames) while an enemy moves only
    // where standing still survives SAFEWAIT frames; the hardest levels hold their routes to it.
    bool safewaits = false;
    static constexpr int SAFEWAIT = 300;
    // The difficulty from which a level's route waits safely.
    static constexpr int SAFEWAITSFROM = 4;

    // The room each leg tries to keep from every spike and harmful figure, in pixels, one after
    // another until one finds a way: widest first, as a player keeps clear where they can; 0
    // keeps none.
    std::vector<int> margins = {0};
    // The margins of the forgiving way, the one a careful player takes: a level's committed route
    // and a piece's crossing are found keeping these.
    static inline const std::vector<int> FORGIVING = {16, 8, 4, 0};
    // Plays as a level's committed route is found at that difficulty: the forgiving margins, and
    // safe waits from SAFEWAITSFROM on. The generator's checkpoint spacing plays so too, or it
    // would bound another route than the one the level ships with.
    void playcarefully(int difficulty);

    // What was pressed, as runner input lines in frame order.
    std::string input;
    // One line per leg: what it found, where, on which frame, and the narrowest margin its
    // searches kept.
    std::vector<std::string> legs;

    // Plays to the level list; an error text when a leg finds no way or play does not end there.
    std::optional<std::string> solve();

private:
    headlessgame& run;
    reachsearch search;
    // What the level's scripts do with flags: a leg presses the terminals that set them.
    levelflags flags;

    // The targets reached so far, by number.
    std::vector<bool> done;
    // Crewmates rescued when the present walk began.
    int rescued = 0;
    // The scenes that have stopped the route, by room and script. A box speaks each time its room
    // is entered, so one step out and back in would be the nearest stop for ever: a scene heard
    // in a room stops the route there once, and after that the search reads it through itself.
    std::set<std::pair<int, std::string>> heard;
    // The margin the present search keeps.
    int margin = 0;
    // The narrowest margin the present leg's searches kept so far.
    int kept = 0;

    // The number of the next leg's target: the nearest trinket or place left, then the nearest
    // crewmate but the last (the target numbered `last`), then that one; -1 when none is left.
    int next(int last) const;
    int lastcrewmate() const;
    bool found(const levelmap::target& t) const;
    // The scene now under way, by room and script.
    std::pair<int, std::string> scene(Main& m) const;
    // A scene or box has begun that the route has not stopped for in this room before.
    bool stops(Main& m) const;
    // The room the player is in (from 0), -1 outside the level.
    int currentroom() const;
    std::optional<std::string> leg(const levelmap::target& t);
    // One search towards the target, over the rooms between (or else into the next room on the
    // way), then wider, at each margin in turn; it stops at the target or at a scene or box on
    // the way. False when none finds a way.
    bool walk(const levelmap::target& t);
    // The same at the present margin.
    bool walkwithin(const levelmap::target& t);
    // A search for the goal, exploring the rooms of the mask; its steps go into the input.
    bool go(const std::function<bool(Main&)>& goal, const std::vector<bool>& rooms);
    // Plays on, pressing through whatever waits for the button, until the player is free to
    // move again (or, after the last crewmate, the level list is up); false when it never is.
    // Records its presses when `keep`.
    bool settle(bool keep = true);
    // No crewmate but the target has been rescued since the walk began: the search passes the
    // others by, so the last is rescued last.
    bool keeps(const levelmap::target& t, Main& m) const;
    // Whether play goes on from here without a death: through what holds play now, and a few
    // frames standing after. The game is left as it was.
    bool survives();
    // A state the search keeps: one at the margin from every hazard, and not one where the
    // player has just begun to wait where an enemy will reach it, when waits are to be safe.
    bool admits(Main& m, int still);
    // Whether the player lives through standing still for that many frames from here. The game
    // is left as it was.
    bool standsfor(int frames);
    void record(int frame, const std::string& control, int value);
};

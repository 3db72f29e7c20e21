// How hard a stretch of play was, read from the way the solver played it: the flips that had to
// come at the right moment (by their windows, levelwindow), the waits for a moving hazard, and
// how near the player came to a hazard, weighed into a rating of 1 (a walk) to 5. The passes
// within 4 pixels of a hazard, all the flips and the squeezes through gaps of 3 tiles or less
// are counted too, for the logs.
#pragma once

#include <string>
#include <vector>

class Main;

// What the rating reads of one frame of free play.
struct ratingsample
{
    // The frame it was read on; the room (from 0) and the player's box in its pixels.
    int frame = 0;
    int room = -1;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool flipped = false;
    // Pixels between the player's box and the nearest hazard (spikes or a harmful figure).
    int hazard = 0;
    // On a floor or a ceiling while a harmful figure moves in the room: kept to one spot for a
    // while (levelrating::waits), the player waits for it.
    bool waiting = false;
    // Free tiles across the player's way: up and down while walking or standing, left and
    // right while falling.
    int clearance = 0;
    // On a frame a press came: its window in frames (levelwindow); 0 on other frames.
    int window = 0;
    // What can kill in the room: spikes, and harmful figures (enemies).
    bool spikes = false;
    bool enemies = false;
};

class levelrating
{
public:
    // A hazard passes within this many pixels; a gap is this many tiles or fewer.
    static constexpr int NEAR = 4;
    static constexpr int GAP = 3;
    // A flip whose window is TIMED frames or fewer must come at the right moment (at a walk, in a
    // gap of about five cells); EXACT or fewer, within a cell or two.
    static constexpr int TIMED = 13;
    static constexpr int EXACT = 5;
    // The moments to get right (timed flips and waits) from which a stretch is one harder, and
    // from which two.
    static constexpr int MANY = 4;
    static constexpr int MOST = 6;
    // Frames kept to one spot that make a wait, and the spot's reach in pixels either way: the
    // player that stops and shuffles on a tile is waiting as much as one that stands.
    static constexpr int WAIT = 8;
    static constexpr int SPOT = 8;

    struct counts
    {
        int passes = 0;
        int flips = 0;
        int waits = 0;
        int gaps = 0;
        int timed = 0;
        int exact = 0;
        // The fewest pixels between the player and a hazard; FAR with none.
        int near = FAR;
        int frames = 0;
    };

    // Pixels between the player's box and the nearest spike or harmful figure; FAR with none.
    static int nearest(Main& m);
    static constexpr int FAR = 1000;
    // Whether a harmful figure that moves on a lane is in the room.
    static bool enemiesmove(Main& m);
    // A wait: the player kept to one spot (on the same surface, within SPOT pixels across) at
    // least WAIT frames while a figure moves; its first frame, the room and the player's place
    // there, and its frames.
    struct wait
    {
        int frame = 0;
        int room = 0;
        int x = 0;
        int y = 0;
        int frames = 0;
    };

    // The present frame, the player in room `room`.
    static ratingsample sample(Main& m, int room);
    // The events of a run of samples, in frame order. A flip is a turn of gravity from the
    // sample before, which for the run's first is `previous`, the play's sample before the run
    // (a stay in a room begins with a flip when the player flips as it comes in).
    static counts count(const std::vector<ratingsample>& samples,
                        const ratingsample* previous = nullptr);
    // The waits of a run of samples, in frame order.
    static std::vector<wait> waits(const std::vector<ratingsample>& samples);
    // 1 to 5.
    static int rate(const counts& c);
    // "passes 2 flips 3 waits 0 gaps 1 timed 2 exact 0 near 6" ("near none" with no hazard).
    static std::string describe(const counts& c);
};

// Plays runner input on a player level from a fresh game, as `qopple-headless --play-level
// FILE@N --input IN --frames F` plays it, and notes what the replay's files and the route log
// hold: the digests, each stay in a room with its frames, the longest play without touching a
// checkpoint, what was taken when, how the level ended, and, for a replay that is rated, what the
// rating reads from every frame.
#pragma once

#include "harness/replaydigests.h"
#include "levels/levelrating.h"

#include <optional>
#include <string>
#include <vector>

class levelreplay
{
public:
    // A stay in one room (from 0): the frame it began on and how many frames it lasted.
    struct stay
    {
        int frame = 0;
        int rx = 0;
        int ry = 0;
        int frames = 0;
        // The save point moved on (a checkpoint touched) during the stay.
        bool checkpoint = false;
    };

    // A trinket or crewmate taken: its collect (or rescue) index and the frame it was taken on.
    struct taking
    {
        bool crewmate = false;
        int index = 0;
        int frame = 0;
    };

    std::vector<digestpoint> digests;
    std::vector<stay> stays;
    std::vector<taking> takings;
    // The most frames of free play between two checkpoints (the start counts as one), and the
    // frame that stretch began on.
    int longeststretch = 0;
    int stretchfrom = 0;
    // How it ended: on the level list, and the level's entry in the score table ("" and -1 when
    // it has none).
    bool onlevellist = false;
    std::string statsname;
    int statsscore = -1;
    // The rating's reading of every frame the player was free to move; empty unless rated.
    std::vector<ratingsample> samples;

    // `rated`: the samples are read, and each flip's window measured, which plays every flip
    // again some twenty times; a replay whose rating nobody reads is spared both.
    static std::optional<std::string> play(const std::string& file, int index,
                                           const std::string& input, int frames, levelreplay& out,
                                           bool rated = false);
};

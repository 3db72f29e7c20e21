// The hall replay (tests/replays/hall.*) started in-process: the fixture room entered and its
// pad input scheduled, for tests that read or change the game while it plays.
#pragma once

#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/runneroptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const std::string REPLAYS = QOPPLE_TEST_DATA "/../replays/";
// The length of the committed hall replay.
inline constexpr int HALL_FRAMES = 200;

inline void starthall(headlessgame& run)
{
    fixtureroom room;
    ASSERT_FALSE(readfixtureroom(REPLAYS + "hall.playroom", room));
    std::vector<headlessgame::inputevent> input;
    ASSERT_FALSE(readinputfile(REPLAYS + "hall.input", input));
    enterfixtureroom(*run.game, room);
    for (const auto& e : input)
    {
        run.schedule(e);
    }
}

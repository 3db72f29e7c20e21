// Games made one after another in one process start from the same state, whatever the one
// before left in the process-wide statics.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/statedigest.h"
#include "platform/device.h"
#include "platform/joypad.h"
#include "playerlevels/editor.h"
#include "world/tmap.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A station room, whose 29 rows leave the thirtieth to the row buffer, walked for 60 frames.
uint64_t playone()
{
    headlessgame run("");
    enterworldroom(*run.game, 113, 105, 80, 96, 0);
    run.press("BUTTON_22", 1);
    run.run(60);
    return statedigest(*run.game);
}

std::string solidrow()
{
    std::string row = "1";
    for (int c = 1; c < 40; c++)
    {
        row += ",1";
    }
    return row;
}
} // namespace

TEST(sharedstate, gamesoneafteranotherstartthesame)
{
    const uint64_t first = playone();
    EXPECT_EQ(playone(), first);

    // What a game before may leave behind: a held pad button, a buffer of solid rows, a player
    // level's rooms and tiles, other device facts.
    joypad::BUTTON_O = true;
    tmap::contents.assign(30, solidrow());
    tmap::index = 12;
    editor::mapwidth = 11;
    editor::level[0].enemytype = 3;
    editor::level[2].warpdir = 1;
    editor::contents[9] = 7;
    device::devicetype = device::CONSOLE;
    EXPECT_EQ(playone(), first);

    headlessgame fresh("");
    EXPECT_FALSE(joypad::BUTTON_O);
    EXPECT_EQ(editor::level[0].enemytype, 0);
    EXPECT_EQ(editor::contents[9], 0);
    EXPECT_EQ(device::devicetype, 0);
}

// The run a player left a room by, read from where it stands in the room it came into. In a level
// two rooms high (or wide) both sides of that axis lead into the same room, so the side is told
// by the player's place past the crossing.
#include "entities/entclass.h"
#include "rooms/roomexits.h"

#include <gtest/gtest.h>

namespace
{
struct leftcase
{
    const char* what;
    int width;
    int height;
    int x;
    int y;
    int tox;
    int toy;
    double xp;
    double yp;
    char side;
};

const leftcase CASES[] = {
    {"up out of the lower row of two", 20, 2, 105, 101, 105, 100, 150, 230, 'T'},
    {"down out of the lower row of two", 20, 2, 105, 101, 105, 100, 150, 0, 'B'},
    {"down out of the upper row of two", 20, 2, 105, 100, 105, 101, 150, 0, 'B'},
    {"up out of the upper row of two", 20, 2, 105, 100, 105, 101, 150, 230, 'T'},
    {"left out of the first column of two", 2, 20, 100, 105, 101, 105, 300, 100, 'L'},
    {"right out of the first column of two", 2, 20, 100, 105, 101, 105, -10, 100, 'R'},
    {"up in a tall level", 20, 20, 105, 105, 105, 104, 150, 230, 'T'},
    {"left in a wide level", 20, 20, 105, 105, 104, 105, 300, 100, 'L'},
};

TEST(roomexits, theplayerspacepastthecrossingsayswhichsideitleft)
{
    const std::vector<exitrun> runs = {{'L', 0, 29}, {'R', 0, 29}, {'T', 0, 39}, {'B', 0, 39}};
    for (const leftcase& c : CASES)
    {
        entclass player;
        player.xp = c.xp;
        player.yp = c.yp;
        const exitrun* r =
            roomexits::leftby(player, c.x, c.y, c.tox, c.toy, runs, c.width, c.height);
        ASSERT_NE(r, nullptr) << c.what;
        EXPECT_EQ(r->side, c.side) << c.what;
    }
}
} // namespace

// The warp tokens of the built world rooms, touched in the rooms as the source makes them: each
// moves the player to its destination's landing, gravity down whatever it was, then flashes and
// shakes the screen. A destination not built yet is held to its key and landing only.
#include "shell/playfixture.h"

#include <gtest/gtest.h>

namespace
{
struct tokencase
{
    int x;
    int y;
    // The token's top left in the room.
    int tokenx;
    int tokeny;
    int tox;
    int toy;
    // Where the player stands on arriving.
    double landx;
    double landy;
};

std::ostream& operator<<(std::ostream& out, const tokencase& c)
{
    return out << "(" << c.x << "," << c.y << ")";
}

// The tokens of (101,111) lead on by their x; the first leads back into the room itself.
const tokencase TOKENS[] = {
    {100, 111, 56, 32, 101, 111, 192, 27},    {101, 111, 40, 192, 101, 111, 96, 195},
    {101, 111, 168, 136, 114, 117, 152, 107}, {101, 111, 224, 136, 119, 111, 248, 35},
    {101, 111, 96, 80, 108, 108, 32, 195},    {105, 118, 224, 160, 101, 111, 272, 27},
    {107, 101, 192, 104, 105, 119, 40, 187},  {108, 106, 96, 72, 119, 111, 32, 195},
    {116, 104, 72, 120, 107, 101, 112, 107},  {119, 107, 72, 192, 119, 108, 152, 59},
};

class roomtoken : public testing::TestWithParam<tokencase>, public playsession
{
public:
    // Into play somewhere, then into the token's room as a room change goes, up against the
    // token with gravity up (so the landing has to turn it down), until the jump flashes.
    void touch(const tokencase& c)
    {
        play(corridor(), 100, 193);
        map.gotoroom(c.x, c.y, m.gxgfx, game, obj, m.music);
        ASSERT_TRUE(game.roomx == c.x && game.roomy == c.y);
        player().xp = c.tokenx;
        player().yp = c.tokeny - 2;
        game.gravitycontrol = 1;
        for (int frame = 0; frame < 5 && game.flashlight == 0; frame++)
        {
            run.step();
        }
    }
};

TEST_P(roomtoken, touchingitlandstheplayerthereandflashes)
{
    const tokencase& c = GetParam();
    touch(c);
    EXPECT_EQ(game.roomx, c.tox);
    EXPECT_EQ(game.roomy, c.toy);
    EXPECT_DOUBLE_EQ(player().xp, c.landx);
    EXPECT_DOUBLE_EQ(player().yp, c.landy);
    EXPECT_EQ(game.gravitycontrol, 0);
    EXPECT_FALSE(game.teleport);
    // Set by the logic, one counted off by the same frame's render.
    EXPECT_EQ(game.flashlight, 5);
    EXPECT_EQ(game.screenshake, 24);
}

// The jump back into (101,111) loads the room anew: the token just touched is there again with
// the other three.
TEST_F(roomtoken, theentrytokenmakesthefourtokensofitsroomanew)
{
    touch(TOKENS[1]);
    int tokens = 0;
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        tokens += e.active && e.type == ETYPE_WARP_TOKEN;
    }
    EXPECT_EQ(tokens, 4);
    EXPECT_DOUBLE_EQ(player().xp, 96);
}

INSTANTIATE_TEST_SUITE_P(world, roomtoken, testing::ValuesIn(TOKENS),
                         [](const testing::TestParamInfo<tokencase>& info)
                         {
                             return std::to_string(info.param.x) + "_" +
                                    std::to_string(info.param.y) + "_" +
                                    std::to_string(info.param.tokenx);
                         });
} // namespace

// The warp tokens of the built world rooms, touched in the rooms as the source makes them: each
// moves the player to its destination's landing, gravity down whatever it was, then flashes and
// shakes the screen. A destination not built yet is held to its key and landing only. The warp
// zone's tokens set one coordinate and keep the other and the gravity.
#include "shell/playfixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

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

// The warp zone's chain of six tokens, each at (152,112) of its room: one sets the player's y to
// 225 and keeps x, the other sets x to 0 and keeps y, and both keep the gravity. The touch range
// is the kept coordinate's span over which the player's box meets the token's without standing
// in the room's rock: the cup of (117,102) and the corridor of (116,100) are narrower than it.
struct zonetoken
{
    int x;
    int y;
    int tox;
    int toy;
    bool setsy;
    int least;
    int most;
};

const zonetoken ZONETOKENS[] = {
    {117, 102, 119, 100, true, 138, 158}, {119, 100, 119, 103, true, 135, 161},
    {119, 103, 116, 103, false, 94, 125}, {116, 103, 116, 100, true, 135, 161},
    {116, 100, 114, 102, false, 94, 105}, {114, 102, 113, 100, true, 135, 161},
};

struct zonetouch
{
    zonetoken token;
    int kept;
    int gravity;
};

std::ostream& operator<<(std::ostream& out, const zonetouch& c)
{
    return out << "(" << c.token.x << "," << c.token.y << ") at " << c.kept << " gravity "
               << c.gravity;
}

// Every token at both ends of its range, with either gravity.
std::vector<zonetouch> zonetouches()
{
    std::vector<zonetouch> touches;
    for (const zonetoken& t : ZONETOKENS)
    {
        for (const int kept : {t.least, t.most})
        {
            for (const int gravity : {0, 1})
            {
                touches.push_back({t, kept, gravity});
            }
        }
    }
    return touches;
}

class zonetoken_test : public testing::TestWithParam<zonetouch>
{
};

// Into the token's room as a room change goes, the player still at the touch's place with the
// gravity given; without the token too, to show where the same frames alone take the player.
void placefortouch(playsession& s, const zonetouch& c, bool token)
{
    s.play(corridor(), 100, 193);
    s.map.gotoroom(c.token.x, c.token.y, s.m.gxgfx, s.game, s.obj, s.m.music);
    ASSERT_TRUE(s.game.roomx == c.token.x && s.game.roomy == c.token.y);
    for (int i = 0; i < s.obj.nentity; i++)
    {
        entclass& e = s.obj.entities[i];
        e.active = e.active && (token || e.type != ETYPE_WARP_TOKEN);
    }
    s.player().xp = c.token.setsy ? c.kept : 152;
    s.player().yp = c.token.setsy ? 112 : c.kept;
    s.player().vx = 0;
    s.player().vy = 0;
    s.game.gravitycontrol = c.gravity;
}

TEST_P(zonetoken_test, touchingitsetsonecoordinateandkeepstheotherandthegravity)
{
    const zonetouch& c = GetParam();
    playsession s;
    placefortouch(s, c, true);
    int frames = 0;
    for (; frames < 3 && s.game.flashlight == 0; frames++)
    {
        s.run.step();
    }
    playsession alone;
    placefortouch(alone, c, false);
    for (int frame = 0; frame < frames; frame++)
    {
        alone.run.step();
    }
    EXPECT_EQ(s.game.roomx, c.token.tox);
    EXPECT_EQ(s.game.roomy, c.token.toy);
    EXPECT_DOUBLE_EQ(s.player().xp, c.token.setsy ? alone.player().xp : 0);
    EXPECT_DOUBLE_EQ(s.player().yp, c.token.setsy ? 225 : alone.player().yp);
    EXPECT_EQ(s.game.gravitycontrol, c.gravity);
    EXPECT_EQ(s.game.flashlight, 5);
    EXPECT_EQ(s.game.screenshake, 24);
}

INSTANTIATE_TEST_SUITE_P(warpzone, zonetoken_test, testing::ValuesIn(zonetouches()),
                         [](const testing::TestParamInfo<zonetouch>& info)
                         {
                             const zonetouch& c = info.param;
                             std::ostringstream name;
                             name << c.token.x << "_" << c.token.y << "_" << c.kept << "_"
                                  << (c.gravity == 0 ? "down" : "up");
                             return name.str();
                         });

INSTANTIATE_TEST_SUITE_P(world, roomtoken, testing::ValuesIn(TOKENS),
                         [](const testing::TestParamInfo<tokencase>& info)
                         {
                             return std::to_string(info.param.x) + "_" +
                                    std::to_string(info.param.y) + "_" +
                                    std::to_string(info.param.tokenx);
                         });
} // namespace

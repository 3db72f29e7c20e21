// The secret laboratory in play, along the replay that starts it from the play menu and walks
// through every room of it: the face of the terminal room's upper chamber, and the survival room
// its token leads into, started once on arrival and not again after a death; and the captions of
// the trophy room's pedestal and statue.
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/runneroptions.h"
#include "platform/soundconstants.h"
#include "soundcount.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
const std::string REPLAYS = std::string(QOPPLE_TEST_DATA) + "/rooms/replays/";

TEST(secretlab, thefacetheshaftandthesurvivalroomalongthereplay)
{
    headlessgame run("");
    Main& m = *run.game;
    // The play menu's choice, as the runner's --start-mode 11 makes it.
    m.game->mainmenu = STARTMODE_SECRETLAB;
    m.gxgfx.fademode = FADE_BLACK;
    std::vector<headlessgame::inputevent> events;
    ASSERT_EQ(readinputfile(REPLAYS + "secretlab.input", events), std::nullopt);
    for (const auto& e : events)
    {
        run.schedule(e);
    }
    std::set<std::pair<int, int>> rooms;
    int sad = 0;       // the frame the face turned sad
    int sadsounds = 0; // hurt sounds in the terminal room, all told
    int happy = 0;     // the frame it was back
    int arrived = 0;   // the first frame in the survival room
    int started = 0;   // the frames on which the survival game was started
    int respawned = 0; // the first frame back after the death
    for (int f = 1; f <= 860; f++)
    {
        const int sounds = soundcount(run, SFX_HURT);
        run.step();
        const gameclass& g = *m.game;
        const entclass& player = m.obj.entities[m.obj.getplayer()];
        rooms.insert({g.roomx, g.roomy});
        if (g.roomx == 119 && g.roomy == 107)
        {
            sadsounds += soundcount(run, SFX_HURT) - sounds;
            sad = sad == 0 && player.tile == 144 ? f : sad;
            happy = sad != 0 && happy == 0 && player.tile == 0 ? f : happy;
        }
        if (g.roomx == 119 && g.roomy == 108)
        {
            arrived = arrived == 0 ? f : arrived;
            started += g.state == 9;
            if (f == arrived + 1)
            {
                EXPECT_EQ(g.state, 9) << "the frame after the landing starts the survival game";
            }
        }
        if (respawned == 0 && g.deathcounts == 1 && g.deathseq == -1)
        {
            respawned = f;
            EXPECT_EQ(player.xp, 148);
            EXPECT_EQ(player.yp, 100);
            EXPECT_EQ(g.gravitycontrol, 0);
        }
    }
    const std::set<std::pair<int, int>> lab = {{116, 105}, {117, 105}, {118, 105}, {117, 106},
                                               {118, 106}, {119, 106}, {119, 107}, {119, 108}};
    EXPECT_EQ(rooms, lab);
    ASSERT_GT(sad, 0);
    EXPECT_EQ(sadsounds, 1) << "one hurt sound as the face turns sad, none as it stays so";
    EXPECT_GT(happy, sad);
    ASSERT_GT(arrived, happy);
    EXPECT_EQ(started, 1) << "the survival game starts once, and not again after the death";
    EXPECT_EQ(m.game->deathcounts, 1);
    EXPECT_GT(respawned, arrived);
    EXPECT_EQ(m.game->roomx * 1000 + m.game->roomy, 119108);
}

// The pedestal of the trophy room holds trophies 20 and 19 at one spot: touching it shows 20's
// caption, the later of the two each frame, the caption timer rising by both touches less the
// render's one; once the no-death game is won, 19 is the statue, whose box near the roof gives
// its own number, which has no caption, while the pedestal still shows 20's.
TEST(secretlab, thepedestalshowstrophy20andthestatuesboxtrophy19)
{
    struct touch
    {
        bool won;
        double x;
        double y;
        int gravity;
        int number;
        int rise;
    };
    for (const touch& t : {touch{false, 150, 161, 0, 20, 3}, touch{true, 150, 161, 0, 20, 1},
                           touch{true, 88, 30, 1, 19, 1}})
    {
        headlessgame run("");
        Main& m = *run.game;
        m.game->unlock[UNLOCK_NODEATHCOMPLETE] = t.won;
        enterworldroom(m, 116, 105, t.x, t.y, t.gravity);
        run.run(4);
        const int text = m.obj.trophytext;
        run.step();
        EXPECT_EQ(m.obj.trophytype, t.number) << t.won << " at " << t.x << "," << t.y;
        EXPECT_EQ(m.obj.trophytext - text, t.rise) << t.won << " at " << t.x << "," << t.y;
    }
}
} // namespace

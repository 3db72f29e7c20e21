// The elephant's cave in play: the player's face by the elephant along the replay that walks
// from the teleporter of (117,112) into the cave, across it and out to trinket 17, and a game
// saved in the cave and loaded again.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/runneroptions.h"
#include "platform/soundconstants.h"
#include "soundcount.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string REPLAYS = std::string(QOPPLE_TEST_DATA) + "/rooms/replays/";

bool incave(int x, int y)
{
    return (x == 111 || x == 112) && (y == 108 || y == 109);
}

TEST(elephant, thefaceturnssadonthe300thframeinthecaveandbackonthe301stoutside)
{
    headlessgame run("");
    Main& m = *run.game;
    m.game->nocutscenes = true;
    enterworldroom(m, 117, 112, 84, 84, 0);
    std::vector<headlessgame::inputevent> events;
    ASSERT_EQ(readinputfile(REPLAYS + "elephantcave.input", events), std::nullopt);
    for (const auto& e : events)
    {
        run.schedule(e);
    }
    // Frames are counted as the mood counts them: a room change ends a frame, so the first frame
    // in a room is the one after it.
    int entered = 0;   // the first frame in the cave
    int crossings = 0; // room changes from one cave room into another
    int sad = 0;       // the frame the face turned sad
    int sadsounds = 0; // hurt sounds asked for on that frame
    int left = 0;      // the first frame in (110,109)
    int happy = 0;     // the frame the face was back
    int undercell = 0; // the first frame in the empty cell (112,115)
    int song = 0;      // the first frame the overworld's song is on
    int rx = m.game->roomx;
    int ry = m.game->roomy;
    for (int f = 1; f <= 1620; f++)
    {
        const int upset = m.obj.upset;
        const int sounds = soundcount(run, SFX_HURT);
        run.step();
        const gameclass& g = *m.game;
        const int tile = m.obj.entities[m.obj.getplayer()].tile;
        if (g.roomx != rx || g.roomy != ry)
        {
            if (incave(rx, ry) && incave(g.roomx, g.roomy))
            {
                crossings++;
                // The count runs on across the crossing.
                EXPECT_EQ(m.obj.upset, upset + 1) << "frame " << f;
                EXPECT_TRUE(m.obj.nearelephant);
            }
            if (g.roomx == 112 && g.roomy == 115 && undercell == 0)
            {
                undercell = f + 1;
            }
            if (g.roomx == 110 && g.roomy == 109 && left == 0)
            {
                left = f + 1;
            }
            rx = g.roomx;
            ry = g.roomy;
        }
        if (entered == 0 && incave(g.roomx, g.roomy))
        {
            entered = f + 1;
        }
        if (song == 0 && m.music.currentsong == 4)
        {
            song = f;
        }
        if (sad == 0 && tile == 144)
        {
            sad = f;
            sadsounds = soundcount(run, SFX_HURT) - sounds;
        }
        if (sad != 0 && happy == 0 && tile == 0)
        {
            happy = f;
        }
    }
    // The empty cell under the loading bay starts the song, once the one before has faded out.
    ASSERT_GT(undercell, 0);
    EXPECT_GE(song, undercell);
    EXPECT_LE(song, undercell + 61);
    ASSERT_GT(entered, 0);
    EXPECT_GE(crossings, 2);
    EXPECT_EQ(sad, entered + 299);
    EXPECT_EQ(sadsounds, 1);
    ASSERT_GT(left, sad);
    EXPECT_EQ(happy, left + 300);
    // One hurt sound in the whole walk: the elephant harms no one.
    EXPECT_EQ(soundcount(run, SFX_HURT), 1);
    EXPECT_EQ(m.game->deathcounts, 0);
    EXPECT_EQ(m.obj.collect[17], 1);
    EXPECT_FALSE(m.obj.nearelephant);
    EXPECT_EQ(m.obj.upset, 0);
}

TEST(elephant, agamesavedatthecavescheckpointloadsintheelephantscompanywithacountof0)
{
    tempfolder dir;
    {
        headlessgame run(dir.path);
        Main& m = *run.game;
        m.game->nocutscenes = true;
        // On the pillar under the niche's checkpoint, which lights at once.
        enterworldroom(m, 112, 108, 236, 64, 0);
        run.run(40);
        ASSERT_EQ(m.game->savepoint, 8120);
        ASSERT_EQ(m.obj.upset, 40);
        m.game->savequick(m.map, m.obj, m.music, m.help);
    }
    headlessgame run(dir.path);
    Main& m = *run.game;
    continuefromquicksave(m);
    EXPECT_EQ(m.game->roomx, 112);
    EXPECT_EQ(m.game->roomy, 108);
    EXPECT_TRUE(m.obj.nearelephant);
    EXPECT_EQ(m.obj.upset, 0);
    EXPECT_FALSE(m.obj.upsetmode);
}
} // namespace

// The frame loop: phase order, focus, the fade hand-over and the tail of the logic phase.
#include "graphics/graphicsconstants.h"
#include "harness/headlessgame.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>

TEST(frameloop, glowandclockadvanceeachframe)
{
    headlessgame run("");
    Main& m = *run.game;
    run.run(31);
    EXPECT_EQ(m.help.glow, 62);
    run.step();
    EXPECT_EQ(m.help.glow, 60);
    EXPECT_EQ(m.game->seconds, 1);
    EXPECT_EQ(m.game->frames, 2);
}

TEST(frameloop, outoffocusonlymusicandglowadvanceandthescreenisblack)
{
    headlessgame run("");
    Main& m = *run.game;
    run.run(10);
    m.gxgfx.fademode = FADE_OUT_START;
    run.run(5);
    const int fadeamount = m.gxgfx.fadeamount;
    const int glow = m.help.glow;
    const int fadein = m.music.musicfadein;
    const int clock = m.game->frames;
    run.schedulefocus(run.frame, false);
    run.run(3);
    EXPECT_FALSE(m.game->infocus);
    EXPECT_EQ(m.game->globalsound, 0);
    EXPECT_DOUBLE_EQ(run.host.audio.globalvolume, 0);
    EXPECT_EQ(m.gxgfx.fadeamount, fadeamount); // the fade holds where it is
    EXPECT_EQ(m.game->frames, clock);
    EXPECT_NE(m.help.glow, glow);
    EXPECT_EQ(m.music.musicfadein, fadein - 3); // the song's fade still runs
    for (uint32_t pixel : m.gxgfx.screenbuffer.pixels)
    {
        ASSERT_EQ(pixel & 0xFFFFFF, 0u);
    }

    run.schedulefocus(run.frame, true);
    run.step();
    EXPECT_TRUE(m.game->infocus);
    EXPECT_EQ(m.game->platform.wakeupcall, 0); // set by the activation, counted off at once
    EXPECT_EQ(m.game->globalsound, 1);
    EXPECT_DOUBLE_EQ(run.host.audio.globalvolume, 1);
    EXPECT_EQ(m.gxgfx.fadeamount, fadeamount + 24);
}

TEST(frameloop, fadereachesblack19framesaftertherequest)
{
    headlessgame run("");
    Main& m = *run.game;
    m.gxgfx.fademode = FADE_OUT_START;
    int black = 0;
    for (int n = 1; n <= 25 && black == 0; n++)
    {
        run.step();
        if (m.gxgfx.fademode == FADE_BLACK)
        {
            black = n;
        }
    }
    // The request is taken in frame 1's tail; frame 19 is the first one whose handlers see it.
    EXPECT_EQ(black, 19);
    // The fade-in is the mirror: taken in the next frame's tail, clear 18 frames after that.
    m.gxgfx.fademode = FADE_IN_START;
    run.run(18);
    EXPECT_EQ(m.gxgfx.fademode, FADE_IN);
    run.step();
    EXPECT_EQ(m.gxgfx.fademode, FADE_NONE);
}

TEST(frameloop, savemystatswritesthesettingsstoreatthetailofthelogic)
{
    headlessgame run("");
    Main& m = *run.game;
    m.game->stat_trinkets = 7;
    m.game->savemystats = true;
    run.step();
    EXPECT_FALSE(m.game->savemystats);
    EXPECT_EQ(run.host.stores.open("qopple_unlock").getint("stattrinkets"), 7);
}

TEST(frameloop, samerunsamepicturesandaudio)
{
    auto runonce = []
    {
        headlessgame run("", 1920, 1080, 42);
        run.schedule({3, "BUTTON_96", 1});
        run.schedule({6, "BUTTON_96", 0});
        run.run(40);
        return std::make_pair(run.game->gxgfx.screenbuffer.pixels, run.host.audio.log);
    };
    EXPECT_EQ(runonce(), runonce());
}

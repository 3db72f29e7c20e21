// What drawing a frame of play advances: contact counters, the flash and shake timers, the
// activity box's fade, the Zuviridoz message, the trophy banner and the trial clock's reset.
#include "game/playconstants.h"
#include "playfixture.h"

TEST_F(playtest, blackoutandcompletestopholdthecontactcounters)
{
    struct holdcase
    {
        bool blackout;
        bool completestop;
        int onground;
    };
    // With neither flag set, standing on the floor rewrites the counter to 2 in a single frame;
    // either flag alone leaves the planted -5 untouched.
    const holdcase cases[] = {{false, false, 2}, {true, false, -5}, {false, true, -5}};
    for (const holdcase& c : cases)
    {
        play(corridor(), 100, 193);
        // Settling comes before the flags are set, so the player already rests on the floor when
        // the world is stopped.
        settle();
        game.blackout = c.blackout;
        game.completestop = c.completestop;
        player().onground = -5;
        run.step();
        EXPECT_EQ(player().onground, c.onground) << c.blackout << c.completestop;
    }
}

TEST_F(playtest, screeneffectsoffkeepflashandshake)
{
    struct effectcase
    {
        bool effectsoff;
        bool tower;
        int flash;
        int shake;
    };
    // Plain play takes one off both timers, effects off holds both, and the tower holds only the
    // shake: flash 6 to 5, shake still 25.
    const effectcase cases[] = {{false, false, 5, 24}, {true, false, 6, 25}, {false, true, 5, 25}};
    for (const effectcase& c : cases)
    {
        play(corridor(), 10, 81, 108, 109);
        if (c.tower)
        {
            map.gotoroom(109, 109, m.gxgfx, game, obj, m.music);
        }
        game.noflashingmode = c.effectsoff;
        game.flashlight = 6;
        game.screenshake = 25;
        run.step();
        EXPECT_EQ(game.flashlight, c.flash) << c.effectsoff << c.tower;
        EXPECT_EQ(game.screenshake, c.shake) << c.effectsoff << c.tower;
    }
}

TEST_F(playtest, theactivityboxfadesinandout)
{
    play(corridor(), 100, 193);
    settle();
    // The count before the call is the index the new block gets.
    const int zone = obj.nblocks;
    obj.createblock(ACTIVITY, 80, 150, 80, 80);
    obj.blocks[zone].prompt = "Press Y to look";
    obj.blocks[zone].r = 200;
    obj.opt_useactivity = true;
    std::vector<int> fade;
    for (int n = 0; n < 6; n++)
    {
        run.step();
        fade.push_back(game.act_fade);
    }
    // The fade climbs one a frame from its resting 5 and stops at 10, so the sixth frame repeats
    // the value.
    EXPECT_EQ(fade, (std::vector<int>{6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(game.activity_lastprompt, "Press Y to look");
    obj.removeblock(zone);
    fade.clear();
    for (int n = 0; n < 6; n++)
    {
        run.step();
        fade.push_back(game.act_fade);
    }
    EXPECT_EQ(fade, (std::vector<int>{9, 8, 7, 6, 5, 5}));
}

TEST_F(playtest, thetrophymessageflashesandgivesthelinebackafter30frames)
{
    play(corridor(), 100, 193);
    game.swnmode = true;
    game.swngame = SWN_SUPERZUVIRIDOZ;
    game.swnmessage = 32;
    run.run(29);
    EXPECT_EQ(game.swnmessage, 3);
    // Counting on from 3 would give 2, but the message ends here at 0, so 32 lasts 30 frames.
    run.step();
    EXPECT_EQ(game.swnmessage, 0);
    obj.trophytext = 3;
    // Two frames more than the count of 3 needs, to show that it stops at zero.
    run.run(5);
    EXPECT_EQ(obj.trophytext, 0);
}

TEST_F(playtest, thetrialclockisheldatzeroduringgounlessafaderuns)
{
    for (const bool fading : {false, true})
    {
        play(corridor(), 100, 193);
        game.intimetrial = true;
        // 20 lies within the "Go!" stretch, below the 30 at which control returns.
        game.timetrialcountdown = 20;
        // Starting from zero would hide the reset.
        game.seconds = 5;
        m.gxgfx.fademode = fading ? FADE_OUT : FADE_NONE;
        run.step();
        EXPECT_EQ(game.seconds, fading ? 5 : 0) << fading;
    }
}

// The options menus through the real game: the picture height, accessibility switches, clearing
// the data and the unlock menus, each checked against the settings store.
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "menutestsupport.h"
#include "platform/device.h"

#include <gtest/gtest.h>

using namespace menutest;

namespace
{
// Opens the store by name on each call and hands back a reference, so the tests compare the game's
// own fields with what has reached the settings store.
hoststore& settings(headlessgame& run)
{
    return run.host.stores.open("qopple_unlock");
}

// Holds a control for n frames, then lets go of it.
void hold(headlessgame& run, const std::string& control, int frames, double value = 1)
{
    // The press starts on the frame about to run, and the release gets a frame of its own, so a
    // hold of n takes n + 1 frames. The release frame adds no movement: 4 frames of up at 5 each
    // turn 360 into 380.
    run.schedule({run.frame, control, value});
    run.run(frames);
    run.schedule({run.frame, control, 0});
    run.step();
}
} // namespace

// Two games share one folder. The first goes through the picture menu and confirms a height; the
// second must come up with that height without being asked.
TEST(optionsmenus, thepicturemenuonthefirstrunshowsitsframeandresizeswiththepad)
{
    tempfolder folder;
    // Declared outside the block because the first game must be destroyed before the second is
    // made, and the chosen height has to outlive it.
    int confirmed = 0;
    {
        headlessgame run(folder.path);
        Main& m = *run.game;
        record(run).colourblindmode = true; // the words alone on black
        run.step();
        ASSERT_EQ(record(run).currentmenuname, "tvoverlay");
        EXPECT_EQ(options(record(run)), (std::vector<std::string>{"press O when ready"}));
        // A reference to the screen buffer. No frame runs between here and the border checks, so
        // the words and the frame are read from the same picture.
        const surface& shown = m.gxgfx.screenbuffer;
        // Inside the frame: the two lines at 100 and 110 and the option row at 160.
        std::vector<int> litrows;
        // Rows 1 to 238 and columns 1 to 318 leave out the one-pixel frame at the edges, which
        // would otherwise make each row count as lit.
        for (int y = 1; y < 239; y++)
        {
            for (int x = 1; x < 319; x++)
            {
                if ((shown.get(x, y) & 0xFFFFFF) != 0)
                {
                    litrows.push_back(y);
                    // One lit pixel is enough, so a row goes into the list once at most.
                    break;
                }
            }
        }
        ASSERT_FALSE(litrows.empty());
        for (int y : litrows)
        {
            // The lines of text are 8 pixels high: 100 to 107 and 110 to 117 for the words, 160 to
            // 167 for the option. Anything lit elsewhere inside the frame fails.
            EXPECT_TRUE((y >= 100 && y < 118) || (y >= 160 && y < 168)) << y;
        }
        // The loop above only proves that nothing is lit in the wrong place. These two counts,
        // where nonzero passes, prove that both lines of words are really there.
        EXPECT_TRUE(std::count_if(litrows.begin(), litrows.end(), [](int y) { return y < 108; }));
        EXPECT_TRUE(std::count_if(litrows.begin(), litrows.end(),
                                  [](int y) { return y >= 110 && y < 118; }));
        record(run).colourblindmode = false;
        for (int x = 0; x < 320; x++)
        {
            // The mask drops the alpha byte, so only the colour has to be white.
            ASSERT_EQ(shown.get(x, 0) & 0xFFFFFF, 0xFFFFFFu) << x;
            ASSERT_EQ(shown.get(x, 239) & 0xFFFFFF, 0xFFFFFFu) << x;
        }
        for (int y = 0; y < 240; y++)
        {
            ASSERT_EQ(shown.get(0, y) & 0xFFFFFF, 0xFFFFFFu) << y;
            ASSERT_EQ(shown.get(319, y) & 0xFFFFFF, 0xFFFFFFu) << y;
        }

        // Down shrinks by 5 a frame, on every frame it is held, to a third of the display.
        run.schedule({run.frame, DOWN, 1});
        // Three held frames take 15 off the full 1080, giving 1065.
        run.run(3);
        EXPECT_EQ(device::yres, 1065);
        // Without a lower limit 200 more frames would take off another 1000 and leave 65. The
        // height stops at 360, a third of 1080.
        run.run(200);
        EXPECT_EQ(device::yres, 360);
        run.schedule({run.frame, DOWN, 0});
        run.step();
        // Up grows it back, up to the display height.
        hold(run, UP, 4);
        EXPECT_EQ(device::yres, 380);
        EXPECT_DOUBLE_EQ(m.gxgfx.screen.height, 380);
        // The picture stays centred on a display 1080 high: its top is half the display less half
        // the picture, 540 - 190 = 350.
        EXPECT_DOUBLE_EQ(m.gxgfx.screen.y, 540 - 190);
        // The stick moves the cursor but never the picture.
        hold(run, "AXIS_1", 3, 1.0);
        EXPECT_EQ(device::yres, 380);
        // Nothing is stored before the confirmation.
        EXPECT_EQ(settings(run).getint("ouyazoom_fix"), 1080);

        // Held on, it stops at the display's height.
        hold(run, UP, 200);
        // 380 plus 200 steps of 5 would be 1380, so this value can only come from the upper limit.
        EXPECT_EQ(device::yres, 1080);
        hold(run, DOWN, 2);
        // Two frames down from 1080 give 1070, a height that is neither limit, so finding it again
        // later can't be mistaken for a default.
        confirmed = device::yres;
        tap(run, ACTION);
        EXPECT_EQ(record(run).currentmenuname, "mainmenu");
        EXPECT_EQ(settings(run).getint("ouyazoom_fix"), confirmed);
        EXPECT_EQ(m.gxgfx.ouyazoom, confirmed);
    }
    EXPECT_EQ(confirmed, 1070);
    // Starts from the folder the first game wrote to, so the height can only have come through the
    // stored settings.
    headlessgame later(folder.path);
    EXPECT_EQ(device::yres, confirmed);
    EXPECT_FALSE(record(later).menustart);
}

// Reaches the same menu from the options instead of the first run. Ten frames down shrink the
// picture by 50 to 1030 at once, while the store still reads 1080 because nothing was confirmed.
TEST(optionsmenus, aheightshownbutnotconfirmediskeptoutofthestore)
{
    titlefixture f;
    headlessgame& run = *f.run;
    choose(run, 2); // options
    ASSERT_EQ(f.game().currentmenuname, "options");
    EXPECT_EQ(options(f.game()),
              (std::vector<std::string>{"adjust tv borders", "accessibility options",
                                        "unlock play modes", "clear data", "return"}));
    tap(run, ACTION);
    ASSERT_EQ(f.game().currentmenuname, "tvoverlay");
    hold(run, DOWN, 10);
    EXPECT_EQ(device::yres, 1030);
    EXPECT_EQ(settings(run).getint("ouyazoom_fix"), 1080);
}

TEST(optionsmenus, accessibilityswitchesarestoredatonce)
{
    titlefixture f;
    headlessgame& run = *f.run;
    f.open("accessibility");
    // Taken before the press, since sounds are looked up by the frame on which they were asked
    // for.
    int frame = run.frame;
    tap(run, ACTION);
    EXPECT_TRUE(f.game().colourblindmode);
    // The stored key has the same sense as the game's switch: true means the colour-blind mode is
    // on. In the same way "screenshakes" is true when the effects are off.
    EXPECT_TRUE(settings(run).getbool("backgrounds"));
    EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"crew1"}));
    EXPECT_EQ(f.game().currentmenuname, "accessibility");

    // Screen effects off: no sound. Back on: the shake and flash show at once.
    f.game().currentmenuoption = 1;
    frame = run.frame;
    tap(run, ACTION);
    EXPECT_TRUE(f.game().noflashingmode);
    EXPECT_TRUE(settings(run).getbool("screenshakes"));
    EXPECT_TRUE(soundsat(run, frame).empty());
    frame = run.frame;
    // Runs only the frame of the press. With the effects back on both counters go down as frames
    // pass, so the values 9 and 4 belong to this moment.
    run.schedule({frame, ACTION, 1});
    run.step();
    EXPECT_FALSE(settings(run).getbool("screenshakes"));
    EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"gamesaved"}));
    EXPECT_EQ(f.game().screenshake, 9);
    EXPECT_EQ(f.game().flashlight, 4);
}

// Five frames are more than the flash of 3 would last if it were counting, so an unchanged 3 shows
// that the counter is held and not merely slow.
TEST(optionsmenus, screeneffectsoffholdtheflashandshakecounters)
{
    titlefixture f;
    f.game().noflashingmode = true;
    f.game().screenshake = 7;
    f.game().flashlight = 3;
    f.run->run(5);
    EXPECT_EQ(f.game().screenshake, 7);
    EXPECT_EQ(f.game().flashlight, 3);
}

TEST(optionsmenus, deleteeverythingclearsprogressandkeepstherest)
{
    titlefixture f(true,
                   [](hoststores& stores)
                   {
                       // Each value that the clearing resets is seeded with something other than
                       // its cleared value, so a reset that was left out shows up. The rest are
                       // seeded to prove that they survive.
                       putsave(stores, "qopple_quicksave");
                       putsave(stores, "qopple_telesave");
                       putsave(stores, "qopple_custom_3");
                       hoststore& scores = stores.open("qopple_levelstats");
                       scores.setint("num", 1);
                       scores.settext("customlevelscore", "3,");
                       scores.settext("customlevelstats", "4|");
                       scores.flush();
                       hoststore& s = stores.open("qopple_unlock");
                       s.setboolarray("unlock", std::vector<bool>(25, true));
                       s.setboolarray("unlocknotify", std::vector<bool>(25, true));
                       s.setintarray("besttimes", std::vector<int>(6, 70));
                       s.setintarray("besttrinkets", std::vector<int>(6, 2));
                       // Zero is a real result here, while the cleared value is -1. A reset that
                       // wrote zeros would therefore fail the check below.
                       s.setintarray("bestlives", std::vector<int>(6, 0));
                       s.setintarray("bestrank", std::vector<int>(6, 3));
                       s.setbool("flipmode", true);
                       s.setint("stattrinkets", 20);
                       s.setint("controlstyle", 2);
                       s.setint("controlsensitivity", 80);
                       s.setbool("backgrounds", true);
                       s.setbool("screenshakes", true);
                       s.setint("ouyazoom_fix", 900);
                       s.setint("slowdown", 24);
                       s.setbool("invincibility", true);
                       s.setint("swnrecord", 1234);
                       s.setint("swnbestrank", 4);
                       s.setint("bestgamedeaths", 17);
                       s.setbool("fullscreen", true);
                       s.setbool("advanced_mode", true);
                       s.setbool("advanced_smoothing", false);
                       s.setint("advanced_scaling", 3);
                       s.setint("showcontroltutorial", 1);
                       s.flush();
                   });
    headlessgame& run = *f.run;
    f.open("cleardatamenu");
    EXPECT_EQ(options(f.game()),
              (std::vector<std::string>{"no! don't delete", "delete everything"}));
    const int frame = run.frame;
    choose(run, 1);

    hoststore& s = settings(run);
    // Read from the store and not from the game's fields, so the reset must have been written out
    // as well as made in memory.
    EXPECT_EQ(s.getboolarray("unlock"), std::vector<bool>(25, false));
    EXPECT_EQ(s.getboolarray("unlocknotify"), std::vector<bool>(25, false));
    for (const char* best : {"besttimes", "besttrinkets", "bestlives", "bestrank"})
    {
        EXPECT_EQ(s.getintarray(best), std::vector<int>(6, -1)) << best;
    }
    EXPECT_FALSE(s.getbool("flipmode"));
    EXPECT_EQ(s.getint("stattrinkets"), 0);
    EXPECT_EQ(s.getint("controlstyle"), 1);
    EXPECT_EQ(s.getint("controlsensitivity"), 50);
    // The whole store of each save has to be empty, not just its main entry; the player-level save
    // checked further down must still have its entry.
    EXPECT_TRUE(run.host.stores.open("qopple_quicksave").data.empty());
    EXPECT_TRUE(run.host.stores.open("qopple_telesave").data.empty());
    EXPECT_EQ(f.game().quicksummary, "");
    EXPECT_EQ(f.game().telesummary, "");
    // A 15-frame shake and a 5-frame flash are asked for; with the screen effects switched off
    // (kept, below) they are never drawn, so they do not count down.
    EXPECT_EQ(f.game().screenshake, 15);
    EXPECT_EQ(f.game().flashlight, 5);

    // Kept: the other settings, the player-level saves and scores.
    EXPECT_TRUE(s.getbool("backgrounds"));
    EXPECT_TRUE(s.getbool("screenshakes"));
    EXPECT_EQ(s.getint("ouyazoom_fix"), 900);
    EXPECT_EQ(s.getint("slowdown"), 24);
    EXPECT_TRUE(s.getbool("invincibility"));
    EXPECT_EQ(s.getint("swnrecord"), 1234);
    EXPECT_EQ(s.getint("swnbestrank"), 4);
    EXPECT_EQ(s.getint("bestgamedeaths"), 17);
    EXPECT_TRUE(s.getbool("fullscreen"));
    EXPECT_TRUE(s.getbool("advanced_mode"));
    EXPECT_FALSE(s.getbool("advanced_smoothing"));
    EXPECT_EQ(s.getint("advanced_scaling"), 3);
    EXPECT_EQ(s.getint("showcontroltutorial"), 1);
    EXPECT_TRUE(run.host.stores.open("qopple_custom_3").has("savex"));
    EXPECT_EQ(run.host.stores.open("qopple_levelstats").gettext("customlevelstats"), "4|");

    // The frame was noted before the choice moved the cursor down to the second option, so the
    // sound belongs to a frame two later.
    EXPECT_EQ(soundsat(run, frame + 2), (std::vector<std::string>{"crash"}));
    EXPECT_EQ(f.game().currentmenuname, "mainmenu");
    // Back on the main menu with no save, "start game" starts a new game at once.
    run.run(20);
    // Wiped first, so that the new-game value found after the press must have been set by that
    // press.
    f.game().mainmenu = -1;
    tap(run, ACTION);
    EXPECT_EQ(f.game().mainmenu, STARTMODE_NEWGAME);
    EXPECT_EQ(f.main().gxgfx.fademode, FADE_OUT);
}

TEST(optionsmenus, unlockmenutogglesandstoreswithoutmovingthecursor)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    f.open("unlockmenu");
    EXPECT_EQ(options(g),
              (std::vector<std::string>{"unlock time trials", "unlock intermissions",
                                        "unlock no death mode", "unlock flip mode",
                                        "unlock ship jukebox", "unlock secret lab", "return"}));
    // The alternative wording sits at the same index as the option it replaces.
    EXPECT_EQ(g.menuoptions_alt[1], "intermissions unlocked");

    choose(run, 1);
    EXPECT_EQ(g.currentmenuoption, 1);
    // A single option switches three flags together: the intermissions themselves and the
    // completion of each of the two. They must agree in the game and in the store.
    for (int index : {UNLOCK_INTERMISSIONS, UNLOCK_DONE_INTERMISSION1, UNLOCK_DONE_INTERMISSION2})
    {
        EXPECT_TRUE(g.unlock[index]) << index;
        EXPECT_TRUE(settings(run).getboolarray("unlock")[index]) << index;
    }
    EXPECT_TRUE(settings(run).getboolarray("unlocknotify")[UNLOCK_INTERMISSIONS]);
    // An unlocked option is marked inactive, yet it still takes a press: the next tap locks it
    // again.
    EXPECT_FALSE(g.menuoptionsactive[1]);
    tap(run, ACTION); // taken away again, completions with it
    EXPECT_FALSE(g.unlock[UNLOCK_DONE_INTERMISSION1]);
    EXPECT_FALSE(settings(run).getboolarray("unlocknotify")[UNLOCK_INTERMISSIONS]);

    const std::pair<int, int> unlocks[] = {
        {2, UNLOCK_NODEATHMODE}, {3, UNLOCK_FLIPMODE}, {5, UNLOCK_SECRETLAB}};
    for (const auto& [option, index] : unlocks)
    {
        // The cursor is set directly, so each option is tested on its own. It must still be there
        // after the press, which means the menu is not rebuilt with the cursor at the top.
        g.currentmenuoption = option;
        tap(run, ACTION);
        EXPECT_TRUE(settings(run).getboolarray("unlock")[index]) << option;
        EXPECT_TRUE(settings(run).getboolarray("unlocknotify")[index]) << option;
        EXPECT_EQ(g.currentmenuoption, option);
    }

    // The jukebox goes by the trinket record: 13 becomes 20, and 20 becomes 0.
    g.stat_trinkets = 13;
    g.currentmenuoption = 4;
    tap(run, ACTION);
    EXPECT_EQ(settings(run).getint("stattrinkets"), 20);
    EXPECT_FALSE(g.menuoptionsactive[4]);
    tap(run, ACTION);
    EXPECT_EQ(settings(run).getint("stattrinkets"), 0);

    // Option 6 is "return", the last of the seven, and it leads to the main menu and not back to
    // the options.
    g.currentmenuoption = 6;
    tap(run, ACTION);
    EXPECT_EQ(g.currentmenuname, "mainmenu");
}

TEST(optionsmenus, unlocktimetrialstogglesonetrialandreturnstotheunlockmenu)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    f.open("unlockmenu");
    tap(run, ACTION);
    ASSERT_EQ(g.currentmenuname, "unlockmenutrials");
    EXPECT_EQ(options(g), (std::vector<std::string>{"space station 1", "the laboratory",
                                                    "the tower", "space station 2", "the warp zone",
                                                    "the final level", "return"}));
    // Even the last trial, at index 5, has its unlocked wording at its own index.
    EXPECT_EQ(g.menuoptions_alt[5], "the final level unlocked");
    choose(run, 4);
    EXPECT_TRUE(settings(run).getboolarray("unlock")[UNLOCK_TRIAL_WARP]);
    EXPECT_TRUE(settings(run).getboolarray("unlocknotify")[UNLOCK_TRIAL_WARP]);
    EXPECT_FALSE(g.menuoptionsactive[4]);
    EXPECT_EQ(g.currentmenuoption, 4);
    // The choice counts down from where the cursor stands. It was left on 4, so two places further
    // is 6, "return".
    choose(run, 2);
    EXPECT_EQ(g.currentmenuname, "unlockmenu");
}

// The title screen's input: the first press, the cursor and its one-press rule, and the main
// and play menus with their starts and refusals, through the real game.
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "menutestsupport.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>

using namespace menutest;

// The fixture is built with false, which leaves the title before its first press. The test then
// presses action once, never lets go, and records the state after each of twelve frames, so one
// run proves both the effects of the press and that holding the button adds nothing.
TEST(titlemenus, firstpressstartsthemenuwithsongshakeandflash)
{
    titlefixture f(false);
    headlessgame& run = *f.run;
    Main& m = f.main();

    // Before the first press only action does anything.
    tap(run, DOWN);
    // Two other controls are tried so that the checks below show the menu, the cursor and the
    // music all left untouched.
    tap(run, MAPBUTTON);
    EXPECT_FALSE(f.game().menustart);
    EXPECT_EQ(f.game().currentmenuoption, 0);
    EXPECT_EQ(m.music.currentsong, -1);

    // The frame number is kept because the input is scheduled on it and the sounds are later
    // looked up by it, after the run has moved on.
    const int press = run.frame;
    run.schedule({press, ACTION, 1});
    std::vector<int> shakes;
    std::vector<int> flashes;
    int flashedframes = 0;
    for (int n = 0; n < 12; n++)
    {
        run.step();
        shakes.push_back(f.game().screenshake);
        flashes.push_back(f.game().flashlight);
        const auto& pixels = m.gxgfx.screenbuffer.pixels;
        // The top byte of each pixel is masked off, and a frame counts only if every pixel has the
        // flash colour, so a partly drawn flash would not raise the sum.
        flashedframes += std::all_of(pixels.begin(), pixels.end(),
                                     [](uint32_t p) { return (p & 0xFFFFFF) == 0xBBBBBB; });
    }
    EXPECT_TRUE(f.game().menustart);
    EXPECT_EQ(f.game().currentmenuname, "mainmenu");
    EXPECT_EQ(m.music.currentsong, SONG_TITLE);
    EXPECT_EQ(count(soundsat(run, press), "gamesaved"), 1);
    EXPECT_EQ(m.map.colstate, 15); // 10, stepped once
    // Each drawn frame shows and counts one step: 10 frames of shake, 5 of flash.
    EXPECT_EQ(shakes, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
    // The values are read after the step, so they are one lower than what the frame drew: a flash
    // of 5 reads 4 after the first frame and 0 after the fifth, yet that fifth frame was still
    // drawn flashed. That is why four values are above zero but five frames are counted.
    EXPECT_EQ(flashes, (std::vector<int>{4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(flashedframes, 5);
    // The held button is not a second press.
    EXPECT_EQ(f.game().currentmenuname, "mainmenu");
}

TEST(titlemenus, mainmenuhasitsfouroptions)
{
    titlefixture f;
    const gameclass& g = f.game();
    EXPECT_EQ(g.currentmenuname, "mainmenu");
    EXPECT_EQ(options(g),
              (std::vector<std::string>{"start game", "player worlds", "options", "credits"}));
    EXPECT_EQ(g.menuxoff, -16);
    EXPECT_EQ(g.menuyoff, -10);
}

TEST(titlemenus, cursorwrapsandmovesonceperpress)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    // With four options the cursor runs from 0 to 3. UP and LEFT go back, DOWN and RIGHT go
    // forward, so UP from 0 lands on 3 and DOWN from 3 lands on 0. The last two rows check plain
    // moves away from the ends.
    const struct
    {
        const char* control;
        int from;
        int to;
    } moves[] = {{UP, 0, 3}, {LEFT, 0, 3}, {DOWN, 3, 0}, {RIGHT, 3, 0}, {DOWN, 1, 2}, {UP, 2, 1}};
    for (const auto& move : moves)
    {
        // The cursor is placed directly, so a row does not depend on where the one before it
        // ended.
        g.currentmenuoption = move.from;
        tap(run, move.control);
        EXPECT_EQ(g.currentmenuoption, move.to) << move.control << " from " << move.from;
    }

    // A held direction moves once; the next move needs a release.
    g.currentmenuoption = 0;
    run.schedule({run.frame, DOWN, 1});
    run.run(10);
    EXPECT_EQ(g.currentmenuoption, 1);
    // The release gets a frame of its own. Without it the game would not see the control up before
    // the next tap, and that tap would be part of the same hold.
    run.schedule({run.frame, DOWN, 0});
    run.step();
    tap(run, DOWN);
    EXPECT_EQ(g.currentmenuoption, 2);

    // The map button counts as a press of its own: while it is held, every frame takes it,
    // so no direction gets through; once it is let go the cursor moves again.
    g.currentmenuoption = 0;
    run.schedule({run.frame, MAPBUTTON, 1});
    run.step();
    tap(run, DOWN);
    EXPECT_EQ(g.currentmenuoption, 0);
    run.schedule({run.frame, MAPBUTTON, 0});
    run.step();
    tap(run, DOWN);
    tap(run, DOWN);
    EXPECT_EQ(g.currentmenuoption, 2);
}

TEST(titlemenus, adirectionandanactionononeframeactontheoptionmovedto)
{
    titlefixture f;
    headlessgame& run = *f.run;
    // Both controls go down on the same frame with the cursor on 0. The direction has to be
    // handled first: it moves to option 1, and the action then opens that option's menu. In the
    // other order the action would fall on "start game" and no level list would open.
    run.schedule({run.frame, DOWN, 1});
    run.schedule({run.frame, ACTION, 1});
    run.step();
    EXPECT_EQ(f.game().currentmenuname, "levellist");
}

TEST(titlemenus, apressheldthroughafadeistakenonthefirstframewithoutone)
{
    titlefixture f;
    headlessgame& run = *f.run;
    Main& m = f.main();
    f.game().currentmenuoption = 3;
    // The fade is set by hand before the press, and the action is never released, so the press has
    // to outlast the whole fade to be taken.
    m.gxgfx.fademode = FADE_IN_START;
    run.schedule({run.frame, ACTION, 1});
    int fadebefore = -1;
    // The limit of 100 frames turns a press that is never taken into a failed check instead of an
    // endless loop.
    while (f.game().currentmenuname == "mainmenu" && run.frame < 100)
    {
        // Read before the step, so when the loop ends this holds the fade mode at the start of the
        // frame that took the press, not the mode that frame left behind.
        fadebefore = m.gxgfx.fademode;
        run.step();
    }
    EXPECT_EQ(f.game().currentmenuname, "credits");
    EXPECT_EQ(fadebefore, FADE_NONE);
    // This is the run's absolute frame number, not a count since the press; it guards against the
    // menu opening before the fade has had time to run.
    EXPECT_GT(run.frame, 19);
}

TEST(titlemenus, startgamewithoutasavestartsanewgamewhenthefadeisblack)
{
    titlefixture f;
    headlessgame& run = *f.run;
    Main& m = f.main();
    const int request = run.frame;
    // Set to a value other than the expected one, so the check after the tap proves that the press
    // itself wrote the start mode.
    f.game().mainmenu = -1;
    tap(run, ACTION);
    EXPECT_EQ(f.game().mainmenu, STARTMODE_NEWGAME);
    EXPECT_TRUE(soundsat(run, request).empty());
    // The count is worked out from the current frame, so the frames the tap used are already
    // included. If the tap took 2 frames, 17 more are run, which ends at request + 19 either way.
    run.run(request + 18 - run.frame + 1);
    EXPECT_EQ(run.frame, request + 19);
    // The choice is only a request until the picture is black: mainmenu already holds the mode,
    // but the script has not been told to start. The very next step does that.
    EXPECT_EQ(m.script.laststartmode, -1);
    run.step();
    EXPECT_EQ(m.script.laststartmode, STARTMODE_NEWGAME);
    // While the fade runs no press is taken.
    EXPECT_EQ(f.game().currentmenuname, "mainmenu");
}

TEST(titlemenus, continuepicksthesavebywhichstoresholdone)
{
    const struct
    {
        bool quick;
        bool tele;
        // One store alone decides the load mode, and when both hold a save the quick one wins.
        int mode;
    } cases[] = {{true, false, STARTMODE_LOADQUICK},
                 {false, true, STARTMODE_LOADTELE},
                 {true, true, STARTMODE_LOADQUICK}};
    for (const auto& c : cases)
    {
        titlefixture f(true,
                       [&](hoststores& stores)
                       {
                           if (c.quick)
                           {
                               putsave(stores, "qopple_quicksave");
                           }
                           if (c.tele)
                           {
                               putsave(stores, "qopple_telesave");
                           }
                       });
        headlessgame& run = *f.run;
        // With a save present the first option opens the play menu instead of starting a game. The
        // second tap then takes "continue", which is option 0 there.
        tap(run, ACTION);
        ASSERT_EQ(f.game().currentmenuname, "play");
        EXPECT_EQ(options(f.game()),
                  (std::vector<std::string>{"continue", "play modes", "new game", "return"}));
        tap(run, ACTION);
        EXPECT_EQ(f.game().mainmenu, c.mode) << c.quick << c.tele;
        EXPECT_EQ(f.main().gxgfx.fademode, FADE_OUT);
    }

    // Pages after play lead to "play" whatever the stores hold; with no save there is nothing
    // to load and a new game starts.
    titlefixture f;
    // The menu is opened directly, because without a save the main menu's first option would start
    // a game and never lead here.
    f.open("play");
    f.game().mainmenu = -1;
    tap(*f.run, ACTION);
    EXPECT_EQ(f.game().mainmenu, STARTMODE_NEWGAME);
    EXPECT_EQ(f.main().gxgfx.fademode, FADE_OUT);
}

TEST(titlemenus, startnewgamedeletesbothsavesatonce)
{
    titlefixture f(true,
                   [](hoststores& stores)
                   {
                       putsave(stores, "qopple_quicksave");
                       putsave(stores, "qopple_telesave");
                   });
    headlessgame& run = *f.run;
    tap(run, ACTION); // play
    choose(run, 2);   // new game
    ASSERT_EQ(f.game().currentmenuname, "newgamewarning");
    EXPECT_EQ(options(f.game()), (std::vector<std::string>{"start new game", "return"}));
    f.game().mainmenu = -1;
    tap(run, ACTION);
    EXPECT_EQ(f.game().mainmenu, STARTMODE_NEWGAME);
    EXPECT_EQ(f.game().quicksummary, "");
    EXPECT_EQ(f.game().telesummary, "");
    // The summaries in memory and the stores themselves are checked separately, since clearing one
    // would not prove that the other is gone.
    EXPECT_TRUE(run.host.stores.open("qopple_quicksave").data.empty());
    EXPECT_TRUE(run.host.stores.open("qopple_telesave").data.empty());
    // No start has happened yet, so the saves are deleted by the press itself and not by the new
    // game that follows the fade.
    EXPECT_EQ(f.main().script.laststartmode, -1);
}

TEST(titlemenus, playmodesrefuselockedmodeswiththehurtsound)
{
    // The save is needed only to reach the play menu; without one the first tap would start a new
    // game.
    titlefixture f(true, [](hoststores& stores) { putsave(stores, "qopple_quicksave"); });
    headlessgame& run = *f.run;
    tap(run, ACTION); // play
    choose(run, 1);   // play modes
    ASSERT_EQ(f.game().currentmenuname, "playmodes");
    EXPECT_EQ(f.game().menuoptionsactive[1], false);
    for (int option : {1, 2, 3})
    {
        f.game().currentmenuoption = option;
        // Taken before the tap, which moves the frame on. The exact comparison below also proves
        // that a refusal makes one sound and no other.
        const int frame = run.frame;
        tap(run, ACTION);
        EXPECT_EQ(f.game().currentmenuname, "playmodes") << option;
        EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"hurt"})) << option;
    }
    // Time trials need normal speed and no invincibility.
    f.game().slowdown = 24;
    f.game().currentmenuoption = 0;
    tap(run, ACTION);
    EXPECT_EQ(f.game().currentmenuname, "playmodes");
    f.game().slowdown = 30;
    // Only the speed has changed since the refused tap, and the cursor is still on 0, so the
    // earlier refusal must have come from the slowdown.
    tap(run, ACTION);
    EXPECT_EQ(f.game().currentmenuname, "timetrials");
}

TEST(titlemenus, alockedtimetrialshowsquestionmarksandisrefused)
{
    titlefixture f;
    headlessgame& run = *f.run;
    f.game().unlock[UNLOCK_TRIAL_TOWER] = true;
    f.open("timetrials");
    const gameclass& g = f.game();
    EXPECT_EQ(options(g),
              (std::vector<std::string>{"???", "???", "the tower", "???", "???", "???", "return"}));
    EXPECT_FALSE(g.menuoptionsactive[0]);
    EXPECT_TRUE(g.menuoptionsactive[2]);

    const int frame = run.frame;
    tap(run, ACTION);
    EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"hurt"}));
    EXPECT_EQ(g.currentmenuname, "timetrials");
    EXPECT_EQ(f.main().gxgfx.fademode, FADE_NONE);

    choose(run, 2);
    // The mode is the trial's constant added to a common base, so one range of start modes covers
    // the trials.
    EXPECT_EQ(g.mainmenu, int(STARTMODE_TIMETRIAL) + int(TRIAL_TOWER));
}

TEST(titlemenus, playmenustartmodes)
{
    // In the two intermission menus the mode is a base plus the option: playint1 counts from 12,
    // so option 3 gives 15, and playint2 carries on from 16, so option 2 gives 18.
    const struct
    {
        const char* menu;
        int option;
        int mode;
    } starts[] = {{"startnodeathmode", 0, STARTMODE_NODEATH_NOCUTSCENES},
                  {"startnodeathmode", 1, STARTMODE_NODEATH},
                  {"playint1", 0, 12},
                  {"playint1", 3, 15},
                  {"playint2", 0, 16},
                  {"playint2", 2, 18},
                  {"playsecretlab", 1, STARTMODE_SECRETLAB}};
    for (const auto& s : starts)
    {
        // A fresh game for each row, because a chosen start leaves a fade running and no press is
        // taken during it.
        titlefixture f;
        f.open(s.menu);
        choose(*f.run, s.option);
        EXPECT_EQ(f.game().mainmenu, s.mode) << s.menu << " " << s.option;
        EXPECT_EQ(f.main().gxgfx.fademode, FADE_OUT) << s.menu;
    }
}

TEST(titlemenus, intermissionsaskforthetitlesongandtheplayreturnsgothroughplay)
{
    titlefixture f;
    headlessgame& run = *f.run;
    f.game().unlock[UNLOCK_SECRETLAB] = true;
    f.open("intermissionmenu");
    const int frame = run.frame;
    tap(run, ACTION);
    EXPECT_EQ(f.game().currentmenuname, "playint1");
    EXPECT_EQ(count(soundsat(run, frame), "crew1"), 1);
    EXPECT_EQ(f.main().music.currentsong, SONG_TITLE);
    choose(run, 4); // return: play, which becomes the secret-lab menu
    EXPECT_EQ(f.game().currentmenuname, "playsecretlab");
    EXPECT_EQ(options(f.game()), (std::vector<std::string>{"continue", "secret lab", "play modes",
                                                           "new game", "return"}));
    choose(run, 4);
    EXPECT_EQ(f.game().currentmenuname, "mainmenu");
}

TEST(titlemenus, flipmodetoggleswhenunlockedandisstoredattheendoftheframe)
{
    titlefixture f;
    headlessgame& run = *f.run;
    f.open("flipmode_mobile");
    int frame = run.frame;
    tap(run, ACTION);
    EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"hurt"}));
    EXPECT_FALSE(f.main().gxgfx.setflipmode);

    f.game().unlock[UNLOCK_FLIPMODE] = true;
    frame = run.frame;
    run.schedule({frame, ACTION, 1});
    // A single step instead of a tap, so everything below is read at the end of the very frame of
    // the press. The save request is already cleared and the store already holds the setting, and
    // the shake has counted once, from 10 to 9.
    run.step();
    EXPECT_TRUE(f.main().gxgfx.setflipmode);
    EXPECT_FALSE(f.game().savemystats);
    EXPECT_TRUE(run.host.stores.open("qopple_unlock").getbool("flipmode"));
    EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"gamesaved"}));
    EXPECT_EQ(f.game().screenshake, 9);
    EXPECT_EQ(f.game().currentmenuname, "flipmode_mobile");
}

TEST(titlemenus, thebackdropscrollsdowntwoaframeandeachopenedmenustepsitscolour)
{
    titlefixture f;
    headlessgame& run = *f.run;
    Main& m = f.main();
    // A first press shakes the screen for ten frames and flashes it for five. Fifteen frames
    // outlast both, so the pictures compared below differ by the scroll alone.
    run.run(15);
    const int bypos = m.map.bypos;
    run.step();
    // This has to be a copy, because the next step draws over the same buffer.
    const surface before = m.gxgfx.screenbuffer;
    run.step();
    // Two steps have run since bypos was read, hence 4, but only one lies between the two
    // pictures, hence two rows.
    EXPECT_EQ(m.map.bypos, bypos - 4);
    // Left of the menu only the backdrop shows; it has moved two rows down.
    const surface& after = m.gxgfx.screenbuffer;
    for (int y = 0; y < 200; y++)
    {
        for (int x = 0; x < 40; x++)
        {
            // An assert, so a wrong scroll stops at the first pixel instead of reporting up to
            // 8000.
            ASSERT_EQ(after.get(x, y + 2), before.get(x, y)) << x << "," << y;
        }
    }

    // Each open moves the colour on by one base colour and wraps after six; a rebuild of the
    // same menu does not.
    std::vector<int> colours;
    for (int n = 0; n < 7; n++)
    {
        choose(run, 2); // options
        colours.push_back(m.map.colstate);
        choose(run, 4); // return
        colours.push_back(m.map.colstate);
    }
    // The main menu starts at 15 and each open adds 5, so 25 is followed by 0 instead of 30. Seven
    // round trips make fourteen opens, enough to pass the wrap twice.
    EXPECT_EQ(colours, (std::vector<int>{20, 25, 0, 5, 10, 15, 20, 25, 0, 5, 10, 15, 20, 25}));
    f.open("unlockmenu");
    const int colour = m.map.colstate;
    choose(run, 2);
    EXPECT_EQ(m.map.colstate, colour);
}

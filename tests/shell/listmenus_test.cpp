// The player-level list, the credits pages, the unlock notices and the pages after play,
// through the real game.
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "menutestsupport.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>

using namespace menutest;

TEST(listmenus, thelevellisthassixpagesofthreecardsandwraps)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    choose(run, 1); // player worlds
    ASSERT_EQ(g.currentmenuname, "levellist");
    // Seventeen levels, 0 to 16, at three a page fill five pages and leave two for the sixth,
    // where the paging option leads back to the first.
    const std::vector<std::vector<std::string>> pages = {
        {"0", "1", "2", "next page", "return"},    {"3", "4", "5", "next page", "return"},
        {"6", "7", "8", "next page", "return"},    {"9", "10", "11", "next page", "return"},
        {"12", "13", "14", "next page", "return"}, {"15", "16", "first page", "return"}};
    for (size_t page = 0; page < pages.size(); page++)
    {
        EXPECT_EQ(g.levelpage, int(page));
        EXPECT_EQ(options(g), pages[page]) << page;
        EXPECT_EQ(g.menuyoff, page < 5 ? 30 : 42);
        EXPECT_EQ(g.menuoptionslayout[0], MENU_LAYOUT_LEVELCARD);
        EXPECT_EQ(g.menuoptions_alt[0], "-1");
        // The paging option is always second from the end: index 3 on a page with three cards,
        // index 2 on the last one. The check after the press uses the new page's count, so going
        // from the fifth page to the sixth moves the cursor from 3 to 2.
        g.currentmenuoption = g.nummenuoptions - 2;
        tap(run, ACTION);
        // The cursor stays on the paging option.
        EXPECT_EQ(g.currentmenuoption, g.nummenuoptions - 2);
    }
    // The sixth press of the loop took "first page", so the list is back where it began.
    EXPECT_EQ(g.levelpage, 0);
    EXPECT_EQ(options(g), pages[0]);
}

TEST(listmenus, alevelwithoutasaveloadsthroughthefadewiththeloadingnotice)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    choose(run, 1);
    g.levelpage = 4;
    // The page number takes effect when the menu is built, so it is set first and the menu created
    // again. The fifth page starts at 4 * 3 = 12, which makes its third card level 14.
    g.createmenu("levellist");
    choose(run, 2); // level 14
    EXPECT_EQ(g.playcustomlevel, 14);
    EXPECT_EQ(g.customlevelfilename, "14");
    EXPECT_TRUE(g.showloadingnotice);
    EXPECT_EQ(g.mainmenu, STARTMODE_PLAYERLEVEL);
    run.run(17);
    // The pixel check below only makes sense on the black frame, so the test stops here if the
    // fade has not got there.
    ASSERT_EQ(f.main().gxgfx.fademode, FADE_BLACK);
    // Only the notice stands on the black frame.
    const surface& shown = f.main().gxgfx.screenbuffer;
    int lit = 0;
    for (uint32_t p : shown.pixels)
    {
        // The mask leaves the top byte out and compares colour alone. A lit pixel of another
        // colour, such as a remnant of the menu, ends the test.
        if ((p & 0xFFFFFF) != 0)
        {
            ASSERT_EQ(p & 0xFFFFFF, 0xC4C4C4u);
            lit++;
        }
    }
    // A wholly black frame would pass the loop above, so at least one pixel of the notice has to
    // be there.
    EXPECT_GT(lit, 0);
}

TEST(listmenus, thesavechoiceplaysthesoundtwiceandreturnstothefirstpage)
{
    // The store's name ends in the level's number. Level 4 is the second card of the second page,
    // 1 * 3 + 1, hence page 1 and option 1 below.
    titlefixture f(true, [](hoststores& stores) { putsave(stores, "qopple_custom_4"); });
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    choose(run, 1);
    g.levelpage = 1;
    g.createmenu("levellist");
    g.currentmenuoption = 1;
    // The sound log is searched by frame number, so the number is taken before the press moves the
    // game on.
    const int frame = run.frame;
    tap(run, ACTION);
    ASSERT_EQ(g.currentmenuname, "quickloadlevel");
    EXPECT_EQ(count(soundsat(run, frame), "crew1"), 2);
    EXPECT_EQ(g.playcustomlevel, 4);
    EXPECT_EQ(options(g),
              (std::vector<std::string>{"continue from save", "start from beginning", "return"}));
    choose(run, 2);
    EXPECT_EQ(g.currentmenuname, "levellist");
    // The list was left on its second page but comes back on the first, so the page has to be set
    // again before level 4 can be chosen once more.
    EXPECT_EQ(g.levelpage, 0);

    g.levelpage = 1;
    g.createmenu("levellist");
    g.currentmenuoption = 1;
    tap(run, ACTION);
    // The save choice opens with its cursor on the first option, so a second press without moving
    // continues the save.
    tap(run, ACTION); // continue from save
    EXPECT_EQ(g.mainmenu, STARTMODE_PLAYERLEVEL_CONTINUE);
    EXPECT_TRUE(g.showloadingnotice);
}

TEST(listmenus, creditsturnthroughfourpagesandthelastreturnasksforthetitlesong)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    Main& m = f.main();
    choose(run, 3);
    const char* const pages[] = {"credits", "credits2", "credits3", "credits4"};
    for (const char* page : pages)
    {
        EXPECT_EQ(g.currentmenuname, page);
        const bool last = std::string(page) == "credits4";
        EXPECT_EQ(options(g),
                  (std::vector<std::string>{last ? "first page" : "next page", "return"}));
        // Paging is the first option on all four pages, so a plain press turns the page, and the
        // fourth press returns to "credits".
        tap(run, ACTION);
    }
    EXPECT_EQ(g.currentmenuname, "credits");

    // Leaving from a middle page keeps the music; leaving from the last asks for the song.
    m.music.play(SONG_MAINTHEME);
    choose(run, 1);
    EXPECT_EQ(g.currentmenuname, "mainmenu");
    // Here -1 means that no change of song has been asked for, although the song playing is not
    // the title song.
    EXPECT_EQ(m.music.nicechange, -1);
    g.createmenu("credits4");
    choose(run, 1);
    EXPECT_EQ(g.currentmenuname, "mainmenu");
    EXPECT_EQ(m.music.nicechange, SONG_TITLE);
}

TEST(listmenus, anearnedtrialisannouncedbeforetheplaymenu)
{
    titlefixture f(true, [](hoststores& stores) { putsave(stores, "qopple_quicksave"); });
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    // The finished station and three trinkets earn the trial; the completed game earns flip mode.
    // Each gets its own notice, the trial's first.
    g.unlock[UNLOCK_DONE_STATION1] = true;
    g.unlock[UNLOCK_GAMECOMPLETE] = true;
    g.stat_trinkets = 3;
    tap(run, ACTION);
    EXPECT_EQ(g.currentmenuname, "unlocktimetrial");
    EXPECT_EQ(options(g), (std::vector<std::string>{"continue"}));
    // The trial is already in the store while its notice is still up, before the player confirms
    // it.
    EXPECT_TRUE(
        run.host.stores.open("qopple_unlock").getboolarray("unlock")[UNLOCK_TRIAL_STATION1]);
    tap(run, ACTION);
    EXPECT_EQ(g.currentmenuname, "unlockflipmode");
    tap(run, ACTION);
    EXPECT_EQ(g.currentmenuname, "play");
}

TEST(listmenus, timedpagesmoveonbythemselves)
{
    // A null sound means the page has to change in silence.
    const struct
    {
        const char* page;
        int frames;
        const char* next;
        const char* sound;
    } pages[] = {{"gameover", 120, "gameover2", "crew1"},
                 {"nodeathmodecomplete", 90, "nodeathmodecomplete2", nullptr},
                 {"timetrialcomplete", 90, "timetrialcomplete2", nullptr},
                 {"timetrialcomplete2", 60, "timetrialcomplete3", "morblinminijingle"}};
    for (const auto& p : pages)
    {
        titlefixture f;
        headlessgame& run = *f.run;
        f.open(p.page);
        EXPECT_EQ(f.game().nummenuoptions, 0);
        // Presses do nothing here.
        tap(run, ACTION);
        tap(run, DOWN);
        // The two taps above took two frames each. For "gameover", 4 + 115 = 119 frames have
        // passed after this, and the single step below is the 120th, on which the page changes.
        run.run(p.frames - 5);
        EXPECT_EQ(f.game().currentmenuname, p.page);
        // Taken before the step, so the sounds looked up are those of the frame that changes the
        // page.
        const int frame = run.frame;
        run.step();
        EXPECT_EQ(f.game().currentmenuname, p.next) << p.page;
        const std::vector<std::string> sounds = soundsat(run, frame);
        if (p.sound != nullptr)
        {
            EXPECT_EQ(sounds, (std::vector<std::string>{p.sound})) << p.page;
        }
        else
        {
            EXPECT_TRUE(sounds.empty()) << p.page;
        }
    }
}

TEST(listmenus, pagesafterplayleadbacktothemenus)
{
    const struct
    {
        const char* page;
        const char* leadsto;
    } pages[] = {{"gameover2", "mainmenu"},
                 {"nodeathmodecomplete2", "play"},
                 {"gamecompletecontinue", "play"}};
    for (const auto& p : pages)
    {
        titlefixture f;
        f.open(p.page);
        // The label is the same for all three pages, though the menu it leads to is not.
        EXPECT_EQ(options(f.game()), (std::vector<std::string>{"return to play menu"}));
        tap(*f.run, ACTION);
        EXPECT_EQ(f.game().currentmenuname, p.leadsto) << p.page;
        EXPECT_EQ(f.main().music.currentsong, SONG_TITLE);
    }

    titlefixture f;
    f.game().timetriallevel = TRIAL_FINAL;
    f.open("timetrialcomplete3");
    EXPECT_EQ(options(f.game()), (std::vector<std::string>{"try again", "return"}));
    tap(*f.run, ACTION);
    // Trying again opens no menu: it sets the start mode, here the one for the trial chosen above.
    EXPECT_EQ(f.game().mainmenu, 8);
}

TEST(listmenus, earnedmodesareannouncedoneafteranotherintheirorder)
{
    // The names in shown are the pages met in order, from opening "play" to the first page that is
    // not a notice. The indices in granted are the only later unlocks that may be set at the end.
    const struct
    {
        const char* name;
        std::vector<int> unlocks;
        int trinkets;
        int sranks;
        std::vector<std::string> shown;
        std::vector<int> granted;
    } cases[] = {
        {"two trial areas at once",
         {UNLOCK_DONE_STATION1, UNLOCK_DONE_LAB},
         6,
         0,
         {"unlocktimetrials", "play"},
         {UNLOCK_TRIAL_STATION1, UNLOCK_TRIAL_LAB}},
        {"too few trinkets for the second",
         {UNLOCK_DONE_STATION1, UNLOCK_DONE_LAB},
         5,
         0,
         {"unlocktimetrial", "play"},
         {UNLOCK_TRIAL_STATION1}},
        {"three S ranks", {}, 0, 3, {"play"}, {}},
        {"four S ranks after the trial",
         {UNLOCK_DONE_STATION1},
         3,
         4,
         {"unlocktimetrial", "unlocknodeathmode", "play"},
         {UNLOCK_TRIAL_STATION1, UNLOCK_NODEATHMODE}},
        {"flip mode, intermissions, then the lab",
         {UNLOCK_GAMECOMPLETE, UNLOCK_DONE_INTERMISSION2, UNLOCK_SECRETLAB},
         0,
         0,
         {"unlockflipmode", "unlockintermission", "playsecretlab"},
         {UNLOCK_FLIPMODE, UNLOCK_INTERMISSIONS}},
    };
    for (const auto& c : cases)
    {
        titlefixture f;
        headlessgame& run = *f.run;
        gameclass& g = f.game();
        for (int index : c.unlocks)
        {
            g.unlock[index] = true;
        }
        g.stat_trinkets = c.trinkets;
        for (int k = 0; k < c.sranks; k++)
        {
            // Three entries of this rank grant nothing, while four earn the no death mode.
            g.bestrank[k] = 2;
        }
        std::vector<std::string> shown;
        f.open("play");
        // Asking for "play" may open a notice in its place, so the name is read back and not
        // assumed.
        shown.push_back(g.currentmenuname);
        // Notices are recognised by the six letters "unlock" at the start of their name. The limit
        // of eight pages keeps a notice that comes back again and again from hanging the test.
        while (shown.back().compare(0, 6, "unlock") == 0 && shown.size() < 8)
        {
            tap(run, ACTION);
            shown.push_back(g.currentmenuname);
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        const std::vector<bool> stored =
            run.host.stores.open("qopple_unlock").getboolarray("unlock");
        // The loop starts after UNLOCK_SECRETLAB because the entries the cases set themselves lie
        // up to there; those beyond it are left for the game to grant.
        for (int index = UNLOCK_SECRETLAB + 1; index < NUM_UNLOCKS; index++)
        {
            const bool granted =
                std::find(c.granted.begin(), c.granted.end(), index) != c.granted.end();
            EXPECT_EQ(g.unlock[index], granted) << c.name << " " << index;
            EXPECT_EQ(g.unlocknotify[index], granted) << c.name << " " << index;
            // Without a notice the test does not count on the array having been stored, and
            // indexing a shorter vector would be undefined.
            if (c.shown.size() > 1)
            {
                EXPECT_EQ(stored[index], granted) << c.name << " " << index;
            }
        }
    }
}

TEST(listmenus, amodetakenawayisannouncedagainwhileitisstillearned)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    g.unlock[UNLOCK_DONE_STATION1] = true;
    g.unlock[UNLOCK_GAMECOMPLETE] = true;
    g.stat_trinkets = 3;
    f.open("play");
    // Two notices are waiting, the trial's and flip mode's, so it takes two presses to reach the
    // play menu.
    tap(run, ACTION);
    tap(run, ACTION);
    ASSERT_EQ(g.currentmenuname, "play");

    f.open("unlockmenutrials");
    tap(run, ACTION); // space station 1 taken away
    EXPECT_FALSE(g.unlock[UNLOCK_TRIAL_STATION1]);
    f.open("unlockmenu");
    choose(run, 3); // flip mode taken away
    EXPECT_FALSE(g.unlock[UNLOCK_FLIPMODE]);
    f.open("play");
    // The finished station, the trinkets and the completed game still count, so opening "play"
    // grants both modes again and repeats the notices in the same order.
    EXPECT_EQ(g.currentmenuname, "unlocktimetrial");
    tap(run, ACTION);
    EXPECT_EQ(g.currentmenuname, "unlockflipmode");
    EXPECT_TRUE(g.unlock[UNLOCK_TRIAL_STATION1]);
    EXPECT_TRUE(g.unlock[UNLOCK_FLIPMODE]);
}

TEST(listmenus, anamewithoutamenukeepsthepreviousoptions)
{
    titlefixture f;
    gameclass& g = f.game();
    g.createmenu("options");
    // Moved off the first option so that the reset to 0 below can be seen.
    g.currentmenuoption = 3;
    g.createmenu("fullscreenmenu");
    EXPECT_EQ(g.currentmenuname, "fullscreenmenu");
    EXPECT_EQ(g.currentmenuoption, 0);
    // Only the name and the cursor have changed; the five entries are still those of the options
    // menu.
    EXPECT_EQ(options(g).size(), 5u);
    EXPECT_EQ(g.menuoptions[0], "adjust tv borders");
    EXPECT_EQ(g.menuxoff, 0);
    // Nothing to choose there.
    tap(*f.run, ACTION);
    EXPECT_EQ(g.currentmenuname, "fullscreenmenu");
}

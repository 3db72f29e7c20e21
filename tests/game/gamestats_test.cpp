// The settings and unlocks store as the game reads and writes it.
#include "harness/headlessgame.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace
{
void writestore(const std::string& dir, const std::function<void(hoststore&)>& fill)
{
    hoststores stores = folderstores(dir);
    hoststore& s = stores.open("qopple_unlock");
    fill(s);
    s.flush();
}
} // namespace

TEST(gamestats, astorewithoutstattrinketsisoverwrittenunread)
{
    tempfolder folder;
    writestore(folder.path,
               [](hoststore& s)
               {
                   s.setint("slowdown", 12);
                   s.setint("ouyazoom_fix", 700);
               });
    headlessgame run(folder.path);
    // Nothing was read, so the height is 0 and the first-run path runs.
    EXPECT_EQ(run.game->game->slowdown, 30);
    EXPECT_EQ(run.game->game->currentmenuname, "tvoverlay");
    EXPECT_EQ(run.host.stores.open("qopple_unlock").getint("slowdown"), 30);
}

TEST(gamestats, storedsettingsarereadbackwithshortarraysfilledup)
{
    tempfolder folder;
    writestore(
        folder.path,
        [](hoststore& s)
        {
            s.setint("stattrinkets", 9);
            s.setboolarray("unlock", {true, false, true});
            s.setintarray("besttimes", {70, 80, 90, 100, 110, 120, 130}); // longer: kept as stored
            s.setbool("screenshakes", true);
            s.setbool("flipmode", true);
            s.setint("slowdown", 0);
            s.setint("ouyazoom_fix", 900);
        });
    headlessgame run(folder.path);
    gameclass& g = *run.game->game;
    EXPECT_EQ(g.stat_trinkets, 9);
    ASSERT_EQ(g.unlock.size(), 25u);
    EXPECT_TRUE(g.unlock[0]);
    EXPECT_TRUE(g.unlock[2]);
    EXPECT_FALSE(g.unlock[24]);
    EXPECT_EQ(g.besttimes.size(), 7u);
    EXPECT_EQ(g.bestrank, std::vector<int>(6, -1));
    EXPECT_TRUE(g.noflashingmode);
    EXPECT_TRUE(run.game->gxgfx.setflipmode);
    EXPECT_EQ(run.game->gxgfx.ouyazoom, 900);
    EXPECT_EQ(g.slowdown, 0);

    // The first press reads the store again and mends the speed in the record only.
    run.schedule({1, "BUTTON_96", 1});
    run.step();
    EXPECT_EQ(g.slowdown, 30);
    EXPECT_EQ(run.host.stores.open("qopple_unlock").getint("slowdown"), 0);
}

TEST(gamestats, deletestatskeepsrecordsandaccessibility)
{
    headlessgame run("");
    gameclass& g = *run.game->game;
    g.bestgamedeaths = 12;
    g.swnrecord = 500;
    g.noflashingmode = true;
    g.unlock[5] = true;
    g.bestrank[1] = 3;
    g.controlstyle = 2;
    run.game->gxgfx.setflipmode = true;
    g.deletestats(run.game->map, run.game->gxgfx);
    EXPECT_FALSE(g.unlock[5]);
    EXPECT_EQ(g.bestrank[1], -1);
    EXPECT_EQ(g.controlstyle, 1);
    EXPECT_FALSE(run.game->gxgfx.setflipmode);
    EXPECT_EQ(g.bestgamedeaths, 12);
    EXPECT_EQ(g.swnrecord, 500);
    EXPECT_TRUE(g.noflashingmode);
    EXPECT_EQ(run.host.stores.open("qopple_unlock").getint("bestgamedeaths"), 12);
}

TEST(gamestats, savesummaries)
{
    tempfolder folder;
    {
        hoststores stores = folderstores(folder.path);
        hoststore& quick = stores.open("qopple_quicksave");
        quick.setint("savex", 100);
        quick.settext("summary", "Space Station, 02:11");
        quick.flush();
        hoststore& tele = stores.open("qopple_telesave");
        tele.setint("savex", 104); // a save without a summary
        tele.flush();
    }
    headlessgame run(folder.path);
    gameclass& g = *run.game->game;
    EXPECT_EQ(g.quicksummary, "Space Station, 02:11");
    EXPECT_NE(g.telesummary, "");
    EXPECT_TRUE(g.telecookieexists);
    ASSERT_EQ(g.customcookieexists.size(), 17u);
    EXPECT_FALSE(g.customcookieexists[16]);
    EXPECT_EQ(run.host.stores.open("qopple_levelstats").getint("num"), 0);
}

TEST(gameclock, clockandtimetexts)
{
    headlessgame run("");
    gameclass& g = *run.game->game;
    helpclass& help = run.game->help;
    g.hours = 0;
    g.minutes = 59;
    g.seconds = 59;
    g.frames = 29;
    g.gameclock();
    EXPECT_EQ(std::make_tuple(g.hours, g.minutes, g.seconds, g.frames),
              std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(g.timestring(help), "1:00:00");
    EXPECT_EQ(g.giventimestring(0, 5, 7, help), "05:07");
    EXPECT_EQ(g.giventimestring(12, 0, 9, help), "12:00:09");
    const std::pair<int, const char*> seconds[] = {
        {0, "00:00"},   {59, "00:59"},           {60, "01:00"},      {75, "01:15"},
        {600, "10:00"}, {99 * 60 + 59, "99:59"}, {100 * 60, "??:00"}};
    for (const auto& [t, text] : seconds)
    {
        EXPECT_EQ(g.timetstring(t, help), text) << t;
    }
    g.timetrialpar = 135;
    EXPECT_EQ(g.partimestring(help), "02:15");
}

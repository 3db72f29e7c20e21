// The player-level score store and the scores the level list shows on its cards.
#include "game/gameconstants.h"
#include "menutestsupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace menutest;

namespace
{
// Looks the store up by name at each call, so a test reads what the game has written there since
// the last look.
hoststore& scores(headlessgame& run)
{
    return run.host.stores.open("qopple_levelstats");
}

// Both texts hold one piece per level, each closed by its own mark: "3,1," with "1|5|" gives level
// 1 the score 3 and level 5 the score 1. The count is passed separately, so a test can make it
// disagree with the pieces.
void putscores(hoststores& stores, int num, const std::string& values, const std::string& names)
{
    hoststore& s = stores.open("qopple_levelstats");
    s.setint("num", num);
    s.settext("customlevelscore", values);
    s.settext("customlevelstats", names);
    // A fixture's prepare step drops its stores object before the tested game opens the folder, so
    // the values have to be written out here.
    s.flush();
}
} // namespace

TEST(levelscores, updateswritethestoreandreplaceanearlierscore)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    g.loadcustomlevelstats();
    EXPECT_EQ(g.numcustomlevelstats, 0);
    EXPECT_EQ(g.customlevelscoreof("4"), LEVELSCORE_UNPLAYED);

    g.updatecustomlevelstats("4", LEVELSCORE_ALLTRINKETS);
    EXPECT_EQ(scores(run).getint("num"), 1);
    EXPECT_EQ(scores(run).gettext("customlevelscore"), "3,");
    EXPECT_EQ(scores(run).gettext("customlevelstats"), "4|");

    // A later completion without every trinket lowers the score; a new level goes after it.
    g.updatecustomlevelstats("4", LEVELSCORE_COMPLETE);
    g.updatecustomlevelstats("12", LEVELSCORE_ALLTRINKETS);
    EXPECT_EQ(scores(run).getint("num"), 2);
    // Level 4 is overwritten in its own place, 3 becoming 1, so the nth score still belongs to the
    // nth name.
    EXPECT_EQ(scores(run).gettext("customlevelscore"), "1,3,");
    EXPECT_EQ(scores(run).gettext("customlevelstats"), "4|12|");

    // The same score again still writes the store.
    scores(run).settext("customlevelscore", "");
    // With the text blanked first, a call that skipped an unchanged score would leave it empty.
    // Both scores come back from the record in memory, as nothing is loaded in between.
    g.updatecustomlevelstats("12", LEVELSCORE_ALLTRINKETS);
    EXPECT_EQ(scores(run).gettext("customlevelscore"), "1,3,");
}

TEST(levelscores, thestoreholdsatmost199entriesandignorespiecesbeyond200)
{
    titlefixture f(true,
                   [](hoststores& stores)
                   {
                       std::string values;
                       std::string names;
                       // The 205 pieces and the count of 250 both exceed the limit. Even numbers
                       // score 1 and odd ones 3, which gives L198 a 1.
                       for (int n = 0; n < 205; n++)
                       {
                           values += std::to_string(n % 2 == 0 ? 1 : 3) + ",";
                           names += 'L';
                           names += std::to_string(n) + "|";
                       }
                       putscores(stores, 250, values, names);
                   });
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    g.loadcustomlevelstats();
    EXPECT_EQ(g.numcustomlevelstats, 199);
    EXPECT_EQ(g.customlevelscoreof("L198"), 1);
    // The piece for L199 is read into the last of the 200 slots, but the count of 199 ends the
    // lookup at slot 198, so the level counts as unplayed.
    EXPECT_EQ(g.customlevelscoreof("L199"), LEVELSCORE_UNPLAYED);
    EXPECT_EQ(int(g.customlevelstats.size()), 200);
    EXPECT_EQ(g.customlevelstats[199], "L199");

    // Slot 199 takes the new level, and the write cuts it off again.
    g.updatecustomlevelstats("new", LEVELSCORE_COMPLETE);
    EXPECT_EQ(g.numcustomlevelstats, 199);
    EXPECT_EQ(scores(run).getint("num"), 199);
    EXPECT_EQ(scores(run).gettext("customlevelstats").find("new|"), std::string::npos);
    g.loadcustomlevelstats();
    EXPECT_EQ(g.customlevelscoreof("new"), LEVELSCORE_UNPLAYED);
}

TEST(levelscores, thelevellistreadsthestoreagainandshowseachlevelsscore)
{
    titlefixture f(true, [](hoststores& stores) { putscores(stores, 2, "3,1,", "1|5|"); });
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    choose(run, 1); // player worlds
    ASSERT_EQ(g.currentmenuname, "levellist");
    // The first page shows levels 0, 1 and 2. Only level 1 is in the store, with 3; a level
    // without an entry shows -1.
    EXPECT_EQ(std::vector<std::string>(g.menuoptions_alt.begin(), g.menuoptions_alt.begin() + 3),
              (std::vector<std::string>{"-1", "3", "-1"}));

    // A score recorded since is read on the next opening from the main menu.
    putscores(run.host.stores, 3, "3,1,3,", "1|5|4|");
    choose(run, 4); // return
    // The cursor is moved down from wherever it stands, so this relies on the main menu reopening
    // with its first option selected.
    choose(run, 1);
    tap(run, DOWN);
    tap(run, DOWN);
    tap(run, DOWN);
    tap(run, ACTION); // next page
    EXPECT_EQ(g.levelpage, 1);
    // These cards are levels 3, 4 and 5. The store lists 5 before 4, so the scores have to be
    // matched by name and not by position.
    EXPECT_EQ(std::vector<std::string>(g.menuoptions_alt.begin(), g.menuoptions_alt.begin() + 3),
              (std::vector<std::string>{"-1", "3", "1"}));
}

TEST(levelscores, startupgivesthestoreitscountunderitsownname)
{
    // What stands in the store before start-up, and what it holds after.
    struct before
    {
        const char* what;
        std::function<void(hoststore&)> fill;
        // The whole content of the store is compared, so an old key left behind fails the case as
        // much as a missing one.
        std::map<std::string, storevalue> after;
    };
    const before cases[] = {
        {"a new store", [](hoststore&) {}, {{"num", 0}}},
        {"an older build's new store",
         [](hoststore& s) { s.setint("numcustomlevelstats", 0); },
         {{"num", 0}}},
        {"an older build's store with scores",
         [](hoststore& s)
         {
             s.setint("numcustomlevelstats", 0);
             // Both counts are present and differ. The 2 under "num" has to survive, and the 0
             // under the old key must not replace it.
             s.setint("num", 2);
             s.settext("customlevelscore", "3,1,");
             s.settext("customlevelstats", "1|5|");
         },
         {{"num", 2}, {"customlevelscore", "3,1,"}, {"customlevelstats", "1|5|"}}},
    };
    for (const before& c : cases)
    {
        tempfolder folder;
        {
            hoststores stores = folderstores(folder.path);
            hoststore& s = stores.open("qopple_levelstats");
            c.fill(s);
            s.flush();
        }
        headlessgame run(folder.path);
        EXPECT_EQ(scores(run).data, c.after) << c.what;
        gameclass& g = record(run);
        g.loadcustomlevelstats();
        // Only the case with scores keeps more than one key, and its first piece gives level 1 the
        // score 3.
        EXPECT_EQ(g.customlevelscoreof("1"), c.after.size() > 1 ? 3 : LEVELSCORE_UNPLAYED)
            << c.what;
    }
}

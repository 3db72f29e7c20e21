// The settings and unlocks store as the game reads and writes it.
#include "harness/headlessgame.h"
#include "host/hosttestsupport.h"
#include "platform/device.h"
#include "testsupport.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace
{
// These tests put a chosen store into a temporary folder, start a headless game on that folder and
// compare the fields the game ends up with. The load happens while headlessgame is being
// constructed, so a store has to be filled and flushed before that line. Expectations are checked
// on three sides: the game's fields, the trace lines about refused values, and what the store
// holds afterwards. Some tests then press a button, because the first press reads the store a
// second time. The later tests start from a running game and check deletion, save summaries and
// the clock texts.
void writestore(const std::string& dir, const std::function<void(hoststore&)>& fill)
{
    hoststores stores = folderstores(dir);
    hoststore& s = stores.open("qopple_unlock");
    fill(s);
    // The game opens the folder through stores of its own, so the values have to reach the folder
    // before this function returns.
    s.flush();
}
} // namespace

// The key stattrinkets decides whether a store is read at all. Without it the valid values below
// are passed over and start-up writes a new store on top.
TEST(gamestats, astorewithoutstattrinketsisoverwrittenunread)
{
    tempfolder folder;
    writestore(folder.path,
               [](hoststore& s)
               {
                   // A speed of 12 would be accepted by a load, so finding 30 afterwards shows
                   // that the key was not looked at.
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
            // Three flags where the game holds 25: entries 0 to 2 come from here and the rest from
            // the new game's values, which is why entry 24 is checked too.
            s.setboolarray("unlock", {true, false, true});
            s.setintarray("besttimes", {70, 80, 90, 100, 110, 120, 130}); // longer: kept as stored
            // This key ends up in noflashingmode, not in a field of its own name.
            s.setbool("screenshakes", true);
            s.setbool("flipmode", true);
            // Zero gets through the load as it stands and becomes 30 at the first press, while the
            // store keeps its 0.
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
    // The store has no bestrank key, so the whole array has the new game's value, -1 for a trial
    // without a rank.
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

// A whole store as a first run writes it, with one key set as a case gives it.
void writesetting(const std::string& dir, const std::string& key, const storevalue& value)
{
    // The lambda runs at the first call only, so the many cases share one started game's data. It
    // returns a copy, which therefore outlives firstrun.
    static const std::map<std::string, storevalue> written = []
    {
        headlessgame firstrun("");
        return firstrun.host.stores.open("qopple_unlock").data;
    }();
    writestore(dir,
               [&](hoststore& s)
               {
                   s.data = written;
                   // A new store has 0 here, so reading 9 back proves that the remaining keys were
                   // loaded although one was refused.
                   s.setint("stattrinkets", 9);
                   s.setint("ouyazoom_fix", 900);
                   // Set last, so that a case about stattrinkets or ouyazoom_fix replaces the
                   // value given just above.
                   s.data[key] = value;
               });
}

// Builds the exact trace line for refused values. The argument is a list of key=value pairs parted
// by spaces, with an index for arrays, such as "slowdown=31" or "bestrank[2]=4".
std::string outofrange(const std::string& gaps)
{
    return "save: qopple_unlock has out-of-range " + gaps + "; the new game's values stay";
}

TEST(gamestats, anumberthegamecannotgivetakesthenewstoresvalue)
{
    struct setting
    {
        const char* key;
        int stored;
        int loaded; // the stored value where it is one the game can give, else a new store's
        // Takes Main rather than gameclass because the flip setting lives in gxgfx. Truth values
        // come back as 0 or 1 so that one table serves both kinds.
        std::function<int(Main&)> field;
    };
    const auto deaths = [](Main& m) { return m.game->bestgamedeaths; };
    const auto trinkets = [](Main& m) { return m.game->stat_trinkets; };
    const auto speed = [](Main& m) { return m.game->slowdown; };
    const auto trophies = [](Main& m) { return m.game->swnbestrank; };
    const auto record = [](Main& m) { return m.game->swnrecord; };
    const auto scaling = [](Main& m) { return m.game->advanced_scaling; };
    const auto style = [](Main& m) { return m.game->controlstyle; };
    const auto sensitivity = [](Main& m) { return m.game->controlsensitivity; };
    const auto tutorial = [](Main& m) { return m.game->showcontroltutorial; };
    const auto smoothing = [](Main& m) { return int(m.game->advanced_smoothing); };
    const auto flip = [](Main& m) { return int(m.gxgfx.setflipmode); };
    const auto effectsoff = [](Main& m) { return int(m.game->noflashingmode); };
    // Rows sit on both sides of a limit where they can: controlstyle keeps 0 and 2, while -1 and 3
    // give the new store's 1. A refused number must differ from that default, because the trace
    // check below takes stored == loaded to mean accepted.
    const setting cases[] = {
        {"bestgamedeaths", INT_MIN, -1, deaths},
        {"bestgamedeaths", -2, -1, deaths},
        {"bestgamedeaths", 1000000000, 1000000000, deaths},
        {"bestgamedeaths", INT_MAX, -1, deaths},
        {"stattrinkets", -1, 0, trinkets},
        {"stattrinkets", 1000, 1000, trinkets},
        {"stattrinkets", INT_MAX, 0, trinkets},
        {"slowdown", -1, 30, speed},
        {"slowdown", 12, 12, speed},
        {"slowdown", 31, 30, speed},
        {"slowdown", INT_MAX, 30, speed},
        {"swnbestrank", 6, 6, trophies},
        {"swnbestrank", 7, 0, trophies},
        {"swnrecord", INT_MIN, 0, record},
        {"swnrecord", 1000000000, 1000000000, record},
        {"swnrecord", INT_MAX, 0, record},
        {"advanced_scaling", 4, 4, scaling},
        {"advanced_scaling", 5, 0, scaling},
        {"controlstyle", -1, 1, style},
        {"controlstyle", 0, 0, style},
        {"controlstyle", 2, 2, style},
        {"controlstyle", 3, 1, style},
        {"controlsensitivity", INT_MIN, 50, sensitivity},
        {"controlsensitivity", 100, 100, sensitivity},
        {"controlsensitivity", 101, 50, sensitivity},
        {"showcontroltutorial", 1, 1, tutorial},
        {"showcontroltutorial", 2, 0, tutorial},
        // Truth values written as numbers: 0 and 1 stand for them, nothing else does.
        {"advanced_smoothing", 0, 0, smoothing},
        {"advanced_smoothing", 2, 1, smoothing},
        {"flipmode", INT_MAX, 0, flip},
        {"screenshakes", 1, 1, effectsoff},
    };
    for (const setting& c : cases)
    {
        tempfolder dir;
        writesetting(dir.path, c.key, c.stored);
        // Stands before the game so that it catches the lines of the load, and after writesetting,
        // whose first call starts a game of its own.
        tracecapture trace;
        headlessgame run(dir.path);
        const std::string label = std::string(c.key) + "=" + std::to_string(c.stored);
        EXPECT_EQ(c.field(*run.game), c.loaded) << label;
        EXPECT_EQ(trace.lines, c.stored == c.loaded ? std::vector<std::string>{}
                                                    : std::vector<std::string>{outofrange(label)})
            << label;
        // The case's own key may be stattrinkets, and then the 9 has been replaced. Wrapping the
        // literal in a string makes this compare text, not pointers.
        EXPECT_EQ(run.game->game->stat_trinkets,
                  c.key == std::string("stattrinkets") ? c.loaded : 9)
            << "the other keys load";
        // The first press reads the store again; play goes on from what it took.
        run.schedule({1, "BUTTON_96", 1});
        run.run(10);
        EXPECT_EQ(c.field(*run.game), c.loaded) << label;
    }
}

// One bad entry costs the whole array: with 3600 at index 3, besttimes comes out as six times -1,
// and the good 59 beside it is lost too.
TEST(gamestats, anarrayentrythegamecannotgivetakesthenewstoresarray)
{
    struct entries
    {
        const char* key;
        std::vector<int> stored;
        const char* gap; // empty when every entry is one the game can give
        std::function<std::vector<int>(gameclass&)> field;
    };
    const auto times = [](gameclass& g) { return g.besttimes; };
    const auto trinkets = [](gameclass& g) { return g.besttrinkets; };
    const auto lives = [](gameclass& g) { return g.bestlives; };
    const auto ranks = [](gameclass& g) { return g.bestrank; };
    const auto unlocks = [](gameclass& g)
    { return std::vector<int>(g.unlock.begin(), g.unlock.end()); };
    const auto notices = [](gameclass& g)
    { return std::vector<int>(g.unlocknotify.begin(), g.unlocknotify.end()); };
    std::vector<int> flags(NUM_UNLOCKS, 0);
    // One flag is set so that the accepted row differs from a new store's zeros; otherwise it
    // would pass without being read.
    flags[UNLOCK_GAMECOMPLETE] = 1;
    std::vector<int> twoflag = flags;
    // Index 24 is the last of the 25 flags, so the check has to reach the end of the array.
    twoflag[24] = 2;
    std::vector<int> lowflag(NUM_UNLOCKS, 0);
    lowflag[0] = INT_MIN;
    const entries cases[] = {
        {"besttimes", {-1, 0, 59, 3599, 100, 200}, "", times},
        {"besttimes", {-1, 0, 59, 3600, 100, 200}, "besttimes[3]=3600", times},
        {"besttimes", {INT_MIN, 0, 0, 0, 0, 0}, "besttimes[0]=-2147483648", times},
        {"besttrinkets", {-1, 0, 1000, 3, 4, 5}, "", trinkets},
        {"besttrinkets", {-1, 0, 1001, 3, 4, 5}, "besttrinkets[2]=1001", trinkets},
        {"bestlives", {-1, 1000000000, 0, 0, 0, 0}, "", lives},
        {"bestlives", {-1, 0, 0, 0, 0, INT_MAX}, "bestlives[5]=2147483647", lives},
        {"bestrank", {-1, 0, 1, 2, 3, 3}, "", ranks},
        {"bestrank", {-2, 0, 1, 2, 3, 3}, "bestrank[0]=-2", ranks},
        {"bestrank", {0, 0, 4, 0, 0, 0}, "bestrank[2]=4", ranks},
        {"unlock", flags, "", unlocks},
        {"unlock", twoflag, "unlock[24]=2", unlocks},
        {"unlocknotify", lowflag, "unlocknotify[0]=-2147483648", notices},
    };
    for (const entries& c : cases)
    {
        SCOPED_TRACE(c.key + std::string(" ") + c.gap);
        tempfolder dir;
        // Stored as plain scalars, because a flag array given as truth values could not carry a 2
        // or INT_MIN.
        writesetting(dir.path, c.key, std::vector<storescalar>(c.stored.begin(), c.stored.end()));
        tracecapture trace;
        headlessgame run(dir.path);
        gameclass& g = *run.game->game;
        const bool taken = std::string(c.gap).empty();
        // The length tells the two kinds apart: arrays with an entry per trial start at -1, flag
        // arrays at 0.
        const int none = c.stored.size() == NUM_TRIALS ? -1 : 0;
        EXPECT_EQ(c.field(g), taken ? c.stored : std::vector<int>(c.stored.size(), none));
        EXPECT_EQ(trace.lines,
                  taken ? std::vector<std::string>{} : std::vector<std::string>{outofrange(c.gap)});
        EXPECT_EQ(g.stat_trinkets, 9) << "the other keys load";
    }
}

TEST(gamestats, thebadkeysofaloadshareonetracelineinthestoresorder)
{
    tempfolder dir;
    writestore(dir.path,
               [](hoststore& s)
               {
                   // Only these five keys are stored, unlike in writesetting, so the arrays left
                   // out are reported as short on a second line.
                   s.setint("stattrinkets", 9);
                   s.setint("swnrecord", -5);
                   s.setintarray("bestrank", {9, 9, 9, 9, 9, 9});
                   s.setint("slowdown", INT_MIN);
                   s.setint("ouyazoom_fix", 900);
               });
    tracecapture trace;
    headlessgame run(dir.path);
    // The keys are reported in another order than they were set. Of the six bad ranks just the
    // first is named, and bestrank is not called short because it has its six entries.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{
                  outofrange("bestrank[0]=9 slowdown=-2147483648 swnrecord=-5"),
                  "save: qopple_unlock has short unlock unlocknotify besttimes besttrinkets "
                  "bestlives; the new game's values fill them"}));
}

// Start-up fits a stored picture height to the display, between a third of it and all of it; a
// height no display gives is not set, so start-up asks for one as on a first run.
TEST(gamestats, apictureheightnodisplaygivesisaskedforagain)
{
    struct height
    {
        int stored;
        int kept;    // in the record; 0 where start-up asks again
        int picture; // the height start-up shows on a 1080-pixel display
    };
    // 16384 is the largest height kept and 16385 is refused. Fitting changes the picture and not
    // the record: 16384 is shown at 1080, and 1 at 1080 / 3 = 360.
    const height cases[] = {
        {INT_MAX, 0, 1080}, {16385, 0, 1080}, {16384, 16384, 1080}, {1079, 1079, 1079},
        {1, 1, 360},        {-1, 0, 1080},    {INT_MIN, 0, 1080},
    };
    for (const height& c : cases)
    {
        SCOPED_TRACE(c.stored);
        tempfolder dir;
        writesetting(dir.path, "ouyazoom_fix", c.stored);
        tracecapture trace;
        headlessgame run(dir.path, 1920, 1080);
        const bool askedagain = c.kept == 0;
        EXPECT_EQ(run.game->gxgfx.ouyazoom, askedagain ? 1080 : c.kept);
        EXPECT_EQ(device::yres, c.picture);
        EXPECT_EQ(run.game->game->currentmenuname == "tvoverlay", askedagain);
        // When start-up asks again, the display's 1080 is already in the store. Otherwise the
        // stored number stays as it was, even where the picture was fitted.
        EXPECT_EQ(run.host.stores.open("qopple_unlock").getint("ouyazoom_fix"),
                  askedagain ? 1080 : c.stored);
        EXPECT_EQ(trace.lines.size(), askedagain ? 1u : 0u);
        // No comparison follows; the frames are run to exercise play at this height.
        run.run(10);
    }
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
    // Unlocks, trial ranks, control style and flip mode go back to a new game's values, while the
    // death and gravitron-free records below and the flashing setting survive.
    g.deletestats(run.game->map, run.game->gxgfx);
    EXPECT_FALSE(g.unlock[5]);
    EXPECT_EQ(g.bestrank[1], -1);
    EXPECT_EQ(g.controlstyle, 1);
    EXPECT_FALSE(run.game->gxgfx.setflipmode);
    EXPECT_EQ(g.bestgamedeaths, 12);
    EXPECT_EQ(g.swnrecord, 500);
    EXPECT_TRUE(g.noflashingmode);
    // The 12 was set in memory only, so finding it in the store shows that deletestats also writes
    // the store.
    EXPECT_EQ(run.host.stores.open("qopple_unlock").getint("bestgamedeaths"), 12);
}

TEST(gamestats, savesummaries)
{
    tempfolder folder;
    {
        // Done by hand because writestore fills the unlock store alone, and here two save stores
        // are needed.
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
    // The wording is left open: a save that lacks a summary must still show some text.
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
    // One tick carries through every unit: frame 29 + 1 = 30 fills a second, 59 + 1 seconds a
    // minute, and 59 + 1 minutes the hour.
    g.gameclock();
    EXPECT_EQ(std::make_tuple(g.hours, g.minutes, g.seconds, g.frames),
              std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(g.timestring(help), "1:00:00");
    // Hours of 0 are left out, giving "05:07", whereas 12 hours appear in front.
    EXPECT_EQ(g.giventimestring(0, 5, 7, help), "05:07");
    EXPECT_EQ(g.giventimestring(12, 0, 9, help), "12:00:09");
    // Whole seconds split into minutes and seconds, so 75 gives 01:15. Two digits of minutes end
    // at 99:59, and at 6000 seconds the minutes turn into question marks.
    const std::pair<int, const char*> seconds[] = {
        {0, "00:00"},   {59, "00:59"},           {60, "01:00"},      {75, "01:15"},
        {600, "10:00"}, {99 * 60 + 59, "99:59"}, {100 * 60, "??:00"}};
    for (const auto& [t, text] : seconds)
    {
        EXPECT_EQ(g.timetstring(t, help), text) << t;
    }
    // The par is kept in seconds: 135 = 2 * 60 + 15.
    g.timetrialpar = 135;
    EXPECT_EQ(g.partimestring(help), "02:15");
}

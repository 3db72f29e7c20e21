// Start-up on a first and on a later run, through the real game on the headless host.
#include "harness/headlessgame.h"
#include "host/hostassets.h"
#include "host/hosttrace.h"
#include "host/pngcodec.h"
#include "platform/device.h"
#include "platform/soundconstants.h"
#include "shell/startuppictures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

// The folder starts out empty, so the game finds no stored settings and takes its first-run path,
// ending on the title with the TV menu already open.
TEST(startup, firstrunstoresdefaultsandopensthetvmenu)
{
    tempfolder folder;
    headlessgame run(folder.path);
    Main& m = *run.game;
    EXPECT_EQ(m.game->gamestate, Main::TITLEMODE);
    EXPECT_EQ(m.game->state, 0);
    EXPECT_EQ(m.game->currentmenuname, "tvoverlay");
    EXPECT_TRUE(m.game->menustart);
    EXPECT_EQ(m.music.currentsong, SONG_TITLE);
    EXPECT_EQ(m.gxgfx.ouyazoom, 1080);
    EXPECT_EQ(m.map.ypos, 5368);
    EXPECT_EQ(m.map.bypos, 2684);
    EXPECT_DOUBLE_EQ(m.gxgfx.screen.height, 1080);
    EXPECT_DOUBLE_EQ(m.gxgfx.screen.y, 0);
    // The picture keeps a 4:3 shape: 1080 high gives 320 * 1080 / 240 = 1440 wide, and the 480
    // pixels left of a 1920 wide screen are split into 240 on each side.
    EXPECT_DOUBLE_EQ(m.gxgfx.screen.x, 240);

    // Every key of the settings store, with the value a new store receives (the picture height
    // is the display's, as the first run sets it).
    hoststore& stats = run.host.stores.open("qopple_unlock");
    const std::pair<const char*, int> ints[] = {
        {"bestgamedeaths", -1}, {"stattrinkets", 0},        {"slowdown", 30},
        {"swnbestrank", 0},     {"swnrecord", 0},           {"advanced_scaling", 0},
        {"controlstyle", 1},    {"controlsensitivity", 50}, {"showcontroltutorial", 0},
        {"ouyazoom_fix", 1080},
    };
    for (const auto& [key, value] : ints)
    {
        // The key is looked up first because at() throws on a missing one; the variant check then
        // pins the stored type as well as the value.
        EXPECT_TRUE(stats.has(key) && std::holds_alternative<int>(stats.data.at(key))) << key;
        EXPECT_EQ(stats.getint(key), value) << key;
    }
    const std::pair<const char*, bool> bools[] = {
        {"fullscreen", false},        {"screenshakes", false},  {"backgrounds", false},
        {"flipmode", false},          {"invincibility", false}, {"advanced_mode", false},
        {"advanced_smoothing", true},
    };
    for (const auto& [key, value] : bools)
    {
        EXPECT_TRUE(stats.has(key) && std::holds_alternative<bool>(stats.data.at(key))) << key;
        EXPECT_EQ(stats.getbool(key), value) << key;
    }
    for (const char* key : {"unlock", "unlocknotify"})
    {
        EXPECT_EQ(stats.getboolarray(key), std::vector<bool>(25, false)) << key;
    }
    for (const char* key : {"besttimes", "besttrinkets", "bestlives", "bestrank"})
    {
        EXPECT_EQ(stats.getintarray(key), std::vector<int>(6, -1)) << key;
    }
    // 10 ints, 7 bools, 2 bool arrays and 4 int arrays make 23, so a key added to the store
    // without a line in these tables fails here.
    EXPECT_EQ(stats.data.size(), 23u);
}

TEST(startup, laterrunwaitsforthefirstpressandappliesthestoredheight)
{
    tempfolder folder;
    {
        // Constructed only to leave a settings store in the folder; the scope ends this game
        // before the store is opened again below.
        headlessgame first(folder.path);
    }
    // Stored height against the height applied: 2000 comes down to the display's 1080, 100 is
    // raised to 360, and 1079 lies within the range and stays.
    const std::pair<int, int> heights[] = {{2000, 1080}, {100, 360}, {1079, 1079}};
    for (const auto& [stored, applied] : heights)
    {
        {
            hoststores stores = folderstores(folder.path);
            hoststore& stats = stores.open("qopple_unlock");
            stats.setint("ouyazoom_fix", stored);
            // The new height has to be on disk before the next game starts, since that game reads
            // the folder through stores of its own.
            stats.flush();
        }
        headlessgame run(folder.path);
        Main& m = *run.game;
        EXPECT_FALSE(m.game->menustart);
        EXPECT_EQ(m.game->currentmenuname, "mainmenu");
        EXPECT_EQ(m.music.currentsong, -1);
        EXPECT_EQ(device::yres, applied) << stored;
        EXPECT_DOUBLE_EQ(m.gxgfx.screen.height, applied);
        EXPECT_DOUBLE_EQ(m.gxgfx.screen.width, 320.0 * applied / 240);
        // Centred on a 1080 high display: a height of 360 starts at 540 - 180 = 360. Dividing by
        // 2.0 keeps the half pixel of 1079, which starts at 0.5.
        EXPECT_DOUBLE_EQ(m.gxgfx.screen.y, 540 - applied / 2.0);

        // No song until the first action press; the press starts the title song.
        run.run(5);
        EXPECT_EQ(m.music.currentsong, -1);
        // Scheduled under the current frame number, so the single step that follows takes the
        // press in.
        run.schedule({run.frame, "BUTTON_96", 1});
        run.step();
        EXPECT_TRUE(m.game->menustart);
        EXPECT_EQ(m.music.currentsong, SONG_TITLE);
        // Shake 10 and flash 5 are set by the press; the same frame's render counts one off each.
        EXPECT_EQ(m.game->screenshake, 9);
        EXPECT_EQ(m.game->flashlight, 4);
    }
}

TEST(startup, portraitscreenistakenaslandscape)
{
    headlessgame run("", 1080, 1920);
    EXPECT_EQ(device::xres, 1920);
    EXPECT_EQ(device::yres, 1080);
    EXPECT_DOUBLE_EQ(run.game->gxgfx.screen.width, 1440);
    EXPECT_DOUBLE_EQ(run.game->gxgfx.screen.x, 240);
}

TEST(startup, corruptsettingsstoreiskeptasideandthedefaultsareused)
{
    tempfolder folder;
    const std::string path = folder.path + "/qopple_unlock";
    const std::string junk = "\x01\x02 this is not a store {{{";
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(junk.data(), 1, junk.size(), f);
        fclose(f);
    }
    headlessgame run(folder.path);
    // The same menu as on a first run shows that the unreadable store counted as no store.
    EXPECT_EQ(run.game->game->currentmenuname, "tvoverlay");
    FILE* bad = fopen((path + ".bad").c_str(), "rb");
    ASSERT_NE(bad, nullptr);
    char back[64] = {};
    const size_t n = fread(back, 1, sizeof back, bad);
    fclose(bad);
    // Only the n bytes read are compared. The buffer is larger than the 26 bytes of junk, so extra
    // bytes in the kept file would show as a difference too.
    EXPECT_EQ(std::string(back, n), junk);
}

// Start-up's pictures, decoded ahead: each is the one its name decodes to, a name given twice
// is two pictures, and one that is not there comes out empty and is told.
TEST(startup, picturesdecodedaheadaretheirnamesown)
{
    std::vector<std::string> lines;
    sethosttracesink([&lines](const std::string& line) { lines.push_back(line); });
    startuppictures pictures({"font.png", "minimap.png", "nosuch.png", "minimap.png"});
    surface font;
    ASSERT_TRUE(decodepng(findasset("font.png"), font));
    EXPECT_EQ(pictures.take("font.png").pixels, font.pixels);
    const surface first = pictures.take("minimap.png");
    const surface second = pictures.take("minimap.png");
    EXPECT_FALSE(first.pixels.empty());
    EXPECT_EQ(first.pixels, second.pixels);
    // Each take uses up one decoded picture, so a third take of a name listed twice finds none
    // left.
    EXPECT_TRUE(pictures.take("minimap.png").pixels.empty()) << "only two were asked for";
    EXPECT_TRUE(pictures.take("nosuch.png").pixels.empty());
    // The sink holds a reference to the local lines, so it must be removed before the test
    // returns.
    sethosttracesink({});
    // The lines follow the order of the takes, not of the list: the third minimap.png is told
    // before nosuch.png, and the successful takes add nothing.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"start-up: picture minimap.png is missing or unreadable",
                                        "start-up: picture nosuch.png is missing or unreadable"}));
}

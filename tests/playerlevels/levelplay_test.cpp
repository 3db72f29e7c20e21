// Player levels played through the real game, frame by frame: the start room and song, the
// level's own save at a checkpoint, continuing from it, and the rescue that finishes a level.
#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "playerlevels/editor.h"
#include "shell/main.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string CHECKPOINTLEVEL = std::string(QOPPLE_TEST_DATA) + "/playerlevels/checkpoint.xml";

entclass& player(Main& m)
{
    return m.obj.entities[m.obj.getplayer()];
}

// Holds a pad control down until the condition holds or the frames run out.
template <typename F>
bool holduntil(headlessgame& run, const std::string& control, int frames, F done)
{
    run.press(control, 1);
    for (int n = 0; n < frames && !done(); n++)
    {
        run.step();
    }
    run.press(control, 0);
    return done();
}
} // namespace

TEST(levelplay, alevelstartsinitsstartroomwithitssong)
{
    struct startcase
    {
        int level, song;
    };
    // Level 2 has no song: the title song fades out and nothing follows.
    const startcase cases[] = {{0, 3}, {2, -1}, {5, 10}, {12, 14}};
    for (const startcase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        headlessgame run("");
        Main& m = *run.game;
        startplayerlevel(m, c.level, false);
        run.run(10);
        const gameclass& game = *m.game;
        EXPECT_EQ(game.gamestate, gamemodes::GAMEMODE);
        EXPECT_TRUE(m.map.custommode);
        EXPECT_TRUE(m.map.customshowmm);
        EXPECT_EQ(std::make_pair(game.roomx, game.roomy),
                  std::make_pair(game.edsaverx, game.edsavery));
        EXPECT_EQ(player(m).xp, game.edsavex);
        EXPECT_EQ(m.music.currentsong, c.song);
        EXPECT_EQ(m.map.customzoom, editor::mapwidth <= 5 && editor::mapheight <= 5     ? 4
                                    : editor::mapwidth <= 10 && editor::mapheight <= 10 ? 2
                                                                                        : 1);
    }
}

TEST(levelplay, acheckpointsavesthelevelanditcontinuesfromthere)
{
    tempfolder folder;
    {
        headlessgame run(folder.path);
        Main& m = *run.game;
        ASSERT_EQ(replacelevel(CHECKPOINTLEVEL, 7), std::nullopt);
        startplayerlevel(m, 7, false);
        run.run(20);
        ASSERT_EQ(m.music.currentsong, 4);
        hoststore& store = run.host.stores.open("qopple_custom_7");
        ASSERT_TRUE(holduntil(run, "BUTTON_22", 90, [&] { return !store.data.empty(); }));
        EXPECT_EQ(store.data.size(), 36u);
        EXPECT_TRUE(m.game->customcookieexists[7]);
    }
    headlessgame run(folder.path);
    Main& m = *run.game;
    ASSERT_EQ(replacelevel(CHECKPOINTLEVEL, 7), std::nullopt);
    ASSERT_TRUE(m.game->customcookieexists[7]);
    startplayerlevel(m, 7, true);
    run.run(10);
    const gameclass& game = *m.game;
    EXPECT_EQ(game.gamestate, gamemodes::GAMEMODE);
    EXPECT_EQ(std::make_pair(game.roomx, game.roomy), std::make_pair(100, 100));
    // The save point is the checkpoint's, not the level's start.
    EXPECT_NE(game.savex, game.edsavex);
    EXPECT_EQ(player(m).xp, game.savex);
    EXPECT_EQ(m.music.currentsong, 4);
}

TEST(levelplay, rescuingthelastcrewmatefinishesthelevel)
{
    headlessgame run("");
    Main& m = *run.game;
    // The checkpoint hall in slot 3: walking right reaches its one crewmate.
    ASSERT_EQ(replacelevel(CHECKPOINTLEVEL, 3), std::nullopt);
    startplayerlevel(m, 3, false);
    run.run(20);
    const gameclass& game = *m.game;
    ASSERT_TRUE(holduntil(run, "BUTTON_22", 200, [&] { return game.state == 1010; }));
    EXPECT_EQ(game.crewmates, 1);
    // Through the notice: a press once it waits, then the fade back to the title.
    for (int n = 0; n < 300 && game.gamestate == gamemodes::GAMEMODE; n++)
    {
        run.press("BUTTON_96", n % 10 < 5 ? 1 : 0);
        run.step();
    }
    EXPECT_EQ(game.gamestate, gamemodes::TITLEMODE);
    EXPECT_EQ(game.currentmenuname, "levellist");
    EXPECT_EQ(game.customlevelscoreof("3"), 3);
}

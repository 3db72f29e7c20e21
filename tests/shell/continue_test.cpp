// A saved game continued in fresh runs: the runner's --quicksave-at and --load-quick, and the
// same save with the same input giving the same game, frame for frame.
#include "harness/statedigest.h"
#include "playfixture.h"
#include "testsupport.h"

namespace
{
std::string replays(const std::string& name)
{
    // QOPPLE_REPLAYS is joined to the literal by the compiler, so it must be a string literal
    // macro.
    return std::string(QOPPLE_REPLAYS) + "/" + name;
}

} // namespace

TEST(continuegame, therunnersavesatafarmeandcontinuesfromthesaveinfreshruns)
{
    tempfolder dir;
    const std::string store = " --store-dir " + dir.path;
    // The run goes 15 frames past the save, and tracing every 45 frames of 60 prints a single
    // line, for the frame of the save.
    const std::string first = headlessoutput(
        "--play-room " + replays("hall.playroom") + " --input " + replays("hall.input") +
        " --frames 60 --quicksave-at 45" + store + " --trace game.totalflips --trace-every 45");
    ASSERT_EQ(first, "45 1\n");

    const std::string trace =
        " --trace game.gamestate,game.totalflips,game.savex,game.saverx,player.xp --trace-every "
        "300 --digest";
    const std::string a = headlessoutput("--load-quick --frames 300 --input " +
                                         replays("spikes.input") + store + trace);
    // This run reads the store the first one has already used, so the two outputs match only if
    // continuing leaves the save fit to load again.
    const std::string b = headlessoutput("--load-quick --frames 300 --input " +
                                         replays("spikes.input") + store + trace);
    EXPECT_EQ(a, b);
    // The 14 characters cover the frame, gamestate, totalflips, savex and saverx: the one flip
    // made before the save is still counted. The player's xp follows them and is checked only by
    // the comparison above.
    EXPECT_EQ(a.substr(0, 14), "300 0 1 40 110");
    // Two outputs that both lacked a digest would also compare equal.
    EXPECT_NE(a.find("digest "), std::string::npos);

    EXPECT_EQ(
        headlessoutput("--load-quick --play-room " + replays("hall.playroom") + " --frames 1"),
        "exit 2");
    EXPECT_EQ(headlessoutput("--quicksave-at 0 --frames 1"), "exit 2");
}

TEST(continuegame, twofreshrunsofthesamesaveandinputstayequal)
{
    tempfolder dir;
    {
        // The block ends this game before play() opens the same folder.
        headlessgame run(dir.path);
        enterfixtureroom(*run.game, {bandedroom({{0, 1, 1}, {27, 29, 1}}), 60, 193, 116, 115});
        run.press("BUTTON_22", 1);
        run.run(20);
        run.game->game->savequick(run.game->map, run.game->obj, run.game->music, run.game->help);
    }
    auto play = [&]
    {
        headlessgame run(dir.path, 1920, 1080, 7);
        continuefromquicksave(*run.game);
        run.schedule({5, "BUTTON_21", 1});
        run.schedule({30, "BUTTON_96", 1});
        run.schedule({31, "BUTTON_96", 0});
        run.schedule({90, "BUTTON_21", 0});
        run.run(300);
        const entclass& p = run.game->obj.entities[run.game->obj.getplayer()];
        // The pair holds copies, since p refers into a game that ends with this call.
        return std::make_pair(statedigest(*run.game), p.xp);
    };
    const auto a = play();
    const auto b = play();
    EXPECT_EQ(a, b);
    EXPECT_NE(a.second, 60); // the input moved the player off the save point
}

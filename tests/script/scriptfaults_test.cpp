// What the interpreter does with scripts that would hang the frame, with words it does not know
// and with arguments out of range.
#include "script/scripttestsupport.h"

#include "host/hosttrace.h"
#include "playerlevels/editor.h"
#include "testsupport.h"

#include <tuple>

TEST_F(scripttest, ascriptthatneverwaitsisstoppedbythebudgetandplaygoeson)
{
    std::vector<std::string> traced;
    sethosttracesink([&](const std::string& line) { traced.push_back(line); });
    std::vector<std::string> events;
    script.onevent = [&](const std::string& e, const std::string& name)
    { events.push_back(e + " " + name); };
    // The script loads itself, so it never reaches a wait. One step has to return with the script
    // stopped, one line traced and the frame counted.
    start("a", {"loadscript(a)"});
    const int frames = game.frames;
    run.step();
    // The sink holds a reference to the local vector, so it comes off before the ASSERT below can
    // leave the test early.
    sethosttracesink({});
    EXPECT_FALSE(script.running);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find(" a "), std::string::npos) << traced[0];
    EXPECT_EQ(events.back(), "stopped a");
    EXPECT_EQ(game.frames, frames + 1) << "the frame went on after the stop";

    // A loop of do and loop that never ends is stopped the same way.
    start("spin", {"do(2147483647)", "flash(1)", "loop"});
    run.step();
    EXPECT_FALSE(script.running);
}

TEST_F(scripttest, wordsthatnamenoentityskiptheircommand)
{
    entclass& slot0 = obj.entities[0];
    const int tile = slot0.tile;
    // A marker: still 7 after the script, it shows that none of the three commands stored anything
    // here for a name they do not know.
    script.i = 7;
    start("who", {"changemood(nobody,1)", "changetile(nobody,99)", "position(nobody,above)"});
    stepscript();
    EXPECT_EQ(slot0.tile, tile);
    EXPECT_EQ(script.i, 7);

    // A crewmate who is not in the room is looked up as slot 0, as the game always did.
    start("absent", {"changetile(red,99)"});
    stepscript();
    EXPECT_EQ(slot0.tile, 99);
}

TEST_F(scripttest, commandsfortheplayerorteleporterskipwhenthereisnone)
{
    const int n = obj.nentity;
    // With the count at 0 the commands find no player, though the slot's data stays in place; the
    // count goes back before the checks read player(). altstates(3) comes last and needs no
    // entity, so it shows that the script went on past the skipped commands.
    obj.nentity = 0;
    start("none", {"hideplayer", "gotoposition(5,5,0)", "qoppleman", "activateteleporter",
                   "setcheckpoint", "altstates(3)"});
    const int savex = game.savex;
    stepscript();
    obj.nentity = n;
    EXPECT_FALSE(player().invis);
    EXPECT_NE(player().xp, 5);
    EXPECT_EQ(game.savex, savex);
    EXPECT_EQ(obj.altstates, 3);
}

TEST_F(scripttest, argumentsoutofrangechangenothing)
{
    // A song is set first so that a play(16) or play(-2) that took effect would show as a change
    // of currentsong.
    m.music.play(SONG_OVERWORLD);
    auto state = [&]
    {
        std::vector<int> warps;
        for (const edlevelclass& l : editor::level)
        {
            warps.push_back(l.warpdir);
        }
        // The tuple holds copies, so running a line cannot alter the snapshot taken before it.
        // scriptname catches a jump, the size of the audio log a sound.
        return std::tuple(obj.flags, map.explored, obj.collect, obj.customcrewmoods, warps,
                          obj.nblocks, m.music.currentsong, map.finalmode, game.roomx,
                          run.host.audio.log.size(), script.scriptname);
    };
    // The far rows are chosen to land on a real room if the sum wrapped: row 214748366 counted
    // from 1 is 214748365 from 0, and 20 times that wraps to 4 in 32 bits. showcoordinates(20,19)
    // gives 20 + 19 * 20 = 400, one past the last of 400 records.
    const char* lines[] = {"flag(150,on)",
                           "flag(-1,on)",
                           "flag(3,maybe)",
                           "warpdir(1,21,1)",
                           "warpdir(0,0,1)",
                           "warpdir(1,214748366,3)",
                           "warpdir(2147483647,-2147483648,3)",
                           "showcoordinates(20,19)",
                           "hidecoordinates(-1,0)",
                           "showcoordinates(0,214748365)",
                           "createactivityzone(cyan)",
                           "changecustommood(nobody,1)",
                           "finalmode(40,50)",
                           "finalmode(41,68)",
                           "play(16)",
                           "play(-2)",
                           "playef(28,10)",
                           "playef(-1,10)",
                           "custommap(maybe)",
                           "ifwarp(1,21,0,x)",
                           "ifwarp(1,214748366,0,x)",
                           "ifflag(100,x)",
                           "ifcrewlost(6,x)",
                           "ifexplored(0,20,x)",
                           "ifexplored(0,214748365,x)",
                           "rescued(nobody)"};
    for (const char* line : lines)
    {
        script.library.addfixture(line, {line});
        script.load(line);
        // Taken after the load, since loading itself changes scriptname.
        const auto before = state();
        stepscript();
        EXPECT_EQ(state(), before) << line;
    }
}

TEST_F(scripttest, afoundtrinketoutofrangecountsbutmarksnoslot)
{
    // The best count starts at 3 so that the two finds, which take trinkets from 2 to 4, pass it;
    // it must still read 3 at the end.
    game.stat_trinkets = 3;
    game.trinkets = 2;
    const std::vector<int> collect = obj.collect;
    start("far", {"backgroundtext", "foundtrinket(25)"});
    stepscript();
    EXPECT_EQ(game.trinkets, 3);
    EXPECT_EQ(obj.collect, collect);
    start("near", {"backgroundtext", "foundtrinket(18)"});
    stepscript();
    EXPECT_EQ(game.trinkets, 4);
    EXPECT_EQ(obj.collect[18], 1);
    EXPECT_EQ(game.stat_trinkets, 3) << "the best count is the pickups' alone";
}

TEST(scriptstore, enteringthesecretlabwritestheunlocktothesettingsstore)
{
    tempfolder stores;
    {
        // This game has to be gone before the second one opens the same folder, so the unlock read
        // there can only come from the store. The folder is declared outside the block and
        // outlives both games.
        headlessgame run(stores.path);
        Main& m = *run.game;
        enterfixtureroom(m, {bandedroom({{27, 29, 1}}), 152, 195});
        ASSERT_FALSE(m.game->unlock[UNLOCK_SECRETLAB]);
        m.script.library.addfixture("lab", {"entersecretlab"});
        m.script.load("lab");
        run.step();
        EXPECT_TRUE(m.game->insecretlab);
    }
    headlessgame again(stores.path);
    EXPECT_TRUE(again.game->game->unlock[UNLOCK_SECRETLAB]) << "the next run reads it back";
}

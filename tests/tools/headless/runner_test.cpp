// The headless runner's command line, run as the program it is.
#include "script/scriptlibrary.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
runnerresult runner(const std::string& args)
{
    return runheadless(args, "2>&1");
}
} // namespace

TEST(runner, badargumentsgiveaclearerrorandexitcode2)
{
    const char* cases[] = {"--frames x",
                           "--frames",
                           "--trace game.nosuchfield",
                           "--trace ent[200].xp",
                           "--display 1920",
                           "--focus 3:2",
                           "--bogus",
                           "--set game.state=x",
                           "--screenshot 50:a.png --frames 10",
                           "--input /nonexistent/input.txt",
                           "--room 113",
                           "--room 113,105 --play-room x.playroom",
                           "--player 10,20",
                           "--room 113,105 --player 10,20,2",
                           "--play-room /nonexistent/room.txt",
                           "--digest-every 0",
                           "--check-digests /nonexistent/run.digest"};
    for (const char* args : cases)
    {
        const runnerresult r = runner(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("qopple-headless: "), std::string::npos) << args;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

TEST(runner, valuesoutsidetheworldtheroomoraslotsparearerefused)
{
    tempfolder folder;
    const std::string room = folder.path + "/room.txt";
    {
        std::ofstream out(room);
        out << "player 320 100\n";
        for (int row = 0; row < 29; row++)
        {
            out << "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                   "0\n";
        }
    }
    const std::string longvalue(5000, '9');
    struct refused
    {
        std::string args;
        std::string says;
    };
    const refused cases[] = {
        {"--room 2147483647,105", "is not a room of the world"},
        {"--room 120,105", "is not a room of the world"},
        {"--room 61,50", "is not a room of the world"},
        {"--room 113,105 --player 100,240", "lies outside the room"},
        {"--room 113,105 --player -1,60", "lies outside the room"},
        {"--play-room " + room, ":1: the player lies outside the room"},
        {"--input " + folder.path, "is not a regular file"},
        {"--set obj.nentity=1000000", "obj.nentity to '1000000' (it takes 0 to"},
        {"--set obj.nblocks=-1", "obj.nblocks to '-1' (it takes 0 to"},
        {"--set gfx.ntextbox=31", "(it takes 0 to"},
        {"--set map.extrarow=2", "(it takes 0 to 1)"},
        {"--set game.currentmenuoption=25", "(it takes 0 to 24)"},
        {"--set game.state=x" + longvalue, "cannot set game.state to 'x999"},
        {"--frames " + longvalue, "bad frame count '999"},
    };
    for (const refused& c : cases)
    {
        const runnerresult r = runner("--frames 1 " + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
        EXPECT_LT(r.out.size(), 200u) << "a long value is cut: " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    // The edges themselves are taken.
    for (const char* args : {"--room 119,100 --player 319,239", "--room 41,67 --player 0,0",
                             "--set obj.nentity=0", "--set map.extrarow=1"})
    {
        EXPECT_EQ(runner(std::string("--frames 1 ") + args).status, 0) << args;
    }
}

TEST(runner, tracesinputandsetsbyframe)
{
    tempfolder folder;
    const std::string input = folder.path + "/input.txt";
    std::ofstream(input) << "# the first press on a later run\n3 BUTTON_96 1\n5 BUTTON_96 0\n";
    // First run: make the store; second run takes the later-run path.
    ASSERT_EQ(runner("--frames 1 --store-dir " + folder.path).status, 0);
    const runnerresult r =
        runner("--frames 6 --store-dir " + folder.path + " --input " + input +
               " --trace game.menustart,music.currentsong,help.glow --trace-every 2"
               " --set game.slowdown=24");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "2 0 -1 4\n4 1 6 8\n6 1 6 12\n");
}

// A settings field set before frame 1 holds on a first run, whose title starts on its menu; on a
// later run the first action press on the title reads the settings store again and undoes it.
TEST(runner, asettingsetbeforethefirsttitlepressisreadagainfromthestore)
{
    tempfolder folder;
    const std::string input = folder.path + "/input.txt";
    std::ofstream(input) << "3 BUTTON_96 1\n5 BUTTON_96 0\n";
    ASSERT_EQ(runner("--frames 1 --store-dir " + folder.path).status, 0);
    const std::string args = " --input " + input +
                             " --frames 4 --set game.unlock[9]=1 --trace game.menustart,"
                             "game.unlock[9] --trace-every 2";
    EXPECT_EQ(runner("--store-dir " + folder.path + args).out, "2 0 1\n4 1 0\n");
    EXPECT_EQ(runner(args).out, "2 1 1\n4 1 1\n");
}

TEST(runner, audiologandscreenshot)
{
    tempfolder folder;
    const std::string shot = folder.path + "/shot.png";
    const runnerresult r = runner("--frames 3 --audio-log --screenshot 2:" + shot);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("audio 0 play presentingqopple"), std::string::npos) << r.out;
    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(runner, playsaworldroomorafixtureroomwiththeplayerwhereitisput)
{
    // A world room through the room change, the player upside down on its ceiling side.
    runnerresult r = runner("--room 113,105 --player 100,60,1 --frames 1 --trace "
                            "game.gamestate,game.roomx,game.roomy,game.gravitycontrol,game.savex,"
                            "game.saverx,player.xp");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "1 0 113 105 1 100 113 100\n");

    // The room is made under the sets: the rescued yellow crewmate (type 12) and his talk zone
    // stand in it from the first frame, and the count the start of play resets holds as set.
    // The player is in slot 0, made before the room's objects as every start of the game makes
    // it, and the crewmate after it.
    r = runner("--room 103,111 --player 40,177 --set game.crewstats[2]=1 --set game.trinkets=3 "
               "--frames 1 --trace ent[0].type,ent[1].type,ent[1].xp,ent[1].yp,block[0].script,"
               "game.trinkets");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "1 0 12 198 105 \"talkyellow\" 3\n");
    // A set of the player, or of a slot the room makes, holds once the room is entered.
    r = runner("--room 104,110 --set player.xp=100 --set player.yp=50 --frames 1 --trace "
               "player.xp");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "1 100\n");
    r = runner("--room 103,111 --set game.crewstats[2]=1 --set ent[1].xp=50 --frames 1 --trace "
               "ent[1].type,ent[1].xp");
    EXPECT_EQ(r.out, "1 12 50\n");

    // A fixture of 29 rows on the station sheet, with no player line: the middle of the room.
    tempfolder folder;
    const std::string room = folder.path + "/box.playroom";
    {
        std::ofstream out(room);
        out << "tileset 1\n";
        for (int row = 0; row < 29; row++)
        {
            std::string line;
            for (int column = 0; column < 40; column++)
            {
                const bool edge = row == 0 || row == 28 || column == 0 || column == 39;
                if (column > 0)
                {
                    line += ',';
                }
                line += edge ? '1' : '0';
            }
            out << line << "\n";
        }
    }
    r = runner("--play-room " + room +
               " --frames 1 --trace map.tileset,map.extrarow,game.savex,"
               "game.savey");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "1 1 0 152 112\n");
}

// Rooms of the final frame (x below 100) are entered in final mode; the tower's column takes
// tower heights for --player, and without one the player starts where the room entry puts it.
TEST(runner, playsthefinalframeandthetowerasthegamedoes)
{
    for (const char* room : {"46,54", "53,50", "41,56", "49,52"})
    {
        const runnerresult r = runner(std::string("--room ") + room +
                                      " --frames 1 --trace game.roomx,game.roomy,map.finalmode");
        ASSERT_EQ(r.status, 0) << room << ": " << r.out;
        std::string expected = std::string("1 ") + room + " 1\n";
        std::replace(expected.begin(), expected.end(), ',', ' ');
        EXPECT_EQ(r.out, expected) << room;
    }
    EXPECT_EQ(
        runner("--room 109,109 --player 150,5450 --frames 1 --trace game.deathseq,game.savey").out,
        "1 -1 5450\n");
    // The foot of the tower moves the player down to its floor, where it stays alive.
    EXPECT_EQ(
        runner("--room 109,109 --frames 30 --trace game.deathseq,game.deathcounts --trace-every 30")
            .out,
        "30 -1 0\n");
    const struct
    {
        const char* args;
        const char* says;
    } refused[] = {
        {"--room 109,109 --player 150,5600", "lies outside the tower (x 0 to 319, y 0 to 5599)"},
        {"--player 150,5450 --room 110,109", "lies outside the room"}};
    for (const auto& c : refused)
    {
        const runnerresult r = runner(std::string("--frames 1 ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
}

// --dump-room ends with how the room wraps, its colour as the graphics engine holds it, and its
// background: the tunnel wraps both ways, a secret laboratory room has its own colour of boxes.
TEST(runner, dumproomendswiththewrapcolourandbackground)
{
    const struct
    {
        const char* room;
        const char* ends;
    } cases[] = {{"119,108", ",\"wrap\":[true,true],\"rcol\":3,\"background\":5}\n"},
                 {"117,106", ",\"wrap\":[false,false],\"rcol\":2,\"background\":2}\n"},
                 {"113,105", ",\"wrap\":[false,false],\"rcol\":0,\"background\":1}\n"}};
    for (const auto& c : cases)
    {
        const runnerresult r = runner(std::string("--dump-room ") + c.room);
        ASSERT_EQ(r.status, 0) << c.room << ": " << r.out;
        const std::string ends = c.ends;
        ASSERT_GE(r.out.size(), ends.size());
        EXPECT_EQ(r.out.substr(r.out.size() - ends.size()), ends) << c.room;
        EXPECT_NE(r.out.find("],\"blocks\":["), std::string::npos) << "after the existing keys";
    }
}

TEST(runner, tracesthefieldsthatchecksrelyon)
{
    // The names acceptance checks and replays trace by; each must stay known to the runner.
    const std::string fields =
        "game.gamestate,game.state,game.statedelay,game.menustart,game.infocus,gfx.fademode,"
        "gfx.ouyazoom,music.currentsong,music.musicfade,music.musicfadein,help.glow,"
        "help.slowsine,device.xres,device.yres,gfx.fadeamount,gfx.cutscenebarspos,"
        "gfx.showcutscenebars,textbox[0].xp,textbox[0].yp,textbox[0].w,textbox[0].h,game.roomx,"
        "game.roomy,map.finalx,map.finaly,map.ypos,map.bypos,map.towermode,map.cameramode,"
        "map.colstate,player.xp,player.yp,player.vx,player.vy,player.ax,player.ay,player.dir,"
        "player.tile,player.drawframe,player.onground,player.onroof,player.state,player.active,"
        "player.rule,player.type,player.behave,player.colour,ent[5].xp,ent[5].yp,ent[5].active,"
        "block[3].xp,block[3].yp,obj.nentity,obj.nblocks,obj.flags[5],obj.collect[13],"
        "game.gravitycontrol,game.hascontrol,game.deathseq,game.lifeseq,game.deathcounts,"
        "game.totalflips,game.savex,game.savey,game.saverx,game.savery,game.frames,game.seconds,"
        "game.minutes,game.hours,game.timetrialcountdown,game.roomchange,game.readytotele,"
        "game.currentmenuname,game.currentmenuoption,game.nummenuoptions,game.mainmenu,"
        "game.unlock[9],game.creditposition";
    const runnerresult r = runner("--frames 1 --trace " + fields);
    ASSERT_EQ(r.status, 0) << r.out;
    // The frame number, then one value a field; the menu's name is printed as quoted text.
    std::istringstream line(r.out);
    std::vector<std::string> values;
    for (std::string value; line >> value;)
    {
        values.push_back(value);
    }
    ASSERT_EQ(values.size(), size_t(std::count(fields.begin(), fields.end(), ',')) + 2) << r.out;
    EXPECT_EQ(values[0], "1");
    EXPECT_NE(std::find(values.begin(), values.end(), "\"tvoverlay\""), values.end()) << r.out;
}

TEST(runner, dumpsaplayerlevelitsroomsanditsminimap)
{
    // A shipped level: the slot's size, song and difficulty, its counts and its map.
    runnerresult r = runner("--dump-level 12");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* part :
         {"\"level\":12,", "\"mapwidth\":4,", "\"mapheight\":12,", "\"levmusic\":14,",
          "\"difficulty\":4,", "\"numtrinkets\":6,", "\"numcrewmates\":2,", "\"edsaverx\":100,",
          "\"customzoom\":1,", "\"custommmxoff\":96,", "\"custommmyoff\":36,",
          "\"custommmxsize\":48,", "\"custommmysize\":108,", "\"scriptlines\":44,"})
    {
        EXPECT_NE(r.out.find(part), std::string::npos) << part << " in " << r.out;
    }
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);

    // A document of our own in slot 5, with its minimap and then one of its rooms.
    tempfolder folder;
    const std::string level = std::string(QOPPLE_TEST_DATA) + "/playerlevels/twostyles.xml";
    const std::string minimap = folder.path + "/minimap.png";
    r = runner("--dump-level " + level + "@5 --minimap " + minimap);
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* part :
         {"\"level\":5,", "\"title\":\"Two styles\"", "\"difficulty\":2,", "\"edsavedir\":0,",
          "\"scripts\":[\"hello\"]", "\"scriptlines\":3,", "\"custommmxoff\":72,",
          "{\"room\":[1,0],\"tileset\":1,\"tilecol\":0,\"warpdir\":0,\"name\":\"Outside\"}"})
    {
        EXPECT_NE(r.out.find(part), std::string::npos) << part << " in " << r.out;
    }
    std::ifstream png(minimap, std::ios::binary);
    EXPECT_TRUE(png.good());

    r = runner("--dump-level " + level + " --dump-room 101,100");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("{\"room\":[101,100],\"tileset\":1,\"title\":\"Outside\",\"rows\":[", 0),
              0u)
        << r.out;
    // The crewmate placed in that room (a player-level crewmate is entity type 55).
    EXPECT_NE(r.out.find("\"type\":55,"), std::string::npos) << r.out;
}

TEST(runner, badlevelargumentssaywhatiswrong)
{
    tempfolder folder;
    const std::string broken = folder.path + "/broken.xml";
    std::ofstream(broken) << "<MapData>\n<Data>\n<mapwidth>3</Data>\n";
    const struct
    {
        std::string args;
        std::string says;
    } cases[] = {
        {"--dump-level 17", "bad --dump-level '17'"},
        {"--dump-level -1", "bad --dump-level '-1'"},
        {"--dump-level x.xml@20", "bad --dump-level 'x.xml@20'"},
        {"--dump-level @3", "bad --dump-level '@3'"},
        {"--dump-level /nonexistent/level.xml", "cannot read level file"},
        {"--dump-level " + broken + "@2", broken + ":3:"},
        {"--minimap " + folder.path + "/m.png", "--minimap needs"},
        {"--play-level 3 --play-room x.playroom", "a level started by --play-level"},
        {"--play-level 3 --load-quick", "a level started by --play-level"},
        {"--continue-level 3 --load-quick", "a level started by --play-level"},
        {"--play-level 1 --continue-level 1", "--play-level and --continue-level each"},
        {"--continue-level " + broken, "bad --continue-level"},
        {"--play-level 3 --player 10,10", "--player needs --room"},
        {"--play-level /nonexistent/level.xml", "cannot read level file"},
        {"--play-level " + broken, broken + ":3:"},
    };
    for (const auto& c : cases)
    {
        const runnerresult r = runner(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out.rfind("qopple-headless: " + c.says, 0), 0u) << c.args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << ": " << r.out;
    }
}

TEST(runner, checksdigestsagainstarecordingandnamesthefirstwindowthatdiffers)
{
    tempfolder folder;
    const std::string recording = folder.path + "/run.digest";
    const std::string args = "--room 113,105 --frames 130 --set game.savemystats=1";
    const runnerresult recorded = runner(args + " --digest-every 60");
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    EXPECT_EQ(std::count(recorded.out.begin(), recorded.out.end(), '\n'), 3) << recorded.out;
    std::ofstream(recording) << recorded.out;
    EXPECT_EQ(runner(args + " --check-digests " + recording).status, 0);

    // The story flag changed before frame 1 shows from the first window on.
    const runnerresult changed =
        runner(args + " --check-digests " + recording + " --set obj.flags[9]=1");
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(changed.out.find("first in frames 1-60 ("), std::string::npos) << changed.out;
    const runnerresult shorter = runner("--room 113,105 --frames 100 --set game.savemystats=1 "
                                        "--check-digests " +
                                        recording);
    EXPECT_EQ(shorter.status, 1);
    EXPECT_NE(shorter.out.find("first in frames 61-120 ("), std::string::npos) << shorter.out;

    std::ofstream(recording) << "digest 60 nothex\n";
    const runnerresult bad = runner(args + " --check-digests " + recording);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("expected digest FRAME HEX"), std::string::npos) << bad.out;
}

TEST(runner, scriptoptionsloadfixturesdumpscriptsandlogeveryload)
{
    const std::string data = std::string(QOPPLE_TEST_DATA) + "/scripts/";
    // The player-level example converts to its eighteen lines.
    const runnerresult dump =
        runner("--custom-script " + data + "level.txt --dump-script custom_talk");
    ASSERT_EQ(dump.status, 0) << dump.out;
    EXPECT_EQ(dump.out.substr(0, dump.out.find("\"lines\"")),
              "{\"name\":\"custom_talk\",\"length\":18,");
    EXPECT_NE(
        dump.out.find("\"customposition(red,above)\",\"speak_active\",\"endtext\",\"flag(4,on)\""),
        std::string::npos)
        << dump.out;
    const runnerresult song =
        runner("--custom-script " + data + "level.txt --dump-script custom_other");
    EXPECT_EQ(song.out, "{\"name\":\"custom_other\",\"length\":1,\"lines\":[\"play(6)\"]}\n");

    // A fixture started after the start of play: the jump and the wait, frame by frame.
    const runnerresult play =
        runner("--room 116,115 --scripts " + data +
               "fixtures.txt --run-script hello --script-log --frames 5 --trace "
               "script.running,script.scriptdelay,obj.altstates,script.words[0]");
    ASSERT_EQ(play.status, 0) << play.out;
    EXPECT_EQ(play.out, "script 0 load hello\n"
                        "line 1 0 \"loadscript(wait)\"\n"
                        "script 1 load wait\n"
                        "line 1 0 \"delay(3)\"\n"
                        "1 1 2 0 \"delay\"\n"
                        "2 1 1 0 \"delay\"\n"
                        "3 1 0 0 \"delay\"\n"
                        "line 4 1 \"altstates(7)\"\n"
                        "4 0 0 7 \"altstates\"\n"
                        "5 0 0 7 \"altstates\"\n");

    // The checker refuses a script that loads itself with no wait; the engine stops it.
    const runnerresult stopped = runner("--room 116,115 --scripts " + data +
                                        "bad/loop.txt --run-script self --script-log --frames 2");
    ASSERT_EQ(stopped.status, 0) << stopped.out;
    EXPECT_NE(stopped.out.find("script 1 stopped self\n"), std::string::npos);
    // The load from outside, a line and a load for each of the 10,000 lines the budget lets run,
    // the stop and the trace line that names it; the second frame runs nothing.
    EXPECT_EQ(std::count(stopped.out.begin(), stopped.out.end(), '\n'), 1 + 2 * 10000 + 1 + 1);

    const char* bad[] = {"--scripts /nonexistent/s.txt", "--run-script", "--custom-script /no/file",
                         "--scripts " QOPPLE_TEST_DATA "/scripts/level.txt"};
    for (const char* args : bad)
    {
        EXPECT_EQ(runner(args).status, 2) << args;
    }
}

// --advance answers each box K frames after it starts to wait and lets go the next frame; the
// log names every line run, every box with its slot, place, size and lines, and the who-word
// that found nobody and fell back to slot 0.
TEST(runner, advanceanswersboxesandthelogshowslinesboxesandfallbacks)
{
    const std::string run = "--room 116,115 --player 100,150 --scripts " QOPPLE_TEST_DATA
                            "/scripts/fixtures.txt --run-script twoboxes --script-log --frames 30 "
                            "--trace script.running --trace-every 10 ";
    const runnerresult three = runner(run + "--advance 3");
    ASSERT_EQ(three.status, 0) << three.out;
    EXPECT_EQ(three.out, "script 0 load twoboxes\n"
                         "line 1 0 \"text(player,0,0,2)\"\n"
                         "line 1 3 \"position(player,above)\"\n"
                         "line 1 4 \"speak_active\"\n"
                         "box 1 0 84 116 80 32 \"One line|and two\"\n"
                         "line 5 5 \"squeak(red)\"\n"
                         "line 5 6 \"text(red,0,0,1)\"\n"
                         "line 5 8 \"position(red,below)\"\n"
                         "fallback 5 red\n"
                         "line 5 9 \"speak_active\"\n"
                         "box 5 1 84 192 104 24 \"Where am I?\"\n"
                         "line 9 10 \"endtext\"\n"
                         "10 0\n20 0\n30 0\n");
    // The default waits ten frames; without --advance the first box waits for good.
    const std::string ten = headlessoutput(run + "--advance");
    EXPECT_NE(ten.find("box 12 1 "), std::string::npos) << ten;
    EXPECT_NE(ten.find("line 23 10 \"endtext\"\n30 0\n"), std::string::npos) << ten;
    const std::string never = headlessoutput(run);
    EXPECT_EQ(never.find("box 12"), std::string::npos) << never;
    EXPECT_NE(never.find("\n30 1\n"), std::string::npos) << never;
    // The flag a box leaves up once its press is taken is no wait: a press then would step the
    // state machine. The one press holds the button for frame 4, and none follows.
    const std::string held = headlessoutput(
        "--room 116,115 --scripts " QOPPLE_TEST_DATA "/scripts/fixtures.txt --run-script boxleftup "
        "--advance 3 --frames 20 --trace game.advancetext,game.jumpheld --trace-every 4");
    EXPECT_EQ(held, "4 1 1\n8 1 0\n12 1 0\n16 1 0\n20 1 0\n");
    // A notice of the event machine, the trinket's, waits the same way and is answered.
    const std::string notice = "--room 116,115 --set game.state=1000 --frames 40 --trace "
                               "game.state,game.advancetext,gfx.ntextbox --trace-every 40";
    EXPECT_EQ(headlessoutput(notice), "40 1002 1 2\n");
    EXPECT_EQ(headlessoutput(notice + " --advance 3"), "40 0 0 0\n");
    // A rescue screen waits for the action button itself behind its prompt, and is answered too.
    const std::string rescue = "--play-room " QOPPLE_TEST_DATA "/scripts/intermission.playroom "
                               "--set game.state=3050 --frames 240 --trace game.state,gfx.ntextbox "
                               "--trace-every 240";
    EXPECT_EQ(headlessoutput(rescue), "240 3054 4\n");
    EXPECT_EQ(headlessoutput(rescue + " --advance 3"), "240 0 0\n");
    // Its prompt stays in the pool once the screen is put away: no press follows, so 300 frames
    // after the rescue (control taken as the rescue takes it) the player never flips.
    const std::string after = headlessoutput(
        "--play-room " QOPPLE_TEST_DATA "/scripts/intermission.playroom --set game.state=3006 "
        "--set game.hascontrol=0 --advance 3 --frames 540 --trace game.state,game.hascontrol,"
        "game.totalflips");
    EXPECT_NE(after.find("\n240 0 "), std::string::npos) << "the rescue is over by frame 240";
    EXPECT_NE(after.find("\n540 0 1 0\n"), std::string::npos) << after.substr(after.size() - 200);
    for (const char* bad : {"--advance 0", "--advance -2 --frames 1"})
    {
        EXPECT_EQ(runner(bad).status, 2) << bad;
    }
}

// --list-scripts prints the library's names in its fixed order and nothing of the fixtures.
TEST(runner, listscriptsprintsthelibraryinorder)
{
    const runnerresult listed =
        runner("--scripts " QOPPLE_TEST_DATA "/scripts/fixtures.txt --list-scripts");
    ASSERT_EQ(listed.status, 0) << listed.out;
    std::vector<std::string> names;
    std::istringstream in(listed.out);
    for (std::string name; std::getline(in, name);)
    {
        names.push_back(name);
    }
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "intro");
    const auto at = [&names](const char* name)
    { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_EQ(at("talkred"), at("resetgame") + 1) << "the talks come right after final.txt";
    EXPECT_EQ(names, scriptlibrary().names()) << "the whole library, fixtures left out";
    EXPECT_EQ(std::find(names.begin(), names.end(), "twoboxes"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "firststeps") - names.begin(), 2);
}

// The story's scripts run where the game runs them, each box read by the runner's reader
// (--advance): every script ends without a who-word falling back to the player and leaves the
// game as the next chapter needs it. Rooms still to be built are stood in for by a fixture hall
// whose figures a fixture script places before it loads the rescue.
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace
{
const std::string DATA = QOPPLE_TEST_DATA "/scripts/";
// The stand-in hall, the player on its ceiling so that a save point moved by a scene shows.
const std::string HALL = "--play-room " + DATA +
                         "fixtures-rescue.playroom --player 150,26,1 --scripts " + DATA +
                         "fixtures-story.txt ";
const std::string NOCUTSCENES = "--set game.nocutscenes=1 ";
const std::string ALLHOME = "--set game.crewstats[1]=1 --set game.crewstats[2]=1 --set "
                            "game.crewstats[3]=1 --set game.crewstats[4]=1 --set "
                            "game.crewstats[5]=1 --set game.lastsaved=5 ";
constexpr int FRAMES = 1000;

// What one run printed: the scripts loaded in order, the frame on which each ran its last line,
// the boxes opened, the fallbacks, and the traced values frame by frame.
struct storylog
{
    int status = -1;
    std::vector<std::string> loads;
    std::map<std::string, int> lastline;
    std::vector<std::string> boxes;
    std::vector<std::string> fallbacks;
    std::map<int, std::string> trace;
};

storylog playstory(const std::string& start, const std::string& fields,
                   const std::string& storedir = "")
{
    const runnerresult r =
        runheadless("--advance --script-log --frames " + std::to_string(FRAMES) + " --trace " +
                        fields + " " + start + (storedir.empty() ? "" : " --store-dir " + storedir),
                    "2>&1");
    storylog log;
    log.status = r.status;
    std::istringstream in(r.out);
    std::string line;
    std::string current;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string first;
        int frame = 0;
        words >> first >> frame;
        if (first == "script")
        {
            std::string what;
            std::string name;
            words >> what >> name;
            if (what == "load")
            {
                log.loads.push_back(name);
                current = name;
            }
        }
        else if (first == "line")
        {
            log.lastline[current] = frame;
        }
        else if (first == "box")
        {
            log.boxes.push_back(line);
        }
        else if (first == "fallback")
        {
            log.fallbacks.push_back(line);
        }
        else if (!first.empty() && std::isdigit(static_cast<unsigned char>(first[0])))
        {
            log.trace[std::stoi(first)] = line.substr(first.size() + 1);
        }
    }
    return log;
}

struct storyrow
{
    std::string name;
    std::string start; // how play starts, and the script loaded when the room does not start it
    std::vector<std::string> loads;
    std::string fields;
    // The fields' values on the frame the last script (or endof) ran its last line.
    std::string ending;
    std::string endof = "";
};

// The intro's end: the room, the song, the alarm, the move hint's box, the six ship cells, the
// cell of the blackout's room (107,110) and the landing room's cell.
const std::string OPENING = "game.roomx,game.roomy,music.currentsong,game.alarmon,gfx.ntextbox,"
                            "map.explored[202],map.explored[203],map.explored[204],"
                            "map.explored[222],map.explored[223],map.explored[224],"
                            "map.explored[207],map.explored[113]";
const std::string CONTROL = "game.hascontrol,gfx.showcutscenebars";
const std::string RADIO = CONTROL + ",game.gamestate,music.currentsong,map.showteleporters," +
                          "map.explored[202],map.explored[203],map.explored[204]," +
                          "map.explored[222],map.explored[223],map.explored[224]";
// The reunion's end: the room, the song, the crew rescued, the map's marks, the four vignette
// cells, the third block (after the ship's two terminals) and the player's colour and face.
const std::string REUNION = "game.roomx,game.roomy,music.currentsong,game.crewstats[1],"
                            "game.crewstats[2],game.crewstats[3],game.crewstats[4],"
                            "game.crewstats[5],map.showteleporters,map.showtargets,"
                            "map.explored[90],map.explored[13],map.explored[83],"
                            "map.explored[195],block[2].script,player.colour,player.tile,"
                            "game.hascontrol";
// A rescue's end: the companion, yellow, red, green and blue rescued, the save point's gravity
// and y, control and bars.
const std::string RESCUE = "game.companion,game.crewstats[2],game.crewstats[3],"
                           "game.crewstats[4],game.crewstats[5],game.savegc,game.savey," +
                           CONTROL;
const std::string FINAL = "map.finalmode,music.currentsong,game.crewstats[0],game.saverx,"
                          "game.savery,game.savex,game.savey," +
                          CONTROL;
const std::string START = "game.roomx,game.roomy,music.currentsong,game.saverx,game.savery,"
                          "game.savex,game.savey,game.savegc";
const std::string YELLOWROOM = "--room 111,105 --player 100,90,1 ";

const std::vector<storyrow> STORY = {
    {"intro", "--start-mode 0", {"intro"}, OPENING, "113 105 1 0 1 0 0 0 0 0 0 0 1"},
    {"quickstart",
     "--start-mode 10",
     {"intro", "quickstart"},
     OPENING,
     "113 105 1 0 0 0 0 0 0 0 0 0 1"},
    {"firststeps", "--room 115,105 --player 100,170", {"firststeps"}, CONTROL, "1 0"},
    {"trenchwarfare", "--room 113,106 --player 40,150", {"trenchwarfare"}, CONTROL, "1 0"},
    {"newtrenchwarfare",
     "--room 113,106 --player 40,150 --set game.trinkets=1",
     {"trenchwarfare", "newtrenchwarfare"},
     CONTROL,
     "1 0"},
    {"trinketcollector",
     "--room 102,110 --player 300,177 --set game.crewstats[5]=1",
     {"trinketcollector"},
     CONTROL,
     "1 0"},
    {"trinketcollectorbluelost",
     "--room 102,110 --player 300,177",
     {"trinketcollector", "new2trinketcollector"},
     CONTROL,
     "1 0"},
    {"newtrinketcollector",
     "--room 102,110 --player 300,177 --set game.trinkets=1 --set game.crewstats[5]=1",
     {"trinketcollector", "newtrinketcollector"},
     CONTROL,
     "1 0"},
    {"newtrinketcollectorbluelost",
     "--room 102,110 --player 300,177 --set game.trinkets=1",
     {"trinketcollector", "newtrinketcollector", "new2trinketcollector"},
     CONTROL,
     "1 0"},
    {"communicationstation",
     "--room 113,104 --player 150,100",
     {"communicationstation"},
     RADIO,
     "1 0 0 1 1 1 1 1 1 1 1"},
    // The skip keeps the room's song; its last line starts the map screen sinking.
    {"communicationstationskip",
     "--room 113,104 --player 150,100 " + NOCUTSCENES,
     {"communicationstation", "communicationstationskip"},
     RADIO,
     "1 0 5 6 1 1 1 1 1 1 1"},
    {"teleporterback",
     "--room 118,107 --player 70,100",
     {"teleporterback"},
     CONTROL + ",game.teleportscript,obj.flags[7]",
     "1 0 \"levelonecomplete\" 1"},
    // Both hand over to the rescued screen with purple home; the skip leaves the bars in. The
    // reader answers that screen's prompt too, so both go on into the open world's scripts.
    {"levelonecomplete",
     "--room 102,111 --player 150,110 --run-script levelonecomplete",
     {"levelonecomplete", "levelonecomplete_ending", "bigopenworld"},
     "game.crewstats[1],game.state,gfx.showcutscenebars",
     "1 3051 0",
     "levelonecomplete_ending"},
    {"levelonecompleteskip",
     "--room 102,111 --player 150,110 " + NOCUTSCENES + "--run-script levelonecomplete",
     {"levelonecomplete", "levelonecompleteskip", "bigopenworldskip"},
     "game.crewstats[1],game.state,gfx.showcutscenebars",
     "1 3051 1",
     "levelonecompleteskip"},
    {"bigopenworld",
     "--room 102,111 --set game.lastsaved=1 --run-script bigopenworld",
     {"bigopenworld"},
     REUNION,
     "104 110 4 1 0 0 0 0 1 1 0 0 0 0 \"talkpurple\" 0 0 1"},
    {"bigopenworldskip",
     "--room 102,111 --set game.lastsaved=1 --set gfx.showcutscenebars=1 " + NOCUTSCENES +
         "--run-script bigopenworldskip",
     {"bigopenworldskip"},
     REUNION,
     "104 110 4 1 0 0 0 0 1 1 0 0 0 0 \"talkpurple\" 0 0 1"},
    // Yellow's room is built: its trigger starts the scene. Only blue moves the save point.
    {"rescueyellow", YELLOWROOM, {"rescueyellow"}, RESCUE, "7 1 0 0 0 1 90 1 0"},
    {"skipyellow",
     YELLOWROOM + NOCUTSCENES,
     {"rescueyellow", "skipyellow"},
     RESCUE,
     "7 1 0 0 0 1 90 1 0"},
    {"rescueblue",
     HALL + "--run-script contextblue",
     {"contextblue", "rescueblue"},
     RESCUE,
     "8 0 0 0 1 0 177 1 0"},
    {"skipblue",
     HALL + NOCUTSCENES + "--run-script contextblue",
     {"contextblue", "rescueblue", "skipblue"},
     RESCUE,
     "8 0 0 0 1 1 22 1 0"},
    {"rescuegreen",
     HALL + "--run-script contextgreen",
     {"contextgreen", "rescuegreen"},
     RESCUE,
     "6 0 0 1 0 1 26 1 0"},
    {"skipgreen",
     HALL + NOCUTSCENES + "--run-script contextgreen",
     {"contextgreen", "rescuegreen", "skipgreen"},
     RESCUE,
     "6 0 0 1 0 1 26 1 0"},
    {"rescuered",
     HALL + "--run-script contextred",
     {"contextred", "rescuered"},
     RESCUE,
     "9 0 1 0 0 1 26 1 0"},
    {"skipred",
     HALL + NOCUTSCENES + "--run-script contextred",
     {"contextred", "rescuered", "skipred"},
     RESCUE,
     "9 0 1 0 0 1 26 1 0"},
    // With the whole crew home and blue rescued last, the row of crew is purple, then yellow,
    // red and green: blue steps out of the teleporter in the player's place.
    {"startlevel_finalcrew",
     "--room 102,111 " + ALLHOME + "--run-script startlevel_final",
     {"startlevel_final", "finallevel_teleporter"},
     "ent[2].xp,ent[3].xp,ent[4].xp,ent[5].xp,ent[2].colour,ent[3].colour,ent[4].colour,"
     "ent[5].colour",
     "190 215 240 265 20 14 15 13",
     "startlevel_final"},
    // The final frame's rooms are still to be built, so the player falls through them; the
    // checkpoint in (46,54) tells where the scene left the player.
    {"finallevel_teleporter",
     "--room 102,111 " + ALLHOME + "--run-script startlevel_final",
     {"startlevel_final", "finallevel_teleporter"},
     FINAL,
     "1 15 0 46 54 101 113 1 0"},
    {"skipfinal",
     "--room 102,111 " + ALLHOME + NOCUTSCENES + "--run-script startlevel_final",
     {"startlevel_final", "skipfinal"},
     FINAL,
     "1 15 0 46 54 101 113 1 0"},
    // The player has landed by the time the fade is done and the checkpoint is set.
    {"regularreturn",
     "--room 102,111 --set game.lastsaved=2 --set game.crewstats[1]=1 --set "
     "game.crewstats[2]=1 --run-script regularreturn",
     {"regularreturn"},
     START,
     "102 111 4 102 111 160 153 0"},
    {"startexpolevel_station1",
     "--room 102,111 --run-script startexpolevel_station1",
     {"startexpolevel_station1", "intro"},
     OPENING,
     "113 105 1 0 1 0 0 0 0 0 0 0 1"},
    {"startexpolevel_lab",
     "--room 102,111 --run-script startexpolevel_lab",
     {"startexpolevel_lab"},
     START,
     "102 116 3 102 116 58 193 0"},
    {"startexpolevel_warp",
     "--room 102,111 --run-script startexpolevel_warp",
     {"startexpolevel_warp"},
     START,
     "114 101 3 114 101 45 73 0"},
    {"startexpolevel_tower",
     "--room 102,111 --run-script startexpolevel_tower",
     {"startexpolevel_tower"},
     START,
     "108 109 2 108 109 95 193 0"},
    {"startexpolevel_station2",
     "--room 102,111 --run-script startexpolevel_station2",
     {"startexpolevel_station2"},
     START,
     "112 114 1 112 114 126 38 1"},
    {"returntohub",
     "--room 102,111 --run-script returntohub",
     {"returntohub"},
     START,
     "107 108 4 107 108 145 145 0"},
    {"resetgame",
     "--room 102,111 --run-script resetgame",
     {"resetgame"},
     "game.roomx,game.roomy,gfx.fademode",
     "104 106 5"},
};

// Test names show the row's name, not its bytes.
void PrintTo(const storyrow& row, std::ostream* out)
{
    *out << row.name;
}

class storycontext : public testing::TestWithParam<storyrow>
{
};

TEST_P(storycontext, endswithoutafallbackinthestateitschapterneeds)
{
    const storyrow& row = GetParam();
    const storylog log = playstory(row.start, row.fields);
    ASSERT_EQ(log.status, 0);
    EXPECT_EQ(log.loads, row.loads);
    EXPECT_EQ(log.fallbacks, std::vector<std::string>());
    const std::string endof = row.endof.empty() ? row.loads.back() : row.endof;
    ASSERT_EQ(log.lastline.count(endof), 1u) << endof << " ran no line";
    const int end = log.lastline.at(endof);
    ASSERT_LT(end, FRAMES) << endof << " was still running at the last frame";
    EXPECT_EQ(log.trace.at(end), row.ending) << "at frame " << end << ", the end of " << endof;
}

INSTANTIATE_TEST_SUITE_P(story, storycontext, testing::ValuesIn(STORY),
                         [](const testing::TestParamInfo<storyrow>& info)
                         { return info.param.name; });

// The values one traced field took over the whole run.
std::vector<std::string> valuesof(const storylog& log)
{
    std::vector<std::string> out;
    for (const auto& [frame, value] : log.trace)
    {
        if (out.empty() || out.back() != value)
        {
            out.push_back(value);
        }
    }
    return out;
}

TEST(storyscenes, withoutcutscenesarescueopensnoboxandnobars)
{
    for (const char* crew : {"blue", "green", "red"})
    {
        const storylog log =
            playstory(HALL + NOCUTSCENES + "--run-script context" + std::string(crew),
                      "gfx.showcutscenebars");
        EXPECT_EQ(log.boxes, std::vector<std::string>()) << crew;
        EXPECT_EQ(valuesof(log), std::vector<std::string>({"0"})) << crew;
    }
    const storylog yellow = playstory(YELLOWROOM + NOCUTSCENES, "gfx.showcutscenebars");
    EXPECT_EQ(yellow.boxes, std::vector<std::string>());
    EXPECT_EQ(valuesof(yellow), std::vector<std::string>({"0"}));
}

TEST(storyscenes, onlythegreenrescuenevertakesthescreendark)
{
    EXPECT_EQ(valuesof(playstory(HALL + "--run-script contextgreen", "gfx.fademode")),
              std::vector<std::string>({"0"}));
    // The others fade to black for their time skip, the fade mode passing through black (1).
    const std::vector<std::string> red =
        valuesof(playstory(HALL + "--run-script contextred", "gfx.fademode"));
    EXPECT_NE(std::find(red.begin(), red.end(), "1"), red.end());
}

// What a run left in the game save store: empty when it wrote none.
std::string savedgame(const std::string& start)
{
    tempfolder stores;
    const storylog log = playstory(start, "game.hascontrol", stores.path);
    EXPECT_EQ(log.status, 0) << start;
    EXPECT_FALSE(std::filesystem::exists(stores.path + "/qopple_telesave")) << start;
    std::ifstream in(stores.path + "/qopple_quicksave");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(storyscenes, savesonlywhereplaycountsandneverwiththeflashbackscrew)
{
    // Away from the teleporter, whose touch would save on its own.
    const std::string ship = "--room 102,111 --player 40,153 ";
    const std::string final = ship + ALLHOME + "--run-script startlevel_final ";
    const std::string back = ship + "--set game.lastsaved=2 --set game.crewstats[1]=1 --set "
                                    "game.crewstats[2]=1 --run-script regularreturn ";
    struct storysave
    {
        std::string name;
        std::string start;
        std::string holds; // a line of the save written; empty when none may be
    };
    const std::vector<storysave> rows = {
        {"the start alone", ship, ""},
        // The four stranded crewmates count as rescued only while the flashback runs.
        {"bigopenworld", ship + "--set game.lastsaved=1 --run-script bigopenworld", ""},
        {"bigopenworldskip",
         ship + "--set game.lastsaved=1 " + NOCUTSCENES + "--run-script bigopenworldskip", ""},
        {"the final scene", final, "\"finalmode\" = true"},
        {"the final scene in no-death mode", final + "--set game.nodeathmode=1", ""},
        {"the final scene in an intermission replay", final + "--set game.inintermission=1", ""},
        {"the final scene in a time trial", final + "--set game.intimetrial=1", ""},
        {"skipfinal", final + NOCUTSCENES, ""},
        {"skipblue, which sets a checkpoint", HALL + NOCUTSCENES + "--run-script contextblue", ""},
        {"the return's arrival", back, "\"crewstats\" = [true, true, true, false, false, false]"},
        {"the return in no-death mode", back + "--set game.nodeathmode=1", ""},
    };
    for (const storysave& row : rows)
    {
        const std::string saved = savedgame(row.start);
        if (row.holds.empty())
        {
            EXPECT_EQ(saved, "") << row.name;
        }
        else
        {
            EXPECT_NE(saved.find(row.holds), std::string::npos) << row.name << ":\n" << saved;
        }
    }
}

// The lines of a script as --dump-script prints them, the JSON strings read back.
std::vector<std::string> scriptlines(const std::string& name)
{
    const std::string out = headlessoutput("--dump-script " + name);
    std::vector<std::string> lines;
    size_t at = out.find("\"lines\":[");
    if (at == std::string::npos)
    {
        return lines;
    }
    for (at = out.find('"', at + 9); at != std::string::npos && out[at] == '"';)
    {
        std::string text;
        size_t k = at + 1;
        for (; k < out.size() && out[k] != '"'; k++)
        {
            text += out[k] == '\\' ? out[++k] : out[k];
        }
        lines.push_back(text);
        at = out.find_first_of("\"]", k + 1);
    }
    return lines;
}

// A box the script puts at a fixed place while a figure runs or falls beside it must leave the
// figure in sight: the line after text(WHO,X,Y,1) holds at most `most` characters.
TEST(storyscenes, theboxesbesidearunningfigurestayshort)
{
    struct placed
    {
        std::string script;
        std::string text;
        size_t most;
    };
    const std::vector<placed> boxes = {
        {"intro", "text(purple,145,150,1)", 18},
        {"int2intro_yellow", "text(yellow,170,50,1)", 15},
        {"int2intro_red", "text(red,170,50,1)", 15},
        {"int2intro_green", "text(green,170,50,1)", 15},
        {"int2intro_blue", "text(blue,170,50,1)", 15},
    };
    for (const placed& b : boxes)
    {
        const std::vector<std::string> lines = scriptlines(b.script);
        const auto at = std::find(lines.begin(), lines.end(), b.text);
        ASSERT_TRUE(at != lines.end() && at + 1 != lines.end()) << b.script << " has no " << b.text;
        EXPECT_LE((at + 1)->size(), b.most) << b.script << ": \"" << *(at + 1) << "\"";
    }
}
} // namespace

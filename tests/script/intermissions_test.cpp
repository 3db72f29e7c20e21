// The intermissions' scripts run in the game, frame by frame, by the headless runner with every
// box answered: the replays from the menu, the story's own start, and each talk with its partner
// placed by a fixture script in a closed hall (the intermission rooms are not built yet, so the
// starts play over the empty final frame). Each ends with control back, no who-word falling back
// to the player, and what its scene leaves.
#include "script/scriptconstants.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The escort's hints stand at the top of the screen: the follow hint for 280 frames, the wait
// hint for 180.
constexpr int HINTY = 3;
constexpr int FOLLOWHINT = 280;
constexpr int WAITHINT = 180;

const std::vector<std::string> FIELDS = {
    "script.running", "game.hascontrol",   "textbox[0].timer", "textbox[0].yp",
    "map.finalmode",  "game.saverx",       "game.savery",      "game.savex",
    "game.savey",     "music.currentsong", "game.companion",   "player.tile",
    "player.dir",     "ent[1].tile",       "ent[1].xp",        "gfx.showcutscenebars"};

// What a run printed: the scripts it loaded, the boxes it opened, the fallbacks, how long the hint
// at the top of the screen was to stand (0 when none showed), and the traced fields after the
// last frame.
struct scenerun
{
    int status = -1;
    std::vector<std::string> loads;
    int boxes = 0;
    int fallbacks = 0;
    int hint = 0;
    std::map<std::string, double> last;
    bool saved = false;
};

scenerun runscene(const std::string& args, int frames)
{
    const tempfolder stores;
    std::string fields;
    for (const std::string& f : FIELDS)
    {
        fields += (fields.empty() ? "" : ",") + f;
    }
    const runnerresult r =
        runheadless(args + " --advance --script-log --frames " + std::to_string(frames) +
                        " --store-dir " + stores.path + " --trace " + fields,
                    "2>&1");
    scenerun s;
    s.status = r.status;
    s.saved = std::filesystem::exists(stores.path + "/qopple_quicksave");
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);)
    {
        std::istringstream words(line);
        std::string head;
        words >> head;
        if (head == "script")
        {
            std::string frame, what, name;
            words >> frame >> what >> name;
            s.loads.push_back(what + " " + name);
        }
        s.boxes += head == "box";
        s.fallbacks += head == "fallback";
        if (!head.empty() && std::isdigit(static_cast<unsigned char>(head[0])))
        {
            for (const std::string& f : FIELDS)
            {
                words >> s.last[f];
            }
            if (s.last["textbox[0].yp"] == HINTY)
            {
                // The hint's timer has counted its first frame when it is first traced.
                s.hint = std::max(s.hint, int(s.last["textbox[0].timer"]) + 1);
            }
        }
    }
    return s;
}

std::vector<std::string> loads(std::initializer_list<const char*> names)
{
    std::vector<std::string> l;
    for (const char* n : names)
    {
        l.push_back(std::string("load ") + n);
    }
    return l;
}

// The scene ran to its end and gave control back, finding every figure it named.
void expectfinished(const scenerun& s)
{
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.fallbacks, 0);
    EXPECT_EQ(s.last.at("script.running"), 0);
    EXPECT_EQ(s.last.at("game.hascontrol"), 1);
}

const char* const COLOURS[] = {"", "", "yellow", "red", "green", "blue"};

// A fixture that puts the captain and the partner in the hall as they stand when a talk starts,
// then hands over to the talk.
class hall
{
public:
    hall(const std::string& partner, int x, int playermood, int partnermood,
         const std::string& talk)
    {
        std::ofstream(folder.path + "/figures.txt")
            << "== figures\nchangemood(player," << playermood << ")\nchangedir(player,0)\n"
            << "createcrewman(" << x << ",177," << partner << "," << partnermood
            << ",faceright)\nloadscript(" << talk << ")\n";
    }
    std::string args() const
    {
        return "--play-room " QOPPLE_TEST_DATA "/scripts/intermission.playroom --scripts " +
               folder.path + "/figures.txt --run-script figures";
    }

private:
    tempfolder folder;
};
} // namespace

// The replays from the menu: modes 12 to 15 start the first intermission with partner 2 to 5, 16
// to 19 the second. Each leaves the final frame on, the start as the save point, song 8 and
// control back; the first shows the follow hint; a replay never saves.
TEST(intermissions, thereplaysstartwiththeirpartnerstalkorarrival)
{
    struct row
    {
        int mode;
        const char* talk;
        int boxes;
    };
    const row rows[] = {{12, "int1yellow_1", 6},     {13, "int1red_1", 5},
                        {14, "int1green_1", 7},      {15, "int1blue_1", 6},
                        {16, "int2intro_yellow", 5}, {17, "int2intro_red", 5},
                        {18, "int2intro_green", 5},  {19, "int2intro_blue", 5}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(r.mode);
        const bool first = r.mode < 16;
        const scenerun s = runscene("--start-mode " + std::to_string(r.mode), 600);
        expectfinished(s);
        EXPECT_EQ(s.loads, loads({first ? "intermission_1" : "intermission_2", r.talk}));
        EXPECT_EQ(s.boxes, r.boxes);
        EXPECT_EQ(s.last.at("map.finalmode"), 1);
        EXPECT_EQ(s.last.at("game.saverx"), first ? 41 : 53);
        EXPECT_EQ(s.last.at("game.savery"), first ? 56 : 49);
        EXPECT_EQ(s.last.at("game.savex"), first ? 52 : 228);
        EXPECT_EQ(s.last.at("game.savey"), first ? 89 : 129);
        EXPECT_EQ(s.last.at("music.currentsong"), 8);
        EXPECT_EQ(s.last.at("game.companion"), first ? 11 : 0);
        EXPECT_EQ(s.last.at("gfx.showcutscenebars"), 0);
        EXPECT_EQ(s.hint, first ? FOLLOWHINT : 0);
        EXPECT_FALSE(s.saved);
    }
}

// In the story the arrival saves the game; with cutscenes off the skip gives control back at once
// with one jolt's worth of waiting, opens no box and saves nothing.
TEST(intermissions, thestorysstartsavesandtheskipdoesnot)
{
    struct row
    {
        const char* start;
        const char* room;
        bool skip;
        std::vector<std::string> loads;
        int boxes;
    };
    const std::string partner = " --set game.lastsaved=4 --set game.crewstats[4]=1";
    const row rows[] = {
        {"intermission_1", "41,56", false, loads({"intermission_1", "int1green_1"}), 7},
        {"intermission_1", "41,56", true, loads({"intermission_1", "skipint1"}), 0},
        {"intermission_2", "53,49", false, loads({"intermission_2", "int2intro_green"}), 5},
        {"intermission_2", "53,49", true, loads({"intermission_2", "skipint2"}), 0}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(std::string(r.start) + (r.skip ? " without cutscenes" : ""));
        const bool first = std::string(r.start) == "intermission_1";
        const std::string escort =
            first ? " --set game.companion=11 --set game.supercrewmate=1" : "";
        const scenerun s =
            runscene(std::string("--room ") + r.room + partner + escort +
                         (r.skip ? " --set game.nocutscenes=1" : "") + " --run-script " + r.start,
                     500);
        expectfinished(s);
        EXPECT_EQ(s.loads, r.loads);
        EXPECT_EQ(s.boxes, r.boxes);
        EXPECT_EQ(s.last.at("music.currentsong"), 8);
        EXPECT_EQ(s.last.at("map.finalmode"), 1);
        EXPECT_EQ(s.saved, !r.skip);
        EXPECT_EQ(s.hint, first && !r.skip ? FOLLOWHINT : 0);
    }
}

// Talks 2 to 7 of the first intermission, each begun with both figures sad and the captain
// facing away: they change only moods and facings, the second talk shows the wait hint, and
// "face each other" turns the captain toward the partner.
TEST(intermissions, thefirstintermissionstalksleavemoodsfacingsandhints)
{
    struct row
    {
        const char* talk;
        int boxes;
        bool playerhappy;
        bool partnerhappy;
        bool faces;
    };
    const row rows[] = {
        {"int1blue_2", 3, false, false, false},  {"int1blue_3", 7, false, false, true},
        {"int1blue_4", 4, false, false, true},   {"int1blue_5", 3, false, false, true},
        {"int1blue_6", 5, true, false, true},    {"int1blue_7", 4, true, true, true},
        {"int1green_2", 2, false, false, false}, {"int1green_3", 7, false, true, true},
        {"int1green_4", 4, false, false, true},  {"int1green_5", 8, false, false, true},
        {"int1green_6", 4, false, false, true},  {"int1green_7", 3, false, false, true},
        {"int1red_2", 2, false, false, true},    {"int1red_3", 5, false, false, true},
        {"int1red_4", 3, false, false, true},    {"int1red_5", 3, false, false, true},
        {"int1red_6", 3, false, false, true},    {"int1red_7", 2, false, false, true},
        {"int1yellow_2", 2, false, false, true}, {"int1yellow_3", 5, false, false, true},
        {"int1yellow_4", 7, true, false, true},  {"int1yellow_5", 6, false, false, true},
        {"int1yellow_6", 2, false, false, true}, {"int1yellow_7", 2, false, false, true}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(r.talk);
        const std::string talk = r.talk;
        const std::string partner = talk.substr(4, talk.find('_') - 4);
        const hall h(partner, 180, 1, 1, talk);
        const scenerun s = runscene(h.args(), 400);
        expectfinished(s);
        EXPECT_EQ(s.loads, loads({"figures", r.talk}));
        EXPECT_EQ(s.boxes, r.boxes);
        EXPECT_EQ(s.last.at("player.tile"), r.playerhappy ? TILE_HAPPY : TILE_SAD);
        EXPECT_EQ(s.last.at("ent[1].tile"), r.partnerhappy ? TILE_HAPPY : TILE_SAD);
        EXPECT_EQ(s.last.at("player.dir"), r.faces ? 1 : 0);
        EXPECT_EQ(s.last.at("gfx.showcutscenebars"), 0);
        EXPECT_EQ(s.hint, talk.back() == '2' ? WAITHINT : 0);
    }
}

// The meeting of the second intermission makes the partner the companion. With cutscenes on it
// follows the captain at once and every sad face turns happy (the blue partner waits sad, the
// others happy); without, the partner's squeak alone does it and the figure stays put.
TEST(intermissions, themeetingmakesthepartnerthecompanion)
{
    for (int partner = 2; partner <= 5; partner++)
    {
        for (const bool skip : {false, true})
        {
            const std::string colour = COLOURS[partner];
            SCOPED_TRACE(colour + (skip ? " without cutscenes" : ""));
            const std::string talk = "int2_" + colour;
            const hall h(colour, 240, 1, partner == 5 ? 1 : 0, talk);
            const scenerun s = runscene(h.args() + (skip ? " --set game.nocutscenes=1" : ""), 300);
            expectfinished(s);
            EXPECT_EQ(s.loads, skip
                                   ? loads({"figures", talk.c_str(), ("skipint2" + colour).c_str()})
                                   : loads({"figures", talk.c_str()}));
            EXPECT_EQ(s.boxes, skip ? 0 : 2);
            EXPECT_EQ(s.last.at("game.companion"), 10);
            EXPECT_EQ(s.last.at("player.tile"), skip ? TILE_SAD : TILE_HAPPY);
            EXPECT_EQ(s.last.at("ent[1].tile"), skip && partner == 5 ? TILE_SAD : TILE_HAPPY);
            if (skip)
            {
                EXPECT_EQ(s.last.at("ent[1].xp"), 240);
            }
            else
            {
                EXPECT_LT(s.last.at("ent[1].xp"), 240);
            }
        }
    }
}

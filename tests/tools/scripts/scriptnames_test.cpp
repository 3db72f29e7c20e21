// Every name the game asks the script library for from outside a script is held: the scripts of
// the activity zones, the play starts, teleporter travel and the event states. The states' names
// are collected by running each state that asks for one; names the second half of the library
// will bring wait on tests/data/scripts/pending.txt.
#include "entities/entityconstants.h"
#include "game/eventstates.h"
#include "leveldata/roomrows.h"
#include "shell/playfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace
{
// The one name asked for that no script bears: it loads as an empty script.
const char* const UNHELD = "startexpolevel_final";

// name -> who asks for it
using requests = std::map<std::string, std::string>;

std::set<std::string> pendingnames()
{
    std::set<std::string> out;
    std::ifstream in(std::string(QOPPLE_TEST_DATA) + "/scripts/pending.txt");
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] != '#')
        {
            out.insert(line);
        }
    }
    return out;
}

// The first script the game loads within the frames, pressing the action button every other
// frame for the prompts on the way; a teleport script armed counts as asked for.
std::string firstrequest(playsession& s, int frames)
{
    std::string first;
    s.m.script.onevent = [&](const std::string& event, const std::string& name)
    {
        if (event == "load" && first.empty())
        {
            first = name;
        }
    };
    for (int f = 0; f < frames && first.empty(); f++)
    {
        s.pad("BUTTON_96", f % 2 == 0 ? 1 : 0);
        s.run.step();
        if (!s.game.teleportscript.empty() && first.empty())
        {
            first = s.game.teleportscript;
        }
    }
    s.m.script.onevent = {};
    return first;
}

void zonenames(requests& out)
{
    playsession s;
    for (int trig = 0; trig < ACTIVITY_CUSTOM_TERMINAL; trig++)
    {
        s.obj.createblock(ACTIVITY, 0, 0, 8, 8, trig);
        out.emplace(s.obj.blocks[s.obj.nblocks - 1].script, "zone " + std::to_string(trig));
    }
}

void startnames(requests& out)
{
    for (int mode = 0; mode < STARTMODE_EDITOR; mode++)
    {
        playsession s;
        s.game.mainmenu = mode;
        s.m.gxgfx.fademode = FADE_BLACK;
        const std::string name = firstrequest(s, 3);
        if (!name.empty())
        {
            out.emplace(name, "start mode " + std::to_string(mode));
        }
    }
}

void roomteleportnames(requests& out)
{
    for (int r = 0; r < gamerooms.roomcount; r++)
    {
        const compiledroom& room = gamerooms.rooms[r];
        for (int i = 0; i < room.nobjects; i++)
        {
            if (room.objects[i].call == ROOMOBJ_TELEPORTSCRIPT)
            {
                out.emplace(room.objects[i].name, "the teleporter of room (" +
                                                      std::to_string(room.x) + "," +
                                                      std::to_string(room.y) + ")");
            }
        }
    }
}

// A state that asks for a script, and what must hold for it to ask.
struct askingstate
{
    int state;
    std::function<void(playsession&)> setup;
};

void none(playsession&) {}

std::function<void(playsession&)> rescued(int home)
{
    return [home](playsession& s)
    {
        for (int c = 0; c < home; c++)
        {
            s.game.crewstats[c] = true;
        }
    };
}

std::vector<askingstate> askingstates()
{
    const auto nocutscenes = [](playsession& s) { s.game.nocutscenes = true; };
    const auto fading = [](playsession& s) { s.m.gxgfx.fademode = FADE_OUT_START; };
    std::vector<askingstate> rows;
    // The story triggers, the second intermission's partners and the expo starts.
    for (int state : {30, 31, 32, 33, 34, 35, 36, 47, 48, 37, 38, 39, 40, 90, 91, 92, 93, 94, 95})
    {
        rows.push_back({state, none});
    }
    // The first intermission's talks 2 to 7 with each partner, by the crewmate saved last.
    for (int state = 41; state <= 46; state++)
    {
        for (int partner = CREW_YELLOW; partner <= CREW_BLUE; partner++)
        {
            rows.push_back({state, [partner](playsession& s) { s.game.lastsaved = partner; }});
        }
    }
    // The returns to the hub and to the lab, the final terminal, the arrivals that start a
    // scene, the end of the purple rescue, the next chapter by how many are home, the ends of the
    // intermissions and the last teleport of the ending.
    for (const askingstate& row : {askingstate{5, none},
                                   {STATE_QUIT_TO_LAB, fading},
                                   {STATE_FINAL_TERMINAL, none},
                                   {STATE_ARRIVE_FINAL, none},
                                   {STATE_ARRIVE_GAMECOMPLETE, none},
                                   {STATE_ARRIVE_LEVELONE, none},
                                   {STATE_ARRIVE_LEVELONE, nocutscenes},
                                   {STATE_RESCUED_PURPLE, none},
                                   {STATE_RESCUED_PURPLE, nocutscenes},
                                   {3070, rescued(2)},
                                   {3070, rescued(4)},
                                   {3070, rescued(5)},
                                   {3070, rescued(6)},
                                   {3080, none},
                                   {3085, none},
                                   {3511, none}})
    {
        rows.push_back(row);
    }
    return rows;
}

void statenames(requests& out)
{
    for (const askingstate& row : askingstates())
    {
        playsession s;
        s.play(corridor(), 152, playsession::FLOOR_Y);
        s.settle();
        row.setup(s);
        s.game.state = row.state;
        s.game.statedelay = 0;
        const std::string name = firstrequest(s, 600);
        EXPECT_FALSE(name.empty()) << "state " << row.state << " asked for no script";
        out.emplace(name, "state " + std::to_string(row.state));
    }
}
} // namespace

TEST(scriptnames, everynametheplayasksforisheldorpending)
{
    requests asked;
    zonenames(asked);
    startnames(asked);
    roomteleportnames(asked);
    statenames(asked);
    playsession s;
    const std::vector<std::string> names = s.m.script.library.names();
    const std::set<std::string> held(names.begin(), names.end());
    const std::set<std::string> pending = pendingnames();
    for (const auto& [name, who] : asked)
    {
        if (name == UNHELD)
        {
            EXPECT_EQ(held.count(name), 0u) << name << " is held now: it is no longer the one "
                                            << "name allowed to be missing";
            continue;
        }
        EXPECT_TRUE(held.count(name) || pending.count(name))
            << who << " asks for '" << name << "', which the library does not hold";
    }
    for (const std::string& name : pending)
    {
        EXPECT_EQ(held.count(name), 0u) << "'" << name << "' is in the library now: remove it "
                                        << "from tests/data/scripts/pending.txt";
        EXPECT_EQ(asked.count(name), 1u) << "'" << name << "' on the pending list is asked for "
                                         << "by nothing";
    }
    // The collection reaches every kind of asker.
    for (const char* name :
         {"intro", "intermission_1", "levelonecomplete", "bigopenworldskip", "int1blue_7",
          "regularreturn", "startlevel_final", "gamecomplete", "terminal_juke10"})
    {
        EXPECT_EQ(asked.count(name), 1u) << name;
    }
}

// qopple-roomreach: finds, with the game's own physics, a way for the player from a start room
// through a list of goals, and writes it as runner input. Goals are reached in order:
//   room:X,Y             the player is in world room (X,Y)
//   at:X,Y,L,T,R,B       the player's box meets the rectangle L..R, T..B of room (X,Y)
// usage: qopple-roomreach START OUT.input [--set FIELD=VALUE]... GOAL...
// START is a fixture room file (START.playroom), or --start-mode=N: the title starts play mode N
// on frame 1 as the runner's --start-mode does, and the search begins once the player has
// control (after a time trial's countdown, say).
#include "common/toolargs.h"
#include "game/gamemodes.h"
#include "graphics/graphicsconstants.h"
#include "harness/playstart.h"
#include "harness/traceregistry.h"
#include "rooms/reachsearch.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
bool numbers(const std::string& text, std::vector<int>& out)
{
    std::istringstream in(text);
    std::string n;
    while (std::getline(in, n, ','))
    {
        try
        {
            out.push_back(std::stoi(n));
        }
        catch (...)
        {
            return false;
        }
    }
    return true;
}

std::function<bool(Main&)> goalof(const std::string& text)
{
    const auto colon = text.find(':');
    std::vector<int> v;
    if (colon == std::string::npos || !numbers(text.substr(colon + 1), v))
    {
        return nullptr;
    }
    const std::string kind = text.substr(0, colon);
    if (kind == "room" && v.size() == 2)
    {
        return [v](Main& m) { return m.game->roomx == v[0] && m.game->roomy == v[1]; };
    }
    if (kind == "at" && v.size() == 6)
    {
        return [v](Main& m)
        {
            const entclass& e = m.obj.entities[m.obj.getplayer()];
            const double l = e.xp + e.cx;
            const double t = e.yp + e.cy;
            return m.game->roomx == v[0] && m.game->roomy == v[1] && l + e.w > v[2] && l < v[4] &&
                   t + e.h > v[3] && t < v[5];
        };
    }
    return nullptr;
}

const std::string STARTMODE = "--start-mode=";

const char* const USAGE =
    "usage: qopple-roomreach START.playroom|--start-mode=N OUT.input [--set F=V]... GOAL...";

// Frame 1 starts mode t from the title; the frames until the player may move follow.
bool startmode(headlessgame& run, const std::string& text)
{
    std::vector<int> t;
    if (!numbers(text, t) || t.size() != 1)
    {
        return false;
    }
    Main& m = *run.game;
    m.game->mainmenu = t[0];
    m.gxgfx.fademode = FADE_BLACK;
    run.step();
    auto playing = [&m]
    {
        const gameclass& g = *m.game;
        return g.gamestate == gamemodes::GAMEMODE && g.hascontrol && g.timetrialcountdown <= 30;
    };
    for (int n = 0; n < 300 && !playing(); n++)
    {
        run.step();
    }
    return playing() && m.obj.getplayer() > -1;
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--start-mode=", "--set"}))
    {
        return *code;
    }
    if (argc < 4)
    {
        std::cerr << USAGE << "\n";
        return 2;
    }
    headlessgame run("");
    if (const std::string start = argv[1]; start.rfind(STARTMODE, 0) == 0)
    {
        if (!startmode(run, start.substr(STARTMODE.size())))
        {
            std::cerr << "start mode " << start.substr(STARTMODE.size()) << " gives no play\n";
            return 2;
        }
    }
    else
    {
        fixtureroom room;
        if (auto error = readfixtureroom(start, room))
        {
            std::cerr << *error << "\n";
            return 2;
        }
        enterfixtureroom(*run.game, room);
    }
    std::vector<std::pair<std::string, std::function<bool(Main&)>>> goals;
    for (int a = 3; a < argc; a++)
    {
        const std::string arg = argv[a];
        if (arg == "--set" && a + 1 < argc)
        {
            const std::string set = argv[++a];
            const auto eq = set.find('=');
            traceregistry::binding b;
            if (eq == std::string::npos || gametraceregistry().resolve(set.substr(0, eq), b) ||
                !gametraceregistry().set(*run.game, b, set.substr(eq + 1)))
            {
                std::cerr << "cannot set " << set << "\n";
                return 2;
            }
            continue;
        }
        auto goal = goalof(arg);
        if (!goal)
        {
            std::cerr << "bad goal '" << arg << "'\n";
            return 2;
        }
        goals.emplace_back(arg, goal);
    }
    reachsearch search(run);
    std::vector<reachsearch::step> path;
    const int first = run.frame;
    for (const auto& [name, goal] : goals)
    {
        if (!search.search(goal, 400000, path))
        {
            std::cerr << "cannot reach " << name << " (after " << path.size() << " steps)\n";
            return 1;
        }
        std::cerr << "reached " << name << " at frame " << run.frame - 1 << "\n";
    }
    std::ofstream(argv[2]) << reachsearch::inputlines(path, first);
    std::cout << run.frame - 1 << "\n";
    return 0;
}

#include "rooms/roomproof.h"

#include "harness/playstart.h"
#include "rooms/reachsearch.h"
#include "world/tmap.h"

#include <set>

namespace
{
struct entrance
{
    double x;
    double y;
    int gravity;
};

struct target
{
    std::string name;
    int l;
    int t;
    int r;
    int b;
};

struct run
{
    char side;
    int first;
    int last;
};

std::vector<run> exitruns(const mapclass& map, int rows)
{
    std::vector<run> runs;
    for (char side : {'L', 'R', 'T', 'B'})
    {
        const int count = side == 'L' || side == 'R' ? rows : 40;
        int start = -1;
        for (int k = 0; k <= count; k++)
        {
            const int i = side == 'L' ? 0 : side == 'R' ? 39 : k;
            const int j = side == 'T' ? 0 : side == 'B' ? rows - 1 : k;
            const bool open = k < count && !map.collide(i, j);
            if (open && start < 0)
            {
                start = k;
            }
            if (!open && start >= 0)
            {
                runs.push_back({side, start, k - 1});
                start = -1;
            }
        }
    }
    return runs;
}

std::string runname(const run& r)
{
    return std::string("exit ") + r.side + " " + std::to_string(r.first) + "-" +
           std::to_string(r.last);
}

// Standing at the foot of a side run and hanging at its head; falling through a shaft.
std::vector<entrance> entrancesof(const run& r, int rows)
{
    const double x = r.side == 'L' ? -8 : r.side == 'R' ? 300 : 8 * (r.first + r.last) / 2 - 8;
    if (r.side == 'L' || r.side == 'R')
    {
        return {{x, 8.0 * (r.last + 1) - 23, 0}, {x, 8.0 * r.first - 2, 1}};
    }
    return {{x, r.side == 'T' ? -1.0 : 8.0 * rows - 20, r.side == 'T' ? 0 : 1}};
}

bool meets(const entclass& p, const target& t)
{
    const double l = p.xp + p.cx;
    const double top = p.yp + p.cy;
    return l + p.w > t.l && l < t.r && top + p.h > t.t && top < t.b;
}

// Which run of the room the player left through, from where it stands in the next room.
std::string leftby(Main& m, int x, int y, const std::vector<run>& runs)
{
    const entclass& p = m.obj.entities[m.obj.getplayer()];
    const char side =
        m.game->roomx != x
            ? (m.game->roomx == x + 1 || (x == 119 && m.game->roomx == 100) ? 'R' : 'L')
            : (m.game->roomy == y + 1 || (y == 119 && m.game->roomy == 100) ? 'B' : 'T');
    const int along = side == 'L' || side == 'R' ? int(p.yp + p.cy + p.h / 2) / 8
                                                 : int(p.xp + p.cx + p.w / 2) / 8;
    for (const run& r : runs)
    {
        if (r.side == side && along >= r.first - 1 && along <= r.last + 1)
        {
            return runname(r);
        }
    }
    return "";
}

// The room's objects as the game builds them, its rows as given, the player put at e.
void enter(headlessgame& game, int x, int y, const entrance& e,
           const std::vector<std::string>& rows)
{
    Main& m = *game.game;
    fixtureroom f;
    f.rows = rows;
    while (f.rows.size() < 30)
    {
        f.rows.push_back(f.rows.back());
    }
    f.playerx = e.x;
    f.playery = e.y;
    f.roomx = x;
    f.roomy = y;
    enterfixtureroom(m, f);
    m.game->gravitycontrol = e.gravity;
}
} // namespace

std::vector<std::string> roomproof::prove(int x, int y, int limit,
                                          const std::vector<std::string>& given,
                                          const std::function<void(Main&)>& setup, bool exhaustive,
                                          const std::vector<roomstart>& starts)
{
    headlessgame game("");
    Main& m = *game.game;
    m.game->nocutscenes = true;
    if (setup)
    {
        setup(m);
    }
    m.map.gotoroom(x, y, m.gxgfx, *m.game, m.obj, m.music);
    const int rows = 29 + m.map.extrarow;
    const std::vector<std::string> played =
        given.empty()
            ? std::vector<std::string>(tmap::contents.begin(), tmap::contents.begin() + rows)
            : given;
    if (!given.empty())
    {
        enter(game, x, y, {0, 0, 0}, played);
    }
    const std::vector<run> runs = exitruns(m.map, rows);
    std::vector<target> targets;
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& e = m.obj.entities[i];
        const bool figure = e.type == ETYPE_CHECKPOINT || e.type == ETYPE_TRINKET ||
                            e.type == ETYPE_TERMINAL || e.type == ETYPE_CREWMAN;
        if (e.active && figure)
        {
            targets.push_back({"type " + std::to_string(e.type) + " at (" +
                                   std::to_string(int(e.xp)) + "," + std::to_string(int(e.yp)) +
                                   ")",
                               int(e.xp), int(e.yp), int(e.xp) + 16, int(e.yp) + 16});
        }
    }
    // What is still to be proved; once nothing is, the other searches have nothing to add.
    std::set<std::string> unreached;
    for (const run& r : runs)
    {
        unreached.insert(runname(r));
    }
    for (const target& t : targets)
    {
        unreached.insert(t.name);
    }
    const auto visit = [&](Main& g)
    {
        if (g.game->roomx != x || g.game->roomy != y)
        {
            unreached.erase(leftby(g, x, y, runs));
        }
        else
        {
            const entclass& p = g.obj.entities[g.obj.getplayer()];
            for (const target& t : targets)
            {
                if (meets(p, t))
                {
                    unreached.erase(t.name);
                }
            }
        }
        return !exhaustive && unreached.empty();
    };
    const auto inroom = [&](Main& g) { return g.game->roomx == x && g.game->roomy == y; };
    const std::string room = std::string("(") + std::to_string(x) + "," + std::to_string(y) + "): ";
    std::vector<std::string> report;
    // Each search goes on from where the last one left off, until nothing is left to prove.
    const auto searchfrom = [&](const entrance& e, const std::string& name)
    {
        if (!exhaustive && unreached.empty())
        {
            return;
        }
        enter(game, x, y, e, played);
        reachsearch search(game);
        if (inroom(m) && !search.explore(inroom, visit, limit))
        {
            report.push_back(room + "the search from " + name + " stopped at its limit");
        }
    };
    for (const roomstart& s : starts)
    {
        searchfrom({s.x, s.y, s.gravity},
                   "the start (" + std::to_string(int(s.x)) + "," + std::to_string(int(s.y)) + ")");
    }
    for (const run& r : runs)
    {
        for (const entrance& e : entrancesof(r, rows))
        {
            searchfrom(e, runname(r));
        }
    }
    for (const run& r : runs)
    {
        if (unreached.count(runname(r)))
        {
            report.push_back(room + runname(r) + " is reached from no entrance");
        }
    }
    for (const target& t : targets)
    {
        if (unreached.count(t.name))
        {
            report.push_back(room + t.name + " is reached from no entrance");
        }
    }
    return report;
}

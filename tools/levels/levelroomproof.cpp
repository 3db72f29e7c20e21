#include "levels/levelroomproof.h"

#include "entities/entityconstants.h"
#include "game/gamemodes.h"
#include "graphics/graphicsconstants.h"
#include "harness/leveldump.h"
#include "harness/playstart.h"
#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"
#include "rooms/reachsearch.h"
#include "rooms/roomexits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace
{
// The frames a level start may take before the player has control, and a notice before it goes.
constexpr int START_FRAMES = 150;
constexpr int NOTICE_FRAMES = 150;

bool inplay(Main& m)
{
    return m.game->gamestate == gamemodes::GAMEMODE && m.game->hascontrol &&
           m.gxgfx.fademode == FADE_NONE;
}

// Presses through the notice a taken target shows, as a player would, until play goes on.
void presson(headlessgame& run)
{
    Main& m = *run.game;
    for (int f = 0; f < NOTICE_FRAMES && !(m.game->hascontrol && m.game->state == 0); f++)
    {
        run.press("BUTTON_96", f % 2 == 0 ? 1 : 0);
        run.step();
    }
    run.press("BUTTON_96", 0);
}

// What the player has taken so far: the trinkets' and the crewmates' records.
std::vector<int> taken(Main& m)
{
    std::vector<int> t = m.obj.collect;
    t.insert(t.end(), m.obj.customcollect.begin(), m.obj.customcollect.end());
    return t;
}

std::string targetname(bool trinket, int index)
{
    return (trinket ? "trinket " : "crewmate ") + std::to_string(index);
}

// The targets whose record is set in now but not in before.
std::vector<std::string> newlytaken(const std::vector<int>& before, const std::vector<int>& now)
{
    std::vector<std::string> out;
    const size_t trinkets = NUM_COLLECT;
    for (size_t k = 0; k < now.size() && k < before.size(); k++)
    {
        if (now[k] && !before[k])
        {
            out.push_back(targetname(k < trinkets, int(k < trinkets ? k : k - trinkets)));
        }
    }
    return out;
}

// The states of an exploration from which no run of moves leads anywhere but back among the
// same states: every state whose moves were all tried, none killed the player and none led to a
// state that goes on elsewhere (out of the room, to a target, to a token, or past the search's
// limit).
std::vector<bool> shutin(const reachsearch::moves& moves)
{
    const size_t n = moves.next.size();
    std::vector<std::vector<size_t>> back(n);
    std::vector<size_t> todo;
    std::vector<bool> in(n, true);
    for (size_t k = 0; k < n; k++)
    {
        for (size_t to : moves.next[k])
        {
            back[to].push_back(k);
        }
        if (!moves.tried[k] || moves.dies[k])
        {
            in[k] = false;
            todo.push_back(k);
        }
    }
    while (!todo.empty())
    {
        const size_t k = todo.back();
        todo.pop_back();
        for (size_t from : back[k])
        {
            if (in[from])
            {
                in[from] = false;
                todo.push_back(from);
            }
        }
    }
    return in;
}
} // namespace

levelroomproof::levelroomproof(const std::string& document, const std::string& name, int index)
    : game(std::make_unique<headlessgame>(""))
{
    if ((error = replaceleveltext(document, name, index)))
    {
        return;
    }
    Main& m = *game->game;
    startplayerlevel(m, index, false);
    for (int f = 0; f < START_FRAMES && !inplay(m); f++)
    {
        game->step();
    }
    width = editor::mapwidth;
    height = editor::mapheight;
    startx = m.game->edsaverx - 100;
    starty = m.game->edsavery - 100;
    startpx = m.game->edsavex;
    startpy = m.game->edsavey;
    findobjects();
    clean = std::make_unique<statebundle>(m);
}

levelroomproof::~levelroomproof() = default;

void levelroomproof::findobjects()
{
    Main& m = *game->game;
    const int p = m.obj.getplayer();
    const double height = p >= 0 ? m.obj.entities[p].h : 21;
    const int count = std::min(editor::editordata.numedentities, int(editor::edentity.size()));
    for (int i = 0; i < count; i++)
    {
        const edentitiesclass& e = editor::edentity[i];
        if (!editor::tileinlevel(e.x, e.y))
        {
            continue;
        }
        const bool trinket = e.t == EDENT_TRINKET;
        const int index = trinket ? editor::findtrinket(i) : editor::findcrewmate(i);
        if ((trinket || e.t == EDENT_CREWMATE) && index < NUM_COLLECT)
        {
            targets.push_back({targetname(trinket, index), e.x / 40, e.y / 30});
        }
        if (e.t == EDENT_WARP_TOKEN && editor::tileinlevel(e.p1, e.p2))
        {
            tokens.push_back({i, e.x / 40, e.y / 30, e.p1 / 40, e.p2 / 30, (e.p1 % 40) * 8.0,
                              (e.p2 % 30 + 2) * 8.0 - height});
        }
    }
    std::stable_sort(targets.begin(), targets.end(),
                     [](const target& a, const target& b)
                     { return a.name[0] == 't' && b.name[0] != 't'; });
}

struct levelroomproof::space
{
    std::unordered_map<std::string, size_t> known;
    reachsearch::moves moves;
    std::map<size_t, std::set<roommatrix::exit>> exits;
    std::map<size_t, std::set<std::string>> takes;
    std::map<size_t, std::string> places;
    std::vector<bool> trapped;
    bool cut = false;
};

roommatrix levelroomproof::room(int x, int y, int limit)
{
    roommatrix out;
    out.x = x;
    out.y = y;
    if (error || x < 0 || y < 0 || x >= width || y >= height)
    {
        return out;
    }
    Main& m = *game->game;
    clean->restore(m);
    m.map.gotoroom(100 + x, 100 + y, m.gxgfx, *m.game, m.obj, m.music);
    const int rows = 29 + m.map.extrarow;
    std::vector<roommatrix::entrance> ways;
    for (const exitrun& r : roomexits::of(m.map, rows))
    {
        if (roomexits::slot(r))
        {
            out.slots.push_back(roomexits::name(r));
            continue;
        }
        for (const roomstart& s : roomexits::entrances(r, rows))
        {
            roommatrix::entrance e;
            e.side = r.side;
            e.first = r.first;
            e.last = r.last;
            e.gravity = s.gravity;
            e.x = s.x;
            e.y = s.y;
            ways.push_back(e);
        }
    }
    if (x == startx && y == starty)
    {
        roommatrix::entrance e;
        e.kind = roommatrix::START;
        e.x = startpx;
        e.y = startpy;
        ways.push_back(e);
    }
    for (const token& t : tokens)
    {
        if (t.tox == x && t.toy == y)
        {
            roommatrix::entrance e;
            e.kind = roommatrix::LANDING;
            e.token = t.object;
            e.x = t.landx;
            e.y = t.landy;
            ways.push_back(e);
        }
    }
    // The places where targets were first taken, each searched on from once the ways in are.
    std::vector<std::pair<std::string, statebundle>> after;
    std::map<std::vector<int>, space> spaces;
    std::vector<start> starts;
    for (const roommatrix::entrance& e : ways)
    {
        starts.push_back(explore(x, y, e, nullptr, limit, spaces, after));
    }
    for (size_t k = 0; k < after.size(); k++)
    {
        roommatrix::entrance e;
        e.kind = roommatrix::AFTER;
        e.target = after[k].first;
        const statebundle state = after[k].second;
        starts.push_back(explore(x, y, e, &state, limit, spaces, after));
    }
    for (auto& [taken, in] : spaces)
    {
        in.trapped = shutin(in.moves);
        out.states += in.known.size();
    }
    for (const start& s : starts)
    {
        out.rows.push_back(rowof(s, spaces.at(s.taken)));
    }
    return out;
}

roommatrix::row levelroomproof::rowof(const start& s, const space& in) const
{
    roommatrix::row row;
    row.from = s.from;
    row.cut = in.cut;
    std::vector<bool> seen(std::max(in.moves.next.size(), s.state + 1), false);
    std::vector<size_t> todo{s.state};
    seen[s.state] = true;
    while (!todo.empty())
    {
        const size_t k = todo.back();
        todo.pop_back();
        if (const auto e = in.exits.find(k); e != in.exits.end())
        {
            row.exits.insert(e->second.begin(), e->second.end());
        }
        if (const auto t = in.takes.find(k); t != in.takes.end())
        {
            row.targets.insert(t->second.begin(), t->second.end());
        }
        if (row.trap.empty() && k < in.trapped.size() && in.trapped[k] && in.places.count(k))
        {
            row.trap = in.places.at(k);
        }
        for (size_t n : k < in.moves.next.size() ? in.moves.next[k] : std::vector<size_t>())
        {
            if (!seen[n])
            {
                seen[n] = true;
                todo.push_back(n);
            }
        }
    }
    return row;
}

levelroomproof::start
levelroomproof::explore(int x, int y, const roommatrix::entrance& from, const statebundle* state,
                        int limit, std::map<std::vector<int>, space>& spaces,
                        std::vector<std::pair<std::string, statebundle>>& after)
{
    Main& m = *game->game;
    if (state)
    {
        state->restore(m);
        presson(*game);
    }
    else
    {
        clean->restore(m);
        enterworldroom(m, 100 + x, 100 + y, from.x, from.y, from.gravity);
    }
    m.game->edteleportent = -1;
    const std::vector<int> before = taken(m);
    space& in = spaces[before];
    std::vector<exitrun> runs;
    for (const exitrun& r : roomexits::of(m.map, 29 + m.map.extrarow))
    {
        if (!roomexits::slot(r))
        {
            runs.push_back(r);
        }
    }
    const auto inroom = [&](Main& g)
    { return g.game->roomx == 100 + x && g.game->roomy == 100 + y; };
    reachsearch searcher(*game);
    searcher.recorded = &in.moves;
    searcher.known = &in.known;
    const auto visit = [&](Main& g)
    {
        const size_t at = searcher.visiting;
        const int p = g.obj.getplayer();
        if (p < 0)
        {
            return false;
        }
        const entclass& pl = g.obj.entities[p];
        in.places[at] = std::to_string(int(pl.xp)) + "," + std::to_string(int(pl.yp)) +
                        (g.game->gravitycontrol ? " up" : " down");
        if (g.game->edteleportent >= 0)
        {
            // The token the player came by: the room's token that lands nearest where it stands.
            const token* best = nullptr;
            const auto far = [&](const token& k)
            { return std::abs(k.landx - pl.xp) + std::abs(k.landy - pl.yp); };
            for (const token& t : tokens)
            {
                const bool here = t.x == x && t.y == y && t.tox == g.game->roomx - 100 &&
                                  t.toy == g.game->roomy - 100;
                best = here && (!best || far(t) < far(*best)) ? &t : best;
            }
            if (best)
            {
                roommatrix::exit e;
                e.token = best->object;
                in.exits[at].insert(e);
            }
        }
        else if (!inroom(g) && g.game->gamestate == gamemodes::GAMEMODE)
        {
            if (const exitrun* r = roomexits::leftby(pl, 100 + x, 100 + y, g.game->roomx,
                                                     g.game->roomy, runs, width, height))
            {
                // A shaft is crossed one way only, so its gravity says nothing.
                const bool sideways = r->side == 'L' || r->side == 'R';
                const int gravity = sideways ? g.game->gravitycontrol : 0;
                in.exits[at].insert({r->side, r->first, r->last, gravity, -1});
            }
        }
        for (const std::string& t : newlytaken(before, taken(g)))
        {
            in.takes[at].insert(t);
            const bool known = std::any_of(after.begin(), after.end(),
                                           [&](const auto& a) { return a.first == t; });
            if (!known && inroom(g) && t != last)
            {
                after.emplace_back(t, statebundle(g));
            }
        }
        return false;
    };
    // A state goes on only while the player is in the room, in play, and has taken nothing new:
    // what lies beyond a target is searched from where it was taken.
    const auto expand = [&](Main& g)
    {
        return inroom(g) && g.game->gamestate == gamemodes::GAMEMODE && g.game->edteleportent < 0 &&
               taken(g) == before;
    };
    in.cut = !searcher.explore(expand, visit, limit) || in.cut;
    return {from, before, searcher.started};
}

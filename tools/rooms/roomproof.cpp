#include "rooms/roomproof.h"

#include "entities/entityconstants.h"
#include "harness/playstart.h"
#include "leveldata/roomrows.h"
#include "rooms/reachsearch.h"
#include "rooms/roomexits.h"
#include "rooms/roomtiles.h"
#include "shell/statebundle.h"
#include "world/tmap.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

namespace
{
struct target
{
    std::string name;
    int l;
    int t;
    int r;
    int b;
    // The entity's slot: a warp token counts as reached once its touch is what moved the
    // player on.
    int slot;
};

bool meets(const entclass& p, const target& t)
{
    const double l = p.xp + p.cx;
    const double top = p.yp + p.cy;
    return l + p.w > t.l && l < t.r && top + p.h > t.t && top < t.b;
}

// How the player moves as it comes in: a walker from the side carries its speed across.
struct motion
{
    double vx = 0;
    double vy = 0;
    int dir = 0;
};

// The room's objects as the game builds them, its rows as given, drawn with the tile set the room
// loads with, the player put at e, moving as given.
void enter(headlessgame& game, int x, int y, const roomstart& e,
           const std::vector<std::string>& rows, int tileset, const motion& moving = {})
{
    Main& m = *game.game;
    fixtureroom f;
    f.rows = rows;
    f.tileset = tileset;
    f.playerx = e.x;
    f.playery = e.y;
    f.roomx = x;
    f.roomy = y;
    enterfixtureroom(m, f);
    m.game->gravitycontrol = e.gravity;
    m.game->edteleportent = -1;
    entclass& player = m.obj.entities[m.obj.getplayer()];
    player.vx = moving.vx;
    player.vy = moving.vy;
    player.dir = moving.dir != 0 ? moving.dir : player.dir;
}

// A player as it arrives across a side run: where, and how it moves.
struct arrival
{
    roomstart at;
    motion moving;
};

// How a player walking in across a side run arrives: at full speed along the floor under the
// run's foot (or, gravity up, the ceiling over its head) of the room beyond, whatever the game
// loads there, from a step short of the edge, as the game carries it across; this room is loaded
// afresh as it comes in, as the game always does. Nobody arrives where the walker dies on that
// step or never gets across (a wall, spikes or a cutscene there): such an entrance is no state a
// player comes in by. The walk is played on a game of its own, so
// the room beyond leaves nothing behind in the one the search plays.
std::optional<arrival> arrive(headlessgame& game, const statebundle& fresh, int x, int y,
                              const exitrun& r, const roomstart& way)
{
    Main& m = *game.game;
    fresh.restore(m);
    const int toward = r.side == 'L' ? 1 : -1;
    const auto [nx, ny] = roomexits::beyond(x, y, r.side);
    // The game moves the player across once it stands past 308 (going right) or short of -14.
    enterworldroom(m, nx, ny, toward > 0 ? 308 - 2 * MAX_SPEED_X : -14 + 2 * MAX_SPEED_X, way.y,
                   way.gravity);
    m.game->gravitycontrol = way.gravity;
    // A real walker comes by whenever it likes, so the hazards of the room beyond, in whatever
    // phase they stand, are that room's to prove: only its tiles decide whether one walks there.
    for (int i = 0; i < m.obj.nentity; i++)
    {
        entclass& e = m.obj.entities[i];
        e.active = e.active && e.rule != RULE_HAZARD;
    }
    const char* const walk = toward > 0 ? "BUTTON_22" : "BUTTON_21";
    game.press(walk, 1);
    m.obj.entities[m.obj.getplayer()].vx = toward * MAX_SPEED_X;
    for (int f = 0; f < 8 && m.game->deathseq == -1 && (m.game->roomx != x || m.game->roomy != y);
         f++)
    {
        game.step();
    }
    game.press(walk, 0);
    const int p = m.obj.getplayer();
    if (p < 0 || m.game->deathseq != -1 || m.game->roomx != x || m.game->roomy != y)
    {
        return std::nullopt;
    }
    const entclass& player = m.obj.entities[p];
    return arrival{{player.xp, player.yp, m.game->gravitycontrol, {}},
                   {player.vx, player.vy, player.dir}};
}

// The open cells of the room in 4-connected pockets: each cell's pocket, -1 for a solid one, and
// the first cell of each pocket in reading order, which names it.
struct pockets
{
    std::vector<std::vector<int>> of;
    std::vector<std::pair<int, int>> first;

    pockets(const mapclass& map, int rows) : of(rows, std::vector<int>(40, -1))
    {
        for (int j = 0; j < rows; j++)
        {
            for (int i = 0; i < 40; i++)
            {
                if (of[j][i] < 0 && !map.collide(i, j))
                {
                    fill(map, i, j, int(first.size()));
                    first.push_back({i, j});
                }
            }
        }
    }

    void fill(const mapclass& map, int i, int j, int id)
    {
        std::vector<std::pair<int, int>> todo = {{i, j}};
        of[j][i] = id;
        while (!todo.empty())
        {
            const auto [a, b] = todo.back();
            todo.pop_back();
            for (const auto& [da, db] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}})
            {
                const int na = a + da;
                const int nb = b + db;
                if (na >= 0 && nb >= 0 && na < 40 && nb < int(of.size()) && of[nb][na] < 0 &&
                    !map.collide(na, nb))
                {
                    of[nb][na] = id;
                    todo.push_back({na, nb});
                }
            }
        }
    }

    static std::string name(const std::pair<int, int>& cell)
    {
        return "the open pocket from cell (" + std::to_string(cell.first) + "," +
               std::to_string(cell.second) + ")";
    }
};

// The player's box meets a deadly strip (the spikes' own, say): it cannot be standing there alive,
// so nobody comes in that way.
bool inhazard(const Main& m)
{
    const entclass& p = m.obj.entities[m.obj.getplayer()];
    const double l = p.xp + p.cx;
    const double t = p.yp + p.cy;
    for (int i = 0; i < m.obj.nblocks; i++)
    {
        const blockclass& b = m.obj.blocks[i];
        if (b.active && b.type == DAMAGE && l + p.w > b.rect.x && l < b.rect.x + b.rect.w &&
            t + p.h > b.rect.y && t < b.rect.y + b.rect.h)
        {
            return true;
        }
    }
    return false;
}

// Whether the room beyond the edge, by key, has a source that does not wrap on that axis and is
// open on its facing edge somewhere along the run: then the run is a way across after all.
bool openbeyond(int x, int y, const exitrun& r)
{
    const auto [nx, ny] = roomexits::beyond(x, y, r.side);
    const compiledroom* other = roomrows::find(nx, ny);
    const bool across = r.side == 'L' || r.side == 'R';
    if (!other || (other->wrap & (across ? ROOMWRAP_X : ROOMWRAP_Y)) != 0)
    {
        return false;
    }
    for (int m = 0; m < roomrows::current->mapcount; m++)
    {
        const compiledmap& map = roomrows::current->maps[m];
        if (map.x != nx || map.y != ny || std::string(map.name) != other->mainmap)
        {
            continue;
        }
        for (int k = r.first; k <= r.last; k++)
        {
            const int row = across ? k : r.side == 'T' ? map.count - 1 : 0;
            const int column = across ? (r.side == 'L' ? 39 : 0) : k;
            if (row >= map.count)
            {
                continue;
            }
            std::istringstream cells(map.rows[row]);
            std::string tile;
            for (int i = 0; i <= column && std::getline(cells, tile, ','); i++)
            {
            }
            if (!roomtiles::solid(other->tileset, std::atoi(tile.c_str())))
            {
                return true;
            }
        }
    }
    return false;
}

// Whether a reach line speaks of its room as the game would load it now: showing the line's map,
// with the line's conditions holding.
bool speaksof(const reachkey& key, const Main& m)
{
    const compiledroom* room = roomrows::find(key.x, key.y);
    if (!key.map.empty() && (!room || key.map != roomrows::chosenmap(*room, *m.game, m.obj)))
    {
        return false;
    }
    std::vector<roomcondition> conditions;
    for (const objectcondition& c : key.conditions)
    {
        conditions.push_back(roomobjects::compiled(c));
    }
    return roomrows::holds(conditions.data(), int(conditions.size()), *m.game, m.obj);
}

std::string targetname(const entclass& e)
{
    return "type " + std::to_string(e.type) + " at (" + std::to_string(int(e.xp)) + "," +
           std::to_string(int(e.yp)) + ")";
}

// The runs the reach file names, ruled out or dropped into on purpose, one list after the other.
std::vector<allowedexit> allof(const std::vector<allowedexit>& a, const std::vector<allowedexit>& b)
{
    std::vector<allowedexit> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}
} // namespace

std::vector<std::string> roomproof::prove(int x, int y, int limit,
                                          const std::vector<std::string>& given,
                                          const std::function<void(Main&)>& setup, bool exhaustive,
                                          const reachfacts& file)
{
    headlessgame game("");
    headlessgame beyond("");
    Main& m = *game.game;
    for (Main* g : {&m, beyond.game.get()})
    {
        g->game->nocutscenes = true;
        if (setup)
        {
            setup(*g);
        }
        // A key west of the world is a room of the final frame, entered in its mode as the game
        // does.
        g->map.finalmode = x < WORLD_MIN;
    }
    // Each walk in from a room beyond starts from the game as it stands before any room.
    const statebundle fresh(*beyond.game);
    m.map.gotoroom(x, y, m.gxgfx, *m.game, m.obj, m.music);
    const reachfacts facts = file.within([&m](const reachkey& k) { return speaksof(k, m); });
    const int tileset = m.map.tileset;
    const int rows = 29 + m.map.extrarow;
    const std::vector<std::string> played =
        given.empty()
            ? std::vector<std::string>(tmap::contents.begin(), tmap::contents.begin() + rows)
            : given;
    if (!given.empty())
    {
        enter(game, x, y, roomstart{}, played, tileset);
    }
    const std::string room = std::string("(") + std::to_string(x) + "," + std::to_string(y) + "): ";
    std::vector<std::string> report;
    // A run narrower than the player (two cells of a side, one of the top or bottom) is a slot:
    // no way in or out, so neither an entrance nor anything to reach.
    // A run the reach file says nothing crosses is neither a way in nor one to prove.
    std::vector<exitrun> runs;
    // A wrapped edge that faces a room open toward it is a way in only: leaving by it brings the
    // player back in at the other side, so it is nothing to reach.
    std::set<std::string> inonly;
    std::vector<exitrun> shut;
    std::vector<std::string> shutwhy;
    const std::vector<exitrun> all = roomexits::of(m.map, rows);
    for (const exitrun& r : all)
    {
        const auto ruled =
            std::find_if(facts.exits.begin(), facts.exits.end(),
                         [&](const allowedexit& a)
                         { return a.side == r.side && a.first == r.first && a.last == r.last; });
        // On an axis the room wraps on, its edges lead back into itself.
        const bool wrapped = (r.side == 'L' || r.side == 'R') ? m.map.warpx : m.map.warpy;
        if (ruled != facts.exits.end())
        {
            shut.push_back(r);
            shutwhy.push_back(ruled->reason);
        }
        else if (wrapped && !openbeyond(x, y, r))
        {
            report.push_back(room + roomexits::name(r) +
                             " lies on an edge the room wraps across: no way in or out");
        }
        else if (roomexits::slot(r))
        {
            report.push_back(room + roomexits::name(r) + " is a slot narrower than the player");
        }
        else if (roomexits::closedbyblock(r, m.obj, rows))
        {
            report.push_back(room + roomexits::name(r) +
                             " is closed by one of the room's blocks along its whole length");
        }
        else
        {
            if (wrapped)
            {
                inonly.insert(roomexits::name(r));
            }
            runs.push_back(r);
        }
    }
    for (const allowedexit& a : allof(facts.exits, facts.drops))
    {
        const exitrun r{a.side, a.first, a.last};
        if (std::none_of(all.begin(), all.end(),
                         [&](const exitrun& o)
                         { return o.side == r.side && o.first == r.first && o.last == r.last; }))
        {
            report.push_back(room + "the reach file names " + roomexits::name(r) +
                             ", which is no exit run of the room");
        }
    }
    std::set<std::string> crossed;
    std::vector<target> targets;
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& e = m.obj.entities[i];
        const bool figure = e.type == ETYPE_CHECKPOINT || e.type == ETYPE_TRINKET ||
                            e.type == ETYPE_TERMINAL || e.type == ETYPE_CREWMAN ||
                            e.type == ETYPE_WARP_TOKEN;
        // A teleporter is reached where the player meets its box.
        const int size = e.type == ETYPE_TELEPORTER ? 96 : 16;
        if (e.active && (figure || e.type == ETYPE_TELEPORTER))
        {
            targets.push_back(
                {targetname(e), int(e.xp), int(e.yp), int(e.xp) + size, int(e.yp) + size, i});
        }
    }
    const pockets open(m.map, rows);
    std::vector<std::string> allowed(open.first.size());
    for (const allowedpocket& p : facts.pockets)
    {
        const bool inside = p.j >= 0 && p.j < rows && p.i >= 0 && p.i < 40;
        if (!inside || open.of[p.j][p.i] < 0)
        {
            report.push_back(room + "the reach file names cell (" + std::to_string(p.i) + "," +
                             std::to_string(p.j) + "), which is no open cell of the room");
            continue;
        }
        allowed[open.of[p.j][p.i]] = p.reason;
    }
    // What is still to be proved; once nothing is, the other searches have nothing to add.
    std::set<std::string> unreached;
    for (const exitrun& r : runs)
    {
        if (!inonly.count(roomexits::name(r)))
        {
            unreached.insert(roomexits::name(r));
        }
    }
    for (const target& t : targets)
    {
        unreached.insert(t.name);
    }
    for (size_t k = 0; k < open.first.size(); k++)
    {
        unreached.insert(pockets::name(open.first[k]));
    }
    // What the player's box overlaps in the room: the targets and the pockets of its cells.
    const auto touch = [&](const entclass& p)
    {
        bool met = false;
        for (const target& t : targets)
        {
            if (meets(p, t))
            {
                unreached.erase(t.name);
                met = true;
            }
        }
        const int l = std::max(0, int(p.xp + p.cx) / 8);
        const int r = std::min(39, int(p.xp + p.cx + p.w - 1) / 8);
        const int top = std::max(0, int(p.yp + p.cy) / 8);
        const int bottom = std::min(rows - 1, int(p.yp + p.cy + p.h - 1) / 8);
        for (int j = top; j <= bottom; j++)
        {
            for (int i = l; i <= r; i++)
            {
                if (open.of[j][i] >= 0)
                {
                    unreached.erase(pockets::name(open.first[open.of[j][i]]));
                }
            }
        }
        return met;
    };
    // Whether the search under way has got anywhere: out of the room, to a figure, a token or a
    // teleporter. From an entrance where it never does, every path dies or leads nowhere.
    bool gotsomewhere = false;
    const auto visit = [&](Main& g)
    {
        for (const target& t : targets)
        {
            if (t.slot == g.game->edteleportent)
            {
                unreached.erase(t.name);
                gotsomewhere = true;
            }
        }
        entclass player = g.obj.entities[g.obj.getplayer()];
        if (g.game->roomx != x || g.game->roomy != y)
        {
            // A minitower entered at its foot counts as the key above it and moves the player
            // down to its foot: the key and the place the edge faced are the ones below.
            int toy = g.game->roomy;
            if (g.map.minitowermode && player.yp >= MINITOWER_MAX_YPOS)
            {
                player.yp -= MINITOWER_MAX_YPOS;
                toy++;
            }
            const exitrun* by = roomexits::leftby(player, x, y, g.game->roomx, toy, runs);
            const exitrun* ruled = roomexits::leftby(player, x, y, g.game->roomx, toy, shut);
            unreached.erase(by ? roomexits::name(*by) : "");
            if (!by && ruled)
            {
                crossed.insert(roomexits::name(*ruled));
            }
            gotsomewhere = true;
        }
        else
        {
            gotsomewhere = touch(player) || gotsomewhere;
        }
        return !exhaustive && unreached.empty() && gotsomewhere;
    };
    const auto inroom = [&](Main& g) { return g.game->roomx == x && g.game->roomy == y; };
    // Each search goes on from where the last one left off, until nothing is left to prove.
    // Once nothing is left to prove, a search only has to get somewhere.
    const auto searchfrom =
        [&](const roomstart& e, const std::string& name, const motion& moving = {})
    {
        gotsomewhere = false;
        enter(game, x, y, e, played, tileset, moving);
        if (inhazard(m))
        {
            report.push_back(room + name + " stands in a hazard: no way in");
            return true;
        }
        reachsearch search(game);
        if (inroom(m) && !search.explore(inroom, visit, limit))
        {
            report.push_back(room + "the search from " + name + " stopped at its limit");
        }
        return gotsomewhere || !inroom(m);
    };
    for (const roomstart& s : facts.starts)
    {
        if (exhaustive || !unreached.empty())
        {
            searchfrom(s, "the start (" + std::to_string(int(s.x)) + "," +
                              std::to_string(int(s.y)) + ")");
        }
    }
    // The side entrances, judged once the searches from every entrance have proved what they can.
    struct sideway
    {
        exitrun run;
        roomstart at;
        std::string name;
    };
    std::vector<sideway> sides;
    const std::string BLIND = " is a blind drop: every path from it dies or reaches no exit, "
                              "figure, token or teleporter";
    for (const exitrun& r : runs)
    {
        const bool faces =
            std::any_of(facts.facingshut.begin(), facts.facingshut.end(),
                        [&](const allowedexit& a)
                        { return a.side == r.side && a.first <= r.last && a.last >= r.first; });
        if (faces)
        {
            report.push_back(room + roomexits::name(r) +
                             " faces a run the reach file says nothing crosses: no way in");
            continue;
        }
        const std::vector<roomstart> ways = roomexits::entrances(r, rows);
        for (size_t k = 0; k < ways.size(); k++)
        {
            const std::string name = roomexits::entrancename(r, k);
            const bool vertical = r.side == 'T' || r.side == 'B';
            if (!vertical)
            {
                sides.push_back({r, ways[k], name});
            }
            const auto drop =
                std::find_if(facts.drops.begin(), facts.drops.end(),
                             [&](const allowedexit& a) {
                                 return a.side == r.side && a.first == r.first && a.last == r.last;
                             });
            const bool gotsomewhere =
                !(vertical || exhaustive || !unreached.empty()) || searchfrom(ways[k], name);
            if (vertical && drop != facts.drops.end())
            {
                report.push_back(room + name +
                                 (gotsomewhere ? " gets somewhere, which the reach file rules out: "
                                               : " is allowed as a blind drop: ") +
                                 drop->reason);
            }
            else if (vertical && !gotsomewhere)
            {
                report.push_back(room + name + BLIND);
            }
        }
    }
    // A walker comes in from the side with the speed it carries, and the search from there
    // judges a side entrance (standing still at it above only helps prove what is reached). By
    // now most searches only have to get somewhere.
    for (const sideway& s : sides)
    {
        const std::optional<arrival> walkedin = arrive(beyond, fresh, x, y, s.run, s.at);
        if (walkedin && !searchfrom(walkedin->at, s.name, walkedin->moving))
        {
            report.push_back(room + s.name + BLIND);
        }
    }
    for (const exitrun& r : runs)
    {
        if (unreached.count(roomexits::name(r)))
        {
            report.push_back(room + roomexits::name(r) + " is reached from no entrance");
        }
    }
    for (const target& t : targets)
    {
        if (unreached.count(t.name))
        {
            report.push_back(room + t.name + " is reached from no entrance");
        }
    }
    for (size_t k = 0; k < shut.size(); k++)
    {
        const std::string name = roomexits::name(shut[k]);
        report.push_back(room + name +
                         (crossed.count(name) ? " is crossed, which the reach file rules out: "
                                              : " is allowed uncrossed: ") +
                         shutwhy[k]);
    }
    for (size_t k = 0; k < open.first.size(); k++)
    {
        const std::string name = pockets::name(open.first[k]);
        if (unreached.count(name))
        {
            report.push_back(room + name +
                             (allowed[k].empty() ? " is reached from no entrance"
                                                 : " is allowed unreachable: " + allowed[k]));
        }
        else if (!allowed[k].empty())
        {
            report.push_back(room + name +
                             " is reached, which the reach file rules out: " + allowed[k]);
        }
    }
    if (!facts.sealed.empty())
    {
        report.push_back(
            room + "the room is allowed unreachable from the world outside it: " + facts.sealed);
        for (const exitrun& r : runs)
        {
            const auto next = roomexits::beyond(x, y, r.side);
            if (std::find(facts.sealedrooms.begin(), facts.sealedrooms.end(), next) ==
                facts.sealedrooms.end())
            {
                report.push_back(room + roomexits::name(r) + " leads into (" +
                                 std::to_string(next.first) + "," + std::to_string(next.second) +
                                 "), which the reach file does not call sealed");
            }
        }
    }
    return report;
}

#include "levels/levelfairness.h"

#include "entities/entityconstants.h"
#include "game/gamemodes.h"
#include "levels/levelstate.h"
#include "playerlevels/editor.h"
#include "rooms/reachsearch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

namespace
{
constexpr int TILE = 8;

// A place of the room that must be fair to come in at: its box in the room's pixels, and what
// it is, for the failure lines.
struct spot
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::string name;
    // A checkpoint: the player respawns at it at any time of an enemy's round.
    bool respawn = false;
};

// Pixels between two boxes; 0 when they touch or overlap.
int apart(const spot& a, int x, int y, int w, int h)
{
    const int dx = std::max({0, x - (a.x + a.w), a.x - (x + w)});
    const int dy = std::max({0, y - (a.y + a.h), a.y - (y + h)});
    return std::max(dx, dy);
}

int apart(const spot& a, const entclass& e)
{
    return apart(a, int(e.xp) + e.cx, int(e.yp) + e.cy, e.w, e.h);
}

std::string roomname(int x, int y)
{
    return "room (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string place(double x, double y)
{
    return std::to_string(int(x)) + "," + std::to_string(int(y));
}

// Falling in through the top with gravity down, or rising in through the bottom with it up.
bool dropsin(const roommatrix::entrance& e)
{
    return e.kind == roommatrix::EDGE &&
           ((e.side == 'T' && e.gravity == 0) || (e.side == 'B' && e.gravity == 1));
}

bool dead(Main& m)
{
    return m.obj.getplayer() < 0 || m.game->deathseq != -1;
}

// Plays a drop into room (x, y) from the game's present state with nothing held: why it is
// blind, or nullopt when the player lands, leaves the room or comes back to a state it has been
// in, alive. A notice on the way is pressed through, as a player would.
std::optional<std::string> drop(headlessgame& run, int x, int y)
{
    Main& m = *run.game;
    reachsearch(run).release();
    std::set<std::tuple<int, int, long, long, int>> seen;
    for (int f = 1; f <= levelfairness::DROPFRAMES && m.obj.getplayer() >= 0; f++)
    {
        run.step();
        if (!dead(m) && !playerfree(m))
        {
            presson(run);
        }
        const int p = m.obj.getplayer();
        if (dead(m))
        {
            const std::string at =
                p >= 0 ? " at " + place(m.obj.entities[p].xp, m.obj.entities[p].yp) : "";
            return "the player dies" + at + " on frame " + std::to_string(f);
        }
        const entclass& pl = m.obj.entities[p];
        const bool left = m.game->roomx != 100 + x || m.game->roomy != 100 + y ||
                          m.game->edteleportent >= 0 || m.game->gamestate != gamemodes::GAMEMODE;
        const bool again = !seen.insert({int(pl.xp), int(pl.yp), std::lround(pl.vx * 1000),
                                         std::lround(pl.vy * 1000), m.game->gravitycontrol})
                                .second;
        // A touch keeps its count above 0 for a frame after it ends, so the way in's own count
        // is spent by frame 2.
        const bool landed = f >= 2 && (pl.onground > 0 || pl.onroof > 0);
        if (left || again || landed)
        {
            return std::nullopt;
        }
    }
    return "the player neither lands nor leaves the room in " +
           std::to_string(levelfairness::DROPFRAMES) + " frames";
}

// The room's entrances: each open port's edge cells, each token's landing and each checkpoint,
// with the game in the room.
std::vector<spot> spotsof(Main& m, const std::vector<roommatrix::entrance>& ways)
{
    std::vector<spot> out;
    const int rows = 29 + m.map.extrarow;
    const int p = m.obj.getplayer();
    for (const roommatrix::entrance& e : ways)
    {
        const std::string port =
            std::string(1, e.side) + " " + std::to_string(e.first) + "-" + std::to_string(e.last);
        if (e.kind == roommatrix::EDGE &&
            std::none_of(out.begin(), out.end(), [&](const spot& s) { return s.name == port; }))
        {
            const int along = TILE * e.first;
            const int length = TILE * (e.last - e.first + 1);
            const int across = e.side == 'L' || e.side == 'T' ? 0
                               : e.side == 'R'                ? 40 * TILE - TILE
                                                              : rows * TILE - TILE;
            const bool sideways = e.side == 'L' || e.side == 'R';
            out.push_back(sideways ? spot{across, along, TILE, length, port}
                                   : spot{along, across, length, TILE, port});
        }
        if (e.kind == roommatrix::LANDING && p >= 0)
        {
            const entclass& pl = m.obj.entities[p];
            out.push_back({int(e.x) + pl.cx, int(e.y) + pl.cy, pl.w, pl.h, e.name()});
        }
    }
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& c = m.obj.entities[i];
        if (c.active && c.type == ETYPE_CHECKPOINT)
        {
            out.push_back({int(c.xp) + c.cx, int(c.yp) + c.cy, c.w, c.h,
                           "the checkpoint at " + place(c.xp, c.yp), true});
        }
    }
    return out;
}

// A spike within the clearance of each entrance, the nearest one.
void spikes(Main& m, const std::vector<spot>& spots, const std::string& room,
            std::vector<std::string>& out)
{
    for (const spot& s : spots)
    {
        const blockclass* nearest = nullptr;
        int least = levelfairness::CLEARANCE + 1;
        for (int i = 0; i < m.obj.nblocks; i++)
        {
            const blockclass& b = m.obj.blocks[i];
            const int d = b.active && b.type == DAMAGE
                              ? apart(s, b.rect.x, b.rect.y, b.rect.w, b.rect.h)
                              : least;
            nearest = d < least ? &b : nearest;
            least = std::min(least, d);
        }
        if (nearest)
        {
            out.push_back(room + ": a spike at cell (" + std::to_string(nearest->rect.x / TILE) +
                          "," + std::to_string(nearest->rect.y / TILE) + ") lies within " +
                          std::to_string(levelfairness::CLEARANCE) + " px of " + s.name);
        }
    }
}

// The room's enemies played from its entry, the player kept at the way in and out of harm's way:
// the first frame each comes within the clearance of an entrance, if it does in the frames that
// entrance is held to.
void enemies(headlessgame& run, const statebundle& entry, const std::vector<spot>& spots,
             const std::string& room, std::vector<std::string>& out)
{
    Main& m = *run.game;
    entry.restore(m);
    reachsearch(run).release();
    m.map.invincibility = true;
    const int p = m.obj.getplayer();
    const double px = p >= 0 ? m.obj.entities[p].xp : 0;
    const double py = p >= 0 ? m.obj.entities[p].yp : 0;
    std::vector<bool> met(spots.size(), false);
    for (int f = 0; f <= levelfairness::ROUNDFRAMES; f++)
    {
        for (int i = 0; i < m.obj.nentity; i++)
        {
            const entclass& e = m.obj.entities[i];
            if (!e.active || e.rule != RULE_HAZARD || !e.harmful)
            {
                continue;
            }
            for (size_t k = 0; k < spots.size(); k++)
            {
                const int frames =
                    spots[k].respawn ? levelfairness::ROUNDFRAMES : levelfairness::ENTRYFRAMES;
                if (!met[k] && f <= frames && apart(spots[k], e) <= levelfairness::CLEARANCE)
                {
                    met[k] = true;
                    out.push_back(room + ": an enemy comes within " +
                                  std::to_string(levelfairness::CLEARANCE) + " px of " +
                                  spots[k].name + " on frame " + std::to_string(f) +
                                  (spots[k].respawn ? " of its round" : " after entry"));
                }
            }
        }
        if (const int q = m.obj.getplayer(); q >= 0)
        {
            entclass& pl = m.obj.entities[q];
            pl.xp = px;
            pl.yp = py;
            pl.vx = pl.vy = 0;
        }
        run.step();
    }
}
} // namespace

std::vector<std::string> levelfairness::check(levelroomproof& rooms, int x, int y, int difficulty)
{
    std::vector<std::string> out;
    if (rooms.error || x < 0 || y < 0 || x >= rooms.width || y >= rooms.height)
    {
        return out;
    }
    const std::string room = roomname(x, y);
    const std::vector<roommatrix::entrance> ways = rooms.entrances(x, y);
    for (const roommatrix::entrance& w : ways)
    {
        if (!dropsin(w))
        {
            continue;
        }
        rooms.enter(x, y, w);
        if (const auto blind = drop(*rooms.game, x, y))
        {
            out.push_back(room + " from " + w.name() + ": a blind drop: " + *blind);
        }
    }
    if (difficulty < CLEARFROM || ways.empty())
    {
        return out;
    }
    // Every way in but a target's rebuilds the room, so its enemies start alike from each.
    const statebundle entry = rooms.enter(x, y, ways.front());
    Main& m = *rooms.game->game;
    const std::vector<spot> spots = spotsof(m, ways);
    spikes(m, spots, room, out);
    enemies(*rooms.game, entry, spots, room, out);
    return out;
}

int levelfairness::slotdifficulty(int index)
{
    const std::vector<int>& table = editor::playerlevel_spikyness;
    return index >= 0 && size_t(index) < table.size() ? table[size_t(index)] : 1;
}

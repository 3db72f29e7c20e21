#include "levelgen/genmaze.h"

#include "levelgen/genrandom.h"
#include "playerlevels/editorconstants.h"

#include <map>
#include <numeric>

namespace
{
// One loop in this many of the edges the tree leaves closed.
const int LOOP_ONE_IN = 6;

// An edge from room a across side (right or bottom) to room b.
struct mazeedge
{
    int a;
    int side;
    int b;
};

class unionfind
{
public:
    explicit unionfind(int n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int i) { return parent[i] == i ? i : parent[i] = find(parent[i]); }
    bool join(int i, int j)
    {
        i = find(i);
        j = find(j);
        parent[i] = j;
        return i != j;
    }
    std::vector<int> parent;
};

int blocksalong(int side)
{
    return side == SIDE_TOP || side == SIDE_BOTTOM ? ROOM_BLOCKS_X : ROOM_BLOCKS_Y;
}

std::string roomname(int x, int y)
{
    std::string s = "room (";
    s += std::to_string(x);
    s += ",";
    s += std::to_string(y);
    return s + ")";
}

int axisbit(int side)
{
    return side == SIDE_LEFT || side == SIDE_RIGHT ? WARPDIR_HORIZONTAL : WARPDIR_VERTICAL;
}

class mazebuilder
{
public:
    mazebuilder(const geninputs& in, genmaze& m) : in(in), b(in.brief), m(m) {}

    std::optional<std::string> run()
    {
        m.width = b.width;
        m.height = b.height;
        const int n = b.width * b.height;
        m.ports.assign(n, {0, 0, 0, 0});
        m.setpieces.assign(n, nullptr);
        m.warpdir.assign(n, WARPDIR_NONE);
        m.tokens.assign(n, {});
        m.boundwraps.assign(n, 0);
        for (int r = 0; r < n; r++)
        {
            if (live(r))
            {
                const genregion& g = b.region(r % b.width, r / b.width);
                m.warpdir[r] = g.warpdir;
                m.boundwraps[r] =
                    (g.wrapx ? WARPDIR_HORIZONTAL : 0) | (g.wrapy ? WARPDIR_VERTICAL : 0);
            }
        }
        std::vector<genplacement> all = b.setpieces;
        all.insert(all.begin(), b.start);
        for (const genplacement& p : all)
        {
            const int r = m.room(p.x, p.y);
            m.setpieces[r] = in.find(p.piece);
            m.warpdir[r] = m.setpieces[r]->warpdir ? m.setpieces[r]->warpdir : m.warpdir[r];
            lines[r] = p.line;
            for (const genslot& s : m.setpieces[r]->slots)
            {
                if (s.kind == SLOT_WARPTOKEN)
                {
                    const bool inside = s.to[0] < b.width && s.to[1] < b.height;
                    m.tokens[r].push_back(inside ? m.room(s.to[0], s.to[1]) : -1);
                }
            }
        }
        if (auto e = tokenrooms())
        {
            return e;
        }
        if (auto e = fixed())
        {
            return e;
        }
        tree();
        wrapped();
        return connected();
    }

private:
    bool live(int r) const { return r >= 0 && !b.sealed(r % b.width, r / b.width); }

    // Crossing the edge goes both ways: neither room wraps on its axis.
    bool twoway(int r, int side) const
    {
        return !m.wraps(r, side) && !m.wraps(m.across(r, side), side);
    }

    // No one crosses the edge: both rooms wrap on its axis.
    bool dead(int r, int side) const
    {
        return m.wraps(r, side) && m.wraps(m.across(r, side), side);
    }

    // Every edge once: each room's right and bottom sides, where a neighbour lies across.
    std::vector<mazeedge> edges() const
    {
        std::vector<mazeedge> out;
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            for (int side : {SIDE_RIGHT, SIDE_BOTTOM})
            {
                const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
                if (o >= 0 && o != r)
                {
                    out.push_back({r, side, o});
                }
            }
        }
        return out;
    }

    std::optional<std::string> conflict(int r, int side, const std::string& why) const
    {
        static const char* NAMES[] = {"top", "right", "bottom", "left"};
        return b.failat(lines.at(r), "set piece \"" + m.setpieces[r]->name + "\" in " +
                                         roomname(r % b.width, r / b.width) + ": its " +
                                         NAMES[side] + " side " + why);
    }

    // A room that wraps both ways is left by a warp token alone; a token lands in a live room.
    std::optional<std::string> tokenrooms() const
    {
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            if (live(r) && m.warpdir[r] == WARPDIR_BOTH && m.tokens[r].empty())
            {
                return b.fail("map", roomname(r % b.width, r / b.width) +
                                         " wraps both ways, so only a warp token leads out of "
                                         "it: it takes a set piece that holds one");
            }
            for (int to : m.tokens[r])
            {
                if (!live(to))
                {
                    return b.failat(lines.at(r), "set piece \"" + m.setpieces[r]->name +
                                                     "\" has a warp token into no room of the "
                                                     "level");
                }
            }
        }
        return std::nullopt;
    }

    // Opens the blocks of mask on a side of room r, with all that follows: a room that wraps on
    // the side's axis opens the opposite side alike, and the room across opens too, unless both
    // wrap there (then neither crosses). False, and nothing opened, when that would open a set
    // piece where it is closed, sealed rock or an outer edge that does not wrap.
    bool spread(int r, int side, int mask)
    {
        const auto before = m.ports;
        std::vector<std::pair<int, int>> todo = {{r, side}};
        while (!todo.empty())
        {
            const auto [room, s] = todo.back();
            todo.pop_back();
            if ((m.ports[room][s] & mask) == mask)
            {
                continue;
            }
            const int o = m.neighbour(room, s, b.wrapx, b.wrapy);
            const bool crossed = !dead(room, s);
            if (m.setpieces[room] || (crossed && (o < 0 || !live(o))))
            {
                m.ports = before;
                return false;
            }
            m.ports[room][s] |= mask;
            if (m.wraps(room, s))
            {
                todo.push_back({room, oppositeside(s)});
            }
            if (crossed && o != room)
            {
                todo.push_back({o, oppositeside(s)});
            }
        }
        return true;
    }

    // Set pieces fix the edges of their rooms; two that meet must agree, and an open side must
    // lead into a room that can open there.
    std::optional<std::string> fixed()
    {
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            for (int side = 0; m.setpieces[r] && side < 4; side++)
            {
                m.ports[r][side] = setpieceports(*m.setpieces[r], side);
            }
        }
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            const genpiece* p = m.setpieces[r];
            for (int side = 0; p && side < 4; side++)
            {
                const int mask = m.ports[r][side];
                const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
                if ((m.warpdir[r] & axisbit(side)) && mask != m.ports[r][oppositeside(side)])
                {
                    return conflict(r, side,
                                    "differs from the one opposite, yet its room wraps "
                                    "across them");
                }
                if (!mask || dead(r, side))
                {
                    continue;
                }
                if (o < 0 || o == r || !live(o))
                {
                    return conflict(r, side, "opens onto no room");
                }
                const genpiece* q = m.setpieces[o];
                if (q && m.ports[o][oppositeside(side)] != mask)
                {
                    return conflict(r, side, "does not meet set piece \"" + q->name + "\"");
                }
                if (!q && !spread(o, oppositeside(side), mask))
                {
                    return conflict(r, side,
                                    "opens into " + roomname(o % b.width, o / b.width) +
                                        ", which wraps and cannot open across");
                }
            }
        }
        return std::nullopt;
    }

    bool free(const mazeedge& e) const
    {
        return live(e.a) && live(e.b) && !m.setpieces[e.a] && !m.setpieces[e.b] &&
               twoway(e.a, e.side);
    }

    void tree()
    {
        unionfind sets(int(m.ports.size()));
        std::vector<mazeedge> candidates;
        for (const mazeedge& e : edges())
        {
            if (m.ports[e.a][e.side] && twoway(e.a, e.side))
            {
                sets.join(e.a, e.b);
            }
            else if (free(e))
            {
                candidates.push_back(e);
            }
        }
        genrandom random(b.seed, b.index, STAGE_MAZE, 0);
        random.shuffle(candidates);
        for (const mazeedge& e : candidates)
        {
            const bool joins = sets.join(e.a, e.b);
            if (joins || random.below(LOOP_ONE_IN) == 0)
            {
                openedge(e);
            }
        }
    }

    // The port's block along the edge is drawn from the edge's own seed.
    void openedge(const mazeedge& e)
    {
        genrandom random(b.seed, b.index, STAGE_MAZE, 1 + e.a * 2 + (e.side == SIDE_BOTTOM));
        const int mask = 1 << random.below(blocksalong(e.side));
        m.ports[e.a][e.side] = mask;
        m.ports[e.b][oppositeside(e.side)] = mask;
    }

    // A generated room that wraps opens one block across each axis it wraps on, so the wrap
    // shows, where its neighbours can open into it there; the block is drawn from the room's
    // own seed.
    void wrapped()
    {
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            for (int side : {SIDE_LEFT, SIDE_TOP})
            {
                if (!live(r) || m.setpieces[r] || !m.wraps(r, side) || m.ports[r][side])
                {
                    continue;
                }
                genrandom random(b.seed, b.index, STAGE_MAZE,
                                 1 + 2 * int(m.ports.size()) + r * 2 + (side == SIDE_TOP));
                std::vector<int> blocks(size_t(blocksalong(side)));
                std::iota(blocks.begin(), blocks.end(), 0);
                random.shuffle(blocks);
                for (size_t k = 0; k < blocks.size() && !spread(r, side, 1 << blocks[k]); k++)
                {
                }
            }
        }
    }

    // Where the player can go from a room: across a side it does not wrap on, and by its
    // tokens.
    std::vector<int> moves(int r) const
    {
        std::vector<int> out = m.tokens[r];
        for (int side = 0; side < 4; side++)
        {
            if (m.ports[r][side] && !m.wraps(r, side))
            {
                out.push_back(m.across(r, side));
            }
        }
        return out;
    }

    // The rooms the player reaches from the start, or (backward) those from which it reaches
    // the start.
    std::vector<bool> reached(bool backward) const
    {
        const int n = int(m.ports.size());
        std::vector<std::vector<int>> next(static_cast<size_t>(n));
        for (int r = 0; r < n; r++)
        {
            for (int o : moves(r))
            {
                next[size_t(backward ? o : r)].push_back(backward ? r : o);
            }
        }
        std::vector<bool> seen(size_t(n), false);
        std::vector<int> queue = {m.room(b.start.x, b.start.y)};
        seen[size_t(queue[0])] = true;
        for (size_t i = 0; i < queue.size(); i++)
        {
            for (int o : next[size_t(queue[i])])
            {
                if (!seen[size_t(o)])
                {
                    seen[size_t(o)] = true;
                    queue.push_back(o);
                }
            }
        }
        return seen;
    }

    std::optional<std::string> connected() const
    {
        const std::vector<bool> to = reached(false);
        const std::vector<bool> back = reached(true);
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            if (live(r) && (!to[r] || !back[r]))
            {
                return b.fail("map", roomname(r % b.width, r / b.width) +
                                         (to[r] ? " leads nowhere back to the start: its wraps, "
                                                  "set pieces and sealed rock shut it in"
                                                : " cannot be reached: set pieces and sealed rock "
                                                  "cut it off from the start"));
            }
        }
        return std::nullopt;
    }

    const geninputs& in;
    const genbrief& b;
    genmaze& m;
    std::map<int, int> lines;
};
} // namespace

int setpieceports(const genpiece& p, int side)
{
    int mask = 0;
    for (int k = 0; k < blocksalong(side); k++)
    {
        const int bx = side == SIDE_LEFT ? 0 : side == SIDE_RIGHT ? ROOM_BLOCKS_X - 1 : k;
        const int by = side == SIDE_TOP ? 0 : side == SIDE_BOTTOM ? ROOM_BLOCKS_Y - 1 : k;
        mask |= p.open(bx, by, side) << k;
    }
    return mask;
}

int genmaze::across(int r, int side) const
{
    const int x = r % width + (side == SIDE_RIGHT) - (side == SIDE_LEFT);
    const int y = r / width + (side == SIDE_BOTTOM) - (side == SIDE_TOP);
    return room((x + width) % width, (y + height) % height);
}

int genmaze::neighbour(int r, int side, bool wrapx, bool wrapy) const
{
    const int x = r % width + (side == SIDE_RIGHT) - (side == SIDE_LEFT);
    const int y = r / width + (side == SIDE_BOTTOM) - (side == SIDE_TOP);
    const int o = across(r, side);
    const int regions = boundwraps.empty() ? 0 : boundwraps[r] | boundwraps[o];
    const bool outx = x < 0 || x >= width;
    const bool outy = y < 0 || y >= height;
    if ((outx && !wrapx && !(regions & WARPDIR_HORIZONTAL)) ||
        (outy && !wrapy && !(regions & WARPDIR_VERTICAL)))
    {
        return -1;
    }
    return o;
}

bool genmaze::wraps(int r, int side) const
{
    return !warpdir.empty() && (warpdir[r] & axisbit(side));
}

bool genmaze::open(int r, int side) const
{
    const int o = across(r, side);
    return ports[r][side] != 0 && !wraps(r, side) &&
           (!wraps(o, side) || warpdir[o] == WARPDIR_BOTH);
}

std::optional<std::string> genmaze::build(const geninputs& in, genmaze& out)
{
    out = genmaze();
    return mazebuilder(in, out).run();
}

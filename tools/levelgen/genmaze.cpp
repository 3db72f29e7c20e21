#include "levelgen/genmaze.h"

#include "levelgen/genrandom.h"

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
        std::vector<genplacement> all = b.setpieces;
        all.insert(all.begin(), b.start);
        for (const genplacement& p : all)
        {
            m.setpieces[m.room(p.x, p.y)] = in.find(p.piece);
            lines[m.room(p.x, p.y)] = p.line;
        }
        if (auto e = fixed())
        {
            return e;
        }
        tree();
        return connected();
    }

private:
    bool live(int r) const { return r >= 0 && !b.sealed(r % b.width, r / b.width); }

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

    // Set pieces fix the edges of their rooms; two that meet must agree, and an open side must
    // lead into a room.
    std::optional<std::string> fixed()
    {
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            const genpiece* p = m.setpieces[r];
            for (int side = 0; p && side < 4; side++)
            {
                const int mask = setpieceports(*p, side);
                const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
                if (mask && (o < 0 || o == r || !live(o)))
                {
                    return conflict(r, side, "opens onto no room");
                }
                const genpiece* q = o >= 0 ? m.setpieces[o] : nullptr;
                if (q && setpieceports(*q, oppositeside(side)) != mask)
                {
                    return conflict(r, side, "does not meet set piece \"" + q->name + "\"");
                }
                m.ports[r][side] = mask;
                if (o >= 0 && live(o))
                {
                    m.ports[o][oppositeside(side)] = mask;
                }
            }
        }
        return std::nullopt;
    }

    bool free(const mazeedge& e) const
    {
        return live(e.a) && live(e.b) && !m.setpieces[e.a] && !m.setpieces[e.b];
    }

    void tree()
    {
        unionfind sets(int(m.ports.size()));
        std::vector<mazeedge> candidates;
        for (const mazeedge& e : edges())
        {
            if (m.open(e.a, e.side))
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

    std::optional<std::string> connected() const
    {
        unionfind sets(int(m.ports.size()));
        for (const mazeedge& e : edges())
        {
            if (m.open(e.a, e.side))
            {
                sets.join(e.a, e.b);
            }
        }
        const int start = m.room(b.start.x, b.start.y);
        for (int r = 0; r < int(m.ports.size()); r++)
        {
            if (live(r) && sets.find(r) != sets.find(start))
            {
                return b.fail("map", roomname(r % b.width, r / b.width) +
                                         " cannot be reached: set pieces and sealed rock cut it "
                                         "off from the start");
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

int genmaze::neighbour(int r, int side, bool wrapx, bool wrapy) const
{
    int x = r % width + (side == SIDE_RIGHT) - (side == SIDE_LEFT);
    int y = r / width + (side == SIDE_BOTTOM) - (side == SIDE_TOP);
    const bool outx = x < 0 || x >= width;
    const bool outy = y < 0 || y >= height;
    if ((outx && !wrapx) || (outy && !wrapy))
    {
        return -1;
    }
    x = (x + width) % width;
    y = (y + height) % height;
    return room(x, y);
}

std::optional<std::string> genmaze::build(const geninputs& in, genmaze& out)
{
    out = genmaze();
    return mazebuilder(in, out).run();
}

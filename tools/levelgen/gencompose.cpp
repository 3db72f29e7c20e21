#include "levelgen/gencompose.h"

#include "levelgen/genrandom.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace
{
// Variants used this many route steps apart or nearer are avoided.
const int REPEAT_DISTANCE = 5;
const int BLOCKS = ROOM_BLOCKS_X * ROOM_BLOCKS_Y;
// One block in this many joins the path though nothing needs it.
const int EXTRA_ONE_IN = 4;

// Which sides of each block of a room must be open.
using blocksides = std::array<std::array<bool, 4>, BLOCKS>;

int blockof(int bx, int by)
{
    return bx + by * ROOM_BLOCKS_X;
}

// Every variant of every piece a style may use: the piece and its allowed mirrors.
std::vector<genpiece> variants(const std::vector<genpiece>& pieces, int style)
{
    std::vector<genpiece> out;
    for (const genpiece& p : pieces)
    {
        if (p.set || !p.fitsstyle(style))
        {
            continue;
        }
        out.push_back(p);
        if (p.topbottom)
        {
            out.push_back(p.mirrored(true, false));
        }
        if (p.leftright)
        {
            out.push_back(p.mirrored(false, true));
        }
        if (p.topbottom && p.leftright)
        {
            out.push_back(p.mirrored(true, true));
        }
    }
    return out;
}

bool hasslot(const genpiece& p, int kind)
{
    return std::any_of(p.slots.begin(), p.slots.end(),
                       [&](const genslot& s) { return s.kind == kind; });
}

class roomcomposer
{
public:
    roomcomposer(const geninputs& in, const genmaze& m, const genroute& route, int room)
        : in(in), b(in.brief), m(m), route(route), room(room),
          random(b.seed, b.index, STAGE_COMPOSE, room)
    {
    }

    // The block path: a random spanning tree of the blocks, pruned to what joins the ports
    // and the trinket's block.
    void path()
    {
        std::vector<bool> needed(BLOCKS, false);
        for (int side = 0; side < 4; side++)
        {
            for (int k = 0; k < 4; k++)
            {
                if (m.ports[room][side] >> k & 1)
                {
                    const int bx = side == SIDE_LEFT ? 0 : side == SIDE_RIGHT ? 3 : k;
                    const int by = side == SIDE_TOP ? 0 : side == SIDE_BOTTOM ? 2 : k;
                    needed[blockof(bx, by)] = true;
                    sides[blockof(bx, by)][side] = true;
                }
            }
        }
        std::vector<std::pair<int, int>> edges;
        for (int i = 0; i < BLOCKS; i++)
        {
            if (i % ROOM_BLOCKS_X < ROOM_BLOCKS_X - 1)
            {
                edges.push_back({i, i + 1});
            }
            if (i + ROOM_BLOCKS_X < BLOCKS)
            {
                edges.push_back({i, i + ROOM_BLOCKS_X});
            }
        }
        random.shuffle(edges);
        std::vector<int> group(BLOCKS);
        std::iota(group.begin(), group.end(), 0);
        std::vector<std::pair<int, int>> tree;
        for (const auto& [a, c] : edges)
        {
            if (group[a] != group[c])
            {
                const int old = group[c];
                std::replace(group.begin(), group.end(), old, group[a]);
                tree.push_back({a, c});
            }
        }
        if (route.trinket[room])
        {
            trinketblock = random.below(BLOCKS);
            needed[trinketblock] = true;
        }
        // A few blocks more, so a room is more than the one corridor between its ports.
        for (int i = 0; i < BLOCKS; i++)
        {
            needed[i] = needed[i] || random.below(EXTRA_ONE_IN) == 0;
        }
        prune(tree, needed);
        for (const auto& [a, c] : tree)
        {
            const bool across = c == a + 1;
            sides[a][across ? SIDE_RIGHT : SIDE_BOTTOM] = true;
            sides[c][across ? SIDE_LEFT : SIDE_TOP] = true;
        }
    }

    // Covers the blocks in reading order with the best-fitting variants.
    std::optional<std::string> cover(const std::vector<genpiece>& pool,
                                     const std::map<std::string, std::vector<int>>& used,
                                     const std::vector<int>& near, genroom& out)
    {
        std::vector<bool> covered(BLOCKS, false);
        for (int i = 0; i < BLOCKS; i++)
        {
            if (covered[i])
            {
                continue;
            }
            const genpiece* best = choose(pool, used, near, covered, i % 4, i / 4);
            if (!best)
            {
                return b.fail("map", "room (" + std::to_string(room % b.width) + "," +
                                         std::to_string(room / b.width) +
                                         "): no piece fits block (" + std::to_string(i % 4) + "," +
                                         std::to_string(i / 4) + "), open " + describe(sides[i]));
            }
            for (int y = 0; y < best->height; y++)
            {
                for (int x = 0; x < best->width; x++)
                {
                    covered[i + x + y * ROOM_BLOCKS_X] = true;
                    out.trinketpiece = i + x + y * ROOM_BLOCKS_X == trinketblock
                                           ? int(out.pieces.size())
                                           : out.trinketpiece;
                }
            }
            out.pieces.push_back({*best, i % 4, i / 4});
        }
        return std::nullopt;
    }

private:
    static std::string describe(const std::array<bool, 4>& s)
    {
        static const char* NAMES[] = {"top", "right", "bottom", "left"};
        std::string out;
        for (int side = 0; side < 4; side++)
        {
            out += s[side] ? std::string(out.empty() ? "" : " ") + NAMES[side] : "";
        }
        return out.empty() ? "nowhere" : out;
    }

    // Drops leaves of the tree that nothing needs, until none is left.
    static void prune(std::vector<std::pair<int, int>>& tree, const std::vector<bool>& needed)
    {
        for (bool dropped = true; dropped;)
        {
            dropped = false;
            for (size_t e = 0; e < tree.size(); e++)
            {
                for (int end : {tree[e].first, tree[e].second})
                {
                    const auto degree =
                        std::count_if(tree.begin(), tree.end(),
                                      [&](auto& t) { return t.first == end || t.second == end; });
                    if (!dropped && degree == 1 && !needed[end])
                    {
                        tree.erase(tree.begin() + long(e));
                        dropped = true;
                    }
                }
                if (dropped)
                {
                    break;
                }
            }
        }
    }

    bool fits(const genpiece& p, const std::vector<bool>& covered, int bx, int by) const
    {
        if (bx + p.width > ROOM_BLOCKS_X || by + p.height > ROOM_BLOCKS_Y ||
            p.rating > route.target[room])
        {
            return false;
        }
        const genregion& region = b.region(room % b.width, room / b.width);
        for (const std::string& tag : p.tags)
        {
            if (std::find(region.mechanics.begin(), region.mechanics.end(), tag) ==
                region.mechanics.end())
            {
                return false;
            }
        }
        bool holdstrinket = false;
        for (int y = 0; y < p.height; y++)
        {
            for (int x = 0; x < p.width; x++)
            {
                const int i = blockof(bx + x, by + y);
                holdstrinket = holdstrinket || i == trinketblock;
                if (covered[i] || !outline(p, x, y, sides[i]))
                {
                    return false;
                }
            }
        }
        return !holdstrinket || hasslot(p, SLOT_TRINKET);
    }

    // The piece's block (x, y) has the sides the path asks for on the piece's outline.
    static bool outline(const genpiece& p, int x, int y, const std::array<bool, 4>& want)
    {
        const bool edge[4] = {y == 0, x == p.width - 1, y == p.height - 1, x == 0};
        for (int side = 0; side < 4; side++)
        {
            if (edge[side] && p.open(x, y, side) != want[side])
            {
                return false;
            }
        }
        return true;
    }

    const genpiece* choose(const std::vector<genpiece>& pool,
                           const std::map<std::string, std::vector<int>>& used,
                           const std::vector<int>& near, const std::vector<bool>& covered, int bx,
                           int by)
    {
        std::vector<const genpiece*> best;
        int bestscore = -1;
        for (const genpiece& p : pool)
        {
            if (!fits(p, covered, bx, by))
            {
                continue;
            }
            const auto it = used.find(p.label());
            const bool fresh =
                it == used.end() ||
                std::none_of(it->second.begin(), it->second.end(),
                             [&](int r) { return near[r] >= 0 && near[r] <= REPEAT_DISTANCE; });
            const int score = (fresh ? 100 : 0) + p.width * p.height * 10 + p.rating;
            if (score > bestscore)
            {
                best.clear();
                bestscore = score;
            }
            if (score == bestscore)
            {
                best.push_back(&p);
            }
        }
        return best.empty() ? nullptr : best[random.below(int(best.size()))];
    }

    const geninputs& in;
    const genbrief& b;
    const genmaze& m;
    const genroute& route;
    int room;
    genrandom random;
    blocksides sides{};
    int trinketblock = -1;
};

void paint(genroom& room)
{
    room.rows.assign(ROOM_BLOCKS_Y * BLOCK_CELLS, std::string(ROOM_BLOCKS_X * BLOCK_CELLS, '#'));
    for (const genplacedpiece& p : room.pieces)
    {
        for (int r = 0; r < p.variant.cellrows(); r++)
        {
            room.rows[p.by * BLOCK_CELLS + r].replace(p.bx * BLOCK_CELLS, p.variant.columns(),
                                                      p.variant.rows[r]);
        }
    }
}
} // namespace

std::optional<std::string> gencompose::build(const geninputs& in, const genmaze& m,
                                             const genroute& route, std::vector<genroom>& out)
{
    const genbrief& b = in.brief;
    out.assign(m.ports.size(), genroom());
    std::map<int, std::vector<genpiece>> pools;
    std::map<std::string, std::vector<int>> used;
    for (int r : route.order)
    {
        if (m.setpieces[r])
        {
            out[r].pieces.push_back({*m.setpieces[r], 0, 0});
            paint(out[r]);
            continue;
        }
        const int style = b.region(r % b.width, r / b.width).style;
        if (!pools.count(style))
        {
            pools[style] = variants(in.pieces, style);
        }
        roomcomposer composer(in, m, route, r);
        composer.path();
        if (auto e = composer.cover(pools[style], used, genroute::distances(m, b, r), out[r]))
        {
            return e;
        }
        for (const genplacedpiece& p : out[r].pieces)
        {
            used[p.variant.label()].push_back(r);
        }
        paint(out[r]);
    }
    for (genroom& room : out)
    {
        if (room.rows.empty())
        {
            paint(room);
        }
    }
    return std::nullopt;
}

#include "levelgen/genroute.h"

#include "levelgen/genrandom.h"

#include <algorithm>

namespace
{
// The critical path's first rooms, easy: at most 1 at difficulty 1, d - 1 at 2 and 3, 3 above.
constexpr int FIRST_ROOMS = 3;

// The target of the critical path's room `i` (from 0) at difficulty d: the first three rooms'
// bound; a rest room's (at most min(d - 1, 3)) every 8 rooms at difficulties 2 and 3 and every
// 6 above, counted on from the third room, which is one; else d.
int criticaltarget(int d, int i)
{
    const int first = d == 1 ? 1 : d <= 3 ? d - 1 : 3;
    const int every = d == 1 ? 0 : d <= 3 ? 8 : 6;
    if (i < FIRST_ROOMS)
    {
        return first;
    }
    const bool rest = every > 0 && (i - (FIRST_ROOMS - 1)) % every == 0;
    return rest ? std::min(d - 1, 3) : d;
}

int opensides(const genmaze& m, int r)
{
    int n = 0;
    for (int side = 0; side < 4; side++)
    {
        n += m.open(r, side);
    }
    return n;
}

// Marks the rooms from r back to the start as on the route.
void markback(genroute& route, int r)
{
    for (; r >= 0 && !route.onroute[r]; r = route.parent[r])
    {
        route.onroute[r] = true;
    }
}
} // namespace

std::vector<int> genroute::distances(const genmaze& m, const genbrief& b, int from)
{
    std::vector<int> d(m.ports.size(), -1);
    std::vector<int> queue = {from};
    d[from] = 0;
    for (size_t i = 0; i < queue.size(); i++)
    {
        const int r = queue[i];
        for (int side = 0; side < 4; side++)
        {
            const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
            if (m.open(r, side) && o >= 0 && d[o] < 0)
            {
                d[o] = d[r] + 1;
                queue.push_back(o);
            }
        }
    }
    return d;
}

std::optional<std::string> genroute::build(const geninputs& in, const genmaze& m, genroute& out)
{
    const genbrief& b = in.brief;
    const int n = int(m.ports.size());
    out = genroute();
    out.distance.assign(n, -1);
    out.parent.assign(n, -1);
    out.entry.assign(n, -1);
    out.onroute.assign(n, false);
    out.trinket.assign(n, false);
    out.target.assign(n, b.difficulty);
    out.highest.assign(n, std::min(5, b.difficulty + 1));
    const int start = m.room(b.start.x, b.start.y);
    out.distance[start] = 0;
    out.order = {start};
    for (size_t i = 0; i < out.order.size(); i++)
    {
        const int r = out.order[i];
        for (int side = 0; side < 4; side++)
        {
            const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
            if (m.open(r, side) && o >= 0 && out.distance[o] < 0)
            {
                out.distance[o] = out.distance[r] + 1;
                out.parent[o] = r;
                out.entry[o] = oppositeside(side);
                out.order.push_back(o);
            }
        }
        // A room that warp tokens alone lead into is on the way all the same: left out here, it
        // would never be composed, though the maze holds it reached.
        for (const int o : m.tokens[size_t(r)])
        {
            if (out.distance[o] < 0)
            {
                out.distance[o] = out.distance[r] + 1;
                out.parent[o] = r;
                out.order.push_back(o);
            }
        }
    }
    int last = start;
    for (const genplacement& p : b.setpieces)
    {
        const int r = m.room(p.x, p.y);
        last = p.piece == b.last ? r : last;
        markback(out, r);
    }
    for (int r = last; r >= 0; r = out.parent[r])
    {
        out.critical.insert(out.critical.begin(), r);
    }
    for (size_t i = 0; i < out.critical.size(); i++)
    {
        const int r = out.critical[i];
        out.target[r] = criticaltarget(b.difficulty, int(i));
        out.highest[r] = out.target[r];
    }
    markback(out, start);
    genrandom random(b.seed, b.index, STAGE_ROUTE, 0);
    for (const auto& [key, region] : b.regions)
    {
        // Trinkets go to the dead ends first, then anywhere in the region.
        std::vector<int> rooms;
        for (int r = 0; r < n; r++)
        {
            if (b.regionat(r % b.width, r / b.width) == key && !m.setpieces[r])
            {
                rooms.push_back(r);
            }
        }
        random.shuffle(rooms);
        std::stable_sort(rooms.begin(), rooms.end(),
                         [&](int a, int c)
                         { return (opensides(m, a) == 1) > (opensides(m, c) == 1); });
        if (int(rooms.size()) < region.trinkets)
        {
            return b.failat(region.line, std::string("region ") + key + " has " +
                                             std::to_string(rooms.size()) +
                                             " rooms for its trinkets, " +
                                             std::to_string(region.trinkets) + " wanted");
        }
        for (int i = 0; i < region.trinkets; i++)
        {
            out.trinket[rooms[i]] = true;
            markback(out, rooms[i]);
        }
    }
    return std::nullopt;
}

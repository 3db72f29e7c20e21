#include "levels/levelcheckdesign.h"

#include "levels/levelfigure.h"

#include "playerlevels/editorconstants.h"
#include "rooms/roomtiles.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int LAST_COLUMN = 39;
constexpr int LAST_ROW = 29;

// The axes a room wraps on by itself, so its own opposite edges meet: its warp direction, or a
// warp line along that axis (vertical lines wrap left-right, horizontal ones up-down).
struct wraps
{
    bool x = false;
    bool y = false;
};

std::vector<wraps> roomwraps(const checkedlevel& l)
{
    std::vector<wraps> w(size_t(l.width * l.height));
    for (int ry = 0; ry < l.height; ry++)
    {
        for (int rx = 0; rx < l.width; rx++)
        {
            const int d = l.record(rx, ry).warpdir;
            w[size_t(rx + ry * l.width)] = {d == WARPDIR_HORIZONTAL || d == WARPDIR_BOTH,
                                            d == WARPDIR_VERTICAL || d == WARPDIR_BOTH};
        }
    }
    for (const checkedobject& o : l.objects)
    {
        if (o.t != EDENT_WARP_LINE || o.p1 < 0 || o.p1 > 3 || !l.inside(o))
        {
            continue;
        }
        wraps& room = w[size_t(o.x / 40 + o.y / 30 * l.width)];
        (o.p1 < 2 ? room.x : room.y) = true;
    }
    return w;
}

// One side of a room: which room, and the cells along it.
struct edge
{
    int rx;
    int ry;
    bool vertical; // a left or right side: cells run down column `line`
    int line;
    const char* name;

    int cell(int k) const { return vertical ? line : k; }
    int row(int k) const { return vertical ? k : line; }
    int length() const { return vertical ? 30 : 40; }
};

void compare(const checkedlevel& l, const edge& a, const edge& b, levelcheckreport& r)
{
    for (int k = 0; k < a.length(); k++)
    {
        const bool wall = l.solid(a.rx, a.ry, a.cell(k), a.row(k));
        if (wall == l.solid(b.rx, b.ry, b.cell(k), b.row(k)))
        {
            continue;
        }
        r.fail(l.tileoffset(a.rx, a.ry, a.cell(k), a.row(k)),
               levelcheckreport::place(a.rx, a.ry, a.cell(k), a.row(k)) + ": the " + a.name +
                   " edge is " + (wall ? "wall" : "open") + " where " +
                   levelcheckreport::place(b.rx, b.ry, b.cell(k), b.row(k)) + " is " +
                   (wall ? "open" : "wall"));
        return;
    }
}

// The level's solid cells with the cells under its conveyors, which the room makes solid: four
// cells from the conveyor's own, eight for a wide one.
class ground
{
public:
    explicit ground(const checkedlevel& l) : l(l)
    {
        for (const checkedobject& o : l.objects)
        {
            if (o.t == EDENT_PLATFORM && o.p1 >= 5 && o.p1 <= 8 && l.inside(o))
            {
                for (int k = 0; k < (o.p1 >= 7 ? 8 : 4) && o.x % 40 + k < 40; k++)
                {
                    belts.insert({o.x + k, o.y});
                }
            }
        }
    }

    bool solid(int rx, int ry, int cell, int row) const
    {
        return l.solid(rx, ry, cell, row) || belts.count({rx * 40 + cell, ry * 30 + row}) > 0;
    }

private:
    const checkedlevel& l;
    std::set<std::pair<int, int>> belts;
};

} // namespace

void levelcheckdesign::check(const checkedlevel& l, levelcheckreport& r)
{
    checkedges(l, r);
    checkfigures(l, r);
    checkfooters(l, r);
    checkrepeats(l, r);
}

// The level wraps at its bounds, so the last column of rooms meets the first. Leaving a room
// that wraps on an axis brings the player back into itself, so its own sides meet on that
// axis; the edge it shares with its neighbour is still crossed from the neighbour, unless that
// wraps too.
void levelcheckdesign::checkedges(const checkedlevel& l, levelcheckreport& r)
{
    const std::vector<wraps> w = roomwraps(l);
    for (int ry = 0; ry < l.height; ry++)
    {
        for (int rx = 0; rx < l.width; rx++)
        {
            const wraps& here = w[size_t(rx + ry * l.width)];
            const int nx = (rx + 1) % l.width;
            const int ny = (ry + 1) % l.height;
            const edge right{rx, ry, true, LAST_COLUMN, "right"};
            const edge bottom{rx, ry, false, LAST_ROW, "bottom"};
            if (here.x && nx != rx)
            {
                compare(l, right, {rx, ry, true, 0, "left"}, r);
            }
            if (!here.x || !w[size_t(nx + ry * l.width)].x)
            {
                compare(l, right, {nx, ry, true, 0, "left"}, r);
            }
            if (here.y && ny != ry)
            {
                compare(l, bottom, {rx, ry, false, 0, "top"}, r);
            }
            if (!here.y || !w[size_t(rx + ny * l.width)].y)
            {
                compare(l, bottom, {rx, ny, false, 0, "top"}, r);
            }
        }
    }
}

void levelcheckdesign::checkfigures(const checkedlevel& l, levelcheckreport& r)
{
    const ground g(l);
    for (const checkedobject& o : l.objects)
    {
        levelfigure f;
        if (!l.inside(o) || !levelfigure::of(o.t, o.p1, f))
        {
            continue;
        }
        const int rx = o.x / 40;
        const int ry = o.y / 30;
        const std::string wrong =
            f.rest([&](int cell, int row) { return g.solid(rx, ry, cell, row); }, o.x % 40,
                   o.y % 30, LAST_COLUMN + 1, LAST_ROW + 1, "room");
        if (!wrong.empty())
        {
            r.fail(o.offset, levelcheckreport::place(o.x / 40, o.y / 30, o.x % 40, o.y % 30) +
                                 ": " + f.name + " " + wrong);
        }
    }
}

// A named room shows its name over its last row of tiles, so no spike or object may lie there.
void levelcheckdesign::checkfooters(const checkedlevel& l, levelcheckreport& r)
{
    const auto named = [&](int rx, int ry) { return !l.record(rx, ry).name.empty(); };
    for (int ry = 0; ry < l.height; ry++)
    {
        for (int rx = 0; rx < l.width; rx++)
        {
            for (int i = 0; named(rx, ry) && i <= LAST_COLUMN; i++)
            {
                if (roomtiles::spike(l.sheet(rx, ry), l.tile(rx, ry, i, LAST_ROW)))
                {
                    r.fail(l.tileoffset(rx, ry, i, LAST_ROW),
                           levelcheckreport::place(rx, ry, i, LAST_ROW) +
                               ": the footer of the room's name covers a spike");
                }
            }
        }
    }
    for (const checkedobject& o : l.objects)
    {
        if (l.inside(o) && o.y % 30 == LAST_ROW && named(o.x / 40, o.y / 30))
        {
            r.fail(o.offset, levelcheckreport::place(o.x / 40, o.y / 30, o.x % 40, LAST_ROW) +
                                 ": the footer of the room's name covers an object");
        }
    }
}

// A room of rock all through, which no one enters, may repeat.
void levelcheckdesign::checkrepeats(const checkedlevel& l, levelcheckreport& r)
{
    std::map<std::vector<int>, std::pair<int, int>> seen;
    for (int ry = 0; ry < l.height; ry++)
    {
        for (int rx = 0; rx < l.width; rx++)
        {
            std::vector<int> tiles;
            bool open = false;
            for (int j = 0; j <= LAST_ROW; j++)
            {
                for (int i = 0; i <= LAST_COLUMN; i++)
                {
                    tiles.push_back(l.tile(rx, ry, i, j));
                    open = open || !l.solid(rx, ry, i, j);
                }
            }
            const auto [first, added] = seen.emplace(tiles, std::make_pair(rx, ry));
            if (open && !added)
            {
                r.fail(l.tileoffset(rx, ry, 0, 0), levelcheckreport::place(rx, ry, 0, 0) +
                                                       ": the room has the same tiles as room (" +
                                                       std::to_string(first->second.first) + "," +
                                                       std::to_string(first->second.second) + ")");
            }
        }
    }
}

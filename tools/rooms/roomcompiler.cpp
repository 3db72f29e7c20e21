#include "rooms/roomcompiler.h"

#include "rooms/roomtiles.h"

#include <algorithm>

namespace
{
class gridview
{
public:
    gridview(const roomsource& room, const roommap& map) : room(room), map(map) {}

    bool inside(int i, int j) const
    {
        return i >= 0 && j >= 0 && j < int(map.rows.size()) && i < int(map.rows[j].size());
    }
    const legendentry& at(int i, int j) const { return room.legend.at(map.rows[j][i]); }

    // The family a wall cell belongs to, -1 for any other cell, -2 for a solid tile of none.
    int wallfamily(int i, int j) const
    {
        const legendentry& e = at(i, j);
        if (e.role == ROLE_WALL)
        {
            return e.value;
        }
        if (e.role == ROLE_TILE && roomtiles::solid(room.sheet, e.value))
        {
            return e.value >= 80 && e.value < 680 ? roomcompiler::familyof(e.value) : -2;
        }
        return -1;
    }
    bool empty(int i, int j) const
    {
        const legendentry& e = at(i, j);
        return e.role == ROLE_EMPTY || (e.role == ROLE_TILE && e.value == 0);
    }
    bool backdrop(int i, int j) const
    {
        const legendentry& e = at(i, j);
        return e.role == ROLE_BACKDROP ||
               (e.role == ROLE_TILE && roomtiles::backdrop(room.sheet, e.value));
    }

    const roomsource& room;
    const roommap& map;
};

bool tileof(const gridview& g, int i, int j, int& t)
{
    const legendentry& e = g.at(i, j);
    const bool station = g.room.sheet == 0;
    switch (e.role)
    {
    case ROLE_EMPTY:
        t = 0;
        return true;
    case ROLE_TILE:
        t = e.value;
        return true;
    case ROLE_SPIKE_FLOOR:
        t = station && !(g.inside(i, j - 1) && g.backdrop(i, j - 1)) ? 8 : 6;
        return true;
    case ROLE_SPIKE_CEILING:
        t = station && !(g.inside(i, j + 1) && g.backdrop(i, j + 1)) ? 9 : 7;
        return true;
    case ROLE_SPIKE_ONLEFTWALL:
        t = 49;
        return true;
    case ROLE_SPIKE_ONRIGHTWALL:
        t = 50;
        return true;
    default:
        break;
    }
    piece p;
    bool found = false;
    if (e.role == ROLE_WALL)
    {
        found = roomtiles::pick(
            [&](int dx, int dy)
            {
                return g.inside(i + dx, j + dy) && g.wallfamily(i + dx, j + dy) != e.value &&
                       g.wallfamily(i + dx, j + dy) != -2;
            },
            p);
    }
    else
    {
        found = roomtiles::pick(
            [&](int dx, int dy) { return g.inside(i + dx, j + dy) && g.empty(i + dx, j + dy); }, p);
    }
    t = e.value + 40 * p.row + p.column;
    return found;
}
} // namespace

int roomcompiler::familyof(int t)
{
    const int row = t / 40 - 2;
    const int group = (t % 40) / 3;
    return 40 * (2 + 5 * (row / 5)) + 3 * group;
}

std::string roomcompiler::mapname(const roomsource& room, const roommap& map)
{
    return map.name.empty() ? room.name() : "map " + map.name + " of " + room.name();
}

bool roomcompiler::compile(const roomsource& room, const roommap& map,
                           std::vector<std::vector<int>>& tiles, std::vector<std::string>& errors)
{
    const gridview g(room, map);
    tiles.assign(map.rows.size(), std::vector<int>(40, 0));
    bool ok = true;
    for (int j = 0; j < int(map.rows.size()); j++)
    {
        for (int i = 0; i < 40; i++)
        {
            if (!tileof(g, i, j, tiles[j][i]))
            {
                const bool wall = g.at(i, j).role == ROLE_WALL;
                errors.push_back(mapname(room, map) + ": " + (wall ? "wall" : "backdrop") +
                                 std::string(" cell (") + std::to_string(i) + "," +
                                 std::to_string(j) + ") has no piece: the " +
                                 (wall ? "wall" : "backdrop") + " is thinner than two cells there");
                ok = false;
            }
        }
    }
    // A row variant stands for the same room with only those rows changed.
    return ok && (map.changedrows.empty() || checkvariant(room, map, tiles, errors));
}

bool roomcompiler::checkvariant(const roomsource& room, const roommap& map,
                                const std::vector<std::vector<int>>& tiles,
                                std::vector<std::string>& errors)
{
    std::vector<std::vector<int>> base;
    std::vector<std::string> ignored;
    compile(room, *room.findmap(map.variantof), base, ignored);
    bool ok = true;
    for (int r = 0; r < int(tiles.size()); r++)
    {
        const bool named =
            std::find(map.changedrows.begin(), map.changedrows.end(), r) != map.changedrows.end();
        if (!named && tiles[r] != base[r])
        {
            errors.push_back(mapname(room, map) + ": the variant changes row " + std::to_string(r) +
                             " as well, through the pieces beside the rows it replaces");
            ok = false;
        }
    }
    return ok;
}

std::string roomcompiler::rowtext(const std::vector<int>& row)
{
    std::string text;
    for (size_t i = 0; i < row.size(); i++)
    {
        text += i ? "," : "";
        text += std::to_string(row[i]);
    }
    return text;
}

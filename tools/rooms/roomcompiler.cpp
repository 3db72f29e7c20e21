/*
 * Works out a tile number for every cell of a room's grid from the cell's legend entry and the
 * cells around it. compile wraps the room and map in a gridview and asks tileof about each cell in
 * turn; tileof hands spikes to spiketile and lets the tower, lattice, wall or backdrop rule choose
 * a piece by its neighbours. Neighbours are read from the legend and not from finished tiles, so
 * the order of the cells does not matter. checklattice then reads the finished tiles, and a row
 * variant is last compared with the map it stands for. Messages pile up in the caller's list, and
 * a bad cell does not end the pass.
 */
#include "rooms/roomcompiler.h"

#include "rooms/roomtiles.h"
#include "world/towergrid.h"

#include <algorithm>

namespace
{
// Reads the grid by column i and row j. at, wallfamily, empty and backdrop index the rows
// unchecked, so a caller looking at a neighbour must ask inside first; solid and lattice ask it
// themselves and answer false beyond the edge.
class gridview
{
public:
    gridview(const roomsource& room, const roommap& map) : room(room), map(map) {}

    bool inside(int i, int j) const
    {
        // The row is tested before its length is, as rows[j] may not be touched for a j outside
        // the grid.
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
            // Only tiles 80 to 679 lie in the wall families. Any other solid tile gives -2, which
            // still counts as solid but matches no family.
            return e.value >= 80 && e.value < 680 ? roomcompiler::familyof(e.value) : -2;
        }
        return -1;
    }
    bool empty(int i, int j) const
    {
        const legendentry& e = at(i, j);
        return e.role == ROLE_EMPTY || (e.role == ROLE_TILE && e.value == 0);
    }
    // A solid tile of no family (-2) counts here too, so a lattice bar can end against it.
    bool solid(int i, int j) const { return inside(i, j) && wallfamily(i, j) != -1; }
    bool lattice(int i, int j) const
    {
        if (!inside(i, j))
        {
            return false;
        }
        const legendentry& e = at(i, j);
        return e.role == ROLE_LATTICE ||
               (e.role == ROLE_TILE && roomtiles::lattice(room.sheet, e.value));
    }
    bool backdrop(int i, int j) const
    {
        const legendentry& e = at(i, j);
        return e.role == ROLE_BACKDROP ||
               (e.role == ROLE_TILE && roomtiles::backdrop(room.sheet, e.value));
    }

    // Only references are held: the room and the map must outlive the view.
    const roomsource& room;
    const roommap& map;
};

// The laboratory's spikes take its colour: wall spikes 51 + 2c (wall on the left) and 52 + 2c,
// floor 63 + 2c, ceiling 64 + 2c. Its colour 6 cycles through every hue and has no spike.
bool labspike(int role, int colour, int& t)
{
    const int c = colour;
    t = role == ROLE_SPIKE_ONLEFTWALL    ? 51 + 2 * c
        : role == ROLE_SPIKE_ONRIGHTWALL ? 52 + 2 * c
        : role == ROLE_SPIKE_FLOOR       ? 63 + 2 * c
                                         : 64 + 2 * c;
    return c < 6;
}

bool spiketile(const gridview& g, int i, int j, int role, int& t)
{
    // A laboratory room says its colour; a room made by other tools on these keys has none.
    if (g.room.rcol >= 0 && roomobjects::area(g.room.x, g.room.y) == roomobjects::LAB)
    {
        return labspike(role, g.room.rcol, t);
    }
    const bool station = g.room.sheet == roomtiles::STATION;
    switch (role)
    {
    case ROLE_SPIKE_FLOOR:
        // On the station sheet the cell above the spike decides: 6 over backdrop, 8 over anything
        // else or at the room's top row. Other sheets take 6 whatever lies above.
        t = station && !(g.inside(i, j - 1) && g.backdrop(i, j - 1)) ? 8 : 6;
        return true;
    case ROLE_SPIKE_CEILING:
        // The mirror of the floor spike: here the cell below decides, and the bottom row counts as
        // having no backdrop.
        t = station && !(g.inside(i, j + 1) && g.backdrop(i, j + 1)) ? 9 : 7;
        return true;
    default:
        t = role == ROLE_SPIKE_ONLEFTWALL ? 49 : 50;
        return true;
    }
}

// Sets t and returns true, or returns false when no rule has a piece for the cell. Empty cells and
// tiles given by number need no neighbours and are settled first. The tower test must stand before
// the general wall code, or tower walls would be pieced by family.
bool tileof(const gridview& g, int i, int j, int& t)
{
    const legendentry& e = g.at(i, j);
    switch (e.role)
    {
    case ROLE_EMPTY:
        t = 0;
        return true;
    case ROLE_TILE:
        t = e.value;
        return true;
    case ROLE_SPIKE_FLOOR:
    case ROLE_SPIKE_CEILING:
    case ROLE_SPIKE_ONLEFTWALL:
    case ROLE_SPIKE_ONRIGHTWALL:
        return spiketile(g, i, j, e.role, t);
    default:
        break;
    }
    if (e.role == ROLE_WALL && g.room.sheet == roomtiles::TOWER)
    {
        // The tower's own wall rule: beyond the room's edges is wall.
        t = towergrid::wallpiece([&](int dx, int dy)
                                 { return g.inside(i + dx, j + dy) && !g.solid(i + dx, j + dy); });
        return true;
    }
    if (e.role == ROLE_LATTICE)
    {
        int offset = 0;
        // Beyond the edge both tests answer false, so the room's border gives a bar nothing to
        // lean on.
        const bool found =
            roomtiles::picklattice([&](int dx, int dy) { return g.lattice(i + dx, j + dy); },
                                   [&](int dx, int dy) { return g.solid(i + dx, j + dy); }, offset);
        t = e.value + offset;
        return found;
    }
    piece p;
    bool found = false;
    if (e.role == ROLE_WALL)
    {
        // A neighbour is open when it lies in the room and belongs to another family or to none
        // that is solid. Cells beyond the edge and solid tiles of no family (-2) count as joined,
        // so no border is drawn against them.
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
        // Only empty cells cut a backdrop off. Walls, spikes and lattices count as joined, so it
        // runs on up to them without a border.
        found = roomtiles::pick(
            [&](int dx, int dy) { return g.inside(i + dx, j + dy) && g.empty(i + dx, j + dy); }, p);
    }
    // The sheet is 40 tiles wide, so one piece row down adds 40: fill 80 with row 2 and column 1
    // gives 80 + 80 + 1 = 161, and familyof(161) leads back to 80.
    t = e.value + 40 * p.row + p.column;
    return found;
}
std::string cellname(int i, int j)
{
    std::string s = "(";
    s += std::to_string(i);
    s += ",";
    s += std::to_string(j);
    return s + ")";
}

std::string nopiece(int role, int i, int j)
{
    // Of the spike rules only labspike can refuse, and only for its colour, so the message can
    // name the cause outright.
    if (role != ROLE_LATTICE && role != ROLE_WALL && role != ROLE_BACKDROP)
    {
        return "spike cell " + cellname(i, j) +
               " has no tile: a laboratory room of colour 6 has no spikes";
    }
    if (role == ROLE_LATTICE)
    {
        return "lattice cell " + cellname(i, j) +
               " has no piece: it stands alone, with no bar or wall beside it to say which way "
               "it runs";
    }
    const std::string what = role == ROLE_WALL ? "wall" : "backdrop";
    return what + " cell " + cellname(i, j) + " has no piece: the " + what +
           " is thinner than two cells there";
}

// A crossing past the greatest backdrop tile the tables allow the room is refused; a bar that
// ends in the open, short of a wall or another bar, is only worth a warning.
bool checklattice(const gridview& g, const std::vector<std::vector<int>>& tiles,
                  std::vector<std::string>& errors, std::vector<std::string>* warnings,
                  int backdropmost)
{
    bool ok = true;
    const std::string name = roomcompiler::mapname(g.room, g.map);
    for (int j = 0; j < int(tiles.size()); j++)
    {
        for (int i = 0; i < 40; i++)
        {
            // Lattice tiles given by number are passed over; only cells whose piece was picked are
            // checked.
            if (g.at(i, j).role != ROLE_LATTICE)
            {
                continue;
            }
            const int t = tiles[j][i];
            // Lattice tiles come in threes from 680: offset 0 runs up and down, 1 runs sideways, 2
            // is a crossing. Tile 694 is 14 past 680, so its offset is 2.
            const int offset = (t - 680) % 3;
            if (offset == 2 && backdropmost >= 0 && t > backdropmost)
            {
                errors.push_back(name + ": lattice cell " + cellname(i, j) +
                                 " is a crossing, tile " + std::to_string(t) + ", past " +
                                 std::to_string(backdropmost) +
                                 ", the greatest backdrop tile the tables allow this room");
                ok = false;
            }
            // One step along the bar: sideways for offset 1, up and down for offset 0. The loop
            // looks one step each way, so a bar open at both ends is warned of twice.
            const int dx = offset == 1;
            const int dy = offset == 0;
            for (int end : {-1, 1})
            {
                const int a = i + end * dx;
                const int b = j + end * dy;
                // A bar that runs off the room's edge is not warned of, because inside fails
                // there. Warnings leave ok as it is.
                if (offset != 2 && warnings && g.inside(a, b) && !g.lattice(a, b) && !g.solid(a, b))
                {
                    warnings->push_back(name + ": lattice bar at " + cellname(i, j) +
                                        " ends in the open, meeting no wall or bar");
                }
            }
        }
    }
    return ok;
}
} // namespace

// Families are blocks three columns wide and five rows high, starting at row 2 of the sheet. For
// 297, row is 7 - 2 = 5 and group is 17 / 3 = 5, giving 40 * (2 + 5) + 15 = 295. A tile in row 1
// would land in the first band, as -1 / 5 is 0, so wallfamily tests the range beforehand.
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
                           std::vector<std::vector<int>>& tiles, std::vector<std::string>& errors,
                           std::vector<std::string>* warnings, int backdropmost)
{
    const gridview g(room, map);
    // Whatever the caller's vector held is replaced. The loops read 40 cells of each row
    // unchecked, so every row of the map must be at least that long.
    tiles.assign(map.rows.size(), std::vector<int>(40, 0));
    bool ok = true;
    for (int j = 0; j < int(map.rows.size()); j++)
    {
        for (int i = 0; i < 40; i++)
        {
            if (!tileof(g, i, j, tiles[j][i]))
            {
                errors.push_back(mapname(room, map) + ": " + nopiece(g.at(i, j).role, i, j));
                ok = false;
            }
        }
    }
    // checklattice stands on the left of the && so that it runs, and reports, even when a cell has
    // already failed.
    ok = checklattice(g, tiles, errors, warnings, backdropmost) && ok;
    // A row variant stands for the same room with only those rows changed.
    return ok && (map.changedrows.empty() || checkvariant(room, map, tiles, errors));
}

// Pieces depend on their neighbours, so turning row 5 from wall to empty can change the pieces of
// rows 4 and 6 too. Such a spill into a row that is not named is the error found here.
bool roomcompiler::checkvariant(const roomsource& room, const roommap& map,
                                const std::vector<std::vector<int>>& tiles,
                                std::vector<std::string>& errors)
{
    std::vector<std::vector<int>> base;
    std::vector<std::string> ignored;
    // The base's own messages are dropped, so that they are not reported under the variant.
    // variantof must name a map of this room, with at least as many rows as the variant, because
    // the result is used at once.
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

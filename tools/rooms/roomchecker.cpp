/*
 * Compiles each map of the given rooms into a grid of tile numbers, 40 to a row, compares it with
 * what the tables' data file says, and adds one line to failures for each disagreement. checkall
 * drives the work: it turns the compiled rows into text, checkformat parses that text back, and
 * the parsed grid is the one the other checks read. The checks of a single map run inside its
 * loop, while maps and grids fill in step; those that compare rooms run after it, when every grid
 * is there. An edge travels as a vector of open cells and is written as runs such as "3-9, 12",
 * the same spelling the tables use. Allow lines excuse edges and teleporters, and are themselves
 * checked at the end by counting the edge failures again without them.
 */
#include "rooms/roomchecker.h"

#include "rooms/roomcompiler.h"
#include "rooms/roomobjects.h"
#include "rooms/roomtiles.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace
{
using grid = std::vector<std::vector<int>>;

// Writes column first, then row, the reverse of the t[j][i] order in which a grid is indexed.
std::string cell(int i, int j)
{
    return std::string("(") + std::to_string(i) + "," + std::to_string(j) + ")";
}

bool solidat(int sheet, const grid& t, int i, int j)
{
    return roomtiles::solid(sheet, t[j][i]);
}

// Gives one flag per cell, rows from the top for L and R and 40 columns from the left for T and B.
// Open means only that the sheet does not count the tile as solid.
std::vector<bool> edge(int sheet, const grid& t, char side)
{
    std::vector<bool> open;
    const int rows = int(t.size());
    const int count = side == 'L' || side == 'R' ? rows : 40;
    for (int k = 0; k < count; k++)
    {
        const int i = side == 'L' ? 0 : side == 'R' ? 39 : k;
        const int j = side == 'T' ? 0 : side == 'B' ? rows - 1 : k;
        open.push_back(!solidat(sheet, t, i, j));
    }
    return open;
}

// A side edge as a room of more rows meets it: the game's collision repeats a room's last row
// below it, so a 29-row room's row 28 faces row 29 of a 30-row neighbour.
std::vector<bool> lengthened(std::vector<bool> open, size_t cells)
{
    // An empty edge has no last cell to repeat and stays empty; an edge that is already long
    // enough comes back unchanged.
    while (!open.empty() && open.size() < cells)
    {
        open.push_back(open.back());
    }
    return open;
}

// The cells a table line's runs open ("3-9, 12" or "-"), over count cells.
std::vector<bool> runcells(const std::string& runs, int count)
{
    std::vector<bool> open(count, false);
    std::istringstream parts(runs);
    std::string part;
    while (std::getline(parts, part, ','))
    {
        int first = 0;
        int last = 0;
        // The blank in the format skips the space after a comma. "3-9" reads two numbers and opens
        // 3 to 9, "12" reads one and opens that cell alone, while "-" and the "?" of sideof read
        // none and open nothing. Cells outside 0 to count - 1 are dropped.
        const int n = std::sscanf(part.c_str(), " %d-%d", &first, &last);
        for (int k = std::max(0, first); n >= 1 && k <= (n == 2 ? last : first) && k < count; k++)
        {
            open[k] = true;
        }
    }
    return open;
}

// Any letter other than L, R and T reads as bottom, so only the four edge letters belong here, not
// the P of an allow line.
const char* edgename(char side)
{
    return side == 'L' ? "left" : side == 'R' ? "right" : side == 'T' ? "top" : "bottom";
}

// Piece offsets a family may use: the fill block of five rows by three columns.
bool infamily(int t, int base, bool backdrop)
{
    // Splits the distance from the base into a row and a column of a sheet 40 tiles wide. Adding
    // 200 before the division and taking 5 off after it makes small negative distances round down:
    // -1 gives 199 / 40 - 5 = -1 and is refused, where plain division would give row 0. A distance
    // of 82 gives row 2, column 2.
    const int d = t - base;
    const int r = (d + 200) / 40 - 5;
    const int c = d - 40 * r;
    if (r < 0 || r > 4 || c < 0 || c > 2)
    {
        return false;
    }
    // The spare piece (row 1, column 0) is never placed; backdrops have no centre piece.
    return !(r == 1 && c == 0) && !(backdrop && r == 3 && c == 1);
}

// With no bases listed this is false, so a table line without families of a kind fails every tile
// tested against that kind.
bool anyof(int t, const std::vector<int>& bases, bool backdrop)
{
    return std::any_of(bases.begin(), bases.end(), [&](int b) { return infamily(t, b, backdrop); });
}

// The lattice of the world sheet's row 17: group K is tiles 680 + 3K to 682 + 3K.
bool inlattice(int t, const std::vector<int>& groups)
{
    // The range test has to come before the division, which rounds toward zero and would put tiles
    // 678 and 679 into group 0. Tile 684 gives 4 / 3, group 1.
    return t >= 680 && t < 720 &&
           std::find(groups.begin(), groups.end(), (t - 680) / 3) != groups.end();
}

// The area whose rooms meet edge to edge: the world's by its map, the final frame (west of the
// world) as one more.
constexpr int FINALFRAME = 1000;
// The final frame is tested first and by column alone, whatever the row. Its number is neither
// negative nor 0, so checkneighbourrows does not skip its rooms and does not wrap their
// coordinates.
int areaof(int x, int y)
{
    return x < WORLD_MIN && x > 0 ? FINALFRAME : roomobjects::area(x, y);
}

// Whether the room wraps onto itself across its left and right (x) or top and bottom (y) edges.
bool wraps(const roomsource& room, char axis)
{
    return room.wrap == "both" || room.wrap == std::string(1, axis);
}

// Finds the source of a room among those of this run, through any of its maps, or null when it was
// not named. The pointer leads into the room list that checkall was given.
const roomsource* drawn(const std::vector<checkedmap>& maps, int x, int y)
{
    for (const checkedmap& m : maps)
    {
        if (m.room->x == x && m.room->y == y)
        {
            return m.room;
        }
    }
    return nullptr;
}

// Every open cell of one edge meets an open cell of the other.
bool opensinto(const std::vector<bool>& from, const std::vector<bool>& into)
{
    // The test runs one way: open cells of the second edge may face closed ones of the first. If
    // the first opens 3-5 and the second 2-9 it holds, and with the two exchanged it fails at cell
    // 2.
    for (size_t k = 0; k < from.size() && k < into.size(); k++)
    {
        if (from[k] && !into[k])
        {
            return false;
        }
    }
    return true;
}

// The rows of room (x, y): its main map's where it is drawn, else a station room's 29, else as
// many as the room that looks at it.
int rowsof(const std::vector<checkedmap>& maps, const std::vector<grid>& tiles, int x, int y,
           int otherwise)
{
    // The main map is known by its empty name, and tiles[k] is the grid of maps[k].
    for (size_t k = 0; k < maps.size(); k++)
    {
        if (maps[k].room->x == x && maps[k].room->y == y && maps[k].map->name.empty())
        {
            return int(tiles[k].size());
        }
    }
    return roomobjects::area(x, y) == roomobjects::STATION ? 29 : otherwise;
}

// The open runs one side of a table line gives, as the tables write them.
// A room of another area known only by the edges it turns toward us is closed elsewhere.
std::string sideof(const roomexpect& e, char side, int rows)
{
    // A place the tables mark as having no room counts as open along its whole side: "0-29" for 30
    // rows, "0-39" for a top or bottom.
    if (e.empty)
    {
        const int last = side == 'L' || side == 'R' ? rows - 1 : 39;
        return "0-" + std::to_string(last);
    }
    std::istringstream parts(e.exits);
    std::string part;
    while (std::getline(parts, part, ';'))
    {
        // Each part after the first begins with the space that follows its semicolon. From "L -; R
        // 3-9, 12" side R gives "3-9, 12", the text after the letter and its space.
        part = part.substr(part.find_first_not_of(' '));
        if (part[0] == side)
        {
            return part.substr(part.find_first_not_of(' ', 1));
        }
    }
    // The "?" marks a side that the line of a room in its own area leaves out. runcells reads it
    // as closed, but in a message it stays distinct from a side the tables call closed.
    return e.facing ? "-" : "?";
}

// Lengths of the runs of one tile, row by row from the top, left to right.
std::vector<int> runsof(const grid& t, int tile)
{
    std::vector<int> runs;
    for (const auto& row : t)
    {
        int run = 0;
        // The loop goes one step past the last column so that a run touching column 39 is closed
        // there and does not carry into the next row. Tiles in columns 37 to 39 are pushed as 3
        // when i is 40; the i < 40 test keeps row[40] from being read.
        for (int i = 0; i <= 40; i++)
        {
            if (i < 40 && row[i] == tile)
            {
                run++;
            }
            else if (run)
            {
                runs.push_back(run);
                run = 0;
            }
        }
    }
    return runs;
}

std::string joined(const std::vector<int>& v)
{
    std::string s;
    for (size_t k = 0; k < v.size(); k++)
    {
        s += k ? "," : "";
        s += std::to_string(v[k]);
    }
    return s.empty() ? "none" : s;
}
} // namespace

// Puts the map's name before the message. The checks of objects, allow lines and reach keys push
// to failures themselves, so that their lines open with the place in the file concerned.
void roomchecker::fail(const checkedmap& m, const std::string& what)
{
    failures.push_back(roomcompiler::mapname(*m.room, *m.map) + ": " + what);
}

// Cells 3, 4 and 6 open give "3-4, 6", and no open cell gives "-". The spelling must stay that of
// the tables, since checkagainst compares exits as text.
std::string roomchecker::edgeruns(const std::vector<bool>& open)
{
    std::string out;
    for (int k = 0; k < int(open.size()); k++)
    {
        // A cell that is closed, or whose left neighbour is open and so has already been written
        // as part of a run, starts nothing.
        if (!open[k] || (k > 0 && open[k - 1]))
        {
            continue;
        }
        int end = k;
        while (end + 1 < int(open.size()) && open[end + 1])
        {
            end++;
        }
        const std::string run =
            end == k ? std::to_string(k) : std::to_string(k) + "-" + std::to_string(end);
        out += (out.empty() ? "" : ", ") + run;
    }
    return out.empty() ? "-" : out;
}

// Joins the four edges as "L -; R 3-9, 12; T 0-39; B -". The order of the sides and the separators
// are part of the comparison with the table line.
std::string roomchecker::exitsof(int sheet, const grid& tiles)
{
    std::string out;
    for (char side : {'L', 'R', 'T', 'B'})
    {
        out += (out.empty() ? "" : "; ") + std::string(1, side) + " " +
               edgeruns(edge(sheet, tiles, side));
    }
    return out;
}

// Parses the row text into the grid the later checks use. Each row it hands on has exactly 40
// numbers, even after a failure, so those checks may index columns 0 to 39 without testing. A
// wrong number of rows is reported but neither cut nor filled up.
void roomchecker::checkformat(const checkedmap& m, grid& tiles)
{
    const int sheet = m.room->sheet;
    tiles.clear();
    if (int(m.rows.size()) != m.room->rowcount())
    {
        fail(m, std::to_string(m.rows.size()) + " rows, not " + std::to_string(m.room->rowcount()));
    }
    for (int j = 0; j < int(m.rows.size()); j++)
    {
        std::vector<int> row;
        std::istringstream in(m.rows[j]);
        std::string number;
        // getline yields no piece after a final comma and none at all for an empty row, so both
        // cases have to be caught before the loop.
        bool bad = m.rows[j].empty() || m.rows[j].back() == ',';
        while (std::getline(in, number, ','))
        {
            // A number is plain digits, at most five, with no leading zero: "0" and "120" pass,
            // "07", "-1" and an empty piece do not. Once one piece is bad the rest of the row is
            // stored as 0, which also keeps std::stoi away from text it would throw on.
            bad = bad || number.empty() ||
                  number.find_first_not_of("0123456789") != std::string::npos ||
                  (number.size() > 1 && number[0] == '0') || number.size() > 5;
            row.push_back(bad ? 0 : std::stoi(number));
        }
        if (bad || row.size() != 40)
        {
            fail(m,
                 std::string("row ") + std::to_string(j) + " is not 40 numbers with single commas");
            // Cuts a row that is too long and fills a short one with empty cells.
            row.resize(40, 0);
        }
        for (int i = 0; i < 40; i++)
        {
            const int t = row[i];
            // The zeros put in for bad numbers count as known, so a malformed piece brings the
            // message for its row and no further one for its cell.
            const bool known = t == 0 || roomtiles::solid(sheet, t) || roomtiles::spike(sheet, t) ||
                               roomtiles::backdrop(sheet, t);
            if (!known)
            {
                fail(m, "cell " + cell(i, j) + " holds tile " + std::to_string(t) +
                            ", which the sheet does not use in rooms");
            }
        }
        tiles.push_back(row);
    }
}

// Works out from each cell's neighbours which piece of its family belongs there. Tiles in single,
// the extra tiles of the table line, are exempt. For a backdrop only the existence of a fitting
// piece is tested; for a wall the tile number must match as well.
void roomchecker::checkpieces(const checkedmap& m, const grid& t, const std::vector<int>& single)
{
    const int sheet = m.room->sheet;
    const int rows = int(t.size());
    auto inside = [&](int i, int j) { return i >= 0 && j >= 0 && i < 40 && j < rows; };
    for (int j = 0; j < rows; j++)
    {
        for (int i = 0; i < 40; i++)
        {
            const int tile = t[j][i];
            const bool wall = tile >= 80 && tile < 680;
            const bool backdrop = roomtiles::backdrop(sheet, tile) && tile < 920;
            const bool listed = std::find(single.begin(), single.end(), tile) != single.end();
            if ((!wall && !backdrop) || listed)
            {
                continue;
            }
            // Lattice tiles join by a rule of their own and have to leave before the general pick,
            // which would judge them as ordinary backdrop.
            if (roomtiles::lattice(sheet, tile))
            {
                checklatticecell(m, t, i, j);
                continue;
            }
            const int family = wall ? roomcompiler::familyof(tile) : -1;
            // Answers for pick whether the neighbour at that offset is open. Beyond the room's
            // border it is not, so a wall or backdrop at the border is taken to carry on outside.
            // For a backdrop only tile 0 is open; for a wall, anything not solid and also a wall
            // of another family, so two families that touch each show an edge.
            auto open = [&](int dx, int dy)
            {
                const int a = i + dx;
                const int b = j + dy;
                if (!inside(a, b))
                {
                    return false;
                }
                const int n = t[b][a];
                if (!wall)
                {
                    return n == 0;
                }
                const bool nwall = n >= 80 && n < 680;
                return !roomtiles::solid(sheet, n) ||
                       (nwall && roomcompiler::familyof(n) != family);
            };
            piece p;
            if (!roomtiles::pick(open, p))
            {
                fail(m, std::string(wall ? "wall" : "backdrop") + " at " + cell(i, j) +
                            " is thinner than two cells");
                continue;
            }
            // The family number is the base tile, and a piece lies 40 tiles further per row and 1
            // per column: family 80 with row 2 and column 1 calls for tile 161.
            if (wall && tile != family + 40 * p.row + p.column)
            {
                fail(m, "wall at " + cell(i, j) + " is tile " + std::to_string(tile) +
                            std::string(" where its neighbours call for ") +
                            std::to_string(family + 40 * p.row + p.column));
            }
        }
    }
}

// Checks one lattice cell against its neighbours. Only its place within its group of three is
// judged here; whether the room may use that group is left to checkagainst.
void roomchecker::checklatticecell(const checkedmap& m, const grid& t, int i, int j)
{
    const int sheet = m.room->sheet;
    // Unlike in checkpieces, a place outside the grid is neither bar nor wall, so the room's
    // border holds no lattice up.
    auto at = [&](int dx, int dy, bool (*what)(int, int))
    {
        const int a = i + dx;
        const int b = j + dy;
        return a >= 0 && b >= 0 && a < 40 && b < int(t.size()) && what(sheet, t[b][a]);
    };
    int offset = 0;
    const bool found = roomtiles::picklattice(
        [&](int dx, int dy) { return at(dx, dy, roomtiles::lattice); },
        [&](int dx, int dy) { return at(dx, dy, roomtiles::solid); }, offset);
    const int tile = t[j][i];
    // Takes off the tile's place in its group and puts the called-for one in: 684 has place 1, its
    // group starts at 683, and an offset of 2 gives 685. The value is used only when a fitting
    // place was found.
    const int wanted = tile - (tile - 680) % 3 + offset;
    if (!found)
    {
        fail(m, "lattice at " + cell(i, j) + " stands alone, with no bar or wall beside it");
    }
    else if (tile != wanted)
    {
        fail(m, "lattice at " + cell(i, j) + " is tile " + std::to_string(tile) +
                    " where its neighbours call for " + std::to_string(wanted));
    }
}

// Compares a map with its table line: the exits, then the family of each cell, then the counts per
// family and the spikes.
void roomchecker::checkagainst(const checkedmap& m, const grid& t, const roomexpect& e)
{
    const int sheet = m.room->sheet;
    const std::string exits = exitsof(sheet, t);
    if (exits != e.exits)
    {
        // Name each edge that differs, with the cells the rows open there.
        std::istringstream got(exits);
        std::istringstream want(e.exits);
        std::string g;
        std::string w;
        // The edges are paired by position, so the table line has to give them in the order
        // exitsof writes them.
        while (std::getline(got, g, ';') && std::getline(want, w, ';'))
        {
            auto trim = [](std::string s) { return s.substr(s.find_first_not_of(' ')); };
            g = trim(g);
            w = trim(w);
            if (g != w)
            {
                // The text after the letter and its space is what the message quotes: "R 3-9"
                // becomes "3-9".
                fail(m, std::string(edgename(g[0])) + " edge opens " + g.substr(2) +
                            ", the tables say " + w.substr(2));
            }
        }
    }
    for (int j = 0; j < int(t.size()); j++)
    {
        for (int i = 0; i < 40; i++)
        {
            const int tile = t[j][i];
            const bool listed =
                std::find(e.extratiles.begin(), e.extratiles.end(), tile) != e.extratiles.end();
            if (listed || tile == 0 || roomtiles::spike(sheet, tile))
            {
                continue;
            }
            const bool wall = roomtiles::solid(sheet, tile);
            // A solid tile has to lie in one of the wall families. Any other tile may lie in a
            // backdrop family or in a listed lattice group, and the second way is closed to walls.
            if (!anyof(tile, wall ? e.wallfamilies : e.backdropfamilies, !wall) &&
                (wall || !inlattice(tile, e.latticegroups)))
            {
                fail(m, std::string(wall ? "wall" : "backdrop") + " tile " + std::to_string(tile) +
                            " at " + cell(i, j) + " belongs to none of the room's families");
            }
        }
    }
    checkfamilies(m, t, e);
    checkspikes(m, t, e);
}

// Counts cells by family and lattice group to show that each one the table line lists occurs in
// the map, and that the wall families are listed with the most used first. Extra tiles count
// toward neither.
void roomchecker::checkfamilies(const checkedmap& m, const grid& t, const roomexpect& e)
{
    std::map<int, int> walls;
    std::map<int, int> lattices;
    for (const auto& row : t)
    {
        for (int tile : row)
        {
            if (std::find(e.extratiles.begin(), e.extratiles.end(), tile) != e.extratiles.end())
            {
                continue;
            }
            if (tile >= 80 && tile < 680)
            {
                walls[roomcompiler::familyof(tile)]++;
            }
            for (int k : e.latticegroups)
            {
                // Adding a false still creates the entry, so a group with no cell ends with a
                // count of 0 and is reported below instead of being absent from the map.
                lattices[k] += inlattice(tile, {k});
            }
        }
    }
    const std::vector<int>& listed = e.wallfamilies;
    // Each family is compared with the one listed just before it. Counts of 120 and then 300 fail,
    // equal counts pass. After a family with no cell, the next one that has cells fails the order
    // too, because the earlier count reads as 0.
    for (size_t k = 0; k < listed.size(); k++)
    {
        const int cells = walls.count(listed[k]) ? walls[listed[k]] : 0;
        if (cells == 0)
        {
            fail(m, "wall family " + std::to_string(listed[k]) + " of the tables has no cell");
        }
        else if (k > 0 && cells > walls[listed[k - 1]])
        {
            fail(m, "wall family " + std::to_string(listed[k]) + " has more cells (" +
                        std::to_string(cells) + ") than " + std::to_string(listed[k - 1]) + " (" +
                        std::to_string(walls[listed[k - 1]]) +
                        "), which the tables list first: most cells first");
        }
    }
    for (const auto& [group, cells] : lattices)
    {
        if (cells == 0)
        {
            fail(m, "lattice backdrop 17/" + std::to_string(group) + " of the tables has no cell");
        }
    }
}

// Checks that each spike has a wall behind it and that the edge spikes the line names are there,
// then, if the line gives spikes, compares their kinds and runs.
void roomchecker::checkspikes(const checkedmap& m, const grid& t, const roomexpect& e)
{
    const int sheet = m.room->sheet;
    const int rows = int(t.size());
    for (int j = 0; j < rows; j++)
    {
        for (int i = 0; i < 40; i++)
        {
            const int tile = t[j][i];
            if (!roomtiles::spike(sheet, tile))
            {
                continue;
            }
            const bool floor = roomtiles::floorspike(sheet, tile);
            const bool ceiling = roomtiles::ceilingspike(sheet, tile);
            const bool onleft = tile % 2 == 1;
            // Finds the cell the flat side rests on: below a floor spike, above a ceiling spike,
            // and for the others to the left of an odd tile and to the right of an even one. An
            // odd side spike at (5,7) looks at (4,7).
            const int bi = floor || ceiling ? i : onleft ? i - 1 : i + 1;
            const int bj = floor ? j + 1 : ceiling ? j - 1 : j;
            // The bounds are tested before the grid is read, and a flat side that faces out of the
            // room counts as unbacked.
            const bool backed =
                bi >= 0 && bi < 40 && bj >= 0 && bj < rows && roomtiles::solid(sheet, t[bj][bi]);
            if (!backed)
            {
                fail(m, "spike at " + cell(i, j) + " has no wall on its flat side");
            }
        }
    }
    // Each entry is an edge letter followed by a cell number along that edge: "R12" means column
    // 39, row 12.
    for (const std::string& at : e.edgespikes)
    {
        const char side = at[0];
        const int k = std::stoi(at.substr(1));
        const int i = side == 'L' ? 0 : side == 'R' ? 39 : k;
        const int j = side == 'T' ? 0 : side == 'B' ? rows - 1 : k;
        // The range test must stand before the read of t[j][i], since the number comes from the
        // data file and may exceed this map's size.
        if (k >= (side == 'L' || side == 'R' ? rows : 40) || !roomtiles::spike(sheet, t[j][i]))
        {
            fail(m, std::string(edgename(side)) + " edge has no spike at " + cell(i, j) +
                        ", where the tables put one");
        }
    }
    // A line that says nothing about spikes leaves their kinds and runs unjudged; the two checks
    // above have already been made.
    if (!e.spikesgiven)
    {
        return;
    }
    // A vector keeps the kinds in the order they first appear, row by row, and the messages follow
    // that order.
    std::vector<int> kinds;
    for (const auto& row : t)
    {
        for (int tile : row)
        {
            if (roomtiles::spike(sheet, tile) &&
                std::find(kinds.begin(), kinds.end(), tile) == kinds.end())
            {
                kinds.push_back(tile);
            }
        }
    }
    for (int tile : kinds)
    {
        const bool listed = std::any_of(e.spikes.begin(), e.spikes.end(),
                                        [&](const spikeexpect& s) { return s.tile == tile; });
        if (!listed)
        {
            fail(m, std::string("spike tile ") + std::to_string(tile) +
                        " occurs, the tables have none");
        }
    }
    for (const spikeexpect& s : e.spikes)
    {
        const std::vector<int> runs = runsof(t, s.tile);
        // A nonzero anyruns asks only for that many runs: 3 accepts lengths 2, 5, 1. Otherwise the
        // lengths must agree one by one in reading order, so 4, 2 does not match 2, 4. A listed
        // tile that does not occur has no runs and is reported as "none".
        const bool ok = s.anyruns ? int(runs.size()) == s.anyruns : runs == s.runs;
        if (!ok)
        {
            fail(m, std::string("spike tile ") + std::to_string(s.tile) + " runs " + joined(runs) +
                        ", the tables say " +
                        (s.anyruns ? std::to_string(s.anyruns) + " runs" : joined(s.runs)));
        }
    }
}

// Compares the grids of rooms that are both in this run. Each room looks only to the right and
// down, so a pair that shares an edge is compared once and reported under its left or upper room.
void roomchecker::checkneighbours(const std::vector<checkedmap>& maps,
                                  const std::vector<grid>& tiles, const roomexpectfile& expect)
{
    // Rooms that hold one map only are compared: alternative maps keep their room's edges,
    // which the exit check holds them to.
    for (size_t a = 0; a < maps.size(); a++)
    {
        for (size_t b = 0; b < maps.size(); b++)
        {
            const roomsource& ra = *maps[a].room;
            const roomsource& rb = *maps[b].room;
            // Coordinate 119 is followed by 100: the right neighbour of (119,104) is (100,104).
            const bool right = rb.x == (ra.x == 119 ? 100 : ra.x + 1) && rb.y == ra.y;
            const bool below = rb.y == (ra.y == 119 ? 100 : ra.y + 1) && rb.x == ra.x;
            // What decides is the map's name: only unnamed maps are compared. An allow line is
            // looked up for the first room's right or bottom side.
            if ((!right && !below) || !maps[a].map->name.empty() || !maps[b].map->name.empty() ||
                expect.allows(ra.x, ra.y, right ? 'R' : 'B'))
            {
                continue;
            }
            // Each edge is open or closed by its own sheet, the shorter room's last row repeated.
            const size_t cells = right ? std::max(tiles[a].size(), tiles[b].size()) : 40;
            const std::vector<bool> ea =
                lengthened(edge(ra.sheet, tiles[a], right ? 'R' : 'B'), cells);
            const std::vector<bool> eb =
                lengthened(edge(rb.sheet, tiles[b], right ? 'L' : 'T'), cells);
            // A room that wraps on the axis may open against a closed neighbour, but a neighbour
            // that does not wrap must not open into its wall. The final frame's rooms also meet
            // as the final stretch plays them, with no wrap at all.
            const char axis = right ? 'x' : 'y';
            const bool final = areaof(ra.x, ra.y) == FINALFRAME;
            const bool wa = wraps(ra, axis) && !final;
            const bool wb = wraps(rb, axis) && !final;
            // When only the first room wraps, its openings may face a closed neighbour, but each
            // opening of the neighbour must meet one of its own. The other way round holds when
            // only the second wraps, and when both do nothing is compared.
            if ((wa && wb) || (wa && opensinto(eb, ea)) || (wb && opensinto(ea, eb)))
            {
                continue;
            }
            std::vector<bool> differ(ea.size());
            for (size_t k = 0; k < ea.size() && k < eb.size(); k++)
            {
                // Marks only the cells at fault under the rule that applies, so the message does
                // not list openings that wrapping excuses. With no wrap each difference counts.
                differ[k] = wa ? eb[k] && !ea[k] : wb ? ea[k] && !eb[k] : ea[k] != eb[k];
            }
            if (std::find(differ.begin(), differ.end(), true) != differ.end())
            {
                fail(maps[a], std::string(right ? "right" : "bottom") + " edge and " +
                                  std::string(right ? "left" : "top") + " edge of " + rb.name() +
                                  " disagree at " + (right ? "rows " : "columns ") +
                                  edgeruns(differ));
            }
        }
    }
}

// Holds each map's edges against the table lines of the places around it, so a mismatch shows even
// when the neighbour's source is not part of the run. Named maps are checked too. Two drawn rooms
// that disagree can each get a message, besides the one from checkneighbours.
void roomchecker::checkneighbourrows(const std::vector<checkedmap>& maps,
                                     const std::vector<grid>& tiles, const roomexpectfile& expect)
{
    // name is this room's edge and facing the neighbour's edge that touches it; dx and dy lead to
    // the neighbour, with y growing downward.
    struct side
    {
        char name;
        char facing;
        int dx;
        int dy;
    };
    const side SIDES[] = {{'L', 'R', -1, 0}, {'R', 'L', 1, 0}, {'T', 'B', 0, -1}, {'B', 'T', 0, 1}};
    for (size_t m = 0; m < maps.size(); m++)
    {
        const roomsource& r = *maps[m].room;
        const int area = areaof(r.x, r.y);
        for (const side& s : SIDES)
        {
            // Inside the open world the grid wraps: column 119 borders 100, row 119 borders 100.
            int nx = r.x + s.dx;
            int ny = r.y + s.dy;
            if (area == 0)
            {
                nx = nx > WORLD_MAX ? WORLD_MIN : nx < WORLD_MIN ? WORLD_MAX : nx;
                ny = ny > WORLD_MAX ? WORLD_MIN : ny < WORLD_MIN ? WORLD_MAX : ny;
            }
            // The empty map name asks for the line of the neighbour's unnamed map. The result may
            // be null.
            const roomexpect* n = expect.find(nx, ny, "");
            const bool samearea = areaof(nx, ny) == area;
            // The open world looks across every border of its grid: toward the ship, the tower
            // side or the laboratory it meets what their lines say, and where another area has
            // no line, a closed edge.
            if (area < 0 || (!samearea && area != 0) || (samearea && !n) ||
                expect.allows(r.x, r.y, s.name))
            {
                continue;
            }
            const std::vector<bool> edgecells = edge(r.sheet, tiles[m], s.name);
            const std::string mine = edgeruns(edgecells);
            // Used for left and right edges only. When the neighbour is neither drawn nor in the
            // station area, it is taken to be as tall as this map.
            const int theirrows = rowsof(maps, tiles, nx, ny, int(tiles[m].size()));
            // After the test above, n can be null only where an open-world room faces another
            // area; that side then counts as closed.
            const std::string theirs = n ? sideof(*n, s.facing, theirrows) : "-";
            const bool across = s.name == 'L' || s.name == 'R';
            // Both sides are stretched to the taller of the two, so 29 rows against 30 are
            // compared over 30 cells.
            const size_t cells = across ? std::max<size_t>(edgecells.size(), theirrows) : 40;
            const std::vector<bool> minecells = lengthened(edgecells, cells);
            const std::vector<bool> theircells =
                lengthened(runcells(theirs, across ? theirrows : 40), cells);
            const char axis = across ? 'x' : 'y';
            const roomsource* other = drawn(maps, nx, ny);
            const bool final = area == FINALFRAME;
            const bool mewrap = wraps(r, axis) && !final;
            // Whether the neighbour wraps is known only from its source. If that is not in this
            // run it counts as not wrapping, which is the stricter reading.
            const bool theywrap = other && wraps(*other, axis) && !final;
            if (minecells == theircells ||
                (mewrap && (theywrap || opensinto(theircells, minecells))) ||
                (theywrap && opensinto(minecells, theircells)))
            {
                continue;
            }
            const std::string neighbour = "(" + std::to_string(nx) + "," + std::to_string(ny) + ")";
            const std::string mineopens = std::string(edgename(s.name)) + " edge opens " + mine;
            // Runs that read alike differ where the shorter room's last row carries on below it.
            const std::string carried =
                mine == theirs ? ", and a 29-row room's row 28 carries on to row 29" : "";
            if (n && n->empty)
            {
                fail(maps[m], mineopens + ", but " + neighbour +
                                  " has no room: the edge must be open along its whole length, " +
                                  theirs + " (" + n->file + ":" + std::to_string(n->line) + ")");
            }
            else if (n)
            {
                fail(maps[m], mineopens + ", the " + edgename(s.facing) + " edge of " + neighbour +
                                  " opens " + theirs + " (" + n->file + ":" +
                                  std::to_string(n->line) + ")" + carried);
            }
            else
            {
                fail(maps[m], mineopens + " toward " + neighbour +
                                  ", a room of another area that the tables give no open edge");
            }
        }
    }
}

namespace
{
// A station room's collision repeats its last row below it; above the room nothing is solid.
bool solidcell(int sheet, const grid& t, int i, int j)
{
    if (i < 0 || i >= 40 || j < 0)
    {
        return false;
    }
    // The clamp holds for a room of any height: row 31 of a 30-row grid reads row 29.
    return roomtiles::solid(sheet, t[std::min(j, int(t.size()) - 1)][i]);
}

// Every cell under pixel columns x0 to x1 on row j is solid.
bool solidrow(int sheet, const grid& t, int x0, int x1, int j)
{
    // x1 is the last pixel column covered, not the one after it. Pixels 12 to 27 touch cells 1, 2
    // and 3, and all three have to be solid; a cell outside the 40 columns is not.
    for (int i = x0 / 8; i <= x1 / 8; i++)
    {
        if (!solidcell(sheet, t, i, j))
        {
            return false;
        }
    }
    return true;
}

// bottom is the first pixel row below the figure, its y plus its height. A figure 16 tall at y 80
// gives 96 and needs solid cells on row 12; a bottom that is no multiple of 8 cannot rest on a
// cell.
bool standson(int sheet, const grid& t, int x0, int x1, int bottom)
{
    return bottom % 8 == 0 && solidrow(sheet, t, x0, x1, bottom / 8);
}

// top is the figure's own first pixel row, so the ceiling is the cell row above it: 80 looks at
// row 9. At 0 it looks at row -1, which is not solid, so nothing hangs from the room's upper
// border.
bool hangsfrom(int sheet, const grid& t, int x0, int x1, int top)
{
    return top % 8 == 0 && solidrow(sheet, t, x0, x1, top / 8 - 1);
}

// Empty when the figure rests as its kind says, else how it should.
std::string rest(int sheet, const grid& t, const roomobject& o)
{
    const int x = o.x;
    const int y = o.y;
    // Side 1 stands on a floor; any other value is taken to hang.
    if (o.kind == "checkpoint" || o.kind == "terminal")
    {
        const bool ok =
            o.side == 1 ? standson(sheet, t, x, x + 15, y + 16) : hangsfrom(sheet, t, x, x + 15, y);
        return ok ? "" : o.side == 1 ? "stands in the air" : "hangs from no ceiling";
    }
    // A trinket whose side is -1 may rest either way. One with another side value matches no rule
    // here and passes.
    if (o.kind == "trinket" && o.side == -1)
    {
        const bool ok = standson(sheet, t, x, x + 15, y + 16) || hangsfrom(sheet, t, x, x + 15, y);
        return ok ? "" : "neither stands on a floor nor hangs under a ceiling";
    }
    if (o.kind == "teleporter")
    {
        // The disc floats up to two cells over its floor.
        for (int j = (y + 96 + 7) / 8; j <= (y + 112) / 8; j++)
        {
            if (standson(sheet, t, x + 32, x + 63, j * 8))
            {
                return "";
            }
        }
        return "has no floor under its disc";
    }
    if (o.kind == "trophy")
    {
        // By the box it has lit: trophy 7 then stands 19 pixels tall, down to its pedestal.
        const int h = o.args.size() > 1 && o.args[1] == "7" ? 19 : 16;
        const bool ok =
            o.side == 1 ? standson(sheet, t, x, x + 15, y + h) : hangsfrom(sheet, t, x, x + 15, y);
        return ok ? "" : o.side == 1 ? "stands in the air" : "hangs from no ceiling";
    }
    if (o.kind == "crewmate" || o.kind == "crewman")
    {
        // Only 12 pixel columns, x + 6 to x + 17, have to be carried, and the figure reaches from
        // y + 2 to just above y + 23. Standing at y 73 it therefore needs row 12. Side 0 hangs,
        // and any other value stands.
        const bool ok = o.side == 0 ? hangsfrom(sheet, t, x + 6, x + 17, y + 2)
                                    : standson(sheet, t, x + 6, x + 17, y + 23);
        return ok ? "" : o.side == 0 ? "hangs from no ceiling" : "stands in the air";
    }
    // Kinds without a rule above pass.
    return "";
}

// Looks through the 96 by 96 pixel box and names the first solid cell in reading order. At y 80
// the box covers rows 10 to 21; if y is no multiple of 8 it touches a thirteenth row.
std::string solidinteleporterbox(int sheet, const grid& t, const roomobject& o)
{
    for (int j = o.y / 8; j <= (o.y + 95) / 8; j++)
    {
        for (int i = o.x / 8; i <= (o.x + 95) / 8; i++)
        {
            if (solidcell(sheet, t, i, j))
            {
                return "holds a solid cell in its box, at " + cell(i, j);
            }
        }
    }
    return "";
}

// In the open world a teleporter's box holds no solid cell and stands over a floor across its
// whole width, with one empty tile row between: the floor lies 8 pixels below the box's bottom.
std::string teleporterbox(int sheet, const grid& t, const roomobject& o)
{
    // right and bottom are the last pixels inside the box, so bottom + 1 is the first row under it
    // and bottom + 9 the first one after a gap of 8. At y 80 the bottom is 175, row 22 has to be
    // empty and row 23 has to be floor.
    const int right = o.x + 95;
    const int bottom = o.y + 95;
    const std::string solid = solidinteleporterbox(sheet, t, o);
    if (!solid.empty())
    {
        return solid;
    }
    for (int i = o.x / 8; i <= right / 8; i++)
    {
        if (solidcell(sheet, t, i, (bottom + 1) / 8))
        {
            return "has no empty tile row under its box, at " + cell(i, (bottom + 1) / 8);
        }
    }
    // standson accepts only a multiple of 8, so this also refuses a box whose y is off the cell
    // grid.
    if (!standson(sheet, t, o.x, right, bottom + 9))
    {
        return "has no floor 8 pixels below its box across its width";
    }
    return "";
}

// Where an allow line gives the reason, an open-world teleporter may float over its floor as
// elsewhere, or stand free of any floor with nothing solid in its box.
std::string allowedteleporter(int sheet, const grid& t, const roomobject& o)
{
    const std::string solid = solidinteleporterbox(sheet, t, o);
    // One of the two is enough: an empty box, or a floor under the disc. The message about the box
    // appears only when both fail.
    return solid.empty() || rest(sheet, t, o).empty() ? "" : solid;
}

// In the open world trinkets and warp tokens float free: no cell of their 16 by 16 box is solid.
std::string floatsfree(int sheet, const grid& t, const roomobject& o)
{
    // The + 15 is the box's last pixel. At x 16 it covers columns 2 and 3, at x 20 columns 2 to 4.
    for (int j = o.y / 8; j <= (o.y + 15) / 8; j++)
    {
        for (int i = o.x / 8; i <= (o.x + 15) / 8; i++)
        {
            if (solidcell(sheet, t, i, j))
            {
                return "overlaps the solid cell " + cell(i, j);
            }
        }
    }
    return "";
}

// The cells of the room a conveyor turns solid when the room loads: 4, or 8 for a wide one, from
// the cell of its top left (a platform moving as a conveyor is a narrow one).
std::vector<std::pair<int, int>> beltcells(const roomobject& o, int rows)
{
    // A narrow conveyor at 64,120 gives cells 8 to 11 of row 15. Cells that fall outside the room
    // are left out, so callers may index their grid with the result. Objects of other kinds give
    // an empty list.
    std::vector<std::pair<int, int>> cells;
    const bool belt = o.kind == "conveyor" ||
                      (o.kind == "platform" && o.text.find(" conveyor_") != std::string::npos);
    if (!belt)
    {
        return cells;
    }
    const int count = o.text.find("wide") != std::string::npos ? 8 : 4;
    const int j = o.y / 8;
    for (int i = o.x / 8; i < o.x / 8 + count; i++)
    {
        if (i >= 0 && i < 40 && j >= 0 && j < rows)
        {
            cells.push_back({i, j});
        }
    }
    return cells;
}

// The rows as the room plays them: the cells under each conveyor are solid, so a figure may stand
// on a belt or hang under one.
grid withbelts(const roomsource& room, grid t)
{
    // The grid is taken by value, so the caller's rows keep what lies under the belts. The 1
    // written here has to be a tile that roomtiles::solid accepts for the room's sheet.
    for (const roomobject& o : room.objects)
    {
        for (const auto& [i, j] : beltcells(o, int(t.size())))
        {
            t[j][i] = 1;
        }
    }
    return t;
}
} // namespace

// Needs the grid without the belts put in: on the result of withbelts each belt would report
// itself. It runs for each map of the room, since the same objects lie over different rows there.
void roomchecker::checkbelts(const checkedmap& m, const grid& t)
{
    for (const roomobject& o : m.room->objects)
    {
        for (const auto& [i, j] : beltcells(o, int(t.size())))
        {
            const int tile = t[j][i];
            if (roomtiles::solid(m.room->sheet, tile) || roomtiles::spike(m.room->sheet, tile))
            {
                failures.push_back(m.room->path + ":" + std::to_string(o.line) + ": " +
                                   roomcompiler::mapname(*m.room, *m.map) + ": " + o.kind + " at " +
                                   std::to_string(o.x) + "," + std::to_string(o.y) +
                                   " covers cell " + cell(i, j) + ", which holds tile " +
                                   std::to_string(tile) + ": a belt lies over open cells only");
            }
        }
    }
}

// Looks only at tiles 1120 to 1125 of sheet 0: up to 1122 they go with floor spikes, from 1123
// with ceiling spikes.
void roomchecker::checkplates(const checkedmap& m, const grid& t)
{
    const int sheet = m.room->sheet;
    const int rows = int(t.size());
    for (int j = 0; j < rows; j++)
    {
        for (int i = 0; i < 40; i++)
        {
            const int tile = t[j][i];
            if (sheet != 0 || tile < 1120 || tile > 1125)
            {
                continue;
            }
            // A plate stands for one spike of its run: beside a spike of its kind, on the
            // wall that spike would stand on (or hang from).
            const bool floor = tile <= 1122;
            auto kind = floor ? roomtiles::floorspike : roomtiles::ceilingspike;
            // One spike of the same kind directly left or right is enough. The column tests keep
            // the reads inside the row at columns 0 and 39.
            const bool beside =
                (i > 0 && kind(sheet, t[j][i - 1])) || (i < 39 && kind(sheet, t[j][i + 1]));
            const int bj = floor ? j + 1 : j - 1;
            const bool backed = bj >= 0 && bj < rows && roomtiles::solid(sheet, t[bj][i]);
            if (!beside || !backed)
            {
                fail(m, "plate " + std::to_string(tile) + " at " + cell(i, j) + " is not in a " +
                            (floor ? "floor" : "ceiling") + " spike run, where the sheet's " +
                            (floor ? "1120-1122" : "1123-1125") + " stand");
            }
        }
    }
}

// Judges how each object rests or floats, on rows where the conveyors count as solid. Outside the
// open world every kind goes by rest.
void roomchecker::checkfigures(const roomsource& room, const grid& rows,
                               const roomexpectfile& expect)
{
    const grid t = withbelts(room, rows);
    for (const roomobject& o : room.objects)
    {
        const bool world = roomobjects::area(room.x, room.y) == 0;
        const bool floats = o.kind == "trinket" || o.kind == "warptoken";
        const bool teleporter = o.kind == "teleporter";
        const bool allowed = teleporter && expect.allows(room.x, room.y, 'P');
        // The order of the cases matters: an allowed teleporter must be caught before the strict
        // rule for teleporters. In the open world trinkets and warp tokens have to be clear of
        // solid cells instead of resting on them, and the other kinds still go by rest.
        const std::string wrong = !world       ? rest(room.sheet, t, o)
                                  : allowed    ? allowedteleporter(room.sheet, t, o)
                                  : teleporter ? teleporterbox(room.sheet, t, o)
                                  : floats     ? floatsfree(room.sheet, t, o)
                                               : rest(room.sheet, t, o);
        if (!wrong.empty())
        {
            failures.push_back(room.path + ":" + std::to_string(o.line) + ": " + room.name() +
                               ": " + o.kind + " at " + std::to_string(o.x) + "," +
                               std::to_string(o.y) + " " + wrong);
        }
    }
}

// Compares the lowest and highest tile of each kind with the range the table line gives. Both ends
// must occur: walls 83, 120 and 245 match 83-245 but not 80-245. Extra tiles count here, unlike in
// checkbounds.
void roomchecker::checkranges(const checkedmap& m, const grid& t, const roomexpect& e)
{
    auto check = [&](const char* what, bool wanted, int lo, int hi, bool (*counts)(int, int))
    {
        // -1 stands for no such tile yet. If none turns up both stay -1, and a range the tables
        // give is reported as unmet.
        int least = -1;
        int most = -1;
        for (const auto& row : t)
        {
            for (int tile : row)
            {
                if (counts(m.room->sheet, tile))
                {
                    least = least < 0 ? tile : std::min(least, tile);
                    most = std::max(most, tile);
                }
            }
        }
        if (wanted && (least != lo || most != hi))
        {
            fail(m, std::string(what) + " tiles run " + std::to_string(least) + "-" +
                        std::to_string(most) + ", the tables say " + std::to_string(lo) + "-" +
                        std::to_string(hi));
        }
    };
    // A negative low end means that the line gives no range of that kind.
    check("wall", e.tilelo >= 0, e.tilelo, e.tilehi, roomtiles::solid);
    check("backdrop", e.backdroplo >= 0, e.backdroplo, e.backdrophi, roomtiles::backdrop);
}

// Holds each tile inside the limits set for whole groups of rooms. A room may fall under several
// bounds, and each is applied. The limits are inclusive, need not be reached, and are off for a
// kind whose low end is negative.
void roomchecker::checkbounds(const checkedmap& m, const grid& t, const roomexpectfile& expect,
                              const std::vector<int>& single)
{
    for (const roombound& b : expect.bounds)
    {
        if (!b.holds(m.room->x, m.room->y))
        {
            continue;
        }
        for (int j = 0; j < int(t.size()); j++)
        {
            for (int i = 0; i < 40; i++)
            {
                const int tile = t[j][i];
                const bool wall = roomtiles::solid(m.room->sheet, tile);
                const int lo = wall ? b.tilelo : b.backdroplo;
                const int hi = wall ? b.tilehi : b.backdrophi;
                const bool listed = std::find(single.begin(), single.end(), tile) != single.end();
                const bool counts = !listed && (wall || roomtiles::backdrop(m.room->sheet, tile));
                if (counts && lo >= 0 && (tile < lo || tile > hi))
                {
                    fail(m, std::string(wall ? "wall" : "backdrop") + " tile " +
                                std::to_string(tile) + " at " + cell(i, j) + " lies outside " +
                                std::to_string(lo) + "-" + std::to_string(hi) +
                                ", the bound of the tables (" + b.file + ":" +
                                std::to_string(b.line) + ")");
                }
            }
        }
    }
}

// Runs every check except checkreach. Errors from the compiler are recorded and do not stop the
// map: whatever rows came out are still checked.
void roomchecker::checkall(const std::vector<roomsource>& rooms, const roomexpectfile& expect)
{
    std::vector<checkedmap> maps;
    std::vector<grid> grids;
    for (const roomsource& room : rooms)
    {
        for (const roommap& map : room.maps)
        {
            // Holds pointers into rooms, so that vector must stay unchanged until the last check
            // below is done.
            checkedmap m{&room, &map, {}};
            grid compiled;
            std::vector<std::string> errors;
            roomcompiler::compile(room, map, compiled, errors, nullptr,
                                  expect.backdropmost(room.x, room.y));
            failures.insert(failures.end(), errors.begin(), errors.end());
            for (const auto& row : compiled)
            {
                m.rows.push_back(roomcompiler::rowtext(row));
            }
            grid t;
            checkformat(m, t);
            const roomexpect* e = expect.find(room.x, room.y, map.name);
            // Without a table line no tile is exempt.
            checkpieces(m, t, e ? e->extratiles : std::vector<int>());
            if (!e)
            {
                fail(m, "the tables data has no line for it");
            }
            else if (e->empty || e->facing)
            {
                // A line that says there is no room here, or gives only the edges of another
                // area's room, describes no tiles, so the comparisons of contents are skipped.
                fail(m, std::string(e->empty ? "the tables have no room here"
                                             : "the tables have a room of another area here") +
                            " (" + e->file + ":" + std::to_string(e->line) + ")");
            }
            else
            {
                checkagainst(m, t, *e);
                checkranges(m, t, *e);
                checkbounds(m, t, expect, e->extratiles);
            }
            // Compares addresses, so it holds for one map of the room. Figures, wrapping and extra
            // zeros are thus reported once and not again for each alternative map.
            if (&map == &room.mainmap())
            {
                checkfigures(room, t, expect);
                checkwrap(m, t, expect);
                if (e && !e->empty && !e->facing)
                {
                    checkextra(m, *e);
                }
            }
            checkbelts(m, t);
            checkplates(m, t);
            checkarea(m, t);
            // Both vectors grow together: the edge checks rely on grids[k] belonging to maps[k].
            maps.push_back(m);
            grids.push_back(t);
        }
    }
    checkneighbours(maps, grids, expect);
    checkneighbourrows(maps, grids, expect);
    checkallowedteleporters(rooms, expect);
    checkstaleallows(maps, grids, expect);
}

// Requires the opposite edges of a wrapping room to be open in exactly the same cells. If the left
// opens 3-9 and the right 3-8, the message names row 9. An allow line for either side of the pair
// excuses that axis.
void roomchecker::checkwrap(const checkedmap& m, const grid& t, const roomexpectfile& expect)
{
    const roomsource& r = *m.room;
    for (const auto& [axis, first, second] : {std::tuple('x', 'L', 'R'), std::tuple('y', 'T', 'B')})
    {
        if (!wraps(r, axis) || expect.allows(r.x, r.y, first) || expect.allows(r.x, r.y, second))
        {
            continue;
        }
        const std::vector<bool> a = edge(r.sheet, t, first);
        const std::vector<bool> b = edge(r.sheet, t, second);
        std::vector<bool> differ(a.size());
        for (size_t k = 0; k < a.size(); k++)
        {
            differ[k] = a[k] != b[k];
        }
        if (a != b)
        {
            fail(m, std::string(edgename(first)) + " and " + edgename(second) +
                        " edges differ at " + (axis == 'x' ? "rows " : "columns ") +
                        edgeruns(differ) + ", though the room wraps across them");
        }
    }
}

// Holds rooms of the laboratory and the warp zone to the walls and spikes of their colour. Only
// rooms whose sheet is named world29 are judged; the others return at once.
void roomchecker::checkarea(const checkedmap& m, const grid& t)
{
    const roomsource& r = *m.room;
    const int area = roomobjects::area(r.x, r.y);
    const bool lab = area == roomobjects::LAB;
    if (r.sheetname != "world29" || (!lab && area != roomobjects::WARPZONE))
    {
        return;
    }
    // The laboratory's colour c walls with family B(c) and its spikes are its own; colour 6
    // takes every one of B0 to B5 and no spike; the warp zone walls with A(rcol).
    const int c = std::max(r.rcol, 0);
    // Families lie 3 tiles apart in a band of 40: laboratory colour 2 is 40 * 7 + 6 = 286, warp
    // zone colour 2 is 40 * 2 + 6 = 86. B0 to B5 are therefore 280 to 295 in steps of 3.
    const int band = lab ? 7 : 2;
    // Collects each wall family seen, the room's own included, for the check of colour 6 at the
    // end.
    std::set<int> families;
    // One message for each foreign family or tile, at its first cell.
    std::set<int> named;
    for (int j = 0; j < int(t.size()); j++)
    {
        for (int i = 0; i < 40; i++)
        {
            const int tile = t[j][i];
            const std::string at = " at " + cell(i, j);
            if (tile >= 80 && tile < 680)
            {
                const int f = roomcompiler::familyof(tile);
                families.insert(f);
                const bool own = lab && c == 6 ? f >= 280 && f <= 295 : f == 40 * band + 3 * c;
                if (!own && named.insert(f).second)
                {
                    fail(m, "wall family " + std::to_string(f) + at + " is not of the room's " +
                                "colour " + std::to_string(c) + " (" + (lab ? "B" : "A") +
                                (lab && c == 6 ? "0-B5" : std::to_string(c)) + ")");
                }
            }
            else if (roomtiles::spike(r.sheet, tile))
            {
                const bool floor = roomtiles::floorspike(r.sheet, tile);
                const bool ceiling = roomtiles::ceilingspike(r.sheet, tile);
                // Spikes of one direction lie 2 tiles apart per colour, starting from this tile: a
                // laboratory floor spike of colour 3 is 63 + 6 = 69, and an odd side spike 51 + 6
                // = 57.
                const int first = floor ? 63 : ceiling ? 64 : tile % 2 == 1 ? 51 : 52;
                const bool own = lab ? c < 6 && tile == first + 2 * c
                                     : tile == 6 || tile == 7 || tile == 49 || tile == 50;
                if (!own && named.insert(tile).second)
                {
                    fail(m, "spike tile " + std::to_string(tile) + at + " is not one of the " +
                                (lab ? "laboratory's colour " + std::to_string(c)
                                     : std::string("warp zone's (6, 7, 49, 50)")));
                }
            }
            else if (tile != 0 && named.insert(tile).second)
            {
                fail(m,
                     "tile " + std::to_string(tile) + at +
                         " is a backdrop, crumbling or one-way tile, which the area has none of");
            }
        }
    }
    // The condition lets the loop run for laboratory colour 6 alone, with one message for each of
    // the six families that is missing.
    for (int g = 0; lab && c == 6 && g < 6; g++)
    {
        if (!families.count(280 + 3 * g))
        {
            fail(m, "colour 6 walls with every one of B0 to B5, and B" + std::to_string(g) +
                        " has no cell");
        }
    }
}

// Checks one direction only: zeros in the room that the table line does not give. A line that
// gives them for a room without any passes.
void roomchecker::checkextra(const checkedmap& m, const roomexpect& e)
{
    const roomsource& r = *m.room;
    if ((!r.rowextra.empty() || r.extrarows > 0) && !e.extra)
    {
        fail(m,
             std::string("the room pushes zeros past its rows (") +
                 (r.rowextra.empty() ? "rows extra " + std::to_string(r.extrarows)
                                     : "row " + std::to_string(r.rowextra.begin()->first) +
                                           " extra " + std::to_string(r.rowextra.begin()->second)) +
                 "), which its table line does not give (" + e.file + ":" + std::to_string(e.line) +
                 ")");
    }
}

namespace
{
// How many failures the edge checks alone find under those tables.
size_t edgefailures(const std::vector<checkedmap>& maps, const std::vector<grid>& tiles,
                    const roomexpectfile& expect)
{
    // A fresh checker makes the count cover these checks alone and leaves the caller's failures
    // untouched. The checks run here must be the same edge checks that checkall makes, or an allow
    // line needed only by one left out would look stale.
    roomchecker c;
    for (size_t k = 0; k < maps.size(); k++)
    {
        if (maps[k].map == &maps[k].room->mainmap())
        {
            c.checkwrap(maps[k], tiles[k], expect);
        }
    }
    c.checkneighbours(maps, tiles, expect);
    c.checkneighbourrows(maps, tiles, expect);
    return c.failures.size();
}

bool drawnat(const std::vector<checkedmap>& maps, int x, int y)
{
    return std::any_of(maps.begin(), maps.end(),
                       [&](const checkedmap& m) { return m.room->x == x && m.room->y == y; });
}
} // namespace

// Takes each allow line away in turn and counts the edge failures again; if the number stays the
// same, the line excuses nothing. Each line tried costs a full round of edge checks.
void roomchecker::checkstaleallows(const std::vector<checkedmap>& maps,
                                   const std::vector<grid>& tiles, const roomexpectfile& expect)
{
    const size_t with = edgefailures(maps, tiles, expect);
    for (size_t i = 0; i < expect.allowed.size(); i++)
    {
        const allowededge& a = expect.allowed[i];
        // The comparisons count as 0 or 1, so R gives x + 1 and L gives x - 1, while P stays in
        // place.
        const int nx = a.x + (a.side == 'R') - (a.side == 'L');
        const int ny = a.y + (a.side == 'B') - (a.side == 'T');
        const bool world = a.x >= WORLD_MIN;
        // Facing coordinates wrap only for a line from the open world: from WORLD_MAX side R looks
        // at WORLD_MIN.
        const int fx = !world ? nx : nx > WORLD_MAX ? WORLD_MIN : nx < WORLD_MIN ? WORLD_MAX : nx;
        const int fy = !world ? ny : ny > WORLD_MAX ? WORLD_MIN : ny < WORLD_MIN ? WORLD_MAX : ny;
        // A line toward a cell the tables know nothing of (a tower room) only says why: the
        // edge checks do not look there.
        const bool facesknown = expect.findany(fx, fy) || drawnat(maps, fx, fy);
        // Passed over are teleporter lines, which no edge check uses, and lines where neither of
        // the two rooms is in this run, as their edges cannot be judged.
        if (a.side == 'P' || !facesknown || (!drawnat(maps, a.x, a.y) && !drawnat(maps, fx, fy)))
        {
            continue;
        }
        // Works on a copy, so expect and the reference a into it stay valid while the line is
        // erased. Of two equal lines both are reported, because the remaining one still excuses
        // the edge.
        roomexpectfile without = expect;
        without.allowed.erase(without.allowed.begin() + long(i));
        if (edgefailures(maps, tiles, without) == with)
        {
            failures.push_back(a.file + ":" + std::to_string(a.line) + ": allow " +
                               std::to_string(a.x) + "," + std::to_string(a.y) + " " + a.side +
                               " excuses nothing: the edges meet without it");
        }
    }
}

// Reports a P line whose room has no teleporter at all. Lines for rooms outside this run are
// passed over, which is also why the end of the list is tested before room is used.
void roomchecker::checkallowedteleporters(const std::vector<roomsource>& rooms,
                                          const roomexpectfile& expect)
{
    for (const allowededge& a : expect.allowed)
    {
        const auto room =
            std::find_if(rooms.begin(), rooms.end(),
                         [&](const roomsource& r) { return r.x == a.x && r.y == a.y; });
        if (a.side != 'P' || room == rooms.end())
        {
            continue;
        }
        const bool has = std::any_of(room->objects.begin(), room->objects.end(),
                                     [](const roomobject& o) { return o.kind == "teleporter"; });
        if (!has)
        {
            failures.push_back(a.file + ":" + std::to_string(a.line) + ": " + room->name() +
                               ": allows a teleporter, but the room has none");
        }
    }
}

// Checks that each room, and each named map, that the reach facts refer to has a source among the
// rooms of this run. With no facts given it adds nothing.
void roomchecker::checkreach(const std::vector<roomsource>& rooms,
                             const std::map<std::pair<int, int>, reachfacts>& facts)
{
    // A set drops repeated messages when several facts share a key, and puts the rest in text
    // order before they join the failures.
    std::set<std::string> said;
    for (const auto& [at, room] : facts)
    {
        for (const reachkey* key : room.keys())
        {
            const auto source =
                std::find_if(rooms.begin(), rooms.end(),
                             [&](const roomsource& r) { return r.x == key->x && r.y == key->y; });
            std::ostringstream line;
            line << key->where << ": (" << key->x << "," << key->y << ") ";
            if (source == rooms.end())
            {
                said.insert(line.str() + "has no source");
            }
            else if (!key->map.empty() && !source->findmap(key->map))
            {
                said.insert(line.str() + "has no map " + key->map);
            }
        }
    }
    failures.insert(failures.end(), said.begin(), said.end());
}

/*
 * Answers questions about a level piece, such as which sides are open and how many cells a slot
 * covers, and makes its mirrored variants. mirrored turns the rows first and then each slot,
 * relying on slotextent to find the slot's new top-left cell, so a slot kind with a wrong extent
 * would land beside its place in the mirrored rows.
 */
#include "levelgen/genpiece.h"

#include "entities/entityconstants.h"

#include <algorithm>
#include <utility>

namespace
{
// The cells of a side of block (bx, by), from its first port cell's end.
std::pair<int, int> sidecell(int bx, int by, int side, int k)
{
    const int x0 = bx * BLOCK_CELLS;
    const int y0 = by * BLOCK_CELLS;
    switch (side)
    {
    case SIDE_TOP:
        return {x0 + k, y0};
    case SIDE_BOTTOM:
        return {x0 + k, y0 + BLOCK_CELLS - 1};
    case SIDE_LEFT:
        return {x0, y0 + k};
    default:
        return {x0 + BLOCK_CELLS - 1, y0 + k};
    }
}

// Values other than a and b pass through, so calls can be nested for separate pairs.
int swapped(int v, int a, int b)
{
    return v == a ? b : v == b ? a : v;
}
} // namespace

std::pair<int, int> slotextent(const genslot& s)
{
    switch (s.kind)
    {
    case SLOT_TRINKET:
    case SLOT_CHECKPOINT:
    case SLOT_ENEMY:
    case SLOT_WARPTOKEN:
        return {2, 2};
    case SLOT_CREWMATE:
    case SLOT_START:
    case SLOT_TERMINAL:
        // Standing figures: two cells wide, three high from the cell (a terminal stands a row
        // lower, on the third).
        return {2, 3};
    case SLOT_PLATFORM:
    case SLOT_VANISHING:
        return {4, 1};
    case SLOT_CONVEYOR:
        // Conveyors come in two lengths, told apart by p1: 5 and 6 are 4 cells long, 7 and 8 are
        // 8.
        return {s.p1 >= 7 ? 8 : 4, 1};
    case SLOT_GRAVITYLINE:
        return s.p1 == 0 ? std::pair{s.w, 1} : std::pair{1, s.w};
    case SLOT_WARPLINE:
        return s.p1 >= 2 ? std::pair{s.w, 1} : std::pair{1, s.w};
    case SLOT_SCRIPTBOX:
        return {s.w, s.h};
    case SLOT_TEXT:
        return {int(s.text.size()), 1};
    default:
        return {1, 1};
    }
}

bool genpiece::open(int bx, int by, int side) const
{
    // Only the port's first cell is tested, and it stands for the whole port.
    const auto [c, r] = sidecell(bx, by, side, PORT_FIRST);
    return !wall(c, r);
}

bool genpiece::hastag(const std::string& tag) const
{
    // The binary search needs tags to be sorted.
    return std::binary_search(tags.begin(), tags.end(), tag);
}

bool genpiece::fitsstyle(int style) const
{
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

std::string genpiece::label() const
{
    return mirror.empty() ? name : name + " (mirror " + mirror + ")";
}

genpiece genpiece::mirrored(bool tb, bool lr) const
{
    genpiece m = *this;
    m.mirror = std::string(tb ? "tb" : "") + (lr ? "lr" : "");
    const int cols = columns();
    const int rowsn = cellrows();
    if (tb)
    {
        std::reverse(m.rows.begin(), m.rows.end());
        for (std::string& row : m.rows)
        {
            // The ~ holds the place of the old ^ while v becomes ^; without it both would end up
            // as v. Rows must not use ~ themselves.
            std::replace(row.begin(), row.end(), '^', '~');
            std::replace(row.begin(), row.end(), 'v', '^');
            std::replace(row.begin(), row.end(), '~', 'v');
        }
    }
    if (lr)
    {
        for (std::string& row : m.rows)
        {
            std::reverse(row.begin(), row.end());
            std::replace(row.begin(), row.end(), '<', '~');
            std::replace(row.begin(), row.end(), '>', '<');
            std::replace(row.begin(), row.end(), '~', '>');
        }
    }
    for (genslot& s : m.slots)
    {
        // Taken once for both mirrorings: the p1 swaps below keep a line's direction and a
        // conveyor's length, so the extent stays true.
        const auto [w, h] = slotextent(s);
        const bool moving = s.kind == SLOT_ENEMY || s.kind == SLOT_PLATFORM;
        if (tb)
        {
            // The far edge becomes the near one: in 20 rows, a slot 2 high at row 3 moves to row
            // 15.
            s.r = rowsn - s.r - h;
            // Swapping first keeps the smaller edge in front: in 20 rows, 2 to 8 becomes 12 to 18.
            std::swap(s.box[1], s.box[3]);
            s.box[1] = rowsn - s.box[1];
            s.box[3] = rowsn - s.box[3];
            s.p1 = s.kind == SLOT_CHECKPOINT ? 1 - s.p1
                   : moving ? swapped(s.p1, BEHAVE_VERTICAL_DOWN, BEHAVE_VERTICAL_UP)
                   : s.kind == SLOT_WARPLINE ? swapped(s.p1, 2, 3)
                                             : s.p1;
        }
        if (lr)
        {
            s.c = cols - s.c - w;
            std::swap(s.box[0], s.box[2]);
            s.box[0] = cols - s.box[0];
            s.box[2] = cols - s.box[2];
            s.p1 = moving ? swapped(s.p1, BEHAVE_HORIZONTAL_LEFT, BEHAVE_HORIZONTAL_RIGHT)
                   : s.kind == SLOT_CONVEYOR ? swapped(swapped(s.p1, 5, 6), 7, 8)
                   : s.kind == SLOT_WARPLINE ? swapped(s.p1, 0, 1)
                   : s.kind == SLOT_START    ? 1 - s.p1
                                             : s.p1;
        }
    }
    return m;
}

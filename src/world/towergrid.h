// Turns the tower's character grids into tile rows. Legend, one character per cell:
//   #  wall; the wall piece is chosen from the cell's neighbours, so walls join by themselves
//   .  open
//   ^  floor spike, standing on the wall below       A  the same, in the tower's colour
//   v  ceiling spike, hanging from the wall above    V  the same, in the tower's colour
//   >  spike on a wall to its left                   <  spike on a wall to its right
//   *  decoration (passable)
//   0 to 5  backdrop tiles
// Lines that start with ';' are comments; every other line is one row of 40 cells.
#pragma once

#include <string>
#include <vector>

class towergrid
{
public:
    // The grid's rows in the tile row text form, top row first. A cell outside the grid's
    // columns counts as wall; rows wrap, as the tower does.
    static std::vector<std::string> rows(const char* grid);
    // The grid's rows as characters, comments left out.
    static std::vector<std::string> lines(const char* grid);

    // The wall piece (12 to 24) that fits the open cells around a wall cell; open(dx, dy) tells
    // whether the neighbour at that offset is open. The rooms beside the tower use it too.
    template <typename F> static int wallpiece(F open)
    {
        const bool u = open(0, -1);
        const bool d = open(0, 1);
        const bool l = open(-1, 0);
        const bool r = open(1, 0);
        // A wall one cell thick takes the piece of its open side above, else the fill.
        if ((u && d) || (l && r))
        {
            return u ? 13 : 12;
        }
        if (u)
        {
            return l ? 18 : r ? 19 : 13;
        }
        if (d)
        {
            return l ? 23 : r ? 24 : 22;
        }
        if (l || r)
        {
            return l ? 20 : 21;
        }
        return open(1, 1) ? 14 : open(-1, 1) ? 15 : open(1, -1) ? 16 : open(-1, -1) ? 17 : 12;
    }
};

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
};

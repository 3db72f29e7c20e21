// The rule of a level's warp tokens: each sets the player down inside the level, clear of walls.
// The game puts the player's box (12 by 21 pixels, 6 in from the left of its 16) with its foot
// on the top of the cell two rows below the landing cell, 2 pixels into the floor it stands
// on; so the cells from the one above the landing to the one below it, across the landing
// column and the two after, are to be free and inside the landing's room.
#pragma once

#include "levels/levelchecklevel.h"
#include "levels/levelcheckreport.h"

class levelchecktokens
{
public:
    static void check(const checkedlevel& l, levelcheckreport& r);
};

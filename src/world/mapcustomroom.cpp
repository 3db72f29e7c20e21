// Rooms of a player level.
#include "world/mapclass.h"

#include "world/worldconstants.h"

#include <algorithm>

// The player-level model does not hand out its rooms yet: a player-level room loads as an empty
// room that uses all thirty rows.
void mapclass::loadcustomroom(int, int, gxgraphicsclass&, gameclass&, entityclass&)
{
    extrarow = 1;
    std::fill(contents.begin(), contents.end(), TILE_EMPTY);
}

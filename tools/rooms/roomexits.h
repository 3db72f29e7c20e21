// The ways out of a room as the game sees them: the open runs of the edges of its loaded map,
// and the room beyond each edge in the world grid, which wraps both ways.
#pragma once

#include "world/mapclass.h"

#include <string>
#include <utility>
#include <vector>

// One open run of an edge: cells first to last of side L, R, T or B.
struct exitrun
{
    char side;
    int first;
    int last;
};

class roomexits
{
public:
    // The open runs of the left, right, top and bottom edges of the map's first rows.
    static std::vector<exitrun> of(const mapclass& map, int rows);
    // "exit L 3-9".
    static std::string name(const exitrun& r);
    // Narrower than the player (two cells of a side, one of the top or bottom): no way through.
    static bool slot(const exitrun& r);
    static std::pair<int, int> beyond(int x, int y, char side);
};

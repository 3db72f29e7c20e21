// Turns a room's character grid into tile numbers: wall and backdrop cells get the piece their
// neighbours call for, spikes the number their sheet and surroundings call for.
#pragma once

#include "rooms/roomsource.h"

#include <string>
#include <vector>

class roomcompiler
{
public:
    // False, with messages naming the room, the map and the cell, when a cell has no piece, or
    // a lattice crossing would lie past backdropmost, the greatest backdrop tile the tables
    // allow the room (-1: no bound). Lattice bars that end in the open go to warnings.
    static bool compile(const roomsource& room, const roommap& map,
                        std::vector<std::vector<int>>& tiles, std::vector<std::string>& errors,
                        std::vector<std::string>* warnings = nullptr, int backdropmost = -1);
    // A row variant may change no row but the ones it names.
    static bool checkvariant(const roomsource& room, const roommap& map,
                             const std::vector<std::vector<int>>& tiles,
                             std::vector<std::string>& errors);
    // The row as the game reads it: 40 numbers, single commas, no blanks.
    static std::string rowtext(const std::vector<int>& row);
    // The fill tile of the wall family a wall tile belongs to.
    static int familyof(int t);
    // "map B of (102,110)", or the room alone for its main map.
    static std::string mapname(const roomsource& room, const roommap& map);
};

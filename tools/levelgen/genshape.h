// Stage 4, shaping: a composed room's cells become tiles of its style and colour, with the room
// compiler's wall-piece and spike rules. The theme table picks the wall family, the backdrop and
// the spikes, all in the hue of the room's platforms and enemies.
#pragma once

#include "levelgen/gencompose.h"
#include "rooms/roomsource.h"

#include <optional>
#include <string>
#include <vector>

struct gentheme
{
    // 0 the station sheet, 1 the world sheet.
    int sheet = 1;
    // The fill tile of the wall family.
    int wall = 0;
    // Backdrop cells: ROLE_EMPTY (none), ROLE_BACKDROP (a family's fill tile) or ROLE_LATTICE
    // (a lattice group's vertical bar).
    int backdroprole = ROLE_EMPTY;
    int backdrop = 0;
    // The world sheet's coloured spikes: colour 0 to 5, or -1 for the sheet's own grey ones.
    int spikes = -1;
};

class genshape
{
public:
    // The colours (tilecol 0 to colours - 1) of a style, 0 to 4.
    static int colours(int style);
    static gentheme theme(int style, int tilecol);
    // The room compiler's source for a room of that theme: its sheet and the pieces' legend.
    static roomsource source(const gentheme& t);
    // The room's 30 rows of 40 tiles, or the room compiler's first complaint about its cells.
    static std::optional<std::string> shape(const genbrief& b, int room, const genroom& cells,
                                            std::vector<std::vector<int>>& tiles);
};

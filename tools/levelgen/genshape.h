// Stage 4, shaping: a composed room's cells become tiles of its style and colour, with the room
// compiler's wall-piece and spike rules. The theme table picks the wall family and backdrop.
#pragma once

#include "levelgen/gencompose.h"

#include <optional>
#include <string>
#include <vector>

struct gentheme
{
    // 0 the station sheet, 1 the world sheet.
    int sheet = 1;
    // Fill tiles of the wall and backdrop families; backdrop 0: backdrop cells stay empty.
    int wall = 0;
    int backdrop = 0;
};

class genshape
{
public:
    static gentheme theme(int style, int tilecol);
    // The room's 30 rows of 40 tiles, or the compiler's complaint about the room.
    static std::optional<std::string> shape(const genbrief& b, int room, const genroom& cells,
                                            std::vector<std::vector<int>>& tiles);
};

// The pictures of a player level as the game draws it: each room, the contact sheet of every
// room at a quarter size on the level's grid, and the level card's preview at a fifth.
#pragma once

#include "host/surface.h"

#include <optional>
#include <string>
#include <vector>

class Main;

class levelshotsheet
{
public:
    static constexpr int SHEET_SCALE = 4;
    static constexpr int PREVIEW_SCALE = 5;

    // Room (x, y) of the started level (from 0), entered as a room change enters it and drawn
    // by the game's render phase, with the player hidden; unnamed, without the footer of its
    // name, which is only a smudge on a preview.
    static surface room(Main& m, int x, int y, bool named);

    // Every room of the started level, named, row by row.
    static std::vector<surface> rooms(Main& m);

    // The picture shrunk by a whole factor: each pixel the mean of its factor by factor block.
    static surface shrink(const surface& s, int factor);

    // The rooms' pictures, row by row of a level width rooms wide, shrunk by SHEET_SCALE, each
    // at its place on the level's grid.
    static surface sheet(const std::vector<surface>& rooms, int width);
};

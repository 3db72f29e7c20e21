// The world minimap painted from the rooms the game loads: each world cell's room is entered
// through the real room change and its tile map shrunk to a 12 x 9 block; the tower column comes
// from the tower grid. The build writes the result as picture 1, and the tests repaint it.
#pragma once

#include "host/surface.h"

#include <functional>

class Main;
class mapclass;
class towerclass;

// The three tile sheets the walls take their colour from: the station's, the world's and the
// tower's (tiles.png, tiles2.png, tiles3.png).
struct minimapsheets
{
    surface station;
    surface world;
    surface tower;
};

// How the painter reaches a room: the real room change unless a test says otherwise.
using roomentry = std::function<void(Main& m, int x, int y)>;
void enterbyroomchange(Main& m, int x, int y);

// Puts the game into a new game's state: no alternative rooms, no trial, cutscenes on.
void newgamestate(Main& m);

// The 12 x 9 block of the room the map holds now, painted at (px, py) of the picture.
void paintroomblock(const mapclass& map, const minimapsheets& sheets, surface& picture, int px,
                    int py);
// The tower column, 12 x 180, painted at (px, py).
void painttowercolumn(const towerclass& tower, const surface& towersheet, surface& picture, int px,
                      int py);

// The whole 240 x 180 world minimap.
surface paintworldminimap(Main& m, const minimapsheets& sheets,
                          const roomentry& enter = enterbyroomchange);

#include "leveldata/warpclass.h"

#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "world/tmap.h"

void warpclass::loadlevel(int x, int y, gameclass& game, [[maybe_unused]] entityclass& obj)
{
    int lx = x - 64;
    int ly = y - 51;
    tmap::reset();
    rcol = 0;
    warpx = false;
    warpy = false;
    roomname = roomdata::untitledname(lx, ly);

    // Each room is a case of its local key: it pushes its 29 rows, names itself, sets its
    // background colour and wrap, and creates its objects.
    switch (rn(lx, ly))
    {
    default:
        roomdata::pushemptyroom();
        game.test = true;
        game.teststring = "ERROR: Map not found in Warp Area";
        break;
    }
}

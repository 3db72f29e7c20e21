#include "leveldata/finalclass.h"

#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

#include <algorithm>

void finalclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    tmap::reset();
    rcol = 0;
    warpx = false;
    warpy = false;
    roomname = roomdata::untitledname(x, y);
    if (!roomrows::load(x, y, game, obj))
    {
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        return;
    }
    const compiledroom& room = *roomrows::find(x, y);
    roomname = roomrows::title(x, y, game);
    rcol = std::max(room.rcol, 0);
    warpx = (room.wrap & ROOMWRAP_X) != 0;
    warpy = (room.wrap & ROOMWRAP_Y) != 0;
}

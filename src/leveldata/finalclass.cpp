/*
 * Fills the fields twice: with defaults before the load, then from the room's heading once the
 * load has succeeded, so nothing carries over from the previous room.
 */
#include "leveldata/finalclass.h"

#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

void finalclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    tmap::reset();
    rcol = 0;
    warpx = false;
    warpy = false;
    roomname = roomdata::untitledname(x, y);
    if (!roomrows::load(x, y, game, obj))
    {
        // load pushed no rows, so the empty room supplies them.
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        return;
    }
    const roomheading heading = roomrows::heading(x, y, game);
    roomname = heading.title;
    rcol = heading.rcol;
    warpx = heading.warpx;
    warpy = heading.warpy;
}

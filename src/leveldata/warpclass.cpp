/*
 * Builds a room and copies its heading into the fields the map reads; without a source it leaves
 * an empty room and puts an error in game.teststring.
 */
#include "leveldata/warpclass.h"

#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

void warpclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    tmap::reset();
    rcol = 0;
    warpx = false;
    warpy = false;
    // World room (66,54) is named with [2,3]. This name stays if the load fails.
    roomname = roomdata::untitledname(x - 64, y - 51);
    if (!roomrows::load(x, y, game, obj))
    {
        roomdata::pushemptyroom();
        game.test = true;
        game.teststring = "ERROR: Map not found in Warp Area";
        return;
    }
    const roomheading heading = roomrows::heading(x, y, game);
    roomname = heading.title;
    rcol = heading.rcol;
    warpx = heading.warpx;
    warpy = heading.warpy;
}

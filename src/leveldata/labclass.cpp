#include "leveldata/labclass.h"

#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

void labclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    // The upper wing and the lower wing lie far apart in the world but side by side here.
    const int lx = x - 52;
    const int ly = y < 105 ? y - 46 : y - 66;
    tmap::reset();
    rcol = 0;
    roomname = roomdata::untitledname(lx, ly);
    if (!roomrows::load(x, y, game, obj))
    {
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        game.test = true;
        game.teststring = "ERROR: Map not found in Lab Area";
        return;
    }
    const roomheading heading = roomrows::heading(x, y, game);
    roomname = heading.title;
    rcol = heading.rcol;
}

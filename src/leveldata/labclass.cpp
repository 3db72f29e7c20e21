#include "leveldata/labclass.h"

#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "world/tmap.h"

void labclass::loadlevel(int x, int y, gameclass& game, [[maybe_unused]] entityclass& obj)
{
    // The upper wing and the lower wing lie far apart in the world but side by side here.
    int lx = x - 52;
    int ly = y < 105 ? y - 46 : y - 66;
    tmap::reset();
    rcol = 0;
    roomname = roomdata::untitledname(lx, ly);

    // Each room is a case of its local key: it pushes its 29 rows, names itself, sets its
    // background colour and creates its objects.
    switch (rn(lx, ly))
    {
    default:
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        game.test = true;
        game.teststring = "ERROR: Map not found in Lab Area";
        break;
    }
}

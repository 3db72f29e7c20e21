#include "leveldata/finalclass.h"

#include "leveldata/roomdata.h"
#include "world/tmap.h"

void finalclass::loadlevel(int x, int y, [[maybe_unused]] gameclass& game,
                           [[maybe_unused]] entityclass& obj)
{
    tmap::reset();
    rcol = 0;
    warpx = false;
    warpy = false;
    roomname = roomdata::untitledname(x, y);

    // Each room is a case of its key as entered: it pushes its 29 rows, names itself, sets its
    // wrap and creates its objects.
    switch (rn(x, y))
    {
    default:
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        break;
    }
}

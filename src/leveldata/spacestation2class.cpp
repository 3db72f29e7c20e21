#include "leveldata/spacestation2class.h"

#include "entities/entityclass.h"
#include "leveldata/roomdata.h"
#include "world/tmap.h"

void spacestation2class::loadlevel(int x, int y, [[maybe_unused]] gameclass& game, entityclass& obj)
{
    int lx = x - 62;
    int ly = y - 64;
    tmap::reset();
    roomname = roomdata::untitledname(lx, ly);

    // Each room is a case of its local key: it pushes its 29 rows, names itself and creates its
    // objects.
    switch (rn(lx, ly))
    {
    default:
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        // Open space: a player who falls out of the station is lost.
        obj.fatal_bottom();
        break;
    }
}

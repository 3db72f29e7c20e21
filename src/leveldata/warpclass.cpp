#include "leveldata/warpclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

namespace
{
// The zone's last room holds the next slot while its teleporter is made: the teleporter goes a
// slot higher, and the companion the game makes after the load takes the held slot, so it is
// drawn in front of the teleporter. A full pool has no slot to hold.
int holdslot(entityclass& obj)
{
    if (obj.nentity >= int(obj.entities.size()))
    {
        return -1;
    }
    obj.entities[obj.nentity].active = true;
    return obj.nentity++;
}
} // namespace

void warpclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    tmap::reset();
    rcol = 0;
    warpx = false;
    warpy = false;
    roomname = roomdata::untitledname(x - 64, y - 51);
    const int held = x == 115 && y == 100 ? holdslot(obj) : -1;
    const bool built = roomrows::load(x, y, game, obj);
    if (held >= 0)
    {
        obj.entities[held].active = false;
    }
    if (!built)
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

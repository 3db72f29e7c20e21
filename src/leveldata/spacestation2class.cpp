#include "leveldata/spacestation2class.h"

#include "entities/entityclass.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

namespace
{
// The station's local frame sits this far from the world's; it names the rooms without one.
constexpr int LOCAL_X = 62;
constexpr int LOCAL_Y = 64;
} // namespace

void spacestation2class::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    tmap::reset();
    roomname = roomdata::untitledname(x - LOCAL_X, y - LOCAL_Y);
    if (!roomrows::load(x, y, game, obj))
    {
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        // Open space: a player who falls out of the station is lost.
        obj.fatal_bottom();
        return;
    }
    roomname = roomrows::title(x, y, game);
}

/*
 * Resets its fields before each load, so a room without a source ends up empty, nameless and on
 * tile set 1.
 */
#include "leveldata/otherlevelclass.h"

#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

otherlevelclass::otherlevelclass() : roomtext(50) {}

void otherlevelclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    roomtileset = 1;
    tmap::reset();
    roomname = "";
    roomtextnumlines = 0;
    roomtextx = 0;
    roomtexty = 0;
    roomtexton = false;
    if (!roomrows::load(x, y, game, obj))
    {
        roomdata::pushemptyroom();
        return;
    }
    // find cannot give nullptr here, as load has just found the same room.
    roomtileset = roomrows::find(x, y)->tileset;
}

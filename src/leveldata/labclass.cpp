#include "leveldata/labclass.h"

#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/areatable.h"
#include "world/rowtext.h"
#include "world/tmap.h"

namespace
{
// The laboratory's rooms are the cells of its area; a source of the open world that falls inside
// its frame, as (100,104) does, is none of them.
bool labcell(int x, int y)
{
    if (x < WORLD_MIN || x > WORLD_MAX || y < WORLD_MIN || y > WORLD_MAX)
    {
        return false;
    }
    int codes[WORLD_SIZE] = {};
    rowtext::parse(AREA_ROWS[y - WORLD_MIN], codes, WORLD_SIZE);
    return codes[x - WORLD_MIN] == AREA_LAB;
}
} // namespace

void labclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    // The upper wing and the lower wing lie far apart in the world but side by side here.
    const int lx = x - 52;
    const int ly = y < 105 ? y - 46 : y - 66;
    tmap::reset();
    rcol = 0;
    roomname = roomdata::untitledname(lx, ly);
    if (!labcell(x, y) || !roomrows::load(x, y, game, obj))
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

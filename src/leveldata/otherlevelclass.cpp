#include "leveldata/otherlevelclass.h"

#include "leveldata/roomdata.h"
#include "world/tmap.h"

otherlevelclass::otherlevelclass() : roomtext(50) {}

void otherlevelclass::loadlevel(int x, int y, [[maybe_unused]] gameclass& game,
                                [[maybe_unused]] entityclass& obj)
{
    roomtileset = 1;
    int lx = x - 100;
    int ly = y - 100;
    tmap::reset();
    roomname = "";
    roomtextnumlines = 0;
    roomtextx = 0;
    roomtexty = 0;
    roomtexton = false;

    // Each room is a case of its local key: it pushes its 30 rows, creates its objects and, for
    // the rooms drawn with the station sheet, sets roomtileset to 0.
    switch (rn(lx, ly))
    {
    default:
        roomdata::pushemptyroom();
        break;
    }
}

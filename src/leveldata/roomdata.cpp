/*
 * Gives a room without a source its rows and its name.
 */
#include "leveldata/roomdata.h"

#include "world/tmap.h"
#include "world/worldconstants.h"

void roomdata::pushemptyroom()
{
    // The first zero has no comma, so a row holds exactly ROOM_COLUMNS values.
    std::string zeros = "0";
    for (int c = 1; c < ROOM_COLUMNS; c++)
    {
        zeros += ",0";
    }
    for (int r = 0; r < ROOM_ROWS; r++)
    {
        tmap::push(zeros);
    }
}

std::string roomdata::untitledname(int x, int y)
{
    return "Untitled room [" + std::to_string(x) + "," + std::to_string(y) + "]";
}

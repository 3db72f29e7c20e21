/*
 * Judges each warp token inside the level by its landing. The check walks the level's objects and
 * hands those tokens on one by one, and a token gets at most one failure line, as the first fault
 * found ends its test. A landing is held in cells of the whole level: dividing by 40 and 30 gives
 * its room, the remainders its cell there.
 */
#include "levels/levelchecktokens.h"

#include "playerlevels/editorconstants.h"

#include <string>

namespace
{
constexpr int COLUMNS = 40;
constexpr int ROWS = 30;
// The cells the player's box fills at the landing (C,R): columns C to C + 2, rows R - 1 to R + 1.
constexpr int BOX_COLUMNS = 3;
constexpr int BOX_ROW_FIRST = -1;
constexpr int BOX_ROW_LAST = 1;

std::string placeof(int x, int y)
{
    return levelcheckreport::place(x / COLUMNS, y / ROWS, x % COLUMNS, y % ROWS);
}

void checktoken(const checkedlevel& l, const checkedobject& o, levelcheckreport& r)
{
    const std::string token = placeof(o.x, o.y) + ": the warp token ";
    // Comes before the split into room and cell, so that both remainders are 0 or more and the
    // room asked about is one of the level's.
    if (o.p1 < 0 || o.p2 < 0 || o.p1 >= COLUMNS * l.width || o.p2 >= ROWS * l.height)
    {
        r.fail(o.offset, token + "lands at cell (" + std::to_string(o.p1) + "," +
                             std::to_string(o.p2) + ") of the level, outside it");
        return;
    }
    const int rx = o.p1 / COLUMNS;
    const int ry = o.p2 / ROWS;
    const int tx = o.p1 % COLUMNS;
    const int ty = o.p2 % ROWS;
    for (int row = ty + BOX_ROW_FIRST; row <= ty + BOX_ROW_LAST; row++)
    {
        for (int cell = tx; cell < tx + BOX_COLUMNS; cell++)
        {
            // Tested before the wall, so that solid is asked about cells of this room alone. A
            // landing at column 38 covers 38 to 40 and fails at 40; one at row 0 fails at row -1.
            if (row < 0 || row >= ROWS || cell >= COLUMNS)
            {
                r.fail(o.offset, token + "sets the player down at " + placeof(o.p1, o.p2) +
                                     ", partly outside the room");
                return;
            }
            if (l.solid(rx, ry, cell, row))
            {
                r.fail(o.offset, token + "sets the player down at " + placeof(o.p1, o.p2) +
                                     ", in the wall at " +
                                     levelcheckreport::place(rx, ry, cell, row));
                return;
            }
        }
    }
}
} // namespace

void levelchecktokens::check(const checkedlevel& l, levelcheckreport& r)
{
    for (const checkedobject& o : l.objects)
    {
        if (o.t == EDENT_WARP_TOKEN && l.inside(o))
        {
            checktoken(l, o, r);
        }
    }
}

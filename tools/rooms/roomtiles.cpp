/*
 * Sorts tile numbers by fixed ranges for each sheet and settles the corner case of the piece rule.
 * pick calls pickinner once all four sides are closed, so only the diagonals remain to decide.
 */
#include "rooms/roomtiles.h"

bool roomtiles::solid(int sheet, int t)
{
    if (sheet == TOWER)
    {
        return t >= 12 && t <= 27;
    }
    return t == 1 || (t >= 80 && t < 680) || (sheet == 0 && t == 59) || (sheet == 1 && t == 740);
}

bool roomtiles::floorspike(int sheet, int t)
{
    // Within 63 to 74 on sheet 1 odd tiles count here and even ones in ceilingspike: 63 here, 64
    // there.
    return t == 6 || t == 8 || (sheet == 1 && t >= 63 && t <= 74 && t % 2 == 1);
}

bool roomtiles::ceilingspike(int sheet, int t)
{
    return t == 7 || t == 9 || (sheet == 1 && t >= 63 && t <= 74 && t % 2 == 0);
}

bool roomtiles::wallspike(int sheet, int t)
{
    // The tower sheet's wall spikes make no damage outside the tower: rooms draw none.
    return sheet != TOWER && (t == 49 || t == 50 || (sheet == 1 && t >= 51 && t <= 62));
}

bool roomtiles::backdrop(int sheet, int t)
{
    // The tower sheet's one backdrop is its passable decoration.
    if (sheet == TOWER)
    {
        return t == 28;
    }
    // The solid test keeps out tile 740 of sheet 1, which lies past 680 yet is a wall.
    return t >= 680 && !solid(sheet, t) && t <= highest(sheet);
}

bool roomtiles::pickinner(bool belowright, bool belowleft, bool aboveright, bool aboveleft,
                          piece& out)
{
    const int open = belowright + belowleft + aboveright + aboveleft;
    if (open == 0)
    {
        out = piece{0, 0};
        return true;
    }
    if (open > 1)
    {
        return false;
    }
    out = belowright   ? piece{0, 1}
          : belowleft  ? piece{0, 2}
          : aboveright ? piece{1, 1}
                       : piece{1, 2};
    return true;
}

// The rules a level made from a brief keeps beside the game's own: rooms meet cell for cell
// where the player can cross from one into the next, figures stand on floors or hang under
// ceilings, the footer of a room's name hides nothing, and no two rooms are the same.
#pragma once

#include "levels/levelchecklevel.h"
#include "levels/levelcheckreport.h"

class levelcheckdesign
{
public:
    static void check(const checkedlevel& l, levelcheckreport& r);

    static void checkedges(const checkedlevel& l, levelcheckreport& r);
    static void checkfigures(const checkedlevel& l, levelcheckreport& r);
    static void checkfooters(const checkedlevel& l, levelcheckreport& r);
    static void checkrepeats(const checkedlevel& l, levelcheckreport& r);
};

/*
 * Puts a block back to its declared defaults; rectset writes rect alone, not xp, yp, wp or hp.
 */
#include "entities/blockclass.h"

void blockclass::clear()
{
    *this = blockclass();
}

void blockclass::rectset(int xi, int yi, int wi, int hi)
{
    rect = {xi, yi, wi, hi};
}

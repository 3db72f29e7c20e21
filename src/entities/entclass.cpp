/*
 * Resets an entity slot while carrying its old position over, and clamps an entity to its bounds,
 * correcting the first side found crossed: left, top, right, then bottom.
 */
#include "entities/entclass.h"

void entclass::clear()
{
    const double keptx = oldxp;
    const double kepty = oldyp;
    *this = entclass();
    oldxp = keptx;
    oldyp = kepty;
}

bool entclass::outside()
{
    if (xp < x1)
    {
        xp = x1;
        return true;
    }
    if (yp < y1)
    {
        yp = y1;
        return true;
    }
    if (xp + w > x2)
    {
        xp = x2 - w;
        return true;
    }
    if (yp + h > y2)
    {
        yp = y2 - h;
        return true;
    }
    return false;
}

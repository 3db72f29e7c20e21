// The numbered event state machine.
#include "game/gameclass.h"

void gameclass::updatestate(gxgraphicsclass&, mapclass&, entityclass&, helpclass&, musicclass&)
{
    statedelay--;
    if (statedelay <= 0)
    {
        statedelay = 0;
    }
    else
    {
        return;
    }
    switch (state)
    {
    case 1:
        // The start state of the record: nothing to run.
        state = 0;
        break;
    default:
        break;
    }
}

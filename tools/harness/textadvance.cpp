#include "harness/textadvance.h"

#include "game/gameclass.h"

bool textadvance::waiting(const gameclass& game)
{
    const bool scriptwait = game.advancetext && game.pausescript;
    if (!game.advancetext)
    {
        stale = false;
    }
    else if (!game.pausescript && wasscriptwait)
    {
        stale = true;
    }
    wasscriptwait = scriptwait;
    // A notice waits in a state of the machine, which stands still while its delay runs.
    return scriptwait || (game.advancetext && !stale && game.statedelay <= 0);
}

void textadvance::afterframe(headlessgame& run, int frame)
{
    const bool wait = waiting(*run.game->game);
    if (pressedat != 0)
    {
        // One frame down is a fresh press; the wait it ends, or the next, is seen from here.
        run.press(BUTTON, 0);
        pressedat = 0;
        waitingsince = 0;
        return;
    }
    if (!wait)
    {
        waitingsince = 0;
        return;
    }
    if (waitingsince == 0)
    {
        waitingsince = frame;
    }
    if (frame + 1 >= waitingsince + delay)
    {
        run.press(BUTTON, 1);
        pressedat = frame + 1;
    }
}

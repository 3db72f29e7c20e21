#include "harness/textadvance.h"

#include "game/eventstates.h"
#include "game/gameclass.h"
#include "shell/main.h"

#include <algorithm>

namespace
{
// The screens that wait for the action button itself, not for the text to be read, show this
// prompt once their rows are all up. A removed box keeps its lines in the pool, so only a box
// still shown counts.
bool promptshown(const gxgraphicsclass& gxgfx)
{
    const auto shown = gxgfx.textbox.begin() + gxgfx.ntextbox;
    return std::any_of(gxgfx.textbox.begin(), shown,
                       [](const textboxclass& box)
                       { return box.active && box.line[0] == PRESS_TO_CONTINUE; });
}
} // namespace

bool textadvance::waiting(const Main& m)
{
    const gameclass& game = *m.game;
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
    return scriptwait ||
           (game.statedelay <= 0 &&
            ((game.advancetext && !stale) || (game.jumppressed == 0 && promptshown(m.gxgfx))));
}

void textadvance::afterframe(headlessgame& run, int frame)
{
    const bool wait = waiting(*run.game);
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

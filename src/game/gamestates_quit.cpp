// The event states that follow a quit from the pause screen: to the title, or from the
// Zuviridoz back into the secret laboratory.
#include "game/gameclass.h"

#include "game/eventstates.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"

void gameclass::quitstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass&, helpclass&,
                           musicclass& music)
{
    switch (state)
    {
    case STATE_QUIT_TO_TITLE:
    case STATE_QUIT_TO_LAB:
        fadewait(gxgfx, state + 1);
        break;
    case STATE_QUIT_TO_TITLE + 1:
        music.play(SONG_TITLE);
        backtotitle(gxgfx, map, "mainmenu");
        // The title backdrop is painted again whole.
        gxgfx.backgrounddrawn = false;
        break;
    default:
        gamestate = GAMEMODE;
        gxgfx.fademode = FADE_IN_START;
        requestscript("returntolab");
        state = 0;
        break;
    }
}

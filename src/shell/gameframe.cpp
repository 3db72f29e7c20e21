// Play in a room: the player's controls, the core game frame and the game screen.
#include "shell/main.h"

void Main::gameinput(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&, helpclass&,
                     musicclass&)
{
}

void Main::gamelogic(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&,
                     helpclass& help, musicclass&)
{
    help.updateglow();
}

void Main::gamerender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass&, mapclass&, entityclass&,
                      helpclass&)
{
    gxgfx.drawfade();
    gxgfx.render();
}

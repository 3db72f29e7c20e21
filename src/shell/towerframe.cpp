// Play in the tower: the tower frame and the tower screen.
#include "shell/main.h"

void Main::towerlogic(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&,
                      helpclass& help, musicclass&)
{
    help.updateglow();
}

void Main::towerrender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass&, mapclass&, entityclass&,
                       helpclass&)
{
    gxgfx.backbuffer.fillall(0);
    gxgfx.drawfade();
    gxgfx.render();
}

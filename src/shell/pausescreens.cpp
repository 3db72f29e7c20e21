// The pause (map) screen and the teleporter screen, which slide up over a still picture.
#include "shell/main.h"

void Main::mapinput(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&, helpclass&,
                    musicclass&)
{
}

void Main::maplogic(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&,
                    helpclass& help, musicclass&)
{
    help.updateglow();
}

void Main::maprender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass&, mapclass&, entityclass&,
                     helpclass&)
{
    gxgfx.drawfade();
    gxgfx.render();
}

void Main::teleporterinput(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&,
                           helpclass&, musicclass&)
{
}

void Main::teleporterrender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass&, mapclass&, entityclass&,
                            helpclass&)
{
    gxgfx.render();
}

// Modes nothing enters in this build. The frame loop still dispatches them, so they keep the
// behaviour they would have.
#include "shell/main.h"

#include "world/worldconstants.h"

void Main::clicktostartinput(KeyPoll& key, gxgraphicsclass& gxgfx)
{
    if (key.click)
    {
        for (textboxclass& box : gxgfx.textbox)
        {
            box.active = false;
        }
        gxgfx.ntextbox = 0;
    }
}

void Main::clicktostartlogic(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                             helpclass& help)
{
    help.updateglow();
    if (gxgfx.ntextbox == 0)
    {
        map.ypos = TOWER_MAX_YPOS;
        map.bypos = map.ypos / 2;
        map.cameramode = TOWERCAM_START;
        game.gamestate = TITLEMODE;
    }
}

void Main::clicktostartrender(gxgraphicsclass& gxgfx)
{
    gxgfx.render();
}

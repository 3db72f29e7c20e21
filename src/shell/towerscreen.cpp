// The tower screen: the scrolling tower behind the player, its entities and spike rows, and the
// overlays that play shows in the tower.
#include "shell/main.h"

#include "graphics/graphicsconstants.h"

void Main::towerrender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                       entityclass& obj, helpclass& help)
{
    // The backdrop covers the whole back buffer; without it the tower stands on black.
    if (!game.colourblindmode)
    {
        gxgfx.drawtowerbackground(map);
        gxgfx.drawtowermap(map);
    }
    else
    {
        gxgfx.backbuffer.fillall(0);
        gxgfx.drawtowermap_nobackground(map);
    }
    if (!game.completestop)
    {
        contactpass(game, map, obj, help);
    }
    gxgfx.drawtowerentities(map, obj, help);
    gxgfx.drawtowerspikes(map);
    gxgfx.cutscenebars();
    gxgfx.drawgui(help);
    advanceprompt(gxgfx, game, help);
    gxgfx.drawfillrect(0, 230, 320, 10, 0, 0, 0);
    gxgfx.print(5, 231, map.roomname, 196, 196, 255 - help.glow, true);
    if (game.intimetrial && gxgfx.fademode == FADE_NONE)
    {
        timetrialdisplay(gxgfx, game, help);
    }
    gxgfx.drawfade();
    debugandflash(gxgfx, game);
    gxgfx.render();
}

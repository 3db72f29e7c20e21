// The teleporter screen: the world map with the player's room, and while the chooser is open
// the chosen teleporter framed and blinking, with how to choose. A script's map view shows the
// map, the icons and the text boxes only.
#include "shell/main.h"

#include "shell/pagetext.h"
#include "world/worldconstants.h"

void Main::teleporterrender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                            entityclass& obj, helpclass& help)
{
    screenheader(gxgfx, game, map, help, false);
    gxgfx.drawfillrect(0, 12, 320, 228, 10, 24, 26);
    worldpanel(gxgfx, map);

    const int glow = 2 * help.glow;
    if (game.roomx == TOWER_COLUMN)
    {
        const minimapcell column = worldcell(TOWER_COLUMN, WORLD_MIN);
        gxgfx.drawrect(column.x + 2, column.y + 2, 8, 176, 16, 245 - glow, 245 - glow);
    }
    else
    {
        const minimapcell room = worldcell(game.roomx, game.roomy);
        gxgfx.drawrect(room.x + 2, room.y + 2, 8, 5, 16, 245 - glow, 245 - glow);
    }

    const point& chosen = map.teleporters[game.teleport_to_teleporter];
    const minimapcell target = worldcell(chosen.x + WORLD_MIN, chosen.y + WORLD_MIN);
    if (game.useteleporter)
    {
        gxgfx.drawrect(target.x + 1, target.y + 1, 10, 7, 245 - glow, 16, 16);
        gxgfx.drawrect(target.x + 3, target.y + 3, 6, 3, 245 - glow, 16, 16);
    }
    minimapicons(gxgfx, map, obj);
    if (game.useteleporter && help.slowsine % 16 > 8)
    {
        minimapicon(gxgfx, target, MINIMAP_ICON_CHOSEN);
    }

    gxgfx.cutscenebars();
    if (game.useteleporter)
    {
        const int r = 220 - help.glow;
        const int b = 255 - help.glow / 2;
        pagetext::printrows(gxgfx, {{210, "Press Left/Right to choose a Teleporter", r, r, b},
                                    {222, "Press Y to Teleport", r, r, b}});
    }
    gxgfx.drawgui(help);
    advanceprompt(gxgfx, game, help);
    debugandflash(gxgfx, game);
    slideandpresent(gxgfx, game, map);
}

// The minimap panel: the world's rooms as one picture with the unexplored ones fogged, the room
// cursor, the teleporter and trinket icons; a player level's own map; and "NO SIGNAL" where no
// map can be shown.
#include "shell/main.h"

#include "world/worldconstants.h"

namespace
{
// With the picture at 40, 21 the frame starts 5 pixels left of it and 5 above, the same margin
// playerlevelpanel takes with x - 5 and y - 5.
constexpr int PANEL_FRAME_X = 35;
constexpr int PANEL_FRAME_Y = 16;
constexpr int ICON_DX = 3;
constexpr int ICON_DY = 1;
// How long the cursor hides, then blinks quickly in white.
constexpr int CURSOR_HIDDEN = 10;
constexpr int CURSOR_QUICK = 30;
constexpr int CURSOR_QUICK_HALF = 4;
constexpr int CURSOR_SLOW_HALF = 15;

enum class cursorlook
{
    none,
    white,
    cyan
};

void advancecursor(mapclass& map)
{
    map.cursordelay++;
}

// Both tests are strict: a count from 0 leaves state 0 at 11. The step to state 1 restarts the
// count, but the step to state 2 does not, so the slow blink begins at 31: 31 / 15 is 2, even, and
// cyan shows at once, until 44.
void changecursorstate(mapclass& map)
{
    if (map.cursorstate == 0 && map.cursordelay > CURSOR_HIDDEN)
    {
        map.cursorstate = 1;
        map.cursordelay = 0;
    }
    else if (map.cursorstate == 1 && map.cursordelay > CURSOR_QUICK)
    {
        map.cursorstate = 2;
    }
}

// Whole division cuts the count into equal spans and the even ones show. In state 1 counts 0 to 3
// are white, 4 to 7 show nothing and 8 to 11 are white again.
cursorlook lookof(const mapclass& map)
{
    if (map.cursorstate == 1 && (map.cursordelay / CURSOR_QUICK_HALF) % 2 == 0)
    {
        return cursorlook::white;
    }
    if (map.cursorstate == 2 && (map.cursordelay / CURSOR_SLOW_HALF) % 2 == 0)
    {
        return cursorlook::cyan;
    }
    return cursorlook::none;
}

// The inner rectangle is inset by 2 on each side, hence the 4 off its size: a 12 by 9 cell gives 8
// by 5. The glow is taken from green and blue alone, and the look none draws nothing.
void drawcursor(gxgraphicsclass& gxgfx, cursorlook look, int x, int y, int w, int h, int glow)
{
    if (look == cursorlook::white)
    {
        gxgfx.drawrect(x, y, w, h, 255, 255, 255);
        gxgfx.drawrect(x + 2, y + 2, w - 4, h - 4, 255, 255, 255);
    }
    else if (look == cursorlook::cyan)
    {
        gxgfx.drawrect(x + 2, y + 2, w - 4, h - 4, 16, 245 - glow, 245 - glow);
    }
}
} // namespace

// Takes room numbers that start at WORLD_MIN, not at 0, and checks no range. A room 2 across and 1
// down from the first lies at 40 + 24, 21 + 9, which is 64, 30.
minimapcell Main::worldcell(int rx, int ry)
{
    return {MINIMAP_X + MINIMAP_CELL_W * (rx - WORLD_MIN),
            MINIMAP_Y + MINIMAP_CELL_H * (ry - WORLD_MIN)};
}

void Main::worldpanel(gxgraphicsclass& gxgfx, mapclass& map, bool fogeverywhere)
{
    gxgfx.drawpixeltextbox(PANEL_FRAME_X, PANEL_FRAME_Y, 250, 190, 32, 24, 65, 185, 207, 4, 0);
    gxgfx.drawimage(PICTURE_WORLDMAP, MINIMAP_X, MINIMAP_Y);
    // Cells are numbered row by row, so the remainder is the column and the quotient the row. The
    // fog goes on after the picture, as it has to cover it.
    for (int cell = 0; cell < WORLD_CELLS; cell++)
    {
        if (fogeverywhere || map.explored[cell] == 0)
        {
            const minimapcell at =
                worldcell(WORLD_MIN + cell % WORLD_SIZE, WORLD_MIN + cell / WORLD_SIZE);
            gxgfx.drawimage(PICTURE_FOG, at.x, at.y);
        }
    }
}

void Main::minimapicon(gxgraphicsclass& gxgfx, minimapcell cell, int tile)
{
    gxgfx.drawtile(cell.x + ICON_DX, cell.y + ICON_DY,
                   gxgfx.flipmode ? tile + MINIMAP_ICON_FLIPPED : tile);
}

void Main::minimapicons(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj)
{
    for (int t = 0; t < map.numteleporters; t++)
    {
        // Teleporter points count from 0: they index explored as they are, but need WORLD_MIN
        // added for worldcell.
        const point& p = map.teleporters[t];
        const int explored = map.explored[p.x + WORLD_SIZE * p.y];
        const minimapcell at = worldcell(p.x + WORLD_MIN, p.y + WORLD_MIN);
        if (map.showteleporters && explored > 0)
        {
            // The explored value itself picks the tile: 1 gives 1127, and 1130 in flip mode.
            minimapicon(gxgfx, at, MINIMAP_ICON_TELEPORTER + explored);
        }
        else if (map.showtargets && explored == 0)
        {
            minimapicon(gxgfx, at, MINIMAP_ICON_TELEPORTER);
        }
    }
    if (!map.showtrinkets)
    {
        return;
    }
    for (int t = 0; t < map.numshinytrinkets; t++)
    {
        // Trinket t and collect[t] share an index, so the two lists must keep the same order.
        // Whether the room is explored is not asked, so the icon can lie on fog.
        if (obj.collect[t] == 0)
        {
            const point& p = map.shinytrinkets[t];
            minimapicon(gxgfx, worldcell(p.x + WORLD_MIN, p.y + WORLD_MIN), MINIMAP_ICON_TRINKET);
        }
    }
}

void Main::mappage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                   helpclass& help)
{
    if (map.finalmode || (map.custommode && !map.customshowmm))
    {
        worldpanel(gxgfx, map, true);
        gxgfx.print(-1, MINIMAP_Y + 86, "NO SIGNAL", 245, 245, 245, true);
        return;
    }
    if (map.custommode)
    {
        playerlevelpanel(gxgfx, game, map, help);
        return;
    }
    worldpanel(gxgfx, map);
    // The world cursor shows the state it was in when the frame began.
    advancecursor(map);
    // Read before changecursorstate: when the count reaches 11 in state 0 this frame still shows
    // nothing, and white starts on the next, at count 1.
    const cursorlook look = lookof(map);
    changecursorstate(map);
    if (game.roomx == TOWER_COLUMN)
    {
        // In this column the row is ignored, and one cursor spans all WORLD_SIZE cells from the
        // top.
        const minimapcell top = worldcell(TOWER_COLUMN, WORLD_MIN);
        drawcursor(gxgfx, look, top.x, top.y, MINIMAP_CELL_W, MINIMAP_CELL_H * WORLD_SIZE,
                   help.glow);
    }
    else
    {
        const minimapcell at = worldcell(game.roomx, game.roomy);
        drawcursor(gxgfx, look, at.x, at.y, MINIMAP_CELL_W, MINIMAP_CELL_H, help.glow);
    }
    // Last, so that the icons lie over the fog and the cursor.
    minimapicons(gxgfx, map, obj);
}

void Main::playerlevelpanel(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help)
{
    const int x = MINIMAP_X + map.custommmxoff;
    const int y = MINIMAP_Y + map.custommmyoff;
    // The 10 is the 5-pixel margin on both sides of the picture.
    const int w = map.custommmxsize + 10;
    const int h = map.custommmysize + 10;
    gxgfx.drawcustompixeltextbox(x - 5, y - 5, w, h, w / 8, h / 8, 65, 185, 207, 4, 0);
    gxgfx.drawpartimage(PICTURE_PLAYERLEVELMAP, x, y, map.custommmxsize, map.custommmysize);

    const int zoom = map.customzoom;
    const int cellw = MINIMAP_CELL_W * zoom;
    const int cellh = MINIMAP_CELL_H * zoom;
    for (int row = 0; row < map.customheight; row++)
    {
        for (int column = 0; column < map.customwidth; column++)
        {
            // A row of explored is WORLD_SIZE long however narrow the level is, so customwidth
            // must not be used as the stride.
            if (map.explored[column + WORLD_SIZE * row] != 0)
            {
                continue;
            }
            // The fog picture covers one unzoomed cell, so a zoomed one takes zoom * zoom copies.
            // At zoom 2, k from 0 to 3 gives the offsets 0, 0 then 12, 0 then 0, 9 and 12, 9.
            for (int k = 0; k < zoom * zoom; k++)
            {
                gxgfx.drawimage(PICTURE_FOG, x + cellw * column + MINIMAP_CELL_W * (k % zoom),
                                y + cellh * row + MINIMAP_CELL_H * (k / zoom));
            }
        }
    }
    // A player level's cursor takes its step first, so it also shows on the frame it changes.
    advancecursor(map);
    changecursorstate(map);
    drawcursor(gxgfx, lookof(map), x + cellw * (game.roomx - WORLD_MIN),
               y + cellh * (game.roomy - WORLD_MIN), cellw, cellh, help.glow);
}

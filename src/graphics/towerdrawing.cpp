// The tower and the minitowers seen through their scrolling camera: the visible tiles, the spike
// rows at the edges of the view and the entities, all in the tower's current colour.
#include "graphics/gxgraphicsclass.h"

#include "entities/entityclass.h"
#include "entities/entityconstants.h"
#include "platform/helpclass.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

namespace
{
constexpr int VIEW_ROWS = 30;
constexpr int FLOOR_SPIKE = 8;
constexpr int CEILING_SPIKE = 9;
constexpr int BOTTOM_SPIKE_ROW = 230;
// Entities are carried round the tower's sides only where the tower frame wraps them.
constexpr int WRAP_FROM = 500;
constexpr int WRAP_TO = 5000;
constexpr int LINE_STATES = 10;
constexpr int LINE_DELAY = 2;
} // namespace

void gxgraphicsclass::drawtowertiles(mapclass& map, int lasttile)
{
    const int camera = int(map.ypos);
    const int shift = camera % 8;
    for (int j = 0; j < VIEW_ROWS; j++)
    {
        const int* row = map.tower.row(j, camera);
        for (int i = 0; i < ROOM_COLUMNS; i++)
        {
            const int t = row[i];
            if (t > 0 && t <= lasttile)
            {
                drawtile3(8 * i, 8 * j - shift, t, map.colstate);
            }
        }
    }
}

void gxgraphicsclass::drawtowermap(mapclass& map)
{
    drawtowertiles(map, TILE_TOWER_DECOR);
}

// Without backgrounds the view shows walls and spikes on black, no decoration.
void gxgraphicsclass::drawtowermap_nobackground(mapclass& map)
{
    drawtowertiles(map, TILE_TOWER_SOLID_LAST);
}

void gxgraphicsclass::drawtowerspikes(mapclass& map)
{
    for (int i = 0; i < ROOM_COLUMNS; i++)
    {
        drawtile3(8 * i, map.spikeleveltop - 8, CEILING_SPIKE, map.colstate);
        drawtile3(8 * i, BOTTOM_SPIKE_ROW - map.spikelevelbottom, FLOOR_SPIKE, map.colstate);
    }
}

void gxgraphicsclass::drawtowerentity(const mapclass& map, int t, entityclass& obj, helpclass& help)
{
    const entclass& e = obj.entities[t];
    const int x = int(e.xp);
    const int y = int(e.yp - map.ypos);
    switch (e.size)
    {
    case DRAW_SPRITE:
    {
        // The tower has no upside-down sheet of its own: flip mode turns the whole picture.
        drawspritesetcol(x, y, e.drawframe, e.colour, help);
        const bool wraps = !map.minitowermode && map.ypos >= WRAP_FROM && map.ypos <= WRAP_TO;
        if (wraps && x < 0)
        {
            drawtinted(sprites, e.drawframe, x + 320, y);
        }
        else if (wraps && x > 300)
        {
            drawtinted(sprites, e.drawframe, x - 320, y);
        }
        break;
    }
    case DRAW_PLATFORM4:
        for (int k = 0; k < 4; k++)
        {
            drawtile(x + 8 * k, y, e.drawframe);
        }
        break;
    default:
        drawplainentity(t, x, y, obj, help);
        break;
    }
}

void gxgraphicsclass::drawtowerentities(mapclass& map, entityclass& obj, helpclass& help)
{
    if (linedelay <= 0)
    {
        linestate = (linestate + 1) % LINE_STATES;
        linedelay = LINE_DELAY;
    }
    else
    {
        linedelay--;
    }
    // Higher slots lie over lower ones here.
    for (int t = 0; t < obj.nentity; t++)
    {
        const entclass& e = obj.entities[t];
        if (e.active && !e.invis)
        {
            drawtowerentity(map, t, obj, help);
        }
    }
}

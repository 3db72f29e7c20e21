// The room's tile layer, kept composed in the front buffer until the room changes, and the
// teleporter picture.
#include "graphics/gxgraphicsclass.h"

#include "platform/helpclass.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
// The tower sheet holds one row of tiles per colour; a bigger number would read another colour.
constexpr int TOWER_SHEET_COLUMNS = 30;
constexpr int TELEPORTER_FRAMES = 10;
constexpr int FINAL_FRAMES = 4;
constexpr int FINAL_FRAME_DELAY = 2;
} // namespace

// Rebuilds the whole layer from the map. A tileset that matches none of the branches leaves the
// layer empty.
void gxgraphicsclass::composeroomlayer(mapclass& map, bool final)
{
    // Cells without a tile are skipped below, so tiles of the previous room would remain there
    // without this.
    frontbuffer.fillall(0);
    const int rows = 29 + map.extrarow;
    for (int j = 0; j < rows; j++)
    {
        for (int i = 0; i < ROOM_COLUMNS; i++)
        {
            // vmult[j] is the offset of row j in the flat contents array.
            const int n = map.contents[i + map.vmult[j]];
            // Tested on the stored number, even for the final map, so finalat is asked only about
            // occupied cells.
            if (n <= 0)
            {
                continue;
            }
            const int t = final ? map.finalat(i, j) : n;
            if (map.tileset == TILESET_STATION)
            {
                drawforetile(8 * i, 8 * j, t);
            }
            else if (map.tileset == TILESET_WORLD)
            {
                drawforetile2(8 * i, 8 * j, t);
            }
            else if (map.tileset == TILESET_TOWER && !final && t < TOWER_SHEET_COLUMNS)
            {
                drawforetile3(8 * i, 8 * j, t, map.rcol);
            }
        }
    }
    foregrounddrawn = true;
}

void gxgraphicsclass::drawmap(mapclass& map)
{
    if (!foregrounddrawn)
    {
        composeroomlayer(map, false);
    }
    backbuffer.copyfrom(frontbuffer, 0, 0);
}

void gxgraphicsclass::drawfinalmap(mapclass& map)
{
    if (map.final_colormode)
    {
        // Counts calls, not time. From 2, the first call gives 1 and does nothing; the second
        // gives 0, clears the layer flag, reloads 2 and moves to the next of four frames, so the
        // layer is rebuilt on every second call.
        map.final_aniframedelay--;
        if (map.final_aniframedelay == 0)
        {
            foregrounddrawn = false;
        }
        if (map.final_aniframedelay <= 0)
        {
            map.final_aniframedelay = FINAL_FRAME_DELAY;
            map.final_aniframe = (map.final_aniframe + 1) % FINAL_FRAMES;
        }
    }
    if (!foregrounddrawn)
    {
        // Runs after the frame step, so the new layer already uses the advanced frame.
        composeroomlayer(map, true);
    }
    backbuffer.copyfrom(frontbuffer, 0, 0);
}

void gxgraphicsclass::drawtele(int x, int y, int t, int c, helpclass& help)
{
    setcolreal(RGB(16, 16, 16));
    // The dark backing goes first, since the coloured frame is drawn over it at the same place.
    drawtinted(tele, 0, x, y);
    setcol(c, help);
    // Frames outside 0 to 9 are held at the nearest end: 12 draws frame 9.
    drawtinted(tele, std::clamp(t, 0, TELEPORTER_FRAMES - 1), x, y);
}

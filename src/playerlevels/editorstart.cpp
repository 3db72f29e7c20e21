// What a level start needs of the loaded level: where the player starts, the numbers of its
// trinkets and crewmates, and its minimap.
#include "playerlevels/editor.h"

#include "entities/entityconstants.h"
#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "playerlevels/editorconstants.h"
#include "world/mapclass.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int MINIMAP_PICTURE = 12;

struct minimapzoom
{
    int zoom;
    int cellw, cellh;
};

minimapzoom zoomfor(int w, int h)
{
    if (w <= 5 && h <= 5)
    {
        return {4, 48, 36};
    }
    if (w <= 10 && h <= 10)
    {
        return {2, 24, 18};
    }
    return {1, 12, 9};
}

// The tile of the room that pixel p of its cell shows, along one axis.
int sampled(int zoom, int p, bool across)
{
    switch (zoom)
    {
    case 4:
        return int(std::floor(p * 0.83));
    case 2:
        return int(std::floor(p * 1.6));
    default:
        return (across ? 3 : 0) + 3 * p;
    }
}

void paintroom(surface& picture, const minimapzoom& z, int rx, int ry)
{
    const int grey =
        editor::level[rx + editor::maxwidth * ry].tileset == EDTILESET_OUTSIDE ? 96 : 196;
    const uint32_t colour = 0xFF000000u | uint32_t(grey) << 16 | uint32_t(grey) << 8 | grey;
    for (int py = 0; py < z.cellh; py++)
    {
        for (int px = 0; px < z.cellw; px++)
        {
            if (editor::absfree(rx * 40 + sampled(z.zoom, px, true),
                                ry * 30 + sampled(z.zoom, py, false)) == 1)
            {
                picture.set(rx * z.cellw + px, ry * z.cellh + py, colour);
            }
        }
    }
}
} // namespace

void editor::findstartpoint(gameclass& game)
{
    // A start placed outside the level would drop the player nowhere; the first inside counts.
    for (int i = 0; i < usedentities(); i++)
    {
        const edentitiesclass& e = edentity[i];
        if (e.t == EDENT_START_POINT && tileinlevel(e.x, e.y))
        {
            game.edsaverx = 100 + e.x / 40;
            game.edsavery = 100 + e.y / 30;
            game.edsavex = (e.x % 40) * 8 - 4;
            game.edsavey = (e.y % 30) * 8 - 1;
            game.edsavegc = 0;
            game.edsavedir = 1 - e.p1;
            return;
        }
    }
    game.edsaverx = 100;
    game.edsavery = 100;
    game.edsavex = 160;
    game.edsavey = 119;
    game.edsavegc = 0;
    game.edsavedir = 1;
}

int editor::countbefore(int t, int kind)
{
    if (t < 0 || t >= usedentities())
    {
        return 0;
    }
    return int(std::count_if(edentity.begin(), edentity.begin() + t,
                             [kind](const edentitiesclass& e) { return e.t == kind; }));
}

int editor::findtrinket(int t)
{
    return countbefore(t, EDENT_TRINKET);
}

int editor::findcrewmate(int t)
{
    return countbefore(t, EDENT_CREWMATE);
}

int editor::findwarptoken(int t)
{
    return countbefore(t, EDENT_WARP_TOKEN);
}

void editor::countstuff()
{
    // Only the first 20 of each are played: the collect and rescue records have 20 slots.
    const auto end = edentity.begin() + usedentities();
    const auto count = [&](int kind)
    {
        const int n = int(std::count_if(edentity.begin(), end,
                                        [kind](const edentitiesclass& e) { return e.t == kind; }));
        return std::min(n, NUM_COLLECT);
    };
    numtrinkets = count(EDENT_TRINKET);
    numcrewmates = count(EDENT_CREWMATE);
}

int editor::absfree(int x, int y)
{
    if (!tileinlevel(x, y))
    {
        return 1;
    }
    const int t = contents[x + vmult[y]];
    const bool free = t == 0 || (t >= 2 && t <= 79) || t >= 680;
    return free ? 0 : 1;
}

void editor::generatecustomminimap(gxgraphicsclass& gxgfx, mapclass& map)
{
    map.customwidth = mapwidth;
    map.customheight = mapheight;
    const minimapzoom z = zoomfor(mapwidth, mapheight);
    map.customzoom = z.zoom;
    const int cells = 20 / z.zoom;
    map.custommmxoff = z.cellw / 2 * (cells - mapwidth);
    // At zoom 1 the half of an odd row of 9 pixels is cut toward zero.
    map.custommmyoff = int(z.cellh / 2.0 * (cells - mapheight));
    map.custommmxsize = 240 - 2 * map.custommmxoff;
    map.custommmysize = 180 - 2 * map.custommmyoff;

    if (int(gxgfx.images.size()) <= MINIMAP_PICTURE)
    {
        return;
    }
    surface& picture = gxgfx.images[MINIMAP_PICTURE];
    picture.fillall(0xFF000000u);
    for (int ry = 0; ry < std::min(mapheight, maxheight); ry++)
    {
        for (int rx = 0; rx < std::min(mapwidth, maxwidth); rx++)
        {
            paintroom(picture, z, rx, ry);
        }
    }
}

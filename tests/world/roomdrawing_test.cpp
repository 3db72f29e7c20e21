// Room drawing through the room-layer cache, the final level's animated layer, teleporters and
// the tower view.
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "graphics/colourcodes.h"
#include "world/worldconstants.h"

namespace
{
// True when the 8x8 cell of s at (x, y) shows the opaque pixels of tile (it has some).
bool showstile(const surface& s, int x, int y, const surface& tile)
{
    // Counted so that a fully transparent tile, which has nothing to compare, does not pass as
    // shown.
    int opaque = 0;
    for (int j = 0; j < 8; j++)
    {
        for (int i = 0; i < 8; i++)
        {
            const uint32_t p = tile.get(i, j);
            if ((p >> 24) == 0xFF)
            {
                opaque++;
                // Alpha is masked off, so the same test works on the transparent room layer and on
                // the back buffer.
                if ((s.get(x + i, y + j) & 0xFFFFFF) != (p & 0xFFFFFF))
                {
                    return false;
                }
            }
        }
    }
    return opaque > 0;
}

// Looks at alpha alone: an opaque black pixel makes the cell count as filled. This suits the room
// layer, where empty cells are transparent.
bool cellempty(const surface& s, int x, int y)
{
    for (int j = 0; j < 8; j++)
    {
        for (int i = 0; i < 8; i++)
        {
            if ((s.get(x + i, y + j) >> 24) != 0)
            {
                return false;
            }
        }
    }
    return true;
}

// Counts by colour and ignores alpha, the other way round from cellempty: black counts as unlit.
// It suits a back buffer filled with 0 beforehand.
int litpixels(const surface& s, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; y++)
    {
        for (int x = x0; x < x0 + w; x++)
        {
            n += (s.get(x, y) & 0xFFFFFF) != 0;
        }
    }
    return n;
}
} // namespace

class drawtest : public worldtest
{
protected:
    // A short name for the fixture's own graphics object. The base class is built first, so m
    // exists when this is bound.
    gxgraphicsclass& gfx = m.gxgfx;
};

TEST_F(drawtest, theroomlayeriscomposedonceperload)
{
    loadroom(TILESET_STATION, 0, 0, {{3, tilerow({0, 80, 5000})}, {29, tilerow({}, 80)}});
    // Cleared by hand so that the next drawmap composes the layer; while it is set, drawmap reuses
    // the old one.
    gfx.foregrounddrawn = false;
    gfx.drawmap(map);
    EXPECT_TRUE(gfx.foregrounddrawn);
    EXPECT_TRUE(cellempty(gfx.frontbuffer, 0, 24));
    EXPECT_TRUE(showstile(gfx.frontbuffer, 8, 24, gfx.tiles[80]));
    EXPECT_TRUE(cellempty(gfx.frontbuffer, 16, 24)); // beyond the sheet: nothing
    for (int x = 0; x < 320; x += 8)
    {
        EXPECT_TRUE(cellempty(gfx.frontbuffer, x, 232)); // the footer row of a 29-row room
    }
    // A changed cell shows only once the layer is composed again, as after a room load.
    map.settile(1, 3, 0);
    gfx.drawmap(map);
    EXPECT_TRUE(showstile(gfx.frontbuffer, 8, 24, gfx.tiles[80]));
    gotoroom(105, 105);
    EXPECT_FALSE(gfx.foregrounddrawn);
}

TEST_F(drawtest, eachtilesetdrawsfromitsownsheet)
{
    // With 1 as the second argument the room has a thirtieth row, drawn at y 29 x 8 = 232, where
    // the 29-row room above shows nothing.
    loadroom(TILESET_WORLD, 1, 0, {{29, tilerow({80})}});
    gfx.foregrounddrawn = false;
    gfx.drawmap(map);
    EXPECT_TRUE(showstile(gfx.frontbuffer, 0, 232, gfx.tiles2[80]));

    loadroom(TILESET_TOWER, 0, 0, {{0, tilerow({12, 35})}});
    map.rcol = 15;
    gfx.foregrounddrawn = false;
    gfx.drawmap(map);
    // The colour row picks a row of 30 tiles in the sheet: 12 + 15 x 30 = 462. Tile 35 does not
    // fit in a row of 30, so its cell stays empty.
    EXPECT_TRUE(showstile(gfx.frontbuffer, 0, 0, gfx.tiles3[462]));
    EXPECT_TRUE(cellempty(gfx.frontbuffer, 8, 0)); // not a tile of this colour row

    // The layer goes over whatever the background drew.
    gfx.backbuffer.fillall(0xFF102030);
    gfx.drawmap(map);
    EXPECT_EQ(gfx.backbuffer.get(100, 100) & 0xFFFFFF, 0x102030u);
}

TEST_F(drawtest, thefinallevelsanimatedlayer)
{
    loadroom(TILESET_WORLD, 0, 0, {{0, tilerow({740, 0})}});
    map.final_colormode = true;
    map.final_mapcol = 0;
    map.final_aniframe = 0;
    map.final_aniframedelay = 0;
    // The layer is marked as composed while it is still blank, so a tile that appears later must
    // come from the animation step.
    gfx.foregrounddrawn = true;
    gfx.frontbuffer.fillall(0);
    gfx.drawfinalmap(map);
    EXPECT_EQ(map.final_aniframe, 1);
    EXPECT_TRUE(cellempty(gfx.frontbuffer, 0, 0)); // advanced without composing
    gfx.drawfinalmap(map);
    EXPECT_TRUE(cellempty(gfx.frontbuffer, 0, 0));
    gfx.drawfinalmap(map);
    EXPECT_EQ(map.final_aniframe, 2);
    // The frame advances on the first and third calls, and the third also composes the layer. At
    // frame 2 the tile is 740 + 2 x 40 = 820.
    EXPECT_TRUE(showstile(gfx.frontbuffer, 0, 0, gfx.tiles2[740 + 80]));
    EXPECT_TRUE(cellempty(gfx.frontbuffer, 8, 0));
}

TEST_F(drawtest, teleporterframesareclamped)
{
    auto picture = [&](int frame)
    {
        gfx.backbuffer.fillall(0);
        gfx.drawtele(10, 10, frame, COL_RED, m.help);
        // The lambda returns a copy of the pixels, so two pictures can be compared although both
        // are drawn in the same buffer.
        return gfx.backbuffer.pixels;
    };
    // Frames past either end show the nearest valid picture, 9 or 0.
    EXPECT_EQ(picture(12), picture(9));
    EXPECT_EQ(picture(-3), picture(0));
    // Guards the two checks above, which would also pass if the frame made no difference at all.
    EXPECT_NE(picture(0), picture(9));
    EXPECT_GT(litpixels(gfx.backbuffer, 10, 10, 96, 96), 0);
}

TEST_F(drawtest, thetowerviewfollowsthecamera)
{
    map.tower.minitowermode = false;
    map.colstate = 4;
    // The top of the tower is solid wall: at ypos 0 its rows show from y 0 and at ypos 4 they
    // are shifted up by half a cell.
    gfx.backbuffer.fillall(0);
    map.ypos = 0;
    gfx.drawtowermap(map);
    const int t = map.tower.at(10, 0, 0);
    // Each colour state is a row of 30 tiles further down the sheet, so state 4 adds 120.
    EXPECT_TRUE(showstile(gfx.backbuffer, 80, 0, gfx.tiles3[t + 4 * 30]));
    map.ypos = 100; // the first row drawn is map row 12, at y -4
    gfx.backbuffer.fillall(0);
    gfx.drawtowermap(map);
    for (int i = 0; i < 40; i++)
    {
        // Row 13 is the first one wholly in view: 13 x 8 - 100 = 4.
        const int below = map.tower.at(i, 13, 0);
        if (below > 0)
        {
            EXPECT_TRUE(showstile(gfx.backbuffer, 8 * i, 4, gfx.tiles3[below + 4 * 30])) << i;
        }
    }
}

TEST_F(drawtest, decorationshowsonlywithbackgrounds)
{
    map.tower.minitowermode = false;
    int dx = -1, dy = -1;
    // Finds the first decoration tile. Stopping at row 669 keeps the view set from it at 5352 or
    // less, short of the tower's lowest view, 5368.
    for (int y = 30; y < 670 && dx < 0; y++)
    {
        for (int x = 0; x < 40; x++)
        {
            if (map.tower.at(x, y, 0) == TILE_TOWER_DECOR)
            {
                dx = x;
                dy = y;
                break;
            }
        }
    }
    ASSERT_GE(dx, 0);
    // Puts the row found at the top of the view, so its cell is drawn at y 0.
    map.ypos = 8 * dy;
    gfx.backbuffer.fillall(0);
    gfx.drawtowermap(map);
    EXPECT_GT(litpixels(gfx.backbuffer, 8 * dx, 0, 8, 8), 0);
    gfx.backbuffer.fillall(0);
    gfx.drawtowermap_nobackground(map);
    EXPECT_EQ(litpixels(gfx.backbuffer, 8 * dx, 0, 8, 8), 0);
}

TEST_F(drawtest, edgespikesstandintotheview)
{
    map.colstate = 0;
    gfx.backbuffer.fillall(0);
    map.spikeleveltop = 0;
    map.spikelevelbottom = 0;
    gfx.drawtowerspikes(map);
    // Only the rows above y 222 are counted, because the bottom spikes' cell starts there once
    // their level is 8.
    EXPECT_EQ(litpixels(gfx.backbuffer, 0, 0, 320, 222), 0);
    gfx.backbuffer.fillall(0);
    map.spikeleveltop = 8;
    map.spikelevelbottom = 8;
    gfx.drawtowerspikes(map);
    EXPECT_TRUE(showstile(gfx.backbuffer, 0, 0, gfx.tiles3[9]));
    EXPECT_TRUE(showstile(gfx.backbuffer, 312, 222, gfx.tiles3[8]));
}

TEST_F(drawtest, towerspritescopyacrossthesidesonlywherethetowerwraps)
{
    // The sprite starts eight pixels off the left side, so its wrapped copy belongs at -8 + 320 =
    // 312.
    const int e = obj.createentity(game, -8, 3100, ENTITY_CHECKPOINT, 1, 1);
    ASSERT_GE(e, 0);
    obj.entities[e].size = DRAW_SPRITE;
    obj.entities[e].drawframe = 20;
    struct wrapcase
    {
        double ypos;
        bool mini;
        bool copied;
    };
    // Only the middle of the main tower wraps: a view at 3000 gets the copy, one at 400 near the
    // top does not, and a minitower has none at any height tried.
    for (const wrapcase c :
         {wrapcase{3000, false, true}, wrapcase{400, false, false}, wrapcase{3000, true, false}})
    {
        map.ypos = c.ypos;
        map.minitowermode = c.mini;
        // Moves with the view, which keeps the sprite at screen y 100 in every case.
        obj.entities[e].yp = c.ypos + 100;
        gfx.backbuffer.fillall(0);
        gfx.drawtowerentities(map, obj, m.help);
        EXPECT_GT(litpixels(gfx.backbuffer, 0, 100, 24, 32), 0);
        EXPECT_EQ(litpixels(gfx.backbuffer, 312, 100, 8, 32) > 0, c.copied) << c.ypos;
    }
    // Size codes the tower does not draw.
    obj.entities[e].size = DRAW_TELEPORTER;
    gfx.backbuffer.fillall(0);
    gfx.drawtowerentities(map, obj, m.help);
    EXPECT_EQ(litpixels(gfx.backbuffer, 0, 0, 320, 240), 0);
}

TEST_F(drawtest, gravitylinesaregreyuntiltheyrecharge)
{
    const int e = obj.createentity(game, 16, 120, ENTITY_GRAVITY_LINE_HORIZONTAL, 64);
    ASSERT_GE(e, 0);
    map.ypos = 0;
    obj.entities[e].life = 6;
    gfx.backbuffer.fillall(0);
    gfx.drawtowerentities(map, obj, m.help);
    EXPECT_EQ(gfx.backbuffer.get(20, 120) & 0xFFFFFF, 0x606060u);
    obj.entities[e].life = 0;
    // With no delay left, the next draw advances linestate from 8 to 9, and the recharged line
    // takes its brightness from that state instead of the fixed grey.
    gfx.linedelay = 0;
    gfx.linestate = 8;
    gfx.drawtowerentities(map, obj, m.help);
    EXPECT_EQ(gfx.linestate, 9);
    EXPECT_EQ(gfx.backbuffer.get(20, 120) & 0xFFFFFF, 0xD7D7D7u);
}

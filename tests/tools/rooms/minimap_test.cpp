// The world minimap the build paints from the rooms: the embedded picture agrees with every
// room the game loads, a room's change touches only its own block, and the walls stay dark
// enough for the fog, the cursor and the icons to stand out.
#include "harness/headlessgame.h"
#include "host/hostassets.h"
#include "host/pngcodec.h"
#include "rooms/minimappainter.h"
#include "world/worldconstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
constexpr int CELL_W = 12;
constexpr int CELL_H = 9;

surface decoded(const std::string& name)
{
    surface s;
    EXPECT_TRUE(decodepng(findasset(name), s)) << name;
    return s;
}

minimapsheets embeddedsheets()
{
    return {decoded("tiles.png"), decoded("tiles2.png"), decoded("tiles3.png")};
}

uint32_t rgb(const surface& s, int x, int y)
{
    return s.get(x, y) & 0xFFFFFF;
}

// The cells whose blocks differ between two pictures.
std::set<std::pair<int, int>> changedcells(const surface& a, const surface& b)
{
    std::set<std::pair<int, int>> cells;
    for (int y = 0; y < a.h; y++)
    {
        for (int x = 0; x < a.w; x++)
        {
            if (rgb(a, x, y) != rgb(b, x, y))
            {
                cells.insert({x / CELL_W, y / CELL_H});
            }
        }
    }
    return cells;
}

// A world room of open space with one wall, three tiles thick, standing at column c.
void wallat(mapclass& map, int c)
{
    for (int r = 0; r < ROOM_ROWS; r++)
    {
        for (int x = 0; x < ROOM_COLUMNS; x++)
        {
            map.settile(x, r, x >= c && x < c + 3 ? TILE_SOLID : 0);
        }
    }
}
} // namespace

TEST(minimap, theembeddedpictureagreeswitheveryroomthegameloads)
{
    const surface embedded = decoded("minimap.png");
    ASSERT_EQ(embedded.w, CELL_W * WORLD_SIZE);
    ASSERT_EQ(embedded.h, CELL_H * WORLD_SIZE);
    const minimapsheets sheets = embeddedsheets();

    headlessgame run("");
    Main& m = *run.game;
    newgamestate(m);
    surface block(CELL_W * WORLD_SIZE, CELL_H * WORLD_SIZE, false);
    int mismatched = 0;
    for (int ry = WORLD_MIN; ry <= WORLD_MAX; ry++)
    {
        for (int rx = WORLD_MIN; rx <= WORLD_MAX; rx++)
        {
            const int px = CELL_W * (rx - WORLD_MIN);
            const int py = CELL_H * (ry - WORLD_MIN);
            if (rx == TOWER_COLUMN)
            {
                continue;
            }
            m.map.gotoroom(rx, ry, m.gxgfx, *m.game, m.obj, m.music);
            paintroomblock(m.map, sheets, block, px, py);
            for (int y = py; y < py + CELL_H; y++)
            {
                for (int x = px; x < px + CELL_W; x++)
                {
                    mismatched += rgb(block, x, y) != rgb(embedded, x, y);
                }
            }
        }
    }
    painttowercolumn(m.map.tower, sheets.tower, block, CELL_W * (TOWER_COLUMN - WORLD_MIN), 0);
    for (int y = 0; y < block.h; y++)
    {
        for (int x = CELL_W * 9; x < CELL_W * 10; x++)
        {
            mismatched += rgb(block, x, y) != rgb(embedded, x, y);
        }
    }
    EXPECT_EQ(mismatched, 0);
}

TEST(minimap, wallsareatmost60percentbrightandroomsstandapartfromopenspace)
{
    const surface embedded = decoded("minimap.png");
    std::set<uint32_t> colours;
    for (int y = 0; y < embedded.h; y++)
    {
        for (int x = 0; x < embedded.w; x++)
        {
            const uint32_t c = rgb(embedded, x, y);
            colours.insert(c);
            EXPECT_LE(std::max({c >> 16, (c >> 8) & 0xFF, c & 0xFF}), 153u) << x << "," << y;
        }
    }
    // Open space, backdrop and several wall colours: the rooms' own look comes through.
    EXPECT_GT(colours.size(), 6u);
    // A cell with no room, (101,107), is open space all over, and the ship's rooms
    // (102..104, 110..111) are not.
    const uint32_t open = rgb(embedded, CELL_W, CELL_H * 7);
    std::set<uint32_t> empty;
    std::set<uint32_t> ship;
    for (int y = 0; y < CELL_H; y++)
    {
        for (int x = 0; x < CELL_W; x++)
        {
            empty.insert(rgb(embedded, CELL_W + x, CELL_H * 7 + y));
            ship.insert(rgb(embedded, CELL_W * 3 + x, CELL_H * 10 + y));
        }
    }
    EXPECT_EQ(empty, std::set<uint32_t>{open});
    EXPECT_GT(ship.size(), 1u);
}

TEST(minimap, afixtureroomwithonewallmovedchangesonlyitsownblock)
{
    const minimapsheets sheets = embeddedsheets();
    headlessgame run("");
    Main& m = *run.game;
    auto withwallat = [&](int column)
    {
        return paintworldminimap(m, sheets,
                                 [column](Main& g, int x, int y)
                                 {
                                     enterbyroomchange(g, x, y);
                                     if (x == 105 && y == 114)
                                     {
                                         wallat(g.map, column);
                                     }
                                 });
    };
    const surface before = withwallat(8);
    const surface after = withwallat(24);
    EXPECT_EQ(changedcells(before, after), (std::set<std::pair<int, int>>{{5, 14}}));
    // The wall shows where it stands: pixel column 2 covers tiles 6 to 9, column 7 tiles 23 to 25.
    const int x = CELL_W * 5;
    const int y = CELL_H * 14 + 4;
    EXPECT_NE(rgb(before, x + 2, y), rgb(before, x + 7, y));
    EXPECT_EQ(rgb(before, x + 2, y), rgb(after, x + 7, y));
    EXPECT_EQ(rgb(before, x + 7, y), rgb(after, x + 2, y));
}

// The world grid, the room tile map and its collision rules, and the row buffer.
#include "worldfixture.h"

#include "world/worldconstants.h"

TEST_F(worldtest, areaanswersthefinalareaoutsidetheworldandinthefinalframe)
{
    // World rooms run from 100 to 119 on both axes, so 99 and 120 are the first coordinates
    // outside on either side.
    EXPECT_EQ(map.area(99, 105), AREA_FINAL);
    EXPECT_EQ(map.area(120, 100), AREA_FINAL);
    EXPECT_EQ(map.area(109, 100), AREA_TOWER);
    EXPECT_EQ(map.area(100, 100), AREA_OVERWORLD_B);
    EXPECT_EQ(map.area(110, 104), AREA_TOWER_SIDE);
    EXPECT_EQ(map.area(119, 119), AREA_OVERWORLD);
    map.finalmode = true;
    // This is the room that answered AREA_TOWER above: final mode overrides the table even for
    // rooms inside the world.
    EXPECT_EQ(map.area(109, 100), AREA_FINAL);
}

TEST_F(worldtest, areatablecountsmatchtheworld)
{
    std::map<int, int> counts;
    for (int v : map.areamap)
    {
        counts[v]++;
    }
    // The counts add up to 400, one entry for each room of the 20 by 20 world. Comparing whole
    // maps also fails on a code that is not listed here.
    const std::map<int, int> expected = {{0, 234}, {1, 3},  {2, 44}, {3, 20},
                                         {4, 23},  {5, 73}, {11, 3}};
    EXPECT_EQ(counts, expected);
}

TEST_F(worldtest, collisionrepeatsanedgeonce)
{
    // The room is filled with tile 1, which is solid in this tileset, so a free answer can come
    // only from the position asked for.
    loadroom(TILESET_STATION, 1, 1);
    for (int extrarow : {0, 1})
    {
        map.extrarow = extrarow;
        // The last row is 28 in a 29-row room and 29 with the extra row. The cell just past an
        // edge repeats the edge, so row 29 or 30 is solid, and the one after that is free.
        const int last = 28 + extrarow;
        EXPECT_EQ(map.collide(-1, 5), map.collide(0, 5));
        EXPECT_TRUE(map.collide(-1, 5));
        EXPECT_FALSE(map.collide(-2, 5));
        EXPECT_TRUE(map.collide(40, 5));
        EXPECT_FALSE(map.collide(41, 5));
        EXPECT_TRUE(map.collide(5, -1));
        EXPECT_FALSE(map.collide(5, -2));
        EXPECT_TRUE(map.collide(5, last + 1));
        EXPECT_FALSE(map.collide(5, last + 2));
        EXPECT_TRUE(map.collide(-1, -1));
    }
    // Row 29 of a 29-row room is never read, whatever it holds.
    map.extrarow = 0;
    // Row 29 is made empty and row 28 solid, so the solid answer for row 29 must come from the
    // repeated row 28.
    map.contents[5 + map.vmult[29]] = 0;
    map.contents[5 + map.vmult[28]] = 1;
    EXPECT_TRUE(map.collide(5, 29));
}

TEST_F(worldtest, tilekindsdependonthetileset)
{
    struct tilecase
    {
        int tile;
        bool station, world, tower, invstation, invworld, invtower;
    };
    // Many rows sit at the ends of a solid range: 679 is wall and 680 is not, 27 is tower wall and
    // 28 is not. Tiles 6 to 11 become wall only under invincibility, when spikes turn into ground
    // to stand on.
    const tilecase cases[] = {{1, true, true, false, true, true, false},
                              {59, true, false, false, true, true, false},
                              {740, false, true, false, false, true, false},
                              {679, true, true, false, true, true, false},
                              {680, false, false, false, false, false, false},
                              {12, false, false, true, false, false, true},
                              {27, false, false, true, false, false, true},
                              {28, false, false, false, false, false, false},
                              {6, false, false, false, true, true, true},
                              {9, false, false, false, true, true, true},
                              {10, false, false, false, false, false, true},
                              {11, false, false, false, false, false, true},
                              {49, false, false, false, true, true, false},
                              {51, false, false, false, false, true, false},
                              {79, false, false, false, false, true, false},
                              {80, true, true, false, true, true, false},
                              {0, false, false, false, false, false, false}};
    for (const tilecase& c : cases)
    {
        // The columns follow the tileset numbers 0, 1 and 2 that the inner loop passes to
        // loadroom, so their order must stay station, world, tower.
        const bool expected[2][3] = {{c.station, c.world, c.tower},
                                     {c.invstation, c.invworld, c.invtower}};
        for (int inv = 0; inv < 2; inv++)
        {
            map.invincibility = inv == 1;
            for (int set = 0; set < 3; set++)
            {
                // The tile fills the whole room, so any inner cell would do for the lookup.
                loadroom(set, 0, c.tile);
                EXPECT_EQ(map.collide(3, 3), expected[inv][set])
                    << "tile " << c.tile << " tileset " << set << " invincible " << inv;
            }
        }
    }
}

TEST_F(worldtest, towercollisionreadsthetowerandspikesareharmlesswhileinvincible)
{
    map.towermode = true;
    map.tower.minitowermode = false;
    EXPECT_TRUE(map.collide(10, 0)); // the solid top
    EXPECT_FALSE(map.collide(20, 20));
    EXPECT_TRUE(map.collide(-1, 20));
    // A spike cell of the tower.
    int sx = -1, sy = -1;
    // The break leaves only the inner loop; the test on sx ends the outer one, so the first spike
    // found is kept.
    for (int y = 0; y < TOWER_ROWS && sx < 0; y++)
    {
        for (int x = 0; x < 40; x++)
        {
            if (map.tower.at(x, y, 0) == 7)
            {
                sx = x;
                sy = y;
                break;
            }
        }
    }
    // With no spike found sx would still be -1, and the checks below would ask about a cell
    // outside the tower.
    ASSERT_GE(sx, 0);
    EXPECT_TRUE(map.spikecollide(sx, sy));
    EXPECT_FALSE(map.collide(sx, sy));
    map.invincibility = true;
    EXPECT_FALSE(map.spikecollide(sx, sy));
}

TEST_F(worldtest, rowtextparsing)
{
    loadroom(TILESET_STATION, 0, 3);
    loadrows({"5,,7"}, TILESET_STATION, 0);
    EXPECT_EQ(map.contents[0], 5);
    // The empty field between the commas still takes up a column and reads 0. Columns after the
    // last number keep the 3 they were filled with.
    EXPECT_EQ(map.contents[1], 0);
    EXPECT_EQ(map.contents[2], 7);
    EXPECT_EQ(map.contents[3], 3);
    EXPECT_EQ(map.contents[39], 3);

    // Fractions are cut toward zero, junk reads 0, and a 41st number is ignored.
    loadrows({tilerow({12, 0, 0}) + ",99", "2.9,x,-3.5"}, TILESET_STATION, 0);
    EXPECT_EQ(map.contents[0], 12);
    // Cell 40 is the first of row 1, so the 2 comes from the second string's 2.9 and the 99 has
    // not pushed anything along.
    EXPECT_EQ(map.contents[40], 2);
    EXPECT_EQ(map.contents[41], 0);
    EXPECT_EQ(map.contents[42], -3);
    EXPECT_EQ(map.contents[80], 3); // row 2 was not pushed this time; it keeps the old text
}

TEST_F(worldtest, ashorterroomleavesthebufferstailasitwas)
{
    loadroom(TILESET_WORLD, 1, 0, {{29, tilerow({}, 4)}});
    EXPECT_EQ(map.contents[map.vmult[29]], 4);
    loadroom(TILESET_STATION, 0, 1);
    // The row texts are shared static state that outlives a room. The 29-row room replaces rows 0
    // to 28, so row 29 still holds the 4s in the text and in the tile map.
    EXPECT_EQ(tmap::contents[29], tilerow({}, 4));
    EXPECT_EQ(map.contents[map.vmult[29]], 4);
}

TEST_F(worldtest, settileonlywritestheroomsrows)
{
    loadroom(TILESET_STATION, 0, 0);
    map.settile(0, 29, 1);
    EXPECT_EQ(map.contents[map.vmult[29]], 0);
    map.settile(-1, 3, 1);
    map.settile(40, 3, 1);
    // The whole map is counted because a column out of range could land in a neighbouring row: -1
    // in row 3 would be cell 119, the end of row 2, and 40 would be cell 160, the start of row 4.
    EXPECT_EQ(std::count(map.contents.begin(), map.contents.end(), 1), 0);
    map.extrarow = 1;
    map.settile(0, 29, 1);
    EXPECT_EQ(map.contents[map.vmult[29]], 1);
}

TEST_F(worldtest, exploredflagsofthetowerandtheship)
{
    map.exploretower();
    for (int y = 0; y < 20; y++)
    {
        // Flags are stored as x + 20 * y with the world's 100 taken off, so the tower is column 9
        // over all 20 rows.
        EXPECT_EQ(map.explored[9 + 20 * y], 1);
    }
    EXPECT_EQ(std::count(map.explored.begin(), map.explored.end(), 1), 20);
    map.showship();
    // The ship covers columns 2 to 4 of rows 10 and 11: 202 is 2 + 20 * 10.
    for (int cell : {202, 203, 204, 222, 223, 224})
    {
        EXPECT_EQ(map.explored[cell], 1);
    }
    map.hideship();
    // Back to 20 means that hiding the ship cleared its six cells and left the tower's flags
    // alone.
    EXPECT_EQ(std::count(map.explored.begin(), map.explored.end(), 1), 20);
    map.resetmap();
    EXPECT_EQ(std::count(map.explored.begin(), map.explored.end(), 1), 0);
}

TEST_F(worldtest, rgbandintpolcuttowardzero)
{
    EXPECT_EQ(mapclass::RGB(10.9, 20.9, 30.9), 0x0A141E);
    // The third argument is the share of the way from the first value to the second: 255 - 162 *
    // 0.2 is 222.6, cut to 222. The other way round, 93 + 32.4 gives 125.
    EXPECT_EQ(mapclass::intpol(255, 93, 0.2), 222);
    EXPECT_EQ(mapclass::intpol(93, 255, 0.2), 125);
}

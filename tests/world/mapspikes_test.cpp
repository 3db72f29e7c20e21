// Blocks made from tiles: merged spike runs, crumbling tiles, one-way tiles, conveyor ground.
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "world/worldconstants.h"

namespace
{
// A block's rectangle in pixels. The comparison lets the tests match whole vectors, so the number
// of blocks and their order count too.
struct box
{
    int x, y, w, h;
    bool operator==(const box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
} // namespace

class spiketest : public worldtest
{
protected:
    std::vector<box> damage(int tileset, int extrarow,
                            const std::vector<std::pair<int, std::string>>& rows)
    {
        // Blocks from an earlier call are dropped first, since one test calls this several times
        // and compares complete lists.
        obj.removeallblocks();
        loadroom(tileset, extrarow, 0, rows);
        map.initspikes(game, obj);
        std::vector<box> out;
        for (const blockclass& b : activeblocks(DAMAGE))
        {
            out.push_back({b.xp, b.yp, b.wp, b.hp});
        }
        return out;
    }

    // Text of a row with tile t in column c, counted from 0, and zeros before it. Used on
    // consecutive rows it builds a vertical run.
    static std::string column(int c, int t)
    {
        std::vector<int> cells(c + 1, 0);
        cells[c] = t;
        return tilerow(cells);
    }
};

TEST_F(spiketest, spikerunsmergeintooneblockeach)
{
    // Tile 6 hurts in the lower half of its cell: row 20 starts at 160, so the block lies at 164,
    // 4 high and 40 * 8 = 320 wide.
    EXPECT_EQ(damage(TILESET_STATION, 0, {{20, tilerow({}, 6)}}),
              (std::vector<box>{{0, 164, 320, 4}}));
    std::vector<int> row5(14, 0);
    row5[10] = row5[11] = 6;
    row5[12] = row5[13] = 7;
    // Tile 7 hurts in the upper half, so the run splits at column 12 although the spikes touch.
    EXPECT_EQ(damage(TILESET_WORLD, 1, {{5, tilerow(row5)}}),
              (std::vector<box>{{80, 44, 16, 4}, {96, 40, 16, 4}}));
    EXPECT_EQ(damage(TILESET_WORLD, 1, {{0, tilerow({63, 63, 64})}}),
              (std::vector<box>{{0, 4, 16, 4}, {16, 0, 8, 4}}));
    // A side run leaves 3 pixels free at each end: three cells give 3 * 8 - 6 = 18, a single one
    // 2.
    EXPECT_EQ(
        damage(TILESET_STATION, 0, {{5, column(2, 49)}, {6, column(2, 49)}, {7, column(2, 49)}}),
        (std::vector<box>{{16, 43, 8, 18}}));
    EXPECT_EQ(damage(TILESET_STATION, 0, {{5, column(2, 49)}}), (std::vector<box>{{16, 43, 8, 2}}));
    EXPECT_EQ(damage(TILESET_STATION, 0, {{5, column(2, 49)}, {6, column(2, 50)}}),
              (std::vector<box>{{16, 43, 8, 2}, {16, 51, 8, 2}}));
}

TEST_F(spiketest, asidespikerunstopsattheroomslastrow)
{
    tmap::contents[29] = column(2, 49);
    // Had the run gone on into the leftover row 29, the height would be 10 instead of 2.
    EXPECT_EQ(damage(TILESET_STATION, 0, {{28, column(2, 49)}}),
              (std::vector<box>{{16, 227, 8, 2}}));
}

TEST_F(spiketest, tilesthatmakenoblocks)
{
    for (int t = 51; t <= 62; t++)
    {
        EXPECT_TRUE(damage(TILESET_STATION, 0, {{3, tilerow({t})}}).empty()) << t;
    }
    for (int t = 49; t <= 62; t++)
    {
        EXPECT_TRUE(damage(TILESET_TOWER, 0, {{3, tilerow({t})}}).empty()) << t;
    }
    map.invincibility = true;
    // Invincibility does not stop the block from being made.
    EXPECT_EQ(damage(TILESET_STATION, 0, {{20, tilerow({}, 6)}}).size(), 1u);
}

TEST_F(spiketest, crumblingandonewaytiles)
{
    // The tower comes last because the wall check after the loop reads the room left loaded here.
    for (int tileset : {TILESET_STATION, TILESET_TOWER})
    {
        obj.removeallblocks();
        loadroom(tileset, 0, 0, {{4, tilerow({0, 10, 16, 14})}});
        map.initspikes(game, obj);
        EXPECT_EQ(map.contents[1 + map.vmult[4]], 0);
        const auto crumbles = activeentities(ETYPE_CRUMBLE_TILE);
        ASSERT_FALSE(crumbles.empty());
        // Only blocks are cleared on each pass, so the check takes the last crumbling tile and
        // does not rely on how many there are.
        EXPECT_EQ(crumbles.back().xp, 8);
        EXPECT_EQ(crumbles.back().yp, 32);
        const auto oneway = activeblocks(DIRECTIONAL);
        ASSERT_EQ(oneway.size(), 2u);
        EXPECT_EQ(oneway[0].trigger, 2);
        EXPECT_EQ(oneway[0].xp, 16);
        EXPECT_EQ(oneway[1].trigger, 0);
        EXPECT_TRUE(obj.opt_usedirectional);
    }
    // In a tower-side room the one-way tiles are also wall.
    EXPECT_TRUE(map.collide(2, 4));
}

TEST_F(spiketest, conveyorsstandonsolidcells)
{
    // Loading keeps entities made before it, so a conveyor made first gets its ground.
    const int c = obj.createentity(game, 300, 100, ENTITY_MOVING_PLATFORM, 0, 4);
    ASSERT_GE(c, 0);
    ASSERT_EQ(obj.entities[c].type, ETYPE_MOVER);
    obj.entities[c].behave = BEHAVE_CONVEYOR_LEFT;
    obj.entities[c].w = 64;
    map.loadlevel(106, 103, m.gxgfx, game, obj, m.music);
    for (int x = 0; x < 40; x++)
    {
        // Pixel 300 falls in column 37 and pixel 100 in row 12. The width of 64 reaches past the
        // room, so the ground ends at column 39.
        EXPECT_EQ(map.contents[x + map.vmult[12]], x >= 37 ? 1 : 0) << x;
    }
    // Exactly three solid cells in the whole map show that nothing ran on into row 13.
    EXPECT_EQ(std::count(map.contents.begin(), map.contents.end(), 1), 3);
}

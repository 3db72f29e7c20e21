// The teleporter and trinket tables, the tower colour cycle and the final level's colours.
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "graphics/colourcodes.h"
#include "world/worldconstants.h"

#include <set>
#include <tuple>

// Checks fixed world data and the colour state of map by setting the fields a step depends on,
// calling the step and reading the fields back. The tower glow runs on colstate, colstatedelay and
// colsuperstate, which updatetowerglow and nexttowercolour both work from. The final level's
// colours hang on final_mapcol, which finalat reads for tiles and changefinalcol stores while it
// recolours the entities in obj.
TEST_F(worldtest, teleporterandtrinkettables)
{
    EXPECT_EQ(map.numteleporters, 17);
    EXPECT_EQ(map.numshinytrinkets, 18);
    EXPECT_EQ(map.teleporters[0].x, 0);
    EXPECT_EQ(map.teleporters[16].x, 18);
    EXPECT_EQ(map.teleporters[16].y, 7);
    EXPECT_EQ(map.teleporters[11].y, 19);
    EXPECT_EQ(map.shinytrinkets[7].x, 9);
    EXPECT_EQ(map.shinytrinkets[8].y, 16);
    EXPECT_EQ(map.shinytrinkets[17].x, 10);
    // With 18 trinkets the last index in use is 17, so slot 18 still reads zero. The table itself
    // has 30 slots.
    EXPECT_EQ(map.shinytrinkets[18].x, 0);
    // The cells of the rooms built from sources, in their places among the others.
    for (const auto& [cell, x, y] :
         {std::tuple(map.teleporters[3], 2, 11), std::tuple(map.teleporters[4], 7, 9),
          std::tuple(map.teleporters[2], 2, 4), std::tuple(map.teleporters[5], 7, 15),
          std::tuple(map.teleporters[6], 8, 11), std::tuple(map.shinytrinkets[10], 7, 18),
          std::tuple(map.shinytrinkets[11], 6, 1), std::tuple(map.teleporters[7], 10, 5),
          std::tuple(map.shinytrinkets[9], 2, 18), std::tuple(map.shinytrinkets[0], 14, 4),
          std::tuple(map.shinytrinkets[1], 13, 6), std::tuple(map.shinytrinkets[6], 11, 7)})
    {
        EXPECT_EQ(std::pair(cell.x, cell.y), std::pair(x, y));
    }
    map.settrinket(40, 1, 1); // outside the table: ignored
    EXPECT_EQ(map.shinytrinkets.size(), 30u);
}

TEST_F(worldtest, nexttowercolourjumpsbybasecolours)
{
    // The step adds five, and a sum of 30 or more restarts at 0 instead of keeping the remainder:
    // 24 gives 29, 25 would give 30 and 27 would give 32, and both of these land on 0.
    const std::pair<int, int> steps[] = {{27, 0}, {25, 0}, {24, 29}, {0, 5}};
    for (const auto& [from, to] : steps)
    {
        map.colstate = from;
        // A delay other than zero shows that the jump leaves the current hold time alone.
        map.colstatedelay = 17;
        map.tdrawback = false;
        map.nexttowercolour();
        EXPECT_EQ(map.colstate, to);
        EXPECT_EQ(map.colstatedelay, 17);
        EXPECT_TRUE(map.tdrawback);
    }
}

TEST_F(worldtest, thetowercolourcycletakesthreehundredframes)
{
    map.colstate = 0;
    map.colstatedelay = 0;
    map.colsuperstate = 0;
    std::vector<int> states;
    for (int f = 0; f < 300; f++)
    {
        map.updatetowerglow();
        states.push_back(map.colstate);
    }
    EXPECT_EQ(states.back(), 0);
    // State 5 is held for 46 frames and state 6 for one. If the six multiples of five are held
    // alike and the other 24 states pass in a frame each, that makes 6 x 46 + 24 = 300, one whole
    // cycle.
    EXPECT_EQ(std::count(states.begin(), states.end(), 5), 46);
    EXPECT_EQ(std::count(states.begin(), states.end(), 6), 1);
    EXPECT_EQ(std::set<int>(states.begin(), states.end()).size(), 30u);

    map.colstate = 0;
    map.colstatedelay = 0;
    map.updatetowerglow();
    EXPECT_EQ(map.colstate, 1);
    EXPECT_EQ((std::vector<int>{map.r, map.g, map.b}), (std::vector<int>{255, 125, 104}));
    map.colstate = 12;
    map.colstatedelay = 0;
    map.updatetowerglow();
    EXPECT_EQ((std::vector<int>{map.r, map.g, map.b}), (std::vector<int>{119, 249, 190}));
}

TEST_F(worldtest, afrozentowercolourholdsandresumesatonce)
{
    map.colstate = 7;
    map.colsuperstate = 1;
    for (int f = 0; f < 10; f++)
    {
        // Cleared in each pass, so a true value afterwards can only come from this frame's call.
        map.tdrawback = false;
        map.updatetowerglow();
        EXPECT_EQ(map.colstate, 7);
        EXPECT_EQ(map.colstatedelay, 0);
        EXPECT_TRUE(map.tdrawback);
    }
    map.colsuperstate = 0;
    // The delay stayed at 0 during the freeze, so the first call after it already moves from 7 to
    // 8.
    map.updatetowerglow();
    EXPECT_EQ(map.colstate, 8);
}

TEST_F(worldtest, finalleveltilesshiftbypalette)
{
    // The four cells are the last tile below the shifted range, the first one in it, an animated
    // tile and a low tile that stays as it is.
    loadroom(TILESET_WORLD, 0, 0, {{0, tilerow({79, 80, 740, 6})}});
    for (int p = 0; p <= 6; p++)
    {
        map.final_mapcol = p;
        EXPECT_EQ(map.finalat(0, 0), 79);
        // Each palette step moves the tile back by three: palette 6 gives 80 - 18 = 62.
        EXPECT_EQ(map.finalat(1, 0), 80 - 3 * p);
        EXPECT_EQ(map.finalat(3, 0), 6);
    }
    map.final_mapcol = 0;
    map.final_aniframe = 3;
    // In palette 0 the animated tile follows final_aniframe, 40 tiles a frame: 740 + 3 x 40 = 860.
    EXPECT_EQ(map.finalat(2, 0), 860);
    map.final_mapcol = 1;
    std::set<int> frames;
    // In the other palette tried, the frame varies from call to call although final_aniframe stays
    // at 3. The base is 740 - 3 = 737, and 400 calls are plenty to meet both the lowest frame, 0,
    // and the highest, 11.
    for (int k = 0; k < 400; k++)
    {
        const int t = map.finalat(2, 0);
        EXPECT_EQ((t - 737) % 40, 0);
        frames.insert((t - 737) / 40);
    }
    EXPECT_EQ(*frames.begin(), 0);
    EXPECT_EQ(*frames.rbegin(), 11);
}

TEST_F(worldtest, changefinalcolrecolourstheroom)
{
    const int enemy = obj.createentity(game, 10, 10, ENTITY_MOVING_PLATFORM, 0, 4);
    const int platform = obj.createentity(game, 50, 10, ENTITY_MOVING_PLATFORM, 0, 4);
    const int conveyor = obj.createentity(game, 90, 10, ENTITY_MOVING_PLATFORM, 0, 4);
    ASSERT_GE(conveyor, 0);
    // All three entities are created alike. What changefinalcol makes of them depends on
    // isplatform and animate, so these are set by hand afterwards.
    obj.entities[enemy].isplatform = false;
    obj.entities[enemy].animate = 0;
    obj.entities[platform].isplatform = true;
    obj.entities[platform].animate = 0;
    obj.entities[conveyor].animate = 10;
    map.changefinalcol(0, obj, game);
    EXPECT_EQ(obj.entities[enemy].colour, COL_GREY);
    EXPECT_EQ(obj.entities[platform].tile, 1155);
    map.changefinalcol(6, obj, game);
    EXPECT_EQ(obj.entities[enemy].colour, COL_CYAN);
    EXPECT_EQ(obj.entities[platform].tile, 915);
    // With animate at 10 a platform gets its own tile, 32 past the plain one of the same palette:
    // 915 + 32 = 947.
    EXPECT_EQ(obj.entities[conveyor].tile, 947);
    EXPECT_EQ(map.final_mapcol, 6);
    // Values outside the palettes, 7 and -1, fall back to cyan.
    EXPECT_EQ(mapclass::maptiletoenemycol(7), COL_CYAN);
    EXPECT_EQ(mapclass::maptiletoenemycol(-1), COL_CYAN);
    EXPECT_EQ(mapclass::maptiletoenemycol(3), COL_BLUE);
}

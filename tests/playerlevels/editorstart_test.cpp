// What a level start takes from the loaded level: the start point, the numbering and counts of
// trinkets and crewmates, which tiles are solid, and the minimap painted into picture 12.
#include "leveltestsupport.h"

#include "harness/headlessgame.h"
#include "playerlevels/editorconstants.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class editorstarttest : public ::testing::Test
{
protected:
    headlessgame run{""};
    Main& m = *run.game;
    gameclass& game = *m.game;

    void SetUp() override
    {
        editor::reset();
        std::fill(editor::contents.begin(), editor::contents.end(), 0);
        editor::mapwidth = 2;
        editor::mapheight = 2;
    }
    void TearDown() override { editor::reset(); }

    static void place(int x, int y, int t, int p1 = 0)
    {
        edentitiesclass& e = editor::edentity[editor::editordata.numedentities++];
        e = edentitiesclass();
        e.x = x;
        e.y = y;
        e.t = t;
        e.p1 = p1;
    }

    std::vector<int> start() const
    {
        return {game.edsaverx, game.edsavery, game.edsavex,
                game.edsavey,  game.edsavegc, game.edsavedir};
    }
};
} // namespace

TEST_F(editorstarttest, thefirststartinsidethelevelcounts)
{
    place(45, 31, EDENT_START_POINT, 1);
    place(3, 3, EDENT_START_POINT, 0);
    editor::findstartpoint(game);
    EXPECT_EQ(start(), std::vector<int>({101, 101, 36, 7, 0, 0}));

    // A start outside the level is passed over for the next one inside.
    editor::editordata.numedentities = 0;
    place(-1, 3, EDENT_START_POINT);
    place(80, 3, EDENT_START_POINT);
    place(3, 60, EDENT_START_POINT);
    place(10, 20, EDENT_START_POINT, 0);
    editor::findstartpoint(game);
    EXPECT_EQ(start(), std::vector<int>({100, 100, 76, 159, 0, 1}));

    // No start at all: the middle of the first room, facing right.
    editor::editordata.numedentities = 0;
    place(10, 20, EDENT_TRINKET);
    game.edsavegc = 1;
    editor::findstartpoint(game);
    EXPECT_EQ(start(), std::vector<int>({100, 100, 160, 119, 0, 1}));
}

TEST_F(editorstarttest, trinketsandcrewmatesarenumberedbythelistnottherooms)
{
    place(50, 40, EDENT_TRINKET); // room (1,1)
    place(5, 5, EDENT_CREWMATE);  // room (0,0)
    place(1, 1, EDENT_TRINKET);   // room (0,0)
    place(6, 6, EDENT_WARP_TOKEN);
    place(60, 10, EDENT_TRINKET); // room (1,0): the third trinket
    place(7, 7, EDENT_CREWMATE);
    place(8, 8, EDENT_WARP_TOKEN);
    EXPECT_EQ(editor::findtrinket(4), 2);
    EXPECT_EQ(editor::findtrinket(2), 1);
    EXPECT_EQ(editor::findtrinket(0), 0);
    EXPECT_EQ(editor::findcrewmate(5), 1);
    EXPECT_EQ(editor::findcrewmate(1), 0);
    EXPECT_EQ(editor::findwarptoken(6), 1);
    EXPECT_EQ(editor::findtrinket(7), 0); // past the objects in use
    editor::countstuff();
    EXPECT_EQ(editor::numtrinkets, 3);
    EXPECT_EQ(editor::numcrewmates, 2);

    for (int i = 0; i < 25; i++)
    {
        place(i, 12, EDENT_CREWMATE);
    }
    editor::countstuff();
    EXPECT_EQ(editor::numcrewmates, 20);
}

TEST_F(editorstarttest, solidtilesareoneandeightytosixhundredseventynine)
{
    const std::vector<std::pair<int, int>> tiles = {{0, 0},   {1, 1},   {2, 0},    {79, 0}, {80, 1},
                                                    {679, 1}, {680, 0}, {5000, 0}, {-4, 1}};
    for (const auto& [t, solid] : tiles)
    {
        editor::contents[3 + 800 * 4] = t;
        EXPECT_EQ(editor::absfree(3, 4), solid) << "tile " << t;
    }
    // Outside the level counts as solid, whatever the grid holds there.
    editor::contents[80 + 800 * 4] = 0;
    EXPECT_EQ(editor::absfree(80, 4), 1);
    EXPECT_EQ(editor::absfree(3, 60), 1);
    EXPECT_EQ(editor::absfree(-1, 4), 1);
    EXPECT_EQ(editor::absfree(79, 59), 0);
}

TEST_F(editorstarttest, theminimapsizesbythelevel)
{
    struct zoomcase
    {
        int w, h, zoom, xoff, yoff, xsize, ysize;
    };
    const zoomcase cases[] = {
        {5, 5, 4, 0, 0, 240, 180},   {1, 1, 4, 96, 72, 48, 36},  {6, 5, 2, 48, 45, 144, 90},
        {10, 10, 2, 0, 0, 240, 180}, {20, 2, 1, 0, 81, 240, 18}, {13, 13, 1, 42, 31, 156, 118},
        {4, 12, 1, 96, 36, 48, 108}, {20, 1, 1, 0, 85, 240, 10}, {20, 20, 1, 0, 0, 240, 180},
    };
    for (const zoomcase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << " by " << c.h);
        editor::mapwidth = c.w;
        editor::mapheight = c.h;
        editor::generatecustomminimap(m.gxgfx, m.map);
        EXPECT_EQ(m.map.customwidth, c.w);
        EXPECT_EQ(m.map.customheight, c.h);
        EXPECT_EQ(m.map.customzoom, c.zoom);
        EXPECT_EQ(m.map.custommmxoff, c.xoff);
        EXPECT_EQ(m.map.custommmyoff, c.yoff);
        EXPECT_EQ(m.map.custommmxsize, c.xsize);
        EXPECT_EQ(m.map.custommmysize, c.ysize);
    }
}

TEST_F(editorstarttest, theminimapsamplesthepartslistedcolumnsinitsgreys)
{
    // Every tile of room (0,0) is solid in its own column only: a pixel shows grey exactly when
    // its sampled column and row are the marked ones.
    const std::vector<int> zoom4 = {0,  0,  1,  2,  3,  4,  4,  5,  6,  7,  8,  9,  9,  10, 11, 12,
                                    13, 14, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 23, 24, 24, 25,
                                    26, 27, 28, 29, 29, 30, 31, 32, 33, 34, 34, 35, 36, 37, 38, 39};
    const std::vector<int> zoom2 = {0,  1,  3,  4,  6,  8,  9,  11, 12, 14, 16, 17,
                                    19, 20, 22, 24, 25, 27, 28, 30, 32, 33, 35, 36};
    struct samplecase
    {
        int w, h;
        std::vector<int> columns;
        int cellh;
    };
    std::vector<int> zoom1;
    for (int p = 0; p < 12; p++)
    {
        zoom1.push_back(3 + 3 * p);
    }
    const samplecase cases[] = {{5, 5, zoom4, 36}, {10, 10, zoom2, 18}, {20, 2, zoom1, 9}};
    const surface& picture = m.gxgfx.images[12];
    for (const samplecase& c : cases)
    {
        editor::mapwidth = c.w;
        editor::mapheight = c.h;
        for (int col = 0; col < 40; col++)
        {
            SCOPED_TRACE(testing::Message() << c.w << " by " << c.h << ", column " << col);
            std::fill(editor::contents.begin(), editor::contents.end(), 0);
            for (int y = 0; y < 30; y++)
            {
                editor::contents[col + 800 * y] = 1;
            }
            editor::generatecustomminimap(m.gxgfx, m.map);
            for (int px = 0; px < int(c.columns.size()); px++)
            {
                const bool lit = picture.get(px, 0) == 0xFFC4C4C4u;
                ASSERT_EQ(lit, c.columns[px] == col) << "pixel " << px;
            }
        }
    }
    // Rows sample the same way: at zoom 4 pixel row 35 shows tile row 29.
    editor::mapwidth = 5;
    editor::mapheight = 5;
    std::fill(editor::contents.begin(), editor::contents.end(), 0);
    std::fill_n(editor::contents.begin() + 800 * 29, 40, 1);
    editor::generatecustomminimap(m.gxgfx, m.map);
    EXPECT_EQ(picture.get(0, 35), 0xFFC4C4C4u);
    EXPECT_EQ(picture.get(0, 34), 0xFF000000u);

    // Rooms of the outside style are the darker grey, every other style the lighter.
    std::fill(editor::contents.begin(), editor::contents.end(), 1);
    editor::level[1].tileset = EDTILESET_OUTSIDE;
    editor::level[2].tileset = EDTILESET_LAB;
    editor::generatecustomminimap(m.gxgfx, m.map);
    EXPECT_EQ(picture.get(10, 10), 0xFFC4C4C4u);
    EXPECT_EQ(picture.get(48 + 10, 10), 0xFF606060u);
    EXPECT_EQ(picture.get(96 + 10, 10), 0xFFC4C4C4u);
    // The picture is black outside the level's cells.
    editor::mapwidth = 1;
    editor::mapheight = 1;
    editor::generatecustomminimap(m.gxgfx, m.map);
    EXPECT_EQ(picture.get(47, 35), 0xFFC4C4C4u);
    EXPECT_EQ(picture.get(48, 10), 0xFF000000u);
    EXPECT_EQ(picture.get(10, 36), 0xFF000000u);
}

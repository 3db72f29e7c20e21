// Menu drawing: the staggered rows with the bracketed selection and the greyed options, and
// the level cards of the player-level list.
#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphicstestsupport.h"
#include "playerlevels/editor.h"

namespace
{
// Checks menu drawing by filling the game's option lists, drawing the menu into a cleared back
// buffer and comparing the pixels. Text rows are compared with a second picture made from plain
// prints at the expected places. Level cards are probed at single points and small areas for their
// tints, text colours, spike tiles and badges. Because cards read from level lists that are shared
// beyond the fixture, those lists are saved before each test and put back afterwards. A test must
// set up the levels and the menu before it draws.
class menudrawing : public enginetest
{
protected:
    gameclass& game = *m.game;

    struct option
    {
        // The defaults let a test write a row as just a caption, or a caption and false for a
        // greyed one; the constructor is not explicit, so braces in a list are enough.
        option(std::string caption, bool active = true, int layout = MENU_LAYOUT_BUTTON,
               std::string alt = "")
            : caption(std::move(caption)), active(active), layout(layout), alt(std::move(alt))
        {
        }
        std::string caption;
        bool active;
        int layout;
        std::string alt;
    };

    // The four lists run in parallel, so all are cleared and then grow by one entry per option,
    // keeping one index valid for all of them. The selection is stored unchecked.
    void setmenu(const std::vector<option>& options, int selected, int xoff, int yoff)
    {
        game.menuoptions.clear();
        game.menuoptions_alt.clear();
        game.menuoptionsactive.clear();
        game.menuoptionslayout.clear();
        for (const option& o : options)
        {
            game.menuoptions.push_back(o.caption);
            game.menuoptions_alt.push_back(o.alt);
            game.menuoptionsactive.push_back(o.active);
            game.menuoptionslayout.push_back(o.layout);
        }
        game.nummenuoptions = int(options.size());
        game.currentmenuoption = selected;
        game.menuxoff = xoff;
        game.menuyoff = yoff;
    }

    // The menu tint is fixed at (200, 100, 40), the colour from which the expected values in the
    // tests are derived. The result is a copy and survives later drawing.
    std::vector<uint32_t> drawn(int division = 15)
    {
        clearback();
        gfx.drawmenu(game, 200, 100, 40, help, division);
        return snapshot();
    }

    // The picture of plain prints, to compare a menu with.
    std::vector<uint32_t>
    printedrows(const std::vector<std::tuple<int, int, std::string, int, int, int>>& rows)
    {
        // This wipes the back buffer, so a menu picture to be compared has to be held as a
        // snapshot and not read from the buffer afterwards.
        clearback();
        for (const auto& [x, y, t, r, g, b] : rows)
        {
            gfx.print(x, y, t, r, g, b);
        }
        return snapshot();
    }

    // Level cards read their level's title, creator and rating from the level list.
    void setlevel(int k, const std::string& title, const std::string& creator, int rating)
    {
        // The lists only ever grow here, and each is measured on its own since their sizes may
        // differ. Writing to index k needs a size of at least k + 1.
        if (int(editor::ListOfMetaData.size()) <= k)
        {
            editor::ListOfMetaData.resize(k + 1);
        }
        if (int(editor::playerlevel_spikyness.size()) <= k)
        {
            editor::playerlevel_spikyness.resize(k + 1);
        }
        editor::ListOfMetaData[k].title = title;
        editor::ListOfMetaData[k].creator = creator;
        editor::playerlevel_spikyness[k] = rating;
    }

    void SetUp() override
    {
        // The lists belong to the editor and not to this fixture's game, so without the copy one
        // test's levels would still be there for the next.
        savedlevels = editor::ListOfMetaData;
        savedspikes = editor::playerlevel_spikyness;
    }
    void TearDown() override
    {
        editor::ListOfMetaData = savedlevels;
        editor::playerlevel_spikyness = savedspikes;
    }

    std::vector<LevelMetaData> savedlevels;
    std::vector<int> savedspikes;
};
} // namespace

TEST_F(menudrawing, rowsstepdownandacrossandtheselectionisbracketed)
{
    // With these offsets row n starts at x = 94 + 15n and y = 130 + 12n. The selected row begins
    // 16 pixels further left, the width of the bracket and space before it, so its caption stays
    // in line with the stagger.
    setmenu({{"start game"}, {"player levels"}, {"options", false}, {"quit game"}}, 0, -16, -10);
    EXPECT_EQ(drawn(), printedrows({{94 - 16, 130, "[ START GAME ]", 200, 100, 40},
                                    {109, 142, "player levels", 200, 100, 40},
                                    {124, 154, "options", 128, 128, 128},
                                    {139, 166, "quit game", 200, 100, 40}}));

    // A selected option that cannot be chosen keeps its own case and is grey.
    game.currentmenuoption = 2;
    EXPECT_EQ(drawn(), printedrows({{94, 130, "start game", 200, 100, 40},
                                    {109, 142, "player levels", 200, 100, 40},
                                    {124 - 16, 154, "[ options ]", 128, 128, 128},
                                    {139, 166, "quit game", 200, 100, 40}}));

    // The division sets the step across.
    game.currentmenuoption = 1;
    // With a division of 30 the rows start at 94, 124, 154 and 184, while the step down stays at
    // 12.
    EXPECT_EQ(drawn(30), printedrows({{94, 130, "start game", 200, 100, 40},
                                      {124 - 16, 142, "[ PLAYER LEVELS ]", 200, 100, 40},
                                      {154, 154, "options", 128, 128, 128},
                                      {184, 166, "quit game", 200, 100, 40}}));
}

TEST_F(menudrawing, anemptymenudrawsnothing)
{
    // The selection is 0 although there is no option 0, and the screen must still stay black.
    setmenu({}, 0, 0, 0);
    drawn();
    EXPECT_EQ(litcount({0, 0, 320, 240}), 0);
}

TEST_F(menudrawing, levelcardsstandatfixedheightswithbadgesbyscore)
{
    setlevel(0, "First", "Ann", 5);
    setlevel(1, "Second", "Bob", 1);
    setlevel(2, "Third", "Cy", 0);
    const int card = MENU_LAYOUT_LEVELCARD;
    // For a card the caption is the index into the level list and the alternative text is the
    // score that decides the badges.
    setmenu({{"0", true, card, "3"}, {"1", true, card, "1"}, {"2", true, card, "-1"}}, 0, -90, 30);
    const std::vector<uint32_t> picture = drawn(5);

    // The cards ignore the menu offsets: the same picture with other offsets.
    game.menuxoff = 17;
    game.menuyoff = 99;
    EXPECT_EQ(drawn(5), picture);

    // Selected card (Y = 10): shadow, card, face at full strength.
    EXPECT_EQ(at(302, 64), gfx.RGB(50, 25, 10)); // shadow, a quarter
    EXPECT_EQ(at(20, 4), gfx.RGB(200, 100, 40)); // card edge
    // Three quarters of (200, 100, 40) is (150, 75, 30).
    EXPECT_EQ(at(23, 6), gfx.RGB(150, 75, 30));  // face, three quarters
    // Unselected card (Y = 75): dimmed to a quarter and less.
    EXPECT_EQ(at(302, 129), gfx.RGB(12, 6, 2));
    EXPECT_EQ(at(20, 69), gfx.RGB(50, 25, 10));
    // A quarter of the selected face, with fractions dropped: 150 / 4 gives 37, 75 / 4 gives 18
    // and 30 / 4 gives 7. The cards stand 65 pixels apart, so this point matches the one at y = 6.
    EXPECT_EQ(at(23, 71), gfx.RGB(37, 18, 7));

    // Title, creator and label colours: full on the selected card, dark on the others.
    const uint32_t face = gfx.RGB(150, 75, 30), dimface = gfx.RGB(37, 18, 7);
    // The face colour is passed as background, so a result with one entry proves that the area
    // holds text and that all of it has one colour.
    EXPECT_EQ(colours({120, 10, 80, 8}, face), (std::vector<uint32_t>{0xFFFFFF}));
    EXPECT_EQ(colours({120, 20, 80, 8}, face), (std::vector<uint32_t>{0xC4C4C4}));
    // White dimmed to a quarter is 255 / 4 = 63, or 0x3F; likewise 0xC4 is 196 and becomes 49, or
    // 0x31.
    EXPECT_EQ(colours({120, 75, 80, 8}, dimface), (std::vector<uint32_t>{0x3F3F3F}));
    EXPECT_EQ(colours({120, 85, 80, 8}, dimface), (std::vector<uint32_t>{0x313131}));
    EXPECT_EQ(colours({120, 113, 88, 8}, dimface), (std::vector<uint32_t>{0x313131}));

    // One spike tile per point of the rating, in its own colours, right after the label.
    drawn(5);
    auto spikeat = [&](int x0, int y0, uint32_t under)
    {
        // The expected cell is the spike tile laid over the card's face colour, so transparent
        // parts of the tile must show the face. Alpha is stripped before comparing.
        surface want(8, 8, false);
        want.fillall(under);
        want.copyfrom(gfx.tiles[8], 0, 0);
        for (int y = 0; y < 8; y++)
        {
            for (int x = 0; x < 8; x++)
            {
                if (at(x0 + x, y0 + y) != rgbof(want.get(x, y)))
                {
                    return false;
                }
            }
        }
        return true;
    };
    for (int j = 0; j < 5; j++)
    {
        EXPECT_TRUE(spikeat(208 + 8 * j, 48, face)) << j;
    }
    // Five tiles from x = 208 end at 247, so a sixth would start here.
    EXPECT_FALSE(spikeat(248, 48, face));
    // The second card has a rating of 1: one tile, 65 pixels below the first card's row, and none
    // after it.
    EXPECT_TRUE(spikeat(208, 113, dimface));
    EXPECT_FALSE(spikeat(216, 113, dimface));

    // Badges: both for every trinket (3), the tick alone for completed (1), none otherwise.
    auto badgeshown = [&](int x, int y, int sprite)
    {
        const surface& cell = gfx.sprites[sprite];
        int lit = 0;
        for (int sy = 0; sy < 32; sy++)
        {
            for (int sx = 0; sx < 32; sx++)
            {
                // Only opaque sprite pixels are checked and must be white on screen; the rest may
                // show anything.
                if ((cell.get(sx, sy) >> 24) == 255)
                {
                    lit++;
                    if (at(x + sx, y + sy) != 0xFFFFFF)
                    {
                        return false;
                    }
                }
            }
        }
        // A blank sprite cell must not count as a badge that is shown.
        return lit > 0;
    };
    EXPECT_TRUE(badgeshown(260, 37, 188));
    EXPECT_TRUE(badgeshown(280, 40, 184));
    EXPECT_FALSE(badgeshown(260, 102, 188));
    EXPECT_TRUE(badgeshown(280, 105, 184));
    // The third card's tick would stand 130 pixels below the first one's, but a score of -1 earns
    // none.
    EXPECT_FALSE(badgeshown(280, 170, 184));
}

TEST_F(menudrawing, textrowsfollowthecardsofthelevellist)
{
    setlevel(0, "Only", "Me", 1);
    const int card = MENU_LAYOUT_LEVELCARD;
    // All three cards name level 0, so one level entry is enough for the whole menu.
    setmenu({{"0", true, card, "0"},
             {"0", true, card, "0"},
             {"0", true, card, "0"},
             {"next page"},
             {"return"}},
            4, -90, 30);
    drawn(5);
    const std::vector<uint32_t> picture = snapshot();
    clearback();
    // The cards still count as rows for the stagger: the fourth row lies 3 * 12 below the first
    // and 3 * 5 across. The return row is selected, hence its shift of 16 to the left.
    gfx.print(35, 206, "next page", 200, 100, 40);
    gfx.print(40 - 16, 218, "[ RETURN ]", 200, 100, 40);
    const std::vector<uint32_t> rows = snapshot();
    // Only the part from y = 200 down is compared, since the cards above have no counterpart in
    // the printed picture. Pixels are stored row by row, 320 to a row.
    for (int y = 200; y < 240; y++)
    {
        for (int x = 0; x < 320; x++)
        {
            ASSERT_EQ(picture[y * 320 + x], rows[y * 320 + x]) << x << "," << y;
        }
    }
}

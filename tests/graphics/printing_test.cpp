// The bitmap font: widths, where centred and enlarged texts land, outlines, colours, the
// mirrored glyphs of flip mode, and characters beyond the font.
#include "graphicstestsupport.h"

namespace
{
// Tests text drawing in two ways: by comparing one call's picture with a plain print at the
// position worked out by hand, and by matching screen pixels against the font's own glyphs. Plain
// printing thus serves as the yardstick for centred, right-aligned and outlined text, while
// enlarged and mirrored text is checked glyph by glyph. Both ways need a cleared back buffer, as
// leftovers from an earlier drawing would count as ink. The later tests cover the on-screen
// limits, crew names and a button.
class printing : public enginetest
{
protected:
    // The picture of t printed plainly at (x, y) in white on black.
    std::vector<uint32_t> printed(int x, int y, std::string_view t, bool cen = false)
    {
        clearback();
        gfx.print(x, y, t, 255, 255, 255, cen);
        return snapshot();
    }

    // Whether the area at (x, y) shows glyph code enlarged sc times: lit exactly where it is.
    bool showsglyph(int x, int y, int code, int sc, bool mirrored = false)
    {
        // The code indexes the glyph list directly, so it must lie within the font.
        const surface& glyph = (mirrored ? gfx.flipbfont : gfx.bfont)[code];
        for (int gy = 0; gy < 8 * sc; gy++)
        {
            for (int gx = 0; gx < 8 * sc; gx++)
            {
                // Integer division maps each block of sc by sc screen pixels to one glyph pixel:
                // at scale 2, columns 14 and 15 both read glyph column 7.
                const bool lit = (glyph.get(gx / sc, gy / sc) >> 24) != 0;
                // A mismatch either way fails, so the cell needs a black background and no ink
                // from a neighbouring character.
                if ((at(x + gx, y + gy) != 0) != lit)
                {
                    return false;
                }
            }
        }
        return true;
    }
};
} // namespace

TEST_F(printing, widthsbycharacter)
{
    struct widthcase
    {
        std::string text;
        int width;
    };
    // Widths are counted per character and not per byte: the three bytes of U+20AC take 6 pixels
    // together. The last case adds up to 8 + 6 + 8 = 22; its literal is split because a b straight
    // after \xAC would be read as another hex digit.
    const std::vector<widthcase> cases = {
        {"", 0},
        {"abc", 24},
        {"- Press O to advance text -", 27 * 8},
        {"\x7F", 8},
        {"\t", 6},           // a control code
        {"\xC3\x89", 6},     // U+00C9, one character of the upper half
        {"\xE2\x82\xAC", 6}, // U+20AC, beyond the font
        {"\xFF", 6},         // a lone byte that starts no sequence stands for itself
        {"a\xE2\x82\xAC"
         "b",
         22},
    };
    for (const widthcase& c : cases)
    {
        EXPECT_EQ(gfx.len(c.text), c.width) << c.text;
    }
}

TEST_F(printing, centredtextstartswherethewidthputsit)
{
    // Three characters are 24 pixels wide, so the centred text starts at 160 - 12 = 148.
    EXPECT_EQ(printed(0, 50, "abc", true), printed(148, 50, "abc"));
    EXPECT_EQ(printed(0, 50, "", true), printed(0, 0, ""));
    EXPECT_EQ(litcount({0, 0, 320, 240}), 0);
    clearback();
    // Here x is a shift from the centre: four characters would start at 160 - 16 = 144, and -20
    // moves them to 124.
    gfx.printoff(-20, 60, "abcd", 255, 255, 255, true);
    EXPECT_EQ(snapshot(), printed(124, 60, "abcd"));
    clearback();
    // For right-aligned text x is the right edge: 100 - 32 = 68.
    gfx.rprint(100, 60, "abcd", 255, 255, 255);
    EXPECT_EQ(snapshot(), printed(68, 60, "abcd"));
    clearback();
    // With the centring flag set and x at 0, the right edge is at 308, so the text starts at 308 -
    // 32 = 276.
    gfx.rprint(0, 60, "abcd", 255, 255, 255, true);
    EXPECT_EQ(snapshot(), printed(276, 60, "abcd"));
}

TEST_F(printing, coloursareclampedtothechannelrange)
{
    clearback();
    // 300 is cut to 255 and -20 raised to 0, which gives 0xFF0080 and keeps either value from
    // disturbing another channel.
    gfx.print(10, 10, "A", 300, -20, 128);
    EXPECT_EQ(colours({10, 10, 8, 8}), (std::vector<uint32_t>{0xFF0080}));
}

TEST_F(printing, charactersbeyondthefontprintasaquestionmarkatanarrowadvance)
{
    clearback();
    gfx.print(10, 10, "\xE2\x82\xAC", 255, 255, 255);
    EXPECT_TRUE(showsglyph(10, 10, '?', 1));
    // 'A' follows after six pixels; its first two columns lie over the question mark's cell.
    clearback();
    gfx.print(16, 10, "A", 255, 255, 255);
    const std::vector<uint32_t> alone = snapshot();
    clearback();
    gfx.print(10, 10,
              "\xE2\x82\xAC"
              "A",
              255, 255, 255);
    // The comparison starts at column 18 because the question mark's cell covers 10 to 17 and may
    // put ink in the first two columns of the A.
    for (int y = 10; y < 18; y++)
    {
        for (int x = 18; x < 24; x++)
        {
            EXPECT_EQ(gfx.backbuffer.get(x, y), alone[y * 320 + x]) << x << "," << y;
        }
    }
}

TEST_F(printing, anoutlineisblackbesideeverylitpixel)
{
    printed(10, 20, "Qop");
    const std::vector<uint32_t> plain = snapshot();
    // The bounds test comes first so that looking at a neighbour never reads outside the stored
    // picture.
    auto litinplain = [&](int x, int y)
    { return x >= 0 && y >= 0 && x < 320 && y < 240 && (plain[y * 320 + x] & 0xFFFFFF) != 0; };
    // A grey background separates the black outline from pixels that were not touched.
    clearback(0x404040);
    gfx.bprint(10, 20, "Qop", 255, 255, 255);
    int outline = 0;
    for (int y = 15; y < 34; y++)
    {
        for (int x = 5; x < 40; x++)
        {
            // Only the four direct neighbours count, so a pixel that touches a lit one just at a
            // corner must stay grey.
            const bool beside = litinplain(x - 1, y) || litinplain(x + 1, y) ||
                                litinplain(x, y - 1) || litinplain(x, y + 1);
            // Lit pixels win over the outline: a pixel inside a stroke has lit neighbours too, yet
            // must be white.
            const uint32_t want = litinplain(x, y) ? 0xFFFFFF : beside ? 0 : 0x404040;
            ASSERT_EQ(at(x, y), want) << x << "," << y;
            outline += want == 0;
        }
    }
    EXPECT_GT(outline, 0);

    // Centred, the outline sits around the centred text wherever x says.
    clearback(0x404040);
    gfx.bprint(148, 20, "Qop", 255, 255, 255);
    const std::vector<uint32_t> placed = snapshot();
    for (int x : {0, 37})
    {
        clearback(0x404040);
        gfx.bprint(x, 20, "Qop", 255, 255, 255, true);
        EXPECT_EQ(snapshot(), placed) << x;
    }
}

TEST_F(printing, enlargedtextlandsonmultiplesofitsscale)
{
    struct bigcase
    {
        std::string text;
        int x;
        bool cen;
        int sc;
        bool right;
        int wantx;
    };
    // Starts are rounded down to a multiple of the scale. Centred at scale 3, AB is 48 wide and
    // would start at 160 - 24 = 136, which becomes 135; at scale 2 an x of 5 becomes 4.
    // Right-aligned, ABCDE is 80 wide and starts at 300 - 80 = 220, while the centring flag
    // overrides x.
    const std::vector<bigcase> cases = {
        {"AB", 0, true, 2, false, 144},  {"AB", 0, true, 3, false, 135},
        {"AB", 0, true, 4, false, 128},  {"AB", 5, false, 2, false, 4},
        {"AB", 30, false, 3, false, 30}, {"ABCDE", 300, false, 2, true, 220},
        {"AB", 0, true, 2, true, 144},
    };
    for (const bigcase& c : cases)
    {
        clearback();
        if (c.right)
        {
            gfx.bigrprint(c.x, 40, c.text, 255, 255, 255, c.cen, c.sc);
        }
        else
        {
            gfx.bigprint(c.x, 40, c.text, 255, 255, 255, c.cen, c.sc);
        }
        for (size_t n = 0; n < c.text.size(); n++)
        {
            EXPECT_TRUE(showsglyph(c.wantx + int(n) * 8 * c.sc, 40, c.text[n], c.sc))
                << c.text << " sc " << c.sc << " char " << n;
        }
        const int width = int(c.text.size()) * 8 * c.sc;
        // Equal counts for the whole screen and the text's own box prove that nothing was drawn
        // outside it.
        EXPECT_EQ(litcount({0, 0, 320, 240}), litcount({c.wantx, 40, width, 8 * c.sc}))
            << c.text << " sc " << c.sc;
    }
    // The value comes from the last right-aligned case in the table, AB, so reordering the cases
    // changes it.
    EXPECT_EQ(gfx.i, 2); // bigrprint leaves the shared counter at the text's length
}

TEST_F(printing, flipmodeprintsmirroredglyphsinplace)
{
    gfx.flipmode = true;
    clearback();
    gfx.print(40, 40, "AQ", 255, 255, 255);
    EXPECT_TRUE(showsglyph(40, 40, 'A', 1, true));
    EXPECT_TRUE(showsglyph(48, 40, 'Q', 1, true));
    clearback();
    gfx.bigprint(40, 40, "Q", 255, 255, 255, false, 2);
    EXPECT_TRUE(showsglyph(40, 40, 'Q', 2, true));
    // The mirrored sheet is the upright one turned top to bottom.
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 8; x++)
        {
            // Rows are reversed while columns stay put, and only alpha is compared, since that is
            // what decides whether a glyph pixel is lit.
            ASSERT_EQ(gfx.flipbfont[65].get(x, 7 - y) >> 24, gfx.bfont[65].get(x, y) >> 24);
        }
    }
}

TEST_F(printing, onscreenbounds)
{
    EXPECT_TRUE(gfx.onscreen(-40));
    EXPECT_TRUE(gfx.onscreen(280));
    EXPECT_FALSE(gfx.onscreen(-41));
    EXPECT_FALSE(gfx.onscreen(281));
}

TEST_F(printing, crewnamesbyindex)
{
    struct crewcase
    {
        int crew;
        std::string name;
        uint32_t colour;
        std::string status;
        uint32_t statuscolour;
    };
    const std::vector<crewcase> cases = {
        {0, "Vozovada", 0x10F0F0, "(that's you!)", 0x0C8C8C},
        {3, "Riravuvod", 0xF01010, "Rescued!", 0x8C0C0C},
        {5, "Roroveru", 0x1010F0, "Rescued!", 0x0C0C8C},
    };
    for (const crewcase& c : cases)
    {
        clearback();
        // The expected picture is made with plain prints, the packed colour being split back into
        // its three channels.
        gfx.print(20, 30, c.name, c.colour >> 16, (c.colour >> 8) & 0xFF, c.colour & 0xFF);
        gfx.print(20, 40, c.status, c.statuscolour >> 16, (c.statuscolour >> 8) & 0xFF,
                  c.statuscolour & 0xFF);
        const std::vector<uint32_t> want = snapshot();
        clearback();
        gfx.printcrewname(20, 30, c.crew);
        gfx.printcrewnamestatus(20, 40, c.crew);
        EXPECT_EQ(snapshot(), want) << c.name;
        clearback();
        gfx.printcrewnamedark(20, 30, c.crew);
        // The dark variant uses the same grey for each crew member tested, unlike the coloured
        // name.
        EXPECT_EQ(colours({20, 30, 100, 8}), (std::vector<uint32_t>{0x808080})) << c.name;
    }
    clearback();
    // Indices on either side of the crew, -1 as well as 6 and 7, must draw nothing at all.
    gfx.printcrewname(20, 30, 6);
    gfx.printcrewnamestatus(20, 30, -1);
    gfx.printcrewnamedark(20, 30, 7);
    EXPECT_EQ(litcount({0, 0, 320, 240}), 0);
}

TEST_F(printing, thequitbuttonofthepausescreen)
{
    clearback();
    gfx.drawmobilebutton(*m.game, 140, 110, 48, gfx.b_size, "QUIT", 65, 185, 207);
    // The face begins 8 pixels left of and 10 above the position that was passed, so (140, 110)
    // puts its corner at (132, 100).
    EXPECT_EQ(at(132, 100), 0x41B9CFu);                             // face
    // Three quarters of (65, 185, 207) with fractions dropped is (48, 138, 155).
    EXPECT_EQ(at(134, 102), gfx.RGB(48, 138, 155));                 // inner face, three quarters
    EXPECT_EQ(at(132 + 48 + 2, 100 + 26 + 2), gfx.RGB(16, 46, 51)); // shadow, a quarter
    EXPECT_EQ(at(131, 100), 0u);
    EXPECT_EQ(colours({140, 109, 32, 8}, gfx.RGB(48, 138, 155)), (std::vector<uint32_t>{0xFFFFFF}));
}

// Colour packing and the colour-code table: exact colours of the steady codes, the glow
// they pulse with, and the random terms of the flickering ones under a fixed seed.
#include "graphics/colourcodes.h"
#include "graphicstestsupport.h"

#include <functional>

namespace
{
// Pins down the engine's colour maths by driving its real colour table and reading back the
// result. Most tests go through one helper, which sets the glow in the shared help object, asks
// the engine to look up a code and returns the tint left in the engine's own field. Steady codes
// are compared with exact values, random ones either with a second source on the same seed or with
// channel bounds over many draws. The remaining tests cover the trinket colour that is held for a
// frame, the crew table, hue tiles and tinted pictures.
class colours : public enginetest
{
protected:
    // The result comes back through gfx.ct, which the next lookup overwrites, so it is copied out
    // at once. The glow stays in help after the call.
    uint32_t tintof(int code, int glow)
    {
        help.glow = glow;
        gfx.setcol(code, help);
        return gfx.ct;
    }
};

uint32_t pack(int r, int g, int b)
{
    // Nothing is masked or clamped here, so a channel outside 0 to 255 would spill into its
    // neighbour. Callers must pass channels that are already in range.
    return uint32_t((r << 16) | (g << 8) | b);
}
} // namespace

TEST_F(colours, packingcutschannelstowardzero)
{
    EXPECT_EQ(gfx.RGB(255, 0, 128), 0xFF0080u);
    // Fractions are dropped and not rounded: 10.9, 20.9 and 30.9 become 10, 20 and 30, which is
    // 0x0A141E.
    EXPECT_EQ(gfx.RGB(10.9, 20.9, 30.9), 0x0A141Eu);
    // The faded variant squeezes the full range into 42 to 127, in line with (c + 128) / 3 cut to
    // an integer: 128 / 3 gives 42 and 383 / 3 gives 127.
    EXPECT_EQ(gfx.RGBf(0, 0, 0), pack(42, 42, 42));
    EXPECT_EQ(gfx.RGBf(255, 255, 255), pack(127, 127, 127));
    EXPECT_EQ(gfx.RGBA(0, 0, 0), 0xFF000000u);
}

TEST_F(colours, steadycodesbyglow)
{
    struct codecase
    {
        int code;
        int glow;
        uint32_t colour;
    };
    // Glow runs from 0 to 62 in these cases. Crew red shows how it dims: from glow 0 to 62 red
    // drops from 255 to 247 while green and blue drop from 70 to 54. The numeric codes at the end,
    // including 99 and -1, must come out white at whatever glow they are given.
    const std::vector<codecase> cases = {
        {COL_CREW_RED, 62, pack(247, 54, 54)},
        {COL_CREW_RED, 0, pack(255, 70, 70)},
        {COL_ORANGE_PULSE, 10, pack(220, 75, 30)},
        {COL_RED, 62, pack(219, 29, 29)},
        {COL_YELLOW, 20, pack(240, 240, 20)},
        {COL_CYAN, 0, pack(20, 250, 250)},
        {COL_BLUE, 62, pack(59, 59, 219)},
        {COL_ORANGE, 2, pack(249, 129, 20)},
        {COL_GREY, 62, pack(99, 99, 99)},
        {COL_DARK_GREY, 62, pack(52, 52, 52)},
        {COL_LIGHT_GREY, 0, pack(180, 180, 180)},
        {COL_NEAR_WHITE, 62, pack(199, 199, 199)},
        {COL_BROWN, 40, pack(180, 120, 20)},
        {COL_FADED_CREW_CYAN, 0, pack(96, 109, 116)},
        {COL_FADED_CREW_PURPLE, 0, pack(116, 82, 112)},
        {COL_FADED_CREW_YELLOW, 0, pack(116, 112, 82)},
        {COL_FADED_CREW_RED, 0, pack(127, 66, 66)},
        {COL_FADED_CREW_GREEN, 0, pack(82, 116, 82)},
        {COL_FADED_CREW_BLUE, 0, pack(67, 67, 127)},
        {COL_FADED_GREY, 0, pack(108, 108, 108)},
        {COL_FADED_BROWN, 62, pack(85, 64, 46)},
        {24, 0, 0xFFFFFF},
        {29, 30, 0xFFFFFF},
        {41, 62, 0xFFFFFF},
        {99, 0, 0xFFFFFF},
        {-1, 0, 0xFFFFFF},
    };
    for (const codecase& c : cases)
    {
        EXPECT_EQ(tintof(c.code, c.glow), c.colour) << "code " << c.code << " glow " << c.glow;
    }
}

TEST_F(colours, flickeringcodesdrawtheirrandomtermsinchannelorder)
{
    // The same seed on a probe source gives the terms the table's formulas take.
    struct codecase
    {
        int code;
        // The source is taken by reference so that each draw advances it. Glow is a double to keep
        // halves: at glow 62, 210 - 62 / 4 is 194.5 and is cut to 194, where integer division
        // would give 195.
        std::function<uint32_t(hostrandom&, double glow)> expected;
    };
    const std::vector<codecase> cases = {
        {COL_CREW_CYAN,
         [](hostrandom& r, double glow) {
             return pack(int(160 - glow / 2 - 20 * r.next()), int(200 - glow / 2), int(220 - glow));
         }},
        {COL_RED_FLICKER,
         [](hostrandom& r, double) { return pack(int(196 - 64 * r.next()), 10, 10); }},
        {COL_GREY_PULSE,
         [](hostrandom& r, double glow)
         {
             // A single draw serves all three channels, which keeps the result a pure grey.
             const int k = int(glow / 2 + 8 * r.next());
             return pack(80 + k, 80 + k, 80 + k);
         }},
        {COL_GREEN,
         [](hostrandom& r, double glow)
         {
             // Red is drawn in its own statement because C++ leaves the evaluation order of
             // function arguments open. With both draws inside the call, red and blue could swap
             // their random terms.
             const int red = int(100 - glow / 2 - 30 * r.next());
             return pack(red, int(250 - glow / 2), int(100 - glow / 2 - 30 * r.next()));
         }},
        {COL_CREW_PURPLE,
         [](hostrandom& r, double glow) {
             return pack(int(220 - glow / 4 - 20 * r.next()), int(120 - glow / 4),
                         int(210 - glow / 4));
         }},
        {COL_TELEPORTER_IDLE,
         [](hostrandom& r, double glow)
         {
             const int k = int(glow / 2 + 8 * r.next());
             return pack(42 + k, 42 + k, 42 + k);
         }},
    };
    for (const codecase& c : cases)
    {
        for (int glow : {0, 26, 62})
        {
            // Both sources restart from the same seed for every code and glow, so earlier draws
            // cannot shift later ones. The expected value uses up only the probe's numbers and
            // leaves the engine's source at its start.
            run.host.random.reseed(99);
            hostrandom probe(99);
            const uint32_t want = c.expected(probe, glow);
            EXPECT_EQ(tintof(c.code, glow), want) << "code " << c.code << " glow " << glow;
        }
    }
}

TEST_F(colours, flickeringcodesstayintheirranges)
{
    struct rangecase
    {
        int code;
        int lo[3];
        int hi[3];
    };
    const std::vector<rangecase> cases = {
        {COL_PALE_BLUE, {164, 164, 191}, {227, 227, 255}},
        {COL_TELEPORTER_ACTIVE, {164, 164, 191}, {227, 227, 255}},
        {COL_WHITE_FLICKER, {191, 191, 191}, {255, 255, 255}},
        {COL_RANDOM, {64, 64, 64}, {255, 255, 255}},
        {COL_FADED_RANDOM, {64, 64, 64}, {127, 127, 127}},
        {COL_WHITE_SPARKLE, {184, 184, 184}, {255, 255, 255}},
    };
    for (const rangecase& c : cases)
    {
        for (int n = 0; n < 500; n++)
        {
            // Even rounds use glow 62 and odd rounds glow 0, so both ends of the pulse are sampled
            // 250 times each. The source is not reseeded, so the draws keep moving on.
            const uint32_t t = tintof(c.code, n % 2 ? 0 : 62);
            // Red is not masked, so stray bits above the colour would push it past 255 and fail
            // the upper bound.
            const int channel[3] = {int(t >> 16), int((t >> 8) & 0xFF), int(t & 0xFF)};
            for (int k = 0; k < 3; k++)
            {
                ASSERT_GE(channel[k], c.lo[k]) << "code " << c.code;
                ASSERT_LE(channel[k], c.hi[k]) << "code " << c.code;
            }
        }
    }
}

TEST_F(colours, trinketsshareonecolourperframe)
{
    run.run(2);
    const uint32_t first = tintof(COL_TRINKET, 0);
    // The glow differs from the first lookup, yet the colour must not: within a frame the first
    // choice is reused.
    EXPECT_EQ(tintof(COL_TRINKET, 30), first);
    // The faded trinket code derives from the same held colour, passed through the fading
    // conversion channel by channel.
    EXPECT_EQ(tintof(COL_FADED_TRINKET, 0),
              gfx.RGBf(first >> 16, (first >> 8) & 0xFF, first & 0xFF));
    const int r = first >> 16, g = (first >> 8) & 0xFF, b = first & 0xFF;
    EXPECT_TRUE(r > 136 && r <= 200 && g > 72 && g <= 200 && b >= 164 && b < 224);

    // The frame loop asks for a fresh colour every frame.
    bool changed = false;
    // A fresh random colour may happen to equal the old one, so up to five frames are allowed and
    // the loop ends at the first difference.
    for (int n = 0; n < 5 && !changed; n++)
    {
        run.step();
        EXPECT_FALSE(gfx.trinketcolset);
        changed = tintof(COL_TRINKET, 0) != first;
    }
    EXPECT_TRUE(changed);
}

TEST_F(colours, crewcolourtable)
{
    // Crew 0 to 5 have entries; 6 and -1 lie just outside and must give 0, the same code as crew
    // 0.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 20}, {2, 14}, {3, 15},
                                                    {4, 13}, {5, 16}, {6, 0},  {-1, 0}};
    for (auto [crew, code] : cases)
    {
        EXPECT_EQ(gfx.crewcolour(crew), code) << crew;
    }
}

TEST_F(colours, huetilesflickeryellowwhatevercolourisasked)
{
    for (int c : {0, 1, 7})
    {
        for (int n = 0; n < 200; n++)
        {
            gfx.drawhuetile(0, 0, 8, c);
            // The tile call leaves its tint in gfx.ct. Red and green vary between 218 and 250
            // while blue stays at 10, whichever colour number was passed.
            const int r = gfx.ct >> 16, g = (gfx.ct >> 8) & 0xFF, b = gfx.ct & 0xFF;
            ASSERT_TRUE(r >= 218 && r <= 250 && g >= 218 && g <= 250 && b == 10) << c;
        }
    }
}

TEST_F(colours, atintedpicturekeepsitstintforalaterplaindraw)
{
    clearback();
    gfx.drawimagecol(8, 0, 0, 40, 50, 60);
    // Wiping the buffer between the two draws means that the tint found below can come only from
    // the plain draw, so it must be stored in the picture itself.
    clearback();
    gfx.drawimage(8, 0, 0);
    const surface& picture = gfx.images[8];
    int solid = 0;
    for (int y = 0; y < picture.h; y++)
    {
        for (int x = 0; x < picture.w; x++)
        {
            // Only fully opaque pixels are compared. The picture was drawn at the origin, so its
            // coordinates are also the screen's.
            if ((picture.get(x, y) >> 24) == 255)
            {
                ASSERT_EQ(at(x, y), pack(40, 50, 60));
                solid++;
            }
        }
    }
    // Without this a picture with no opaque pixels would pass without a single comparison.
    EXPECT_GT(solid, 0);
}

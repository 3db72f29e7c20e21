// The copy rules of pixel surfaces: blending, replacing, clipping, mirroring, enlarging.
#include "host/surface.h"

#include <climits>
#include <gtest/gtest.h>
#include <random>

namespace
{
// A surface whose every pixel is distinct, so a misplaced pixel cannot go unnoticed.
surface numbered(int w, int h, bool transparent, uint32_t alpha = 0xFF000000u)
{
    surface s(w, h, transparent);
    for (int y = 0; y < h; y++)
    {
        for (int x = 0; x < w; x++)
        {
            // Rows step by 256 and columns by 1, so (2, 1) gets 256 + 2 + 1 = 259. The + 1 keeps
            // the colour of pixel (0, 0) from being 0.
            s.set(x, y, alpha | uint32_t(y * 256 + x + 1));
        }
    }
    return s;
}

// Where a copy of r placed at (dx, dy) should write, by the plain rule: every source pixel of
// the rectangle that lies inside both surfaces lands at its offset from the corner.
surface placedcopy(surface dst, const surface& src, const rect& r, int dx, int dy)
{
    // dst came in by value, so the caller's surface stays as it was. A zero or negative width or
    // height runs no iteration and copies nothing.
    for (int y = r.y; y < r.y + r.h; y++)
    {
        for (int x = r.x; x < r.x + r.w; x++)
        {
            // Widened before adding: a corner at INT_MAX plus an offset of 1 would overflow an
            // int, while here it just fails the bounds test below.
            const long long tx = (long long)dx + (x - r.x);
            const long long ty = (long long)dy + (y - r.y);
            if (x >= 0 && y >= 0 && x < src.w && y < src.h && tx >= 0 && ty >= 0 && tx < dst.w &&
                ty < dst.h)
            {
                dst.set(int(tx), int(ty), src.get(x, y));
            }
        }
    }
    return dst;
}

// Pixels in runs, as pictures have them: solid, clear, barely there, nearly solid and anything,
// so every speed-up for whole groups of pixels meets every mix.
surface randomsurface(std::mt19937& rng, int w, int h, bool transparent)
{
    surface s(w, h, transparent);
    const uint32_t alphas[] = {0, 255, 1, 254};
    size_t left = 0;
    int kind = 0;
    // Runs carry on over row ends. Kinds 0 to 3 keep one alpha for the whole run; kind 4 draws a
    // new one for each pixel.
    for (uint32_t& p : s.pixels)
    {
        if (left == 0)
        {
            left = 1 + rng() % 12;
            kind = int(rng() % 5);
        }
        left--;
        const uint32_t a = kind < 4 ? alphas[kind] : rng() % 256;
        // The colour is random even under alpha 0, so a copy that takes over a clear pixel's
        // colour shows up. Opaque surfaces get random alpha bytes too.
        p = a << 24 | (rng() & 0xFFFFFFu);
    }
    return s;
}

// The copy rules pixel by pixel, written plainly.
uint32_t combined(uint32_t s, uint32_t d, bool srcopaque, bool dstopaque, bool blend)
{
    const uint32_t sa = s >> 24;
    // The order of the cases matters: an opaque source wins whatever its stored alpha, and an
    // opaque destination blends even when blend is false. Only between two transparent surfaces
    // does blend decide.
    if (srcopaque)
    {
        return s | 0xFF000000u;
    }
    if (dstopaque)
    {
        // The old pixel is returned with its alpha byte. The sum below would give the same colour
        // but force the alpha to 255.
        if (sa == 0)
        {
            return d;
        }
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
        {
            const uint32_t sc = s >> shift & 255;
            const uint32_t dc = d >> shift & 255;
            // Adding 127 rounds to the nearest: a channel of 1 over 0 gives (128 + 127) / 255 = 1
            // at alpha 128, but 254 / 255 = 0 at alpha 127.
            out |= (sc * sa + dc * (255 - sa) + 127) / 255 << shift;
        }
        return out;
    }
    const uint32_t da = d >> 24;
    // Past this exit and the next one, sa is 1 to 254 and da at least 1, so the division by ws +
    // wd never meets a zero.
    if (!blend || sa == 255 || da == 0)
    {
        return s;
    }
    if (sa == 0)
    {
        return d;
    }
    // The share of each side, out of 255 * 255. For sa = 128 and da = 255, ws is 32640 and wd is
    // 255 * 127 = 32385; together 65025, which makes the alpha 255.
    const uint32_t ws = sa * 255;
    const uint32_t wd = da * (255 - sa);
    uint32_t out = (ws + wd + 127) / 255 << 24;
    for (int shift = 0; shift < 24; shift += 8)
    {
        // Dividing by the sum of the weights takes the alpha back out of the colour. With the
        // weights above, red 255 over 0 gives (255 * 32640 + 32512) / 65025 = 128. Even 255 *
        // 65025 fits in 32 bits.
        const uint32_t mixed = (s >> shift & 255) * ws + (d >> shift & 255) * wd;
        out |= (mixed + (ws + wd) / 2) / (ws + wd) << shift;
    }
    return out;
}
} // namespace

TEST(surface, opaquefillisblackwithfullalpha)
{
    surface opaque(4, 4, false);
    surface clear(4, 4, true);
    opaque.fillall(0);
    clear.fillall(0);
    EXPECT_EQ(opaque.get(1, 1), 0xFF000000u);
    EXPECT_EQ(clear.get(1, 1), 0u);
    // The rectangle spans -2 to 0 both ways, so only pixel (0, 0) lies on the surface and (1, 1)
    // keeps the earlier fill.
    opaque.fill({-2, -2, 3, 3}, 0x123456);
    EXPECT_EQ(opaque.get(0, 0), 0xFF123456u);
    EXPECT_EQ(opaque.get(1, 1), 0xFF000000u);
}

TEST(surface, ontoopaqueblendsbysourcealpha)
{
    struct blendcase
    {
        uint32_t source;
        uint32_t expected;
    };
    // Destination blue 0xFF0000FF everywhere.
    const blendcase cases[] = {
        {0xFFFF0000u, 0xFFFF0000u}, // full alpha copies exactly
        {0x00FF0000u, 0xFF0000FFu}, // none leaves the destination
        {0x80FF0000u, 0xFF80007Fu}, // half: 255*128/255 red, 255*127/255 blue, rounded
        {0x01FFFFFFu, 0xFF0101FFu}, {0xFE000000u, 0xFF000001u},
    };
    // The last two cases pin the rounding: white at alpha 1 brings (255 + 127) / 255 = 1 to red
    // and green, and black at alpha 254 leaves the same 1 of the blue.
    for (const blendcase& c : cases)
    {
        surface dst(2, 1, false);
        dst.fillall(0x0000FF);
        surface src(1, 1, true);
        src.set(0, 0, c.source);
        dst.copyfrom(src, 1, 0);
        EXPECT_EQ(dst.get(1, 0), c.expected) << std::hex << c.source;
        EXPECT_EQ(dst.get(0, 0), 0xFF0000FFu);
    }
}

TEST(surface, longrowsblendlikesinglepixels)
{
    // Long rows take a faster path than single pixels; solid, clear and mixed stretches of
    // several lengths must come out as the per-pixel rule says.
    const int w = 45;
    surface src(w, 1, true);
    surface dst(w, 1, false);
    const uint8_t alphas[] = {0, 1, 127, 128, 254, 255, 64, 200};
    for (int x = 0; x < w; x++)
    {
        // Eight solid, eight clear and four solid pixels, then from x = 20 an alpha that changes
        // at every pixel, starting with alphas[4] = 254.
        const uint32_t a = x < 8 ? 255 : x < 16 ? 0 : x < 20 ? 255 : alphas[x % 8];
        src.set(x, 0, a << 24 | uint32_t(x * 37 % 256) << 16 | uint32_t(x * 91 % 256) << 8 | 7);
        dst.set(x, 0, uint32_t(x * 53 % 256) << 16 | uint32_t(255 - x) << 8 | 250);
    }
    const surface before = dst;
    dst.copyfrom(src, 0, 0);
    for (int x = 0; x < w; x++)
    {
        const uint32_t s = src.get(x, 0);
        const uint32_t d = before.get(x, 0);
        const uint32_t a = s >> 24;
        // Alpha 0 and 255 need no case of their own: at 0 a channel is (d * 255 + 127) / 255 = d,
        // and at 255 the same sum gives s.
        uint32_t expected = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
        {
            const uint32_t mixed =
                ((s >> shift & 255) * a + (d >> shift & 255) * (255 - a) + 127) / 255;
            expected |= mixed << shift;
        }
        EXPECT_EQ(dst.get(x, 0), expected) << "x " << x << " alpha " << a;
    }
}

TEST(surface, everycopymatchesthepixelbypixelrule)
{
    enum class copy
    {
        plain,
        flipped,
        scaled
    };
    struct copycase
    {
        bool dsttransparent;
        bool srctransparent;
        bool blend;
        copy how;
        int factor;
    };
    // copyscaled takes no blend argument and is expected to blend, so its cases have blend set;
    // the plain and flipped copies are passed the flag.
    const copycase cases[] = {
        {false, false, false, copy::plain, 1},   {false, true, false, copy::plain, 1},
        {true, false, false, copy::plain, 1},    {true, true, false, copy::plain, 1},
        {true, true, true, copy::plain, 1},      {false, true, false, copy::flipped, 1},
        {false, false, false, copy::flipped, 1}, {true, true, false, copy::flipped, 1},
        {true, true, true, copy::flipped, 1},    {false, true, true, copy::scaled, 2},
        {false, false, true, copy::scaled, 3},   {true, true, true, copy::scaled, 6},
        {false, true, true, copy::scaled, 7},
    };
    std::mt19937 rng(20261229);
    // Both ends can come up. hi must not be below lo: hi - lo + 1 = 0 would take a remainder by
    // zero.
    const auto between = [&rng](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    for (const copycase& c : cases)
    {
        for (int round = 0; round < 300; round++)
        {
            const surface src =
                randomsurface(rng, between(1, 45), between(1, 12), c.srctransparent);
            surface dst = randomsurface(rng, between(1, 70), between(1, 20), c.dsttransparent);
            const rect r{between(-6, src.w), between(-4, src.h), between(-1, src.w + 8),
                         between(-1, src.h + 6)};
            const int f = c.factor;
            // At either end of the range the copy misses the destination. With r.w = -1 and factor
            // 7 the range starts at 7 - 4 = 3, and dst.w + 2 is at least 3; a factor of 8 could
            // start at 4 and leave the range empty.
            const int dx = between(-r.w * f - 4, dst.w + 2);
            const int dy = between(-r.h * f - 4, dst.h + 2);

            surface expected = dst;
            // Worked backwards, from each destination pixel to the one source pixel that lands on
            // it, so enlarging needs no extra loops.
            for (int y = 0; y < dst.h; y++)
            {
                for (int x = 0; x < dst.w; x++)
                {
                    const int across = x - dx;
                    const int down = c.how == copy::flipped ? dy + r.h - 1 - y : y - dy;
                    // This has to come before the division: -1 / 3 is 0, so pixels just left of or
                    // above the copy would count as its first column or row.
                    if (across < 0 || down < 0 || across >= r.w * f || down >= r.h * f)
                    {
                        continue;
                    }
                    const int sx = r.x + across / f;
                    const int sy = r.y + down / f;
                    if (sx < 0 || sy < 0 || sx >= src.w || sy >= src.h)
                    {
                        continue;
                    }
                    const size_t at = size_t(y) * dst.w + x;
                    // The old pixel is read from pixels, not through get, so an opaque destination
                    // keeps its stored alpha byte where the source is clear. dst itself must stay
                    // untouched until the switch below.
                    expected.pixels[at] = combined(src.get(sx, sy), dst.pixels[at],
                                                   !c.srctransparent, !c.dsttransparent, c.blend);
                }
            }

            switch (c.how)
            {
            case copy::plain:
                dst.copyfrom(src, r, dx, dy, c.blend);
                break;
            case copy::flipped:
                dst.copyflipped(src, r, dx, dy, c.blend);
                break;
            case copy::scaled:
                dst.copyscaled(src, r, f, dx, dy);
                break;
            }
            // Whole surfaces are compared, so a stray write outside the copy fails too. The case
            // number is a pointer difference, which needs c to stay a reference into cases.
            ASSERT_EQ(dst.pixels, expected.pixels)
                << "case " << &c - cases << " round " << round << ": " << src.w << "x" << src.h
                << " rect " << r.x << "," << r.y << " " << r.w << "x" << r.h << " onto " << dst.w
                << "x" << dst.h << " at " << dx << "," << dy;
        }
    }
}

TEST(surface, ontotransparentreplacesunlessblending)
{
    surface src(1, 1, true);
    surface dst(1, 1, true);
    dst.set(0, 0, 0xFF123456u);
    src.set(0, 0, 0x00000000u);
    dst.copyfrom(src, 0, 0);
    EXPECT_EQ(dst.get(0, 0), 0u) << "a clear pixel replaces, alpha included";

    dst.set(0, 0, 0xFF123456u);
    dst.copyfrom(src, 0, 0, true);
    EXPECT_EQ(dst.get(0, 0), 0xFF123456u) << "blending a clear pixel leaves the destination";

    src.set(0, 0, 0x80FF0000u);
    dst.set(0, 0, 0);
    dst.copyfrom(src, 0, 0, true);
    EXPECT_EQ(dst.get(0, 0), 0x80FF0000u) << "over nothing, the source is the result";

    dst.set(0, 0, 0xFF0000FFu);
    dst.copyfrom(src, 0, 0, true);
    EXPECT_EQ(dst.get(0, 0), 0xFF80007Fu) << "over a solid pixel, as onto an opaque surface";

    surface opaque(1, 1, false);
    opaque.pixels[0] = 0x00ABCDEFu; // an opaque surface's own alpha means nothing
    dst.set(0, 0, 0);
    dst.copyfrom(opaque, 0, 0);
    EXPECT_EQ(dst.get(0, 0), 0xFFABCDEFu);
}

TEST(surface, copiesclipateveryedge)
{
    const surface src = numbered(5, 4, true);
    const rect whole{0, 0, 5, 4};
    const rect cases[] = {whole,        {1, 1, 3, 2},           {-2, -1, 4, 4},
                          {3, 2, 9, 9}, {-100, -100, 300, 300}, {5, 0, 2, 2},
                          {0, 0, 0, 3}, {2, 2, -1, 5}};
    const int offsets[][2] = {{0, 0},     {-3, 0}, {0, -3},      {5, 4},       {6, 5},
                              {-10, -10}, {2, 1},  {INT_MAX, 0}, {0, INT_MIN}, {INT_MIN, INT_MIN}};
    for (const rect& r : cases)
    {
        for (const auto& o : offsets)
        {
            surface dst(6, 5, true);
            dst.fillall(0x11111111u);
            // Worked out before the copy changes dst. The fill value never occurs in src, whose
            // pixels have alpha 255, so a missed or stray write stands out.
            const surface expected = placedcopy(dst, src, r, o[0], o[1]);
            dst.copyfrom(src, r, o[0], o[1]);
            EXPECT_EQ(dst.pixels, expected.pixels) << "rect " << r.x << "," << r.y << " " << r.w
                                                   << "x" << r.h << " at " << o[0] << "," << o[1];
        }
    }
}

TEST(surface, opaquecopyisexact)
{
    const surface src = numbered(320, 240, false);
    surface dst(320, 240, false);
    dst.copyfrom(src, 0, 0);
    EXPECT_EQ(dst.pixels, src.pixels);
    dst.fillall(0);
    // Rows 0 to 2 keep the fill and the last three source rows fall off the bottom, so row 239
    // shows source row 236.
    dst.copyfrom(src, 0, 3);
    EXPECT_EQ(dst.get(7, 2), 0xFF000000u);
    EXPECT_EQ(dst.get(7, 3), src.get(7, 0));
    EXPECT_EQ(dst.get(319, 239), src.get(319, 236));
}

// Covering is a fill and a whole copy in one pass: the same pixels for every pairing of opaque
// and transparent surfaces, for a source of another size, and for a surface covered with itself.
TEST(surface, coveringisafillandawholecopy)
{
    std::mt19937 rng(11);
    struct pairing
    {
        bool dsttransparent;
        bool srctransparent;
        int srcw;
        int srch;
    };
    // The destination is 37x9. A 20x12 source leaves fill showing at the right and is cut at the
    // bottom; a 40x4 one does the reverse.
    const pairing pairings[] = {{false, true, 37, 9}, {false, false, 37, 9}, {true, true, 37, 9},
                                {true, false, 37, 9}, {false, true, 20, 12}, {true, true, 40, 4}};
    for (const pairing& p : pairings)
    {
        const surface src = randomsurface(rng, p.srcw, p.srch, p.srctransparent);
        const surface start = randomsurface(rng, 37, 9, p.dsttransparent);
        for (uint32_t under : {0u, 0x80123456u})
        {
            surface want = start;
            want.fillall(under);
            want.copyfrom(src, 0, 0);
            surface got = start;
            got.coverwith(src, under);
            EXPECT_EQ(got.pixels, want.pixels) << p.dsttransparent << p.srctransparent << " "
                                               << p.srcw << "x" << p.srch << " under " << under;
        }
    }
    surface self = randomsurface(rng, 16, 16, true);
    surface want = self;
    // The fill comes first even when the source is the surface itself, so the copy reads only 7s
    // and the old picture is gone.
    want.fillall(7);
    want.copyfrom(surface(want), 0, 0);
    self.coverwith(self, 7);
    EXPECT_EQ(self.pixels, want.pixels);
}

TEST(surface, copyontoitselfreadstheoldpixels)
{
    surface s = numbered(6, 6, true);
    const surface before = s;
    // Target and source overlap, so copying from the top down without care would read rows already
    // overwritten. Row 0 and column 0 are not written.
    s.copyfrom(s, {0, 0, 6, 6}, 1, 1);
    EXPECT_EQ(s.pixels, placedcopy(before, before, {0, 0, 6, 6}, 1, 1).pixels);
}

TEST(surface, flippedcopymirrorsrows)
{
    const surface src = numbered(3, 4, true);
    surface dst(3, 4, true);
    dst.copyflipped(src, {0, 0, 3, 4}, 0, 0);
    for (int r = 0; r < 4; r++)
    {
        EXPECT_EQ(dst.get(1, 3 - r), src.get(1, r)) << "row " << r;
    }

    // Part of the rectangle above the destination: row r still lands on dy + h - 1 - r.
    surface clipped(3, 4, true);
    clipped.copyflipped(src, {0, 1, 3, 3}, 0, -1);
    EXPECT_EQ(clipped.get(0, 1), src.get(0, 1)); // rect row 0 -> -1 + 2 - 0 = 1
    EXPECT_EQ(clipped.get(0, 0), src.get(0, 2)); // rect row 1 -> 0
    // The three rectangle rows land on 1, 0 and -1, so nothing reaches row 2.
    EXPECT_EQ(clipped.get(0, 2), 0u);

    // A rectangle reaching past the source's top keeps its mapping for the rows that exist.
    surface past(3, 4, true);
    past.copyflipped(src, {0, -1, 3, 3}, 0, 0);
    EXPECT_EQ(past.get(0, 1), src.get(0, 0)); // rect row 1 (source row 0) -> 0 + 3 - 1 - 1 = 1
    EXPECT_EQ(past.get(0, 0), src.get(0, 1)); // rect row 2 (source row 1) -> 0
    EXPECT_EQ(past.get(0, 2), 0u);            // rect row 0 lies outside the source
}

TEST(surface, scaledcopyrepeatspixelsandblends)
{
    surface src(2, 2, true);
    src.set(0, 0, 0xFFFF0000u);
    src.set(1, 0, 0x00000000u);
    src.set(0, 1, 0xFF00FF00u);
    src.set(1, 1, 0x80FFFFFFu);
    surface dst(8, 8, false);
    dst.fillall(0x0000FF);
    // The enlarged source covers 1 to 6 both ways, which leaves (0, 0) and (7, 7) just outside.
    dst.copyscaled(src, {0, 0, 2, 2}, 3, 1, 1);
    EXPECT_EQ(dst.get(0, 0), 0xFF0000FFu);
    EXPECT_EQ(dst.get(1, 1), 0xFFFF0000u);
    EXPECT_EQ(dst.get(3, 3), 0xFFFF0000u);
    EXPECT_EQ(dst.get(4, 1), 0xFF0000FFu) << "a clear source pixel leaves the destination";
    EXPECT_EQ(dst.get(1, 4), 0xFF00FF00u);
    // White at alpha 128 over blue: red and green become (255 * 128 + 127) / 255 = 128, and blue
    // stays 255.
    EXPECT_EQ(dst.get(6, 6), 0xFF8080FFu);
    EXPECT_EQ(dst.get(7, 7), 0xFF0000FFu);

    // Clipped at the far edges, and a start left of the destination.
    surface edge(4, 4, false);
    edge.copyscaled(src, {0, 0, 2, 2}, 3, -2, 2);
    EXPECT_EQ(edge.get(0, 2), 0xFFFF0000u); // column 0 is the first source column's last
    EXPECT_EQ(edge.get(0, 3), 0xFFFF0000u);
    EXPECT_EQ(edge.get(1, 2), 0xFF000000u); // from column 1 on the second, which is clear

    surface none(4, 4, false);
    none.copyscaled(src, {0, 0, 2, 2}, 0, 0, 0);
    EXPECT_EQ(none.get(0, 0), 0xFF000000u);
}

TEST(surface, recolourkeepsalpha)
{
    surface s(3, 1, true);
    s.set(0, 0, 0x00FFFFFFu);
    s.set(1, 0, 0x7F102030u);
    s.set(2, 0, 0xFF102030u);
    // Clipped to the surface, the rectangle holds pixels 1 and 2. The colour's own alpha, 0x12, is
    // ignored.
    s.recolour({1, -5, 10, 10}, 0x12ABCDEFu);
    EXPECT_EQ(s.get(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(s.get(1, 0), 0x7FABCDEFu);
    EXPECT_EQ(s.get(2, 0), 0xFFABCDEFu);
}

TEST(surface, visibleareaboundseverypixelthatisnotclear)
{
    surface cell(32, 32, true);
    EXPECT_EQ(cell.visible.w, 32) << "the whole surface until worked out";
    cell.findvisible();
    EXPECT_EQ(cell.visible.w * cell.visible.h, 0) << "a clear cell shows nothing";
    cell.set(3, 30, 0x01000000); // barely there still counts
    cell.set(20, 7, 0xFF123456);
    cell.findvisible();
    EXPECT_EQ(cell.visible.x, 3);
    EXPECT_EQ(cell.visible.y, 7);
    // Both end pixels count: 20 - 3 + 1 = 18 wide and 30 - 7 + 1 = 24 high.
    EXPECT_EQ(cell.visible.w, 18);
    EXPECT_EQ(cell.visible.h, 24);

    // Sparse pictures of every shape against the rule taken pixel by pixel.
    std::mt19937 rng(5);
    for (int n = 0; n < 200; n++)
    {
        surface s(1 + int(rng() % 40), 1 + int(rng() % 40), true);
        for (int k = int(rng() % 4); k > 0; k--)
        {
            s.set(int(rng() % s.w), int(rng() % s.h), uint32_t(1 + rng() % 255) << 24);
        }
        rect want{0, 0, 0, 0};
        int x1 = 0;
        int y1 = 0;
        for (int y = 0; y < s.h; y++)
        {
            for (int x = 0; x < s.w; x++)
            {
                if (s.get(x, y) >> 24)
                {
                    // want.w also tells whether a pixel has been found yet, so it has to be
                    // updated last. Rows come in rising order, so the first find fixes want.y,
                    // while a later row may still reach further left.
                    want.x = want.w ? std::min(want.x, x) : x;
                    want.y = want.w ? want.y : y;
                    x1 = std::max(x1, x + 1);
                    y1 = y + 1;
                    want.w = x1 - want.x;
                }
            }
        }
        // With nothing found the rectangle stays {0, 0, 0, 0}, and findvisible must give exactly
        // that.
        want.h = want.w ? y1 - want.y : 0;
        s.findvisible();
        EXPECT_EQ(std::vector<int>({s.visible.x, s.visible.y, s.visible.w, s.visible.h}),
                  std::vector<int>({want.x, want.y, want.w, want.h}))
            << s.w << "x" << s.h;
    }
}

TEST(surface, scrollmovesandkeepstheuncoveredstrip)
{
    const int moves[][2] = {{0, 0},  {2, 0},  {-2, 0}, {0, 3}, {0, -3},
                            {1, -1}, {-4, 2}, {9, 0},  {0, -9}};
    for (const auto& m : moves)
    {
        surface s = numbered(5, 6, false);
        const surface before = s;
        s.scroll(m[0], m[1]);
        // The old picture placed over itself: for a move of (2, 0), columns 2 to 4 take 0 to 2
        // while 0 and 1 keep their own. A move of 9 is larger than the surface, so nothing
        // changes.
        EXPECT_EQ(s.pixels, placedcopy(before, before, {0, 0, 5, 6}, m[0], m[1]).pixels)
            << m[0] << "," << m[1];
    }
}

TEST(surface, overlapneedsasolidpixelfromeach)
{
    // Two 3x3 sprites solid only in their centres.
    surface a(3, 3, true);
    surface b(3, 3, true);
    a.set(1, 1, 0x01000000u);
    b.set(1, 1, 0xFF000000u);
    EXPECT_TRUE(pixeloverlap(a, 10, 10, b, 10, 10));
    EXPECT_FALSE(pixeloverlap(a, 10, 10, b, 11, 10)) << "boxes overlap, solid pixels do not";
    EXPECT_FALSE(pixeloverlap(a, 10, 10, b, 13, 10)) << "boxes only touch";
    // At (11, 10) this pixel falls on (11, 11), the centre of a.
    b.set(0, 1, 0xFF000000u);
    EXPECT_TRUE(pixeloverlap(a, 10, 10, b, 11, 10));
    EXPECT_TRUE(pixeloverlap(b, 11, 10, a, 10, 10));

    const surface wall(2, 2, false);
    EXPECT_TRUE(pixeloverlap(a, 0, 0, wall, 1, 1)) << "every pixel of an opaque surface counts";
    // The boxes still overlap at (2, 2), but that corner of a is clear.
    EXPECT_FALSE(pixeloverlap(a, 0, 0, wall, 2, 2));
}

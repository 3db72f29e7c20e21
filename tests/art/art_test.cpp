// The embedded pictures: every one decodes at the size the game cuts it by, every cell the game
// draws holds a picture, the flip-mode pictures suit the mirrored screen, and the font fits its
// advance.
#include "host/hostassets.h"
#include "host/pngcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
surface decoded(const std::string& name)
{
    surface s;
    EXPECT_TRUE(decodepng(findasset(name), s)) << name;
    return s;
}

struct picturesize
{
    const char* name;
    int w;
    int h;
};

const picturesize PICTURES[] = {
    {"tiles.png", 320, 240},
    {"tiles2.png", 320, 240},
    {"tiles3.png", 240, 240},
    {"sprites.png", 384, 512},
    {"flipsprites.png", 384, 512},
    {"font.png", 128, 128},
    {"fontmask.png", 144, 144},
    {"teleporter.png", 960, 96},
    {"entcolours.png", 96, 480},
    {"levelcomplete.png", 296, 48},
    {"gamecomplete.png", 296, 48},
    {"fliplevelcomplete.png", 296, 48},
    {"flipgamecomplete.png", 296, 48},
    {"minimap.png", 240, 180},
    {"covered.png", 12, 9},
    {"elephant.png", 464, 320},
    {"credits1.png", 176, 32},
    {"credits2.png", 176, 32},
    {"credits3.png", 176, 32},
    {"ending.png", 320, 240},
    {"map.png", 92, 30},
    {"back.png", 92, 30},
    {"talk_1.png", 92, 30},
    {"talk_2.png", 92, 30},
    {"use_1.png", 92, 30},
    {"use_2.png", 92, 30},
    {"teleport_1.png", 92, 30},
    {"teleport_2.png", 92, 30},
    {"controls_1.png", 92, 30},
    {"controls_2.png", 92, 30},
    {"gamecenter.png", 92, 30},
    {"button_left.png", 40, 40},
    {"button_right.png", 40, 40},
    {"touchscreen.png", 40, 30},
    {"lefthand_off.png", 32, 32},
    {"lefthand_near.png", 32, 32},
    {"lefthand_far.png", 32, 32},
    {"righthand_off.png", 32, 32},
    {"righthand_near.png", 32, 32},
    {"righthand_far.png", 32, 32},
    {"arrowleft.png", 32, 32},
    {"arrowright.png", 32, 32},
};

TEST(art, everypicturedecodesatitssize)
{
    std::vector<picturesize> all(std::begin(PICTURES), std::end(PICTURES));
    std::vector<std::string> previews;
    for (int n = 0; n < 17; n++)
    {
        previews.push_back("playerlevel_" + std::to_string(n) + ".png");
    }
    for (const auto& name : previews)
    {
        all.push_back({name.c_str(), 64, 48});
    }
    for (const auto& p : all)
    {
        SCOPED_TRACE(p.name);
        const surface s = decoded(p.name);
        EXPECT_EQ(s.w, p.w);
        EXPECT_EQ(s.h, p.h);
        // Something is drawn: a fair share of the picture shows, in more than one tone.
        const auto shows = std::count_if(s.pixels.begin(), s.pixels.end(),
                                         [](uint32_t px) { return (px >> 24) != 0; });
        EXPECT_GT(shows * 20, std::ptrdiff_t(s.pixels.size()));
        EXPECT_GT(std::set<uint32_t>(s.pixels.begin(), s.pixels.end()).size(), 1u);
    }
    // No picture is embedded that this table does not know.
    size_t pictures = 0;
    for (const auto& name : assetnames())
    {
        pictures += name.ends_with(".png");
    }
    EXPECT_EQ(pictures, all.size());
}

// A run of named cells: first to last (inclusive) in steps.
struct run
{
    int first;
    int last;
    int step = 1;
};

struct sheet
{
    const char* name;
    int cellw;
    int cellh;
    std::vector<run> named;
};

std::vector<run> rowspan(int row0, int row1, int col0, int col1, int columns = 40)
{
    std::vector<run> runs;
    for (int r = row0; r <= row1; r++)
    {
        runs.push_back({r * columns + col0, r * columns + col1});
    }
    return runs;
}

std::vector<run> join(std::vector<std::vector<run>> parts)
{
    std::vector<run> all;
    for (auto& p : parts)
    {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Platforms (with fade frames) and conveyors (four frames, both ways) of the final level's
// palettes, drawn from the station sheet.
std::vector<run> finalentities()
{
    std::vector<run> runs;
    for (int c = 0; c < 7; c++)
    {
        runs.push_back({915 + 40 * c, 918 + 40 * c});
        const int left = c < 3 ? 907 + 80 * c : 911 + 80 * (c - 3);
        runs.push_back({left, left + 3});
        runs.push_back({left + 40, left + 43});
    }
    return runs;
}

const std::vector<sheet>& sheets()
{
    static const std::vector<sheet> all = {
        {"tiles.png", 8, 8,
         join({{{1, 50}, {59, 79}},
               rowspan(2, 16, 0, 39),   // wall families of bands A, B, C and group 13
               rowspan(17, 21, 0, 26),  // backdrop families, tile 740 among them
               rowspan(17, 21, 36, 38), // backdrop family of group 12
               {{707, 714}, {747, 754}, {791, 794}, {831, 834}, {867, 870}},
               finalentities(),
               {{1086, 1086}, {1089, 1089}, {1120, 1131}, {1166, 1167}}})},
        {"tiles2.png", 8, 8,
         join({{{1, 17}, {49, 74}},
               rowspan(2, 16, 0, 39),
               rowspan(17, 17, 0, 38),  // lattice
               rowspan(18, 21, 0, 20),  // background blocks and the animated wall
               rowspan(18, 22, 21, 38), // ship panels
               {{897, 1177, 40}}})},    // the animated wall's random frames
        {"tiles3.png", 8, 8, {{0, 899}}},
        {"sprites.png", 32, 32, {{0, 191}}},
        {"flipsprites.png", 32, 32, {{0, 191}}},
        {"font.png", 8, 8, {{33, 126}}},
        {"fontmask.png", 9, 9, {{33, 126}}},
        {"teleporter.png", 96, 96, {{0, 9}}},
        {"entcolours.png", 8, 8, {{0, 719}}},
    };
    return all;
}

bool cellempty(const surface& s, int cellw, int cellh, int n)
{
    const int columns = s.w / cellw;
    const int x0 = (n % columns) * cellw;
    const int y0 = (n / columns) * cellh;
    for (int y = y0; y < y0 + cellh; y++)
    {
        for (int x = x0; x < x0 + cellw; x++)
        {
            if (s.get(x, y) >> 24)
            {
                return false;
            }
        }
    }
    return true;
}

TEST(art, everynamedcellholdsapicture)
{
    for (const auto& sh : sheets())
    {
        const surface s = decoded(sh.name);
        for (const auto& r : sh.named)
        {
            for (int n = r.first; n <= r.last; n += r.step)
            {
                EXPECT_FALSE(cellempty(s, sh.cellw, sh.cellh, n)) << sh.name << " cell " << n;
            }
        }
    }
}

std::vector<uint32_t> cellpixels(const surface& s, int cellw, int cellh, int n)
{
    const int columns = s.w / cellw;
    std::vector<uint32_t> px;
    for (int y = 0; y < cellh; y++)
    {
        for (int x = 0; x < cellw; x++)
        {
            const uint32_t p = s.get((n % columns) * cellw + x, (n / columns) * cellh + y);
            // Fully transparent pixels look alike whatever colour they store.
            px.push_back(p >> 24 ? p : 0);
        }
    }
    return px;
}

TEST(art, nocellsofdifferentuseslookthesame)
{
    for (const auto& sh : sheets())
    {
        // The flip-mode sprites are checked against the upright ones below; the glyph masks of
        // look-alike glyphs may grow into the same shape, and the game never draws them.
        if (std::string(sh.name) == "flipsprites.png" || std::string(sh.name) == "fontmask.png")
        {
            continue;
        }
        const surface s = decoded(sh.name);
        std::map<std::vector<uint32_t>, int> seen;
        for (const auto& r : sh.named)
        {
            for (int n = r.first; n <= r.last; n += r.step)
            {
                auto [it, fresh] = seen.emplace(cellpixels(s, sh.cellw, sh.cellh, n), n);
                EXPECT_TRUE(fresh)
                    << sh.name << " cells " << it->second << " and " << n << " look the same";
            }
        }
    }
}

bool mirrored(const surface& a, const surface& b, int cellh)
{
    for (int y = 0; y < a.h; y++)
    {
        const int cell = y / cellh;
        const int mirror = cell * cellh + (cellh - 1 - y % cellh);
        for (int x = 0; x < a.w; x++)
        {
            if (a.get(x, y) != b.get(x, mirror))
            {
                return false;
            }
        }
    }
    return true;
}

// Flip mode mirrors the whole screen as it is shown. The banners' text must still read the right
// way up, so theirs are mirrored; a figure must turn with the world it stands in, so the
// flip-mode sprites are the upright ones.
TEST(art, flipmodepicturesshowrightonthemirroredscreen)
{
    EXPECT_EQ(decoded("sprites.png").pixels, decoded("flipsprites.png").pixels);
    EXPECT_TRUE(mirrored(decoded("levelcomplete.png"), decoded("fliplevelcomplete.png"), 48));
    EXPECT_TRUE(mirrored(decoded("gamecomplete.png"), decoded("flipgamecomplete.png"), 48));
}

bool lit(const surface& s, int x, int y)
{
    return (s.get(x, y) >> 24) != 0;
}

TEST(art, glyphsleaveagapwithintheiradvanceandmasksgrowthemoneround)
{
    const surface glyphs = decoded("font.png");
    const surface masks = decoded("fontmask.png");
    for (int code = 32; code < 128; code++)
    {
        const int gx = (code % 16) * 8;
        const int gy = (code / 16) * 8;
        const int mx = (code % 16) * 9;
        const int my = (code / 16) * 9;
        for (int y = 0; y < 8; y++)
        {
            EXPECT_FALSE(lit(glyphs, gx + 7, gy + y)) << "glyph " << code << " fills column 7";
            for (int x = 0; x < 8; x++)
            {
                // Every lit glyph pixel and its neighbours within the 9x9 cell are in the mask.
                for (int dy = -1; dy <= 1 && lit(glyphs, gx + x, gy + y); dy++)
                {
                    for (int dx = -1; dx <= 1; dx++)
                    {
                        const int ux = x + 1 + dx;
                        const int uy = y + 1 + dy;
                        if (ux < 9 && uy < 9)
                        {
                            EXPECT_TRUE(lit(masks, mx + ux, my + uy))
                                << "mask " << code << " misses " << ux << "," << uy;
                        }
                    }
                }
            }
        }
    }
}
} // namespace

// The art fixture rooms of tests/data/art (written by tools/artgen/fixtures.py), drawn by the
// game's own room drawing: in every room the backdrops read as background beside the walls.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "world/worldconstants.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct fixture
{
    const char* name;
    int tileset;
};

const fixture FIXTURES[] = {
    {"worldA", TILESET_WORLD},     {"worldC", TILESET_WORLD},     {"stationA", TILESET_STATION},
    {"stationB", TILESET_STATION}, {"stationC", TILESET_STATION}, {"tower", TILESET_TOWER},
    {"final", TILESET_WORLD},
};

enum kind
{
    OTHER,
    WALL,
    BACKDROP
};

kind kindof(int tileset, int t)
{
    if (tileset == TILESET_TOWER)
    {
        return t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST ? WALL
               : t >= 1 && t < TILE_TOWER_SPIKE_FIRST                    ? BACKDROP
                                                                         : OTHER;
    }
    // On the world sheet the final level's animated wall is solid, though it lies among the
    // backdrop numbers.
    if (tileset == TILESET_WORLD && t == TILE_ANIMATED_WALL)
    {
        return OTHER;
    }
    return t >= 80 && t <= 679 ? WALL : t >= 680 ? BACKDROP : OTHER;
}

// Perceived brightness of a drawn pixel, weighed by its alpha: an empty pixel counts as dark.
double brightness(uint32_t p)
{
    const double r = (p >> 16) & 0xff;
    const double g = (p >> 8) & 0xff;
    const double b = p & 0xff;
    return (0.299 * r + 0.587 * g + 0.114 * b) * double(p >> 24) / 255.0;
}

struct tally
{
    double sum = 0;
    int pixels = 0;
    double mean() const { return pixels ? sum / pixels : 0; }
};

TEST(art, fixturerooms_backdropsareatmosthalfasbrightasthewalls)
{
    for (const fixture& f : FIXTURES)
    {
        fixtureroom room;
        const std::string path = std::string(QOPPLE_TEST_DATA) + "/art/" + f.name + ".playroom";
        ASSERT_FALSE(readfixtureroom(path, room).has_value()) << path;
        headlessgame run{""};
        Main& m = *run.game;
        enterfixtureroom(m, room);
        ASSERT_EQ(m.map.tileset, f.tileset) << f.name;
        m.gxgfx.foregrounddrawn = false;
        m.gxgfx.drawmap(m.map);

        tally walls;
        tally backdrops;
        for (int j = 0; j < 30; j++)
        {
            for (int i = 0; i < 40; i++)
            {
                const kind k = kindof(f.tileset, m.map.contents[i + m.map.vmult[j]]);
                tally* into = k == WALL ? &walls : k == BACKDROP ? &backdrops : nullptr;
                for (int y = 0; into && y < 8; y++)
                {
                    for (int x = 0; x < 8; x++)
                    {
                        into->sum += brightness(m.gxgfx.frontbuffer.get(8 * i + x, 8 * j + y));
                        into->pixels++;
                    }
                }
            }
        }
        ASSERT_GT(walls.pixels, 0) << f.name;
        ASSERT_GT(backdrops.pixels, 0) << f.name;
        EXPECT_LE(backdrops.mean(), 0.5 * walls.mean()) << f.name;
    }
}
} // namespace

// Wall families and spikes of the tile sheets: walls hide what lies behind them right up to
// every edge they share with the next piece, and every spike is planted on the side where its
// wall stands.
#include "host/hostassets.h"
#include "host/pngcodec.h"

#include <gtest/gtest.h>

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

uint32_t alphaat(const surface& s, int columns, int tile, int x, int y)
{
    return s.get((tile % columns) * 8 + x, (tile / columns) * 8 + y) >> 24;
}

// The pixel an outer corner leaves out, so that the rounded corner shows; -1 for other pieces.
struct cut
{
    int x = -1;
    int y = -1;
};

struct wallpiece
{
    int tile;
    cut corner;
};

// The fourteen pieces of every wall family of both room sheets: bands A, B, C and colour groups
// 0 to 12 (group 13 is one column of bars), then group 13's bars.
std::vector<wallpiece> roomwalls()
{
    const cut none;
    const cut outer[5][3] = {{none, none, none},
                             {none, none, none},
                             {{0, 0}, none, {7, 0}},
                             {none, none, none},
                             {{0, 7}, none, {7, 7}}};
    std::vector<wallpiece> pieces;
    for (int band = 0; band < 3; band++)
    {
        for (int r = 0; r < 5; r++)
        {
            const int row = 2 + 5 * band + r;
            for (int k = 0; k < 13; k++)
            {
                for (int c = 0; c < 3; c++)
                {
                    pieces.push_back({40 * row + 3 * k + c, outer[r][c]});
                }
            }
            pieces.push_back({40 * row + 39, none});
        }
    }
    return pieces;
}

// The tower's walls in one colour row: fill, edges, inner corners, outer corners (18, 19, 23,
// 24 cut), raised block, pillar and bar.
std::vector<wallpiece> towerwalls(int row)
{
    std::vector<wallpiece> pieces;
    for (int t = 12; t <= 27; t++)
    {
        cut corner;
        if (t == 18 || t == 23)
        {
            corner = {0, t == 18 ? 0 : 7};
        }
        if (t == 19 || t == 24)
        {
            corner = {7, t == 19 ? 0 : 7};
        }
        pieces.push_back({30 * row + t, corner});
    }
    return pieces;
}

void expectopaque(const std::string& name, const surface& s, int columns,
                  const std::vector<wallpiece>& pieces)
{
    for (const wallpiece& p : pieces)
    {
        for (int y = 0; y < 8; y++)
        {
            for (int x = 0; x < 8; x++)
            {
                if (x == p.corner.x && y == p.corner.y)
                {
                    continue;
                }
                EXPECT_EQ(alphaat(s, columns, p.tile, x, y), 255u)
                    << name << " wall tile " << p.tile << " lets the back show at " << x << ","
                    << y;
            }
        }
    }
}

TEST(art, wallpiecescoverthewholecellbutthecutcornerofanoutercorner)
{
    for (const char* name : {"tiles.png", "tiles2.png"})
    {
        expectopaque(name, decoded(name), 40, roomwalls());
    }
    const surface tower = decoded("tiles3.png");
    for (int row = 0; row < 30; row++)
    {
        expectopaque("tiles3.png", tower, 30, towerwalls(row));
    }
}

enum side
{
    BELOW, // a floor spike: its wall is under it
    ABOVE,
    LEFT,
    RIGHT
};

struct spike
{
    const char* sheet;
    int columns;
    int tile;
    side wall;
    bool backed; // drawn on a dark plate that fills the cell (spikes standing in a backdrop)
};

std::vector<spike> spikes()
{
    std::vector<spike> all = {
        {"tiles.png", 40, 6, BELOW, true},   {"tiles.png", 40, 7, ABOVE, true},
        {"tiles.png", 40, 8, BELOW, false},  {"tiles.png", 40, 9, ABOVE, false},
        {"tiles.png", 40, 49, LEFT, false},  {"tiles.png", 40, 50, RIGHT, false},
        {"tiles2.png", 40, 6, BELOW, false}, {"tiles2.png", 40, 7, ABOVE, false},
        {"tiles2.png", 40, 8, BELOW, false}, {"tiles2.png", 40, 9, ABOVE, false},
        {"tiles2.png", 40, 49, LEFT, false}, {"tiles2.png", 40, 50, RIGHT, false},
    };
    // The laboratory's spikes, one set per colour.
    for (int c = 0; c < 6; c++)
    {
        all.push_back({"tiles2.png", 40, 51 + 2 * c, LEFT, false});
        all.push_back({"tiles2.png", 40, 52 + 2 * c, RIGHT, false});
        all.push_back({"tiles2.png", 40, 63 + 2 * c, BELOW, false});
        all.push_back({"tiles2.png", 40, 64 + 2 * c, ABOVE, false});
    }
    for (int row = 0; row < 30; row++)
    {
        const int t = 30 * row;
        for (auto [n, wall] :
             {std::pair{6, BELOW}, {7, ABOVE}, {8, BELOW}, {9, ABOVE}, {10, LEFT}, {11, RIGHT}})
        {
            all.push_back({"tiles3.png", 30, t + n, wall, false});
        }
    }
    return all;
}

// How many of the eight pixels along one side of a cell are opaque.
int opaquealong(const surface& s, int columns, int tile, side edge)
{
    int count = 0;
    for (int i = 0; i < 8; i++)
    {
        const int x = edge == LEFT ? 0 : edge == RIGHT ? 7 : i;
        const int y = edge == ABOVE ? 0 : edge == BELOW ? 7 : i;
        count += alphaat(s, columns, tile, x, y) == 255 ? 1 : 0;
    }
    return count;
}

side opposite(side s)
{
    constexpr side OPPOSITE[] = {ABOVE, BELOW, RIGHT, LEFT};
    return OPPOSITE[s];
}

TEST(art, spikesstandflatontheirwallandpointaway)
{
    std::string loaded;
    surface s;
    for (const spike& sp : spikes())
    {
        if (loaded != sp.sheet)
        {
            s = decoded(sp.sheet);
            loaded = sp.sheet;
        }
        EXPECT_EQ(opaquealong(s, sp.columns, sp.tile, sp.wall), 8)
            << sp.sheet << " spike " << sp.tile << " does not meet its wall along its whole side";
        if (!sp.backed)
        {
            EXPECT_EQ(opaquealong(s, sp.columns, sp.tile, opposite(sp.wall)), 0)
                << sp.sheet << " spike " << sp.tile << " is not open on the side it points to";
        }
    }
}
} // namespace

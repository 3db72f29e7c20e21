// The belts of the tile sheets: each belt's chevrons point the way it carries, and its four
// frames, in the order the game plays them (a left belt forward, a right belt, 40 tiles further
// on, backward), move them that way. Flip mode turns the screen upside down, which leaves a
// chevron pointing as it did.
#include "host/hostassets.h"
#include "host/pngcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// One 8x8 cell of a sheet.
struct cell
{
    const surface& s;
    int columns;
    int tile;

    int brightness(int x, int y) const
    {
        const uint32_t p = s.get((tile % columns) * 8 + x, (tile / columns) * 8 + y);
        return int((p >> 16) & 255) + int((p >> 8) & 255) + int(p & 255);
    }

    // The columns of row y that are lit as brightly as the brightest chevron pixel (rows 2 to
    // 5, between the belt's edges), one bit a column.
    unsigned lit(int y) const
    {
        int top = 0;
        for (int r = 2; r <= 5; r++)
        {
            for (int x = 0; x < 8; x++)
            {
                top = std::max(top, brightness(x, r));
            }
        }
        unsigned mask = 0;
        for (int x = 0; x < 8; x++)
        {
            mask |= brightness(x, y) == top ? 1u << x : 0u;
        }
        return mask;
    }
};

// The columns moved right by n, round the cell (the pattern repeats every 8 pixels).
unsigned rotated(unsigned mask, int n)
{
    return ((mask << n) | (mask >> (8 - n))) & 255u;
}

// +1 when `to` is `from` moved right by 1 to 3 columns, -1 when moved left by as many, 0 when
// it is neither.
int direction(unsigned from, unsigned to)
{
    for (int n = 1; n <= 3; n++)
    {
        if (from != 0 && rotated(from, n) == to)
        {
            return 1;
        }
        if (from != 0 && rotated(from, 8 - n) == to)
        {
            return -1;
        }
    }
    return 0;
}

// A belt: the sheet, its width in cells, and the first of the four frames of its left-carrying
// cells and of its right-carrying ones.
struct belt
{
    const char* sheet;
    int columns;
    int left;
    int right;
};

std::vector<belt> belts()
{
    std::vector<belt> all;
    for (int base : {20, 24, 28, 32, 36, 711, 791})
    {
        all.push_back({"tiles.png", 40, base, base + 40});
    }
    // The final level's, one a palette.
    for (int c = 0; c < 7; c++)
    {
        const int left = c < 3 ? 907 + 80 * c : 911 + 80 * (c - 3);
        all.push_back({"tiles.png", 40, left, left + 40});
    }
    // The player levels', one a room colour: cells 4 to 7 carry left, 8 to 11 right.
    for (int g = 0; g < 60; g++)
    {
        all.push_back({"entcolours.png", 12, g * 12 + 4, g * 12 + 8});
    }
    return all;
}
} // namespace

TEST(belts, pointandmovethewaytheycarry)
{
    const surface tiles = decoded("tiles.png");
    const surface ent = decoded("entcolours.png");
    for (const belt& b : belts())
    {
        const surface& s = std::string(b.sheet) == "tiles.png" ? tiles : ent;
        for (const int way : {-1, 1})
        {
            const int first = way < 0 ? b.left : b.right;
            for (int f = 0; f < 4; f++)
            {
                const cell c{s, b.columns, first + f};
                // The game's next frame: a left belt counts up, a right belt down.
                const cell next{s, b.columns, first + (f + (way < 0 ? 1 : 3)) % 4};
                const std::string where = std::string(b.sheet) + " tile " + std::to_string(c.tile);
                bool points = true;
                for (const int arm : {2, 5})
                {
                    for (const int tip : {3, 4})
                    {
                        points = points && direction(c.lit(arm), c.lit(tip)) == way;
                    }
                }
                EXPECT_TRUE(points) << where << ": its tips do not lead its arms that way";
                EXPECT_EQ(direction(c.lit(3), next.lit(3)), way) << where << " to its next frame";
            }
        }
    }
}

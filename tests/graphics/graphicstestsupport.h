// Shared by the graphics tests: the real engine after a headless start-up, with its sheets
// cut from the game's own pictures, and small ways to look at what it drew.
#pragma once

#include "harness/headlessgame.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

class enginetest : public ::testing::Test
{
protected:
    headlessgame run{""};
    Main& m = *run.game;
    gxgraphicsclass& gfx = m.gxgfx;
    helpclass& help = m.help;

    // A clean slate for one drawing: black, or any colour that the drawing should cover.
    void clearback(uint32_t colour = 0) { gfx.backbuffer.fillall(colour); }

    static uint32_t rgbof(uint32_t pixel) { return pixel & 0xFFFFFFu; }
    uint32_t at(int x, int y) const { return rgbof(gfx.backbuffer.get(x, y)); }

    // The distinct colours of the pixels in r that are not background.
    std::vector<uint32_t> colours(const rect& r, uint32_t background = 0) const
    {
        std::vector<uint32_t> found;
        for (int y = r.y; y < r.y + r.h; y++)
        {
            for (int x = r.x; x < r.x + r.w; x++)
            {
                const uint32_t c = at(x, y);
                if (c != background && std::find(found.begin(), found.end(), c) == found.end())
                {
                    found.push_back(c);
                }
            }
        }
        return found;
    }

    int litcount(const rect& r, uint32_t background = 0) const
    {
        int count = 0;
        for (int y = r.y; y < r.y + r.h; y++)
        {
            for (int x = r.x; x < r.x + r.w; x++)
            {
                count += at(x, y) != background;
            }
        }
        return count;
    }

    // The back buffer as it stands, to compare two ways of drawing the same thing.
    std::vector<uint32_t> snapshot() const { return gfx.backbuffer.pixels; }
};

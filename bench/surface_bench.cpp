// The host's pixel copies on their own, at the sizes the game draws most: 8x8 tiles and glyphs,
// 32x32 sprite cells with soft edges, enlarged text and whole-screen copies and fills.
#include "host/surface.h"

#include <benchmark/benchmark.h>

namespace
{
// A round figure: solid inside, a ring of partly clear pixels, clear around it, as sprite cells
// with smoothed outlines are.
surface softdisc(int size)
{
    surface s(size, size, true);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; y++)
    {
        for (int x = 0; x < size; x++)
        {
            const double r = (x - c) * (x - c) + (y - c) * (y - c);
            const double edge = c * c;
            const int a = r < edge * 0.6 ? 255
                          : r < edge     ? int(255 * (edge - r) / (edge * 0.4))
                                         : 0;
            s.set(x, y, uint32_t(a) << 24 | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 0x40);
        }
    }
    s.findvisible();
    return s;
}

surface screen()
{
    surface s(320, 240, false);
    for (size_t i = 0; i < s.pixels.size(); i++)
    {
        s.pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    }
    return s;
}
} // namespace

// 200 soft sprites tinted and blended over the screen, as a crowded room draws them.
static void blitsoftsprites(benchmark::State& state)
{
    surface dst = screen();
    surface cell = softdisc(32);
    for (auto _ : state)
    {
        for (int k = 0; k < 200; k++)
        {
            const rect& shown = cell.visible;
            cell.recolour(shown, 0x102030u * uint32_t(k % 7 + 1));
            dst.copyfrom(cell, shown, (k * 37) % 300 - 6 + shown.x, (k * 53) % 220 - 6 + shown.y);
        }
        benchmark::DoNotOptimize(dst.pixels.data());
    }
}
BENCHMARK(blitsoftsprites)->Unit(benchmark::kMicrosecond);

// A screen of 8x8 tiles: 1,200 small opaque copies.
static void blittiles(benchmark::State& state)
{
    surface dst = screen();
    const surface tile = []
    {
        surface t(8, 8, false);
        t.fillall(0x336699u);
        return t;
    }();
    for (auto _ : state)
    {
        for (int y = 0; y < 240; y += 8)
        {
            for (int x = 0; x < 320; x += 8)
            {
                dst.copyfrom(tile, x, y);
            }
        }
        benchmark::DoNotOptimize(dst.pixels.data());
    }
}
BENCHMARK(blittiles)->Unit(benchmark::kMicrosecond);

// A screen of text: 1,200 tinted 8x8 glyphs with clear backgrounds.
static void blitglyphs(benchmark::State& state)
{
    surface dst = screen();
    surface glyph(8, 8, true);
    for (int i = 0; i < 64; i += 3)
    {
        glyph.pixels[size_t(i)] = 0xFFFFFFFFu;
    }
    for (auto _ : state)
    {
        for (int y = 0; y < 240; y += 8)
        {
            for (int x = 0; x < 320; x += 8)
            {
                glyph.recolour({0, 0, 8, 8}, uint32_t(x * 3 + y));
                dst.copyfrom(glyph, x, y);
            }
        }
        benchmark::DoNotOptimize(dst.pixels.data());
    }
}
BENCHMARK(blitglyphs)->Unit(benchmark::kMicrosecond);

// A line of text enlarged threefold across the screen.
static void blitscaled(benchmark::State& state)
{
    surface dst = screen();
    const surface line = softdisc(100);
    for (auto _ : state)
    {
        dst.copyscaled(line, {0, 40, 100, 8}, 3, 10, 100);
        benchmark::DoNotOptimize(dst.pixels.data());
    }
}
BENCHMARK(blitscaled)->Unit(benchmark::kMicrosecond);

// Whole-screen work every frame: one opaque copy, one mirrored copy and one fill.
static void blitscreen(benchmark::State& state)
{
    surface dst = screen();
    const surface back = screen();
    for (auto _ : state)
    {
        dst.copyfrom(back, 0, 0);
        dst.copyflipped(back, {0, 0, 320, 240}, 0, 0);
        dst.fillall(0);
        benchmark::DoNotOptimize(dst.pixels.data());
    }
}
BENCHMARK(blitscreen)->Unit(benchmark::kMicrosecond);

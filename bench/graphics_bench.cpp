// The cost of each room background per frame, drawn by the real engine after a headless
// start-up. The busiest modes draw 1,200 tower tiles a frame and must stay within 50 us.
#include "harness/headlessgame.h"

#include <benchmark/benchmark.h>

static void backgroundframe(benchmark::State& state)
{
    headlessgame run("");
    Main& m = *run.game;
    const int mode = int(state.range(0));
    m.gxgfx.rcol = mode == 2 ? 6 : 3;
    m.gxgfx.backgrounddrawn = false;
    m.gxgfx.drawbackground(mode, m.map);
    for (auto _ : state)
    {
        m.gxgfx.drawbackground(mode, m.map);
        benchmark::DoNotOptimize(m.gxgfx.backbuffer.pixels.data());
    }
}
BENCHMARK(backgroundframe)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

static void towerbackdropwhole(benchmark::State& state)
{
    headlessgame run("");
    Main& m = *run.game;
    for (auto _ : state)
    {
        m.map.tdrawback = true;
        m.gxgfx.drawtowerbackgroundsolo(m.map);
        benchmark::DoNotOptimize(m.gxgfx.backbuffer.pixels.data());
    }
}
BENCHMARK(towerbackdropwhole)->Unit(benchmark::kMicrosecond);

static void towerbackdropscroll(benchmark::State& state)
{
    headlessgame run("");
    Main& m = *run.game;
    m.map.tdrawback = true;
    m.gxgfx.drawtowerbackgroundsolo(m.map);
    for (auto _ : state)
    {
        m.map.bscroll = -1;
        m.map.bypos -= 1;
        m.gxgfx.drawtowerbackgroundsolo(m.map);
        benchmark::DoNotOptimize(m.gxgfx.backbuffer.pixels.data());
    }
}
BENCHMARK(towerbackdropscroll)->Unit(benchmark::kMicrosecond);

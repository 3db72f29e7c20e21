// Start-up to the first frame, and the cost of one title-screen frame, on the headless host.
#include "harness/headlessgame.h"

#include <benchmark/benchmark.h>

static void startuptofirstframe(benchmark::State& state)
{
    for (auto _ : state)
    {
        headlessgame run("");
        run.step();
        benchmark::DoNotOptimize(run.game->gxgfx.screenbuffer.pixels.data());
    }
}
BENCHMARK(startuptofirstframe)->Unit(benchmark::kMillisecond);

static void titleframe(benchmark::State& state)
{
    headlessgame run("");
    run.run(10);
    for (auto _ : state)
    {
        run.step();
    }
}
BENCHMARK(titleframe)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

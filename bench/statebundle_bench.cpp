// The state bundle the level proofs search with: saving and restoring it at a player level's
// start, and what one search state costs in a room of level 2 (a save, six moves of a restore
// and four frames each).
#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "host/hostassets.h"
#include "levels/levelroomproof.h"
#include "shell/statebundle.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
// Level 2 from its card, run on until the player has control.
void startlevel(headlessgame& run)
{
    startplayerlevel(*run.game, 2, false);
    for (int f = 0; f < 150 && !run.game->game->hascontrol; f++)
    {
        run.step();
    }
}
} // namespace

static void savelevelstart(benchmark::State& state)
{
    headlessgame run("");
    startlevel(run);
    for (auto _ : state)
    {
        statebundle b(*run.game);
        benchmark::DoNotOptimize(b.fields.bytes.data());
    }
}
BENCHMARK(savelevelstart)->Unit(benchmark::kMicrosecond);

static void restorelevelstart(benchmark::State& state)
{
    headlessgame run("");
    startlevel(run);
    const statebundle b(*run.game);
    for (auto _ : state)
    {
        b.restore(*run.game);
        benchmark::DoNotOptimize(run.game->game->roomx);
    }
}
BENCHMARK(restorelevelstart)->Unit(benchmark::kMicrosecond);

// Every way into room (4,0) of level 2 searched as its proof searches it; the counter is the
// time per state the searches visit.
static void searchstate(benchmark::State& state)
{
    const auto bytes = findasset("playerlevel_2.xml");
    levelroomproof rooms(std::string(bytes.begin(), bytes.end()), "playerlevel_2.xml", 2);
    size_t states = 0;
    double seconds = 0;
    for (auto _ : state)
    {
        const auto began = std::chrono::steady_clock::now();
        states = rooms.room(4, 0).states;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    state.counters["states"] = double(states);
    state.counters["us_per_state"] = seconds * 1e6 / double(states ? states : 1);
}
BENCHMARK(searchstate)->Unit(benchmark::kSecond)->Iterations(1);

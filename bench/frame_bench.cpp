// The figures the game's speed is held to, each beside the floor it is measured against: the
// floor (four whole-screen copies of opaque 320x240 surfaces, as the game copies its screens),
// the busiest steady frames (the tower climb and the world's busiest room), and start-up to the
// end of the first frame as a whole process, with that process's peak memory.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/runneroptions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
constexpr int CLIMBFRAMES = 2820; // the replay's length, foot to top exit

// The replay of the tower climb: its fixture room at the tower's foot and its input.
std::unique_ptr<headlessgame> towerclimb()
{
    auto run = std::make_unique<headlessgame>("");
    fixtureroom foot;
    std::vector<headlessgame::inputevent> input;
    const std::string replays = QOPPLE_REPLAYS;
    if (readfixtureroom(replays + "/towerfoot.playroom", foot) ||
        readinputfile(replays + "/towerclimb.input", input))
    {
        return nullptr;
    }
    enterfixtureroom(*run->game, foot);
    for (const auto& e : input)
    {
        run->schedule(e);
    }
    while (!run->game->map.towermode && run->frame <= CLIMBFRAMES)
    {
        run->step();
    }
    return run;
}
} // namespace

static void floorcopies(benchmark::State& state)
{
    surface a(320, 240, false);
    surface b(320, 240, false);
    a.fillall(0x102030u);
    for (auto _ : state)
    {
        for (int k = 0; k < 2; k++)
        {
            b.copyfrom(a, 0, 0);
            benchmark::DoNotOptimize(b.pixels.data());
            a.copyfrom(b, 0, 0);
            benchmark::DoNotOptimize(a.pixels.data());
        }
    }
}
BENCHMARK(floorcopies)->Unit(benchmark::kMicrosecond);

// Every frame of the climb inside the tower, from its foot to the top exit.
static void towerclimbframe(benchmark::State& state)
{
    std::unique_ptr<headlessgame> run = towerclimb();
    if (!run)
    {
        state.SkipWithError("the tower replay's files do not read");
        return;
    }
    for (auto _ : state)
    {
        if (run->frame > CLIMBFRAMES || !run->game->map.towermode)
        {
            state.PauseTiming();
            run.reset();
            run = towerclimb();
            state.ResumeTiming();
        }
        run->step();
    }
}
BENCHMARK(towerclimbframe)->Unit(benchmark::kMicrosecond);

// (117,108): 31 entities and 20 blocks, the player standing where the room starts them.
static void busiestroomframe(benchmark::State& state)
{
    headlessgame run("");
    enterworldroom(*run.game, 117, 108, DEFAULT_PLAYERX, DEFAULT_PLAYERY, 0);
    run.game->map.invincibility = true;
    run.run(30);
    for (auto _ : state)
    {
        run.step();
    }
    state.counters["entities"] = double(run.game->obj.nentity);
    state.counters["blocks"] = double(run.game->obj.nblocks);
}
BENCHMARK(busiestroomframe)->Unit(benchmark::kMicrosecond);

// qopple-headless --frames 1, from the spawn to its exit, and the peak memory it reached.
static void startuptofirstframeprocess(benchmark::State& state)
{
    char program[] = QOPPLE_HEADLESS;
    char frames[] = "--frames";
    char one[] = "1";
    char* argv[] = {program, frames, one, nullptr};
    long peakkb = 0;
    for (auto _ : state)
    {
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0)
        {
            state.SkipWithError("cannot start qopple-headless");
            break;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
        {
            state.SkipWithError("qopple-headless did not finish its frame");
            break;
        }
        peakkb = std::max(peakkb, usage.ru_maxrss);
    }
    state.counters["peak_MB"] = double(peakkb) / 1024.0;
}
BENCHMARK(startuptofirstframeprocess)->Unit(benchmark::kMillisecond)->Iterations(20);

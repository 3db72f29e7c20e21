// The pause and teleporter screens, whole frames while fully up over a world all explored with
// every icon shown; and the painting of the world minimap from the rooms, as the build does it.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "host/hostassets.h"
#include "host/pngcodec.h"
#include "rooms/minimappainter.h"

#include <benchmark/benchmark.h>

namespace
{
void openscreen(headlessgame& run, int mode, int page)
{
    Main& m = *run.game;
    enterworldroom(m, 103, 110, DEFAULT_PLAYERX, DEFAULT_PLAYERY, 0);
    run.run(5);
    m.map.explored.assign(m.map.explored.size(), 1);
    m.map.showteleporters = true;
    m.map.showtrinkets = true;
    m.game->gamestate = mode;
    m.game->menupage = page;
    m.game->useteleporter = mode == gamemodes::TELEPORTERMODE;
    m.gxgfx.menuoffset = 0;
    run.run(40);
}

void screenframe(benchmark::State& state, int mode, int page)
{
    headlessgame run("");
    openscreen(run, mode, page);
    for (auto _ : state)
    {
        run.step();
    }
}

void BM_pausemapframe(benchmark::State& state)
{
    screenframe(state, gamemodes::MAPMODE, 0);
}
BENCHMARK(BM_pausemapframe)->Unit(benchmark::kMicrosecond);

void BM_pausecrewframe(benchmark::State& state)
{
    screenframe(state, gamemodes::MAPMODE, 1);
}
BENCHMARK(BM_pausecrewframe)->Unit(benchmark::kMicrosecond);

void BM_teleporterframe(benchmark::State& state)
{
    screenframe(state, gamemodes::TELEPORTERMODE, 0);
}
BENCHMARK(BM_teleporterframe)->Unit(benchmark::kMicrosecond);

surface sheet(const std::string& name)
{
    surface s;
    decodepng(findasset(name), s);
    return s;
}

// All 400 cells entered and painted, the tower column from its grid.
void BM_paintworldminimap(benchmark::State& state)
{
    const minimapsheets sheets{sheet("tiles.png"), sheet("tiles2.png"), sheet("tiles3.png")};
    headlessgame run("");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(paintworldminimap(*run.game, sheets));
    }
}
BENCHMARK(BM_paintworldminimap)->Unit(benchmark::kMillisecond);
} // namespace

// The cost of one room load (a room change into a full station room, and into the busiest one,
// (117,108) with 31 entities, each within 200 us), of a room change across an edge of the
// laboratory's chains of lines, which carries the lines' state over, and of one frame of tower
// drawing while the view climbs: the tiles, the entities and the edge spikes (within 100 us), and
// the same with the backdrop and the cleared back buffer of the screen.
#include "harness/headlessgame.h"

#include "entities/entityconstants.h"

#include <benchmark/benchmark.h>

static void roomload(benchmark::State& state)
{
    headlessgame run("");
    Main& m = *run.game;
    m.obj.createentity(*m.game, 100, 100, ENTITY_PLAYER);
    for (auto _ : state)
    {
        m.map.gotoroom(int(state.range(0)), int(state.range(1)), m.gxgfx, *m.game, m.obj, m.music);
        benchmark::DoNotOptimize(m.map.contents.data());
    }
}
BENCHMARK(roomload)->Args({112, 103})->Args({117, 108})->Unit(benchmark::kMicrosecond);

// Back and forth between (105,100) and (104,100), whose lines at heights 60 and 172 meet across
// the edge: each change keeps the leaving room's edge lines and hands their state on.
static void chaincrossing(benchmark::State& state)
{
    headlessgame run("");
    Main& m = *run.game;
    m.obj.createentity(*m.game, 100, 100, ENTITY_PLAYER);
    m.map.gotoroom(105, 100, m.gxgfx, *m.game, m.obj, m.music);
    int x = 104;
    for (auto _ : state)
    {
        m.map.gotoroom(x, 100, m.gxgfx, *m.game, m.obj, m.music);
        x = x == 104 ? 105 : 104;
        benchmark::DoNotOptimize(m.obj.nlinecrosskludge);
    }
}
BENCHMARK(chaincrossing)->Unit(benchmark::kMicrosecond);

static void towerframe(benchmark::State& state)
{
    headlessgame run("");
    Main& m = *run.game;
    m.obj.createentity(*m.game, 100, 100, ENTITY_PLAYER);
    m.map.gotoroom(109, 109, m.gxgfx, *m.game, m.obj, m.music);
    m.map.spikeleveltop = 4;
    m.map.spikelevelbottom = 4;
    m.gxgfx.drawtowerbackground(m.map);
    for (auto _ : state)
    {
        m.map.ypos = m.map.ypos > 2 ? m.map.ypos - 2 : 5368;
        m.map.bypos = m.map.ypos / 2;
        m.map.bscroll = -1;
        if (state.range(0) == 1)
        {
            m.gxgfx.backbuffer.fillall(0);
            m.gxgfx.drawtowerbackground(m.map);
        }
        m.gxgfx.drawtowermap(m.map);
        m.gxgfx.drawtowerentities(m.map, m.obj, m.help);
        m.gxgfx.drawtowerspikes(m.map);
        benchmark::DoNotOptimize(m.gxgfx.backbuffer.pixels.data());
    }
}
BENCHMARK(towerframe)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

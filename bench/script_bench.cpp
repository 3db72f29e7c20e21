// The interpreter: a long script that never waits, run in one step; the longest story script's
// load and first step; a script stopped by the run budget; and a step in which the script waits.
#include "harness/headlessgame.h"
#include "harness/playstart.h"

#include <benchmark/benchmark.h>

namespace
{
class scriptbench
{
public:
    headlessgame run{""};
    Main& m = *run.game;

    scriptbench()
    {
        enterworldroom(m, 110, 110, DEFAULT_PLAYERX, DEFAULT_PLAYERY, 0);
        run.run(5);
    }

    void step() { m.script.run(*m.key, m.gxgfx, *m.game, m.map, m.obj, m.help, m.music); }
};

// 500 lines of the kinds a cutscene is made of, none of which waits.
std::vector<std::string> longscript()
{
    const char* kinds[] = {"flash(0)",
                           "shake(0)",
                           "squeak(nobody)",
                           "changemood(red,0)",
                           "ifflag(50,none)",
                           "text(gray,0,0,1)",
                           "A line of text.",
                           "position(player,above)",
                           "hidecoordinates(3,4)",
                           "altstates(0)"};
    std::vector<std::string> lines;
    for (int k = 0; k < 500; k++)
    {
        lines.push_back(kinds[k % 10]);
    }
    return lines;
}

void BM_script500linesonestep(benchmark::State& state)
{
    scriptbench b;
    b.m.script.library.addfixture("long", longscript());
    for (auto _ : state)
    {
        b.m.script.load("long");
        b.step();
    }
}
BENCHMARK(BM_script500linesonestep)->Unit(benchmark::kMicrosecond);

// The library's longest story script: its load, and its first step (up to its first wait).
void BM_scriptloadlongeststory(benchmark::State& state)
{
    scriptbench b;
    for (auto _ : state)
    {
        b.m.script.load("bigopenworld");
        b.step();
    }
}
BENCHMARK(BM_scriptloadlongeststory)->Unit(benchmark::kMicrosecond);

void BM_scriptbudgetstop(benchmark::State& state)
{
    scriptbench b;
    b.m.script.library.addfixture("a", {"loadscript(a)"});
    for (auto _ : state)
    {
        b.m.script.load("a");
        b.step();
    }
}
BENCHMARK(BM_scriptbudgetstop)->Unit(benchmark::kMicrosecond);

void BM_scriptwaitingstep(benchmark::State& state)
{
    scriptbench b;
    b.m.gxgfx.showcutscenebars = true;
    b.m.gxgfx.cutscenebarspos = 0;
    b.m.script.library.addfixture("wait", {"untilbars()"});
    b.m.script.load("wait");
    for (auto _ : state)
    {
        b.m.script.scriptdelay = 0;
        b.step();
    }
}
BENCHMARK(BM_scriptwaitingstep)->Unit(benchmark::kNanosecond);
} // namespace

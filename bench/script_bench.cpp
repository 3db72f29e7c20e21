// The interpreter: a long script that never waits, run in one step; the longest story script's
// load and first step, its load alone and its heaviest frame played through; a script stopped by
// the run budget; a step in which the script waits; and the checker over every source.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/textadvance.h"
#include "scripts/scriptchecker.h"
#include "scripts/scriptfiller.h"
#include "scripts/scriptforms.h"
#include "scripts/scriptglossary.h"
#include "scripts/scriptloops.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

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

// The name of the library's longest script.
std::string longestscript(const scriptlibrary& library)
{
    std::string longest;
    size_t most = 0;
    for (const std::string& name : library.names())
    {
        if (library.find(name)->size() > most)
        {
            most = library.find(name)->size();
            longest = name;
        }
    }
    return longest;
}

// The library's longest story script: its load, and its first step (up to its first wait).
void BM_scriptloadlongeststory(benchmark::State& state)
{
    scriptbench b;
    const std::string name = longestscript(b.m.script.library);
    state.SetLabel(name);
    for (auto _ : state)
    {
        b.m.script.load(name);
        b.step();
    }
}
BENCHMARK(BM_scriptloadlongeststory)->Unit(benchmark::kMicrosecond);

void BM_scriptloadlongest(benchmark::State& state)
{
    scriptbench b;
    const std::string name = longestscript(b.m.script.library);
    state.SetLabel(name);
    for (auto _ : state)
    {
        b.m.script.load(name);
    }
}
BENCHMARK(BM_scriptloadlongest)->Unit(benchmark::kMicrosecond);

// The longest script played from its load to its end, its boxes answered as --advance does;
// the time given is that of its heaviest frame.
void BM_scriptheaviestframe(benchmark::State& state)
{
    scriptbench b;
    const std::string name = longestscript(b.m.script.library);
    state.SetLabel(name);
    for (auto _ : state)
    {
        textadvance reader;
        b.m.script.load(name);
        double heaviest = 0;
        for (int f = 0; f < 5000 && b.m.script.running; f++)
        {
            const auto start = std::chrono::steady_clock::now();
            b.run.step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            heaviest = std::max(heaviest, took.count());
            reader.afterframe(b.run, b.run.frame - 1);
        }
        state.SetIterationTime(heaviest);
    }
}
BENCHMARK(BM_scriptheaviestframe)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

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

std::string readsource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the build's check does over every source of the library: read, expand, check, the loop
// and filler guards with the glossary.
void BM_scriptcheckall(benchmark::State& state)
{
    std::vector<std::string> paths;
    std::istringstream list(QOPPLE_SCRIPT_SOURCES);
    for (std::string path; std::getline(list, path, '|');)
    {
        paths.push_back(path);
    }
    for (auto _ : state)
    {
        scriptglossary glossary;
        readscriptglossary(readsource(QOPPLE_DIALOGUE_SHEET), glossary);
        std::vector<scriptsourcefile> files;
        for (const std::string& path : paths)
        {
            scriptsourcefile f{path, {}, {}, {}, {}};
            readscriptsources(readsource(path), f.scripts);
            expandscriptforms(f);
            files.push_back(std::move(f));
        }
        benchmark::DoNotOptimize(checkscriptsources(files));
        benchmark::DoNotOptimize(checkscriptloops(files));
        benchmark::DoNotOptimize(checkscriptfiller(files, &glossary));
    }
}
BENCHMARK(BM_scriptcheckall)->Unit(benchmark::kMillisecond);
} // namespace

// Player levels: parsing the seventeen shipped documents, loading the largest, painting its
// minimap.
#include "harness/headlessgame.h"
#include "host/hostassets.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// The shipped level of the most rooms.
int largestlevel()
{
    int best = 0;
    int rooms = 0;
    // Sizes are known only once a level is loaded, so this loads each in turn and leaves the last
    // one in the editor. A caller must load the returned level again before using it.
    for (int t = 0; t < editor::NUM_SHIPPED_LEVELS; t++)
    {
        editor::load(t);
        // The strict comparison keeps the lowest number when two levels tie.
        if (editor::mapwidth * editor::mapheight > rooms)
        {
            rooms = editor::mapwidth * editor::mapheight;
            best = t;
        }
    }
    return best;
}
} // namespace

static void parseshippedlevels(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (int t = 0; t < editor::NUM_SHIPPED_LEVELS; t++)
        {
            // A new document each time, so no parse starts from the results of another. Finding
            // the asset and destroying the document are timed too.
            parsedlevel doc;
            doc.parse(findasset("playerlevel_" + std::to_string(t) + ".xml"));
            benchmark::DoNotOptimize(doc.ok);
        }
    }
}
BENCHMARK(parseshippedlevels)->Unit(benchmark::kMillisecond);

static void loadlargestlevel(benchmark::State& state)
{
    headlessgame run("");
    // The search loads every shipped level, so it stays outside the timed loop.
    const int t = largestlevel();
    state.SetLabel("level " + std::to_string(t));
    for (auto _ : state)
    {
        editor::load(t);
        benchmark::DoNotOptimize(editor::contents.data());
    }
}
BENCHMARK(loadlargestlevel)->Unit(benchmark::kMillisecond);

static void paintminimap(benchmark::State& state)
{
    headlessgame run("");
    // Loaded once before timing, so the loop measures the painting alone.
    editor::load(largestlevel());
    for (auto _ : state)
    {
        editor::generatecustomminimap(run.game->gxgfx, run.game->map);
        benchmark::DoNotOptimize(run.game->gxgfx.images[12].pixels.data());
    }
}
BENCHMARK(paintminimap)->Unit(benchmark::kMillisecond);

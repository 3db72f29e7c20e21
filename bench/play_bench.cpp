// Whole frames of play (input, logic, render) on the headless host: a busy room of our own and
// the tower. Reports the cost per frame, the heap allocations of a steady frame and the peak
// memory of the process.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/statedigest.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sys/resource.h>

namespace
{
std::atomic<long> allocations{0};
// Only the game's own work in a frame is counted: not the host's loop around it, nor the host's
// side of the game's calls into it (the headless mixer logs every sound as text).
std::atomic<bool> counting{false};

template <class work> auto uncounted(work w)
{
    struct restore
    {
        bool was;
        ~restore() { counting = was; }
    } back{counting.exchange(false)};
    return w();
}

// The headless mixer, with counting paused while it works.
class uncountedaudio : public hostaudio
{
public:
    explicit uncountedaudio(hostaudio& to) : inner(to) {}

    int loadsound(const std::string& assetname, bool song) override
    {
        return uncounted([&] { return inner.loadsound(assetname, song); });
    }
    int play(int sound, double offsetms, double volume) override
    {
        return uncounted([&] { return inner.play(sound, offsetms, volume); });
    }
    int playrepeating(int sound, double volume) override
    {
        return uncounted([&] { return inner.playrepeating(sound, volume); });
    }
    void stop(int channel) override
    {
        uncounted([&] { inner.stop(channel); });
    }
    void setvolume(int channel, double volume) override
    {
        uncounted([&] { inner.setvolume(channel, volume); });
    }
    void setglobalvolume(double volume) override
    {
        uncounted([&] { inner.setglobalvolume(volume); });
    }
    std::vector<int> takefinished() override
    {
        return uncounted([&] { return inner.takefinished(); });
    }

private:
    hostaudio& inner;
};

std::vector<std::string> hallrows()
{
    std::vector<std::string> rows;
    for (int r = 0; r < 30; r++)
    {
        const bool wall = r < 2 || r >= 27;
        const bool ledge = r == 13;
        std::string row;
        for (int c = 0; c < 40; c++)
        {
            const bool spike = r == 26 && c >= 30 && c < 36;
            const int tile =
                wall || c == 0 || c == 39 || (ledge && c >= 20 && c < 28) ? 1 : (spike ? 6 : 0);
            if (c > 0)
            {
                row += ',';
            }
            row += std::to_string(tile);
        }
        rows.push_back(row);
    }
    return rows;
}

// Enemies up and down and across, moving platforms both ways, conveyors, lines and items.
void fillroom(Main& m)
{
    gameclass& g = *m.game;
    entityclass& obj = m.obj;
    for (int n = 0; n < 10; n++)
    {
        obj.createentity(g, 24 + 28 * n, 40, ENTITY_ENEMY, n % 2, 3, 0, 16, 320, 200);
        obj.createentity(g, 40, 40 + 14 * n, ENTITY_ENEMY, 2 + n % 2, 3, 0, 16, 320, 200);
    }
    for (int n = 0; n < 4; n++)
    {
        obj.createentity(g, 60 + 60 * n, 120, ENTITY_MOVING_PLATFORM, n % 2, 2, 0, 32, 320, 180);
        obj.createentity(g, 40 + 60 * n, 160, ENTITY_MOVING_PLATFORM, 2 + n % 2, 2, 0, 32, 320,
                         200);
    }
    obj.createentity(g, 200, 200, ENTITY_MOVING_PLATFORM, 8, 2);
    obj.createentity(g, 100, 80, ENTITY_GRAVITY_LINE_HORIZONTAL, 64);
    obj.createentity(g, 260, 30, ENTITY_GRAVITY_LINE_VERTICAL, 64);
    obj.createentity(g, 150, 192, ENTITY_CHECKPOINT, 0, 1);
    obj.createentity(g, 240, 60, ENTITY_COIN);
}

// Walks the player back and forth and flips now and then.
void playinput(headlessgame& run, int n)
{
    if (n % 60 == 0)
    {
        const bool right = (n / 60) % 2 == 0;
        run.press("BUTTON_22", right ? 1 : 0);
        run.press("BUTTON_21", right ? 0 : 1);
    }
    run.press("BUTTON_96", n % 45 == 0 ? 1 : 0);
}

// One frame as headlessgame::step runs it, with the game's part counted.
void countedstep(headlessgame& run)
{
    run.host.audio.frame = run.frame;
    run.host.pollevents();
    counting = true;
    run.game->mainloop();
    counting = false;
    run.host.endframe();
    run.frame++;
}

void measure(benchmark::State& state, headlessgame& run)
{
    uncountedaudio audio(run.host.audio);
    run.host.services.audio = &audio;
    run.run(120); // past the first frames, which build caches
    long frames = 0;
    const long before = allocations.load();
    for (auto _ : state)
    {
        playinput(run, int(frames));
        countedstep(run);
        frames++;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(std::max(frames, 1L)));
    state.counters["peak_MB"] = benchmark::Counter(double(usage.ru_maxrss) / 1024.0);
    run.host.services.audio = &run.host.audio;
}
} // namespace

void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed))
    {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

// GCC sees free() meet a pointer from operator new once the two are inlined together; here the
// new above is malloc underneath, so they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

static void roomframe(benchmark::State& state)
{
    headlessgame run("");
    enterfixtureroom(*run.game, {hallrows(), 40, 193, 110, 110});
    fillroom(*run.game);
    // A named room with the footer, as the station's rooms have.
    run.game->map.extrarow = 0;
    run.game->map.roomname = "The Room With Everything In It";
    // Steady frames: a death would name the room where most deaths came, a new text each time.
    run.game->map.invincibility = true;
    measure(state, run);
}
BENCHMARK(roomframe)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void towerframe(benchmark::State& state)
{
    headlessgame run("");
    enterfixtureroom(*run.game, {hallrows(), 10, 40, 108, 109});
    Main& m = *run.game;
    m.map.gotoroom(109, 109, m.gxgfx, *m.game, m.obj, m.music);
    // The view stands still so the player stays alive for the whole run.
    m.map.invincibility = true;
    measure(state, run);
}
BENCHMARK(towerframe)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The replay digest of the busy room, as a replay takes it after a frame: it must stay a small
// part of the frame it checks, and allocate nothing.
static void roomdigest(benchmark::State& state)
{
    headlessgame run("");
    enterfixtureroom(*run.game, {hallrows(), 40, 193, 110, 110});
    fillroom(*run.game);
    run.run(120);
    long digests = 0;
    const long before = allocations.load();
    uint64_t digest = 0;
    for (auto _ : state)
    {
        counting = true;
        digest ^= statedigest(*run.game);
        counting = false;
        digests++;
    }
    benchmark::DoNotOptimize(digest);
    state.counters["allocs_per_digest"] =
        benchmark::Counter(double(allocations.load() - before) / double(std::max(digests, 1L)));
}
BENCHMARK(roomdigest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

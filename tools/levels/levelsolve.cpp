// qopple-levelsolve: plays a player level through on the real game, every trinket and then the
// crewmates, the last one last, and writes what it pressed as a replay.
// usage: qopple-levelsolve LEVEL.xml[@N] OUTDIR [--last X,Y] [--replay INPUT --frames F]
//        [--difficulty D]
// LEVEL.xml stands in for shipped slot N (default 0), as the runner's --play-level FILE@N has it.
// Writes OUTDIR/level_NN.input (runner input), level_NN.digest (the digests the replay takes
// every 60 frames and after the last) and level_NN.route (each stay in a room with its frames,
// what was taken, the rating, hazards and name of each room the route crosses, the critical
// path in order, the longest play without a checkpoint).
// --last names the room (from 0) of the crewmate to rescue last; else the one farthest away.
// --replay solves nothing: it plays the committed INPUT for F frames and writes its route log
// alone, as the solve that found it wrote it but for the last line's time.
// --difficulty stands in for the slot's (1 to 5): from 4 on, the route waits for an enemy only
// where standing still is safe (levelsolver::safewaits).
// Each leg keeps as far from the spikes and enemies as it can (levelsolver::FORGIVING), as the
// rating's calibration plays its pieces, so the log rates the way a careful player would take.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "harness/leveldump.h"
#include "levels/levelfairness.h"
#include "levels/levelmap.h"
#include "levels/levelreplay.h"
#include "levels/levelroute.h"
#include "levels/levelsolver.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
const char* const USAGE =
    "usage: qopple-levelsolve LEVEL.xml[@N] OUTDIR [--last X,Y] [--replay INPUT --frames F] "
    "[--difficulty D]";

int fail(const std::string& message, int code = 2)
{
    std::cerr << "qopple-levelsolve: " << message << "\n";
    return code;
}

// "FILE@N" or "FILE" (slot 0).
bool levelargument(const std::string& text, std::string& file, int& index)
{
    file = text;
    index = 0;
    const size_t at = text.rfind('@');
    if (at == std::string::npos)
    {
        return true;
    }
    file = text.substr(0, at);
    try
    {
        size_t used = 0;
        index = std::stoi(text.substr(at + 1), &used);
        return used == text.size() - at - 1 && index >= 0 && index < 17;
    }
    catch (...)
    {
        return false;
    }
}

bool roomargument(const std::string& text, int& x, int& y)
{
    char comma = 0;
    std::istringstream in(text);
    return in >> x >> comma >> y && comma == ',' && in.peek() == EOF;
}

bool framesargument(const std::string& text, int& frames)
{
    std::istringstream in(text);
    return in >> frames && in.peek() == EOF && frames > 0;
}

bool write(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return bool(out);
}
struct arguments
{
    std::string file;
    int index = 0;
    std::string outdir;
    int lastx = -1;
    int lasty = -1;
    std::string replay;
    int frames = 0;
    // 0: the slot's.
    int difficulty = 0;
};

// An error text for bad arguments.
std::optional<std::string> readarguments(int argc, char** argv, arguments& a)
{
    if (argc < 3 || argc % 2 == 0)
    {
        return std::string(USAGE);
    }
    if (!levelargument(argv[1], a.file, a.index))
    {
        return "bad level " + std::string(argv[1]) + " (expected FILE or FILE@N, N 0 to 16)";
    }
    a.outdir = argv[2];
    for (int i = 3; i < argc; i += 2)
    {
        const std::string option = argv[i];
        const bool good = option == "--last"     ? roomargument(argv[i + 1], a.lastx, a.lasty)
                          : option == "--replay" ? (a.replay = argv[i + 1], true)
                          : option == "--frames" ? framesargument(argv[i + 1], a.frames)
                          : option == "--difficulty"
                              ? framesargument(argv[i + 1], a.difficulty) && a.difficulty <= 5
                              : false;
        if (!good)
        {
            return "bad option " + option + " " + argv[i + 1] +
                   " (expected --last X,Y, --replay INPUT, --frames F or --difficulty 1 to 5)";
        }
    }
    if (a.replay.empty() != (a.frames == 0))
    {
        return std::string("--replay and --frames go together");
    }
    return std::nullopt;
}

double since(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

std::string timing(const char* what, double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s in %.1f s", what, seconds);
    return text;
}

// Replays the input in a fresh game; it must end on the level list with the score recorded.
std::optional<std::string> replayed(const arguments& a, const std::string& input, int frames,
                                    levelreplay& replay)
{
    if (auto error = levelreplay::play(a.file, a.index, input, frames, replay, true))
    {
        return error;
    }
    if (!replay.onlevellist || replay.statsname.empty())
    {
        return std::string("the replay of the input does not end on the level list");
    }
    return std::nullopt;
}

// The route log of a committed input, without solving.
int routeofinput(const arguments& a, const std::string& base)
{
    const auto began = std::chrono::steady_clock::now();
    std::string input;
    if (auto error = readtextfile(a.replay, input))
    {
        return fail(*error);
    }
    levelreplay replay;
    if (auto error = replayed(a, input, a.frames, replay))
    {
        return fail(*error, 1);
    }
    const levelmap level = levelmap::ofloaded();
    const levelroute route(level, replay);
    const std::string time = timing("replayed", since(began));
    if (!write(base + ".route", route.text(a.index, a.frames, time)))
    {
        return fail("cannot write " + base + ".route");
    }
    std::cout << route.summary(a.index, a.frames, time);
    return 0;
}

int solve(const arguments& a, const std::string& base)
{
    const auto began = std::chrono::steady_clock::now();
    headlessgame run("");
    if (auto error = playlevelfile(*run.game, a.file, a.index))
    {
        return fail(*error);
    }
    levelsolver solver(run);
    const int difficulty = a.difficulty > 0 ? a.difficulty : levelfairness::slotdifficulty(a.index);
    solver.playcarefully(difficulty);
    if (a.lastx >= 0)
    {
        solver.lastroom = a.lastx + a.lasty * solver.level.width;
    }
    if (auto error = solver.solve())
    {
        // What was played up to there, for the runner to show.
        write(base + ".failed.input", solver.input);
        return fail(*error + " (the play so far: " + base + ".failed.input)", 1);
    }
    const int frames = run.frame - 1;
    levelreplay replay;
    if (auto error = replayed(a, solver.input, frames, replay))
    {
        write(base + ".failed.input", solver.input);
        return fail("the solver's input: " + *error + " (the input: " + base + ".failed.input)", 1);
    }
    std::string digests;
    for (const digestpoint& p : replay.digests)
    {
        digests += digestline(p) + "\n";
    }
    const levelroute route(solver.level, replay);
    const std::string time = timing("solved", since(began));
    if (!write(base + ".input", solver.input) || !write(base + ".digest", digests) ||
        !write(base + ".route", route.text(a.index, frames, time)))
    {
        return fail("cannot write " + base + ".*");
    }
    std::cout << solver.legs.size() << " legs\n";
    for (const std::string& leg : solver.legs)
    {
        std::cout << "  " << leg << "\n";
    }
    std::cout << route.summary(a.index, frames, time);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code =
            answertoolargs(argc, argv, USAGE, {"--last", "--replay", "--frames", "--difficulty"}))
    {
        return *code;
    }
    arguments a;
    if (auto error = readarguments(argc, argv, a))
    {
        return fail(*error);
    }
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d", a.index);
    const std::string base = a.outdir + "/" + name;
    return a.replay.empty() ? solve(a, base) : routeofinput(a, base);
}

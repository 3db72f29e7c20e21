// qopple-levelsolve: plays a player level through on the real game, every trinket and then the
// crewmates, the last one last, and writes what it pressed as a replay.
// usage: qopple-levelsolve LEVEL.xml[@N] OUTDIR [--last X,Y]
// LEVEL.xml stands in for shipped slot N (default 0), as the runner's --play-level FILE@N has it.
// Writes OUTDIR/level_NN.input (runner input), level_NN.digest (the digests the replay takes
// every 60 frames and after the last) and level_NN.route (each stay in a room with its frames,
// the legs, the rating of each room the route crosses, the longest play without a checkpoint).
// --last names the room (from 0) of the crewmate to rescue last; else the one farthest away.
#include "common/toolargs.h"
#include "harness/leveldump.h"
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
const char* const USAGE = "usage: qopple-levelsolve LEVEL.xml[@N] OUTDIR [--last X,Y]";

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

bool write(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return bool(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--last"}))
    {
        return *code;
    }
    std::string file;
    int index = 0;
    if (argc != 3 && argc != 5)
    {
        return fail(USAGE);
    }
    if (!levelargument(argv[1], file, index))
    {
        return fail("bad level " + std::string(argv[1]) + " (expected FILE or FILE@N, N 0 to 16)");
    }
    const std::string outdir = argv[2];
    int lastx = -1;
    int lasty = -1;
    if (argc == 5 && (std::string(argv[3]) != "--last" || !roomargument(argv[4], lastx, lasty)))
    {
        return fail("bad option " + std::string(argv[3]) + " (expected --last X,Y)");
    }
    const auto began = std::chrono::steady_clock::now();
    headlessgame run("");
    if (auto error = playlevelfile(*run.game, file, index))
    {
        return fail(*error);
    }
    levelsolver solver(run);
    if (lastx >= 0)
    {
        solver.lastroom = lastx + lasty * solver.level.width;
    }
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d", index);
    const std::string base = outdir + "/" + name;
    if (auto error = solver.solve())
    {
        // What was played up to there, for the runner to show.
        write(base + ".failed.input", solver.input);
        return fail(*error + " (the play so far: " + base + ".failed.input)", 1);
    }
    const int frames = run.frame - 1;
    levelreplay replay;
    if (auto error = levelreplay::play(file, index, solver.input, frames, replay))
    {
        return fail(*error, 1);
    }
    if (!replay.onlevellist || replay.statsname.empty())
    {
        return fail("the replay of the solver's input does not end on the level list", 1);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string digests;
    for (const digestpoint& p : replay.digests)
    {
        digests += digestline(p) + "\n";
    }
    const levelroute route(solver, replay);
    if (!write(base + ".input", solver.input) || !write(base + ".digest", digests) ||
        !write(base + ".route", route.text(index, frames, seconds)))
    {
        return fail("cannot write " + base + ".*");
    }
    std::cout << route.summary(index, frames, seconds);
    return 0;
}

/*
 * Measures a level document by having the game play it. The solver finds an input that finishes
 * the level, the replay runs that input again and reports its stays and longest stretch, and the
 * stays become room numbers. The callable returned at the end does this for each document it is
 * given.
 */
#include "levelgen/genstretch.h"

#include "harness/leveldump.h"
#include "levels/levelfairness.h"
#include "levels/levelreplay.h"
#include "levels/levelsolver.h"

#include <fstream>

namespace
{
// The rooms of the stays from the one the stretch began in to the one whose checkpoint ended it.
std::vector<int> roomsof(const levelreplay& replay, int width)
{
    std::vector<int> out;
    for (const levelreplay::stay& s : replay.stays)
    {
        // A stay of 50 frames from frame 100 is over at 150, so a stretch that begins at 150
        // leaves it out.
        if (s.frame + s.frames <= replay.stretchfrom)
        {
            continue;
        }
        out.push_back(s.rx + s.ry * width);
        // A checkpoint in the stay already under way when the stretch began does not close the
        // list.
        if (s.checkpoint && s.frame > replay.stretchfrom)
        {
            break;
        }
    }
    return out;
}

std::optional<std::string> play(const std::string& document, int index, int lastx, int lasty,
                                const std::string& scratch, genstretch& out)
{
    std::ofstream file(scratch, std::ios::binary);
    file << document;
    // Closing flushes the file, so the test below also sees a late write error.
    file.close();
    if (!file)
    {
        return scratch + ":0: cannot be written";
    }
    headlessgame run("");
    if (auto e = playlevelfile(*run.game, scratch, index))
    {
        return e;
    }
    levelsolver solver(run);
    solver.playcarefully(levelfairness::slotdifficulty(index));
    solver.lastroom = lastx + lasty * solver.level.width;
    if (auto e = solver.solve())
    {
        return "the level cannot be played through: " + *e;
    }
    levelreplay replay;
    if (auto e = levelreplay::play(scratch, index, solver.input, run.frame - 1, replay))
    {
        return "the level's play cannot be replayed: " + *e;
    }
    out.frames = replay.longeststretch;
    out.rooms = roomsof(replay, solver.level.width);
    return std::nullopt;
}
} // namespace

genstretcher genstretchplay::stretcher(const genbrief& b, const std::string& scratch)
{
    int lastx = 0;
    int lasty = 0;
    for (const genplacement& p : b.setpieces)
    {
        lastx = p.piece == b.last ? p.x : lastx;
        lasty = p.piece == b.last ? p.y : lasty;
    }
    const int index = b.index;
    // Captures copies, so the callable does not need the brief to live on.
    return [=](const std::string& document, genstretch& out)
    { return play(document, index, lastx, lasty, scratch, out); };
}

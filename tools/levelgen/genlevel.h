// The generator's stages in order, from a level's inputs to its document. Each generated room
// takes its candidates in turn (stage 6): the first whose cells shape and whose transitions the
// proof passes, or the one its lock names. A level whose play runs too long without a checkpoint
// is made again, the last room composed on that stretch taking its next candidate.
#pragma once

#include "levelgen/gencompose.h"
#include "levelgen/geninputs.h"
#include "levelgen/genlock.h"
#include "levelgen/genstretch.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One port of a room: its side (SIDE_*) and block along that side.
struct genport
{
    int side = 0;
    int block = 0;
};

// What the route needs of a room: from the way in, every way on and its trinket; from every
// port, a way back into the level.
struct genneeds
{
    // The room in the level, from 0.
    int x = 0;
    int y = 0;
    std::vector<genport> ports;
    // The route's way in, an index into ports (-1 for a room off the route, or the start).
    int entry = -1;
    // The ports to the route's rooms beyond this one.
    std::vector<int> onward;
    bool trinket = false;
    // The axes each room of the level wraps on by its region or set piece (WARPDIR_* bits, by x
    // + y * width), made yet or not.
    std::vector<int> wraps;
};

// Proves a candidate room of a document: nullopt when it makes all it needs, else what fails.
using genprover =
    std::function<std::optional<std::string>(const std::string& document, const genneeds& needs)>;

class genlevel
{
public:
    // The lock's attempts, where one is given; else every room's first candidate that shapes
    // and that prove passes (with no prove: the first that shapes). attempts gets each
    // generated room's attempt, -1 for the others. With `composed`, it gets every room as
    // composed (a room of sealed rock has no pieces). Without a lock, stretch plays the level so
    // made: while it runs over MAX_STRETCH_FRAMES without a checkpoint, the generated room on
    // that stretch composed last takes its next candidate (those that hold a checkpoint first)
    // and the rooms after it are composed again.
    static std::optional<std::string> generate(const geninputs& in, const genlock* lock,
                                               const genprover& prove, std::string& document,
                                               std::vector<int>& attempts,
                                               std::vector<genroom>* composed = nullptr,
                                               const genstretcher& stretch = genstretcher());
    // The first candidates, no lock, no proofs.
    static std::optional<std::string> generate(const geninputs& in, std::string& document);
};

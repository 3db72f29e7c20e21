// A level's lock: the candidate each generated room was made from, so that the level is made
// again, bit for bit, without the proofs that chose them. The text:
//   qopple-levelgen lock 1
//   level N
//   room X,Y ATTEMPT        one line per generated room, in reading order
#pragma once

#include "levelgen/genbrief.h"

#include <optional>
#include <string>
#include <vector>

// The candidates a room may take before it is given up: attempts 0 to MAX_ATTEMPTS - 1.
inline constexpr int MAX_ATTEMPTS = 24;

class genlock
{
public:
    std::string path;
    // Per room (x + y * width): its attempt, -1 where the lock names none.
    std::vector<int> attempts;
    // Per room: the line that names it, for messages.
    std::vector<int> lines;
    // The number of the lock's last line.
    int end = 0;

    // The lock of a level whose generated rooms took those attempts (-1: none).
    static std::string text(const genbrief& b, const std::vector<int>& attempts);
    static std::optional<std::string> read(const std::string& path, const std::string& text,
                                           const genbrief& b, genlock& out);
};

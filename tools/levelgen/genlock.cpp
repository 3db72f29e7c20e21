/*
 * Writes a level's chosen attempts as text and reads them back into arrays indexed by room.
 * Reading checks the header, the level number and then the room lines, and stops at the first
 * fault. Whether the named rooms are the ones that take candidates is left to genlevel.
 */
#include "levelgen/genlock.h"

#include "levelgen/gensource.h"

namespace
{
// Shared by the writer and the reader: changing it makes existing locks unreadable.
const char* const HEADER = "qopple-levelgen lock 1";
} // namespace

std::string genlock::text(const genbrief& b, const std::vector<int>& attempts)
{
    std::string out = std::string(HEADER) + "\nlevel " + std::to_string(b.index) + "\n";
    for (int r = 0; r < int(attempts.size()); r++)
    {
        if (attempts[r] >= 0)
        {
            // With a width of 5, room 7 is written as "2,1".
            out += "room " + std::to_string(r % b.width) + "," + std::to_string(r / b.width) + " " +
                   std::to_string(attempts[r]) + "\n";
        }
    }
    return out;
}

std::optional<std::string> genlock::read(const std::string& path, const std::string& text,
                                         const genbrief& b, genlock& out)
{
    out = genlock();
    out.path = path;
    out.attempts.assign(size_t(b.width * b.height), -1);
    out.lines.assign(out.attempts.size(), 0);
    gensource src(path, text);
    std::vector<std::string> w;
    // Compares the raw line, not its words, so the spacing must match as well.
    if (!src.next(w) || src.lines[size_t(src.at - 1)] != HEADER)
    {
        return src.fail(std::string("a lock opens with \"") + HEADER + "\"");
    }
    int level = -1;
    if (!src.next(w) || w.size() != 2 || w[0] != "level" || !gensource::number(w[1], 0, 16, level))
    {
        return src.fail("the second line is \"level N\"");
    }
    if (level != b.index)
    {
        return src.fail("the lock is level " + std::to_string(level) + "'s, the brief level " +
                        std::to_string(b.index) + "'s");
    }
    while (src.next(w))
    {
        int x = 0;
        int y = 0;
        int attempt = 0;
        if (w.size() != 3 || w[0] != "room" || !gensource::pair(w[1], ',', 0, 19, x, y) ||
            !gensource::number(w[2], 0, MAX_ATTEMPTS - 1, attempt))
        {
            return src.fail("a room line is \"room X,Y ATTEMPT\", the attempt 0 to " +
                            std::to_string(MAX_ATTEMPTS - 1));
        }
        // Must come before the index is computed: with a width of 5, "7,0" would otherwise land on
        // room "2,1".
        if (x >= b.width || y >= b.height)
        {
            return src.fail("room (" + w[1] + ") lies outside the level");
        }
        const size_t r = size_t(x + y * b.width);
        // Attempt 0 is a real choice, so -1 marks a room not yet named.
        if (out.attempts[r] >= 0)
        {
            return src.fail("room (" + w[1] + ") is locked twice");
        }
        out.attempts[r] = attempt;
        out.lines[r] = src.at;
    }
    // genlevel points here when a generated room has no line of its own.
    out.end = int(src.lines.size());
    return std::nullopt;
}

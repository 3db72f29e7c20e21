// qopple-levelrate: the rating's calibration. Every hand-rated piece of the files (set pieces
// aside) is played through alone in a room of rock, and its measured rating is set against its
// authored one: a line per piece, then the table of authored against measured ratings, then a
// line for each bar the pieces miss. The bars: at least five pieces of each rating 1 to 5, at
// least 80% of each rating measured exactly and all within 1, and among ratings 2 to 5 at least
// two pieces of each with an enemy lane whose crossing waits. Exit 1 when a bar is missed or a
// piece cannot be played through.
// usage: qopple-levelrate SCRATCHDIR FILE.pieces...
// SCRATCHDIR (made when missing) takes each piece's room as a level document.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "levelgen/genpiecereader.h"
#include "levels/piecerating.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
constexpr int RATINGS = 5;
// Of each rating: the pieces wanted, the share measured exactly, and (ratings 2 and up) the
// pieces with an enemy lane whose crossing waits.
constexpr int LEAST_PIECES = 5;
constexpr double EXACT = 0.8;
constexpr int WAITING_LANES = 2;

const char* const USAGE = "usage: qopple-levelrate SCRATCHDIR FILE.pieces...";

bool haslane(const genpiece& p)
{
    return std::any_of(p.slots.begin(), p.slots.end(),
                       [](const genslot& s) { return s.kind == SLOT_ENEMY; });
}

// By authored rating: how many measured each rating, and the pieces whose enemy lanes made the
// player wait.
struct tally
{
    std::array<std::array<int, RATINGS>, RATINGS> table{};
    std::array<int, RATINGS> waiting{};

    void add(const genpiece& p, const piecerating& r)
    {
        table[size_t(r.authored - 1)][size_t(r.measured - 1)]++;
        waiting[size_t(r.authored - 1)] += haslane(p) && r.counts.waits > 0;
    }

    std::string text() const
    {
        std::string out = "authored  measured 1  2  3  4  5   exact\n";
        for (int a = 0; a < RATINGS; a++)
        {
            char row[96];
            std::snprintf(row, sizeof row, "%-18d%-3d%-3d%-3d%-3d%-3d %d of %d\n", a + 1,
                          table[a][0], table[a][1], table[a][2], table[a][3], table[a][4],
                          table[a][a], pieces(a));
            out += row;
        }
        return out;
    }

    int pieces(int a) const
    {
        int n = 0;
        for (int m : table[size_t(a)])
        {
            n += m;
        }
        return n;
    }

    std::vector<std::string> missed() const
    {
        std::vector<std::string> out;
        for (int a = 0; a < RATINGS; a++)
        {
            const std::string rating = "rating " + std::to_string(a + 1) + ": ";
            const int n = pieces(a);
            if (n < LEAST_PIECES)
            {
                out.push_back(rating + std::to_string(n) + " pieces, " +
                              std::to_string(LEAST_PIECES) + " wanted");
            }
            if (n > 0 && table[size_t(a)][size_t(a)] < EXACT * n)
            {
                out.push_back(rating + std::to_string(table[size_t(a)][size_t(a)]) + " of " +
                              std::to_string(n) + " measured exactly, 80% wanted");
            }
            int far = 0;
            for (int m = 0; m < RATINGS; m++)
            {
                far += std::abs(m - a) > 1 ? table[size_t(a)][size_t(m)] : 0;
            }
            if (far > 0)
            {
                out.push_back(rating + std::to_string(far) + " measured more than 1 away");
            }
            if (a > 0 && waiting[size_t(a)] < WAITING_LANES)
            {
                out.push_back(rating + std::to_string(waiting[size_t(a)]) +
                              " pieces with an enemy lane whose crossing waits, " +
                              std::to_string(WAITING_LANES) + " wanted");
            }
        }
        return out;
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {}))
    {
        return *code;
    }
    if (argc < 3)
    {
        std::cerr << USAGE << "\n";
        return 2;
    }
    std::error_code made;
    std::filesystem::create_directories(argv[1], made);
    std::vector<genpiece> pieces;
    for (int a = 2; a < argc; a++)
    {
        std::string text;
        if (auto error = readtextfile(argv[a], text))
        {
            std::cerr << "qopple-levelrate: " << *error << "\n";
            return 2;
        }
        if (auto error = genpiecereader::read(argv[a], text, pieces))
        {
            std::cerr << *error << "\n";
            return 2;
        }
    }
    tally counted;
    bool failed = false;
    std::cout << "piece authored measured counts\n";
    for (const genpiece& p : pieces)
    {
        if (!piecerating::rateable(p))
        {
            continue;
        }
        const piecerating r = piecerating::rate(p, argv[1]);
        if (r.error)
        {
            std::cout << r.name << " " << r.authored << " - " << *r.error << "\n";
            failed = true;
            continue;
        }
        counted.add(p, r);
        std::cout << r.name << " " << r.authored << " " << r.measured << " "
                  << levelrating::describe(r.counts) << (haslane(p) ? " lane" : "")
                  << (r.measured != r.authored ? " DIFFERS" : "") << "\n";
    }
    std::cout << counted.text();
    const std::vector<std::string> missed = counted.missed();
    for (const std::string& m : missed)
    {
        std::cout << "bar: " << m << "\n";
    }
    return failed || !missed.empty() ? 1 : 0;
}

// qopple-levelrate: the rating's calibration. Every hand-rated piece of the files (set pieces
// aside) is played through alone in a room of rock, and its measured rating is set against its
// authored one; a line per piece, then how many agree within 1. Exit 1 when fewer than 90% do,
// or a piece cannot be played through.
// usage: qopple-levelrate SCRATCHDIR FILE.pieces...
// SCRATCHDIR (made when missing) takes each piece's room as a level document.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "levelgen/genpiecereader.h"
#include "levels/piecerating.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace
{
// The share of pieces whose measured rating must lie within 1 of the authored one.
constexpr double AGREEMENT = 0.9;

const char* const USAGE = "usage: qopple-levelrate SCRATCHDIR FILE.pieces...";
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
    int rated = 0;
    int agree = 0;
    bool failed = false;
    std::cout << "piece authored measured "
              << "counts\n";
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
        rated++;
        const bool near = std::abs(r.measured - r.authored) <= 1;
        agree += near ? 1 : 0;
        std::cout << r.name << " " << r.authored << " " << r.measured << " "
                  << levelrating::describe(r.counts) << (near ? "" : " DISAGREES") << "\n";
    }
    char share[64];
    std::snprintf(share, sizeof share, "%.0f%%", rated ? 100.0 * agree / rated : 0.0);
    std::cout << "agree within 1: " << agree << " of " << rated << " (" << share << ")\n";
    return failed || rated == 0 || agree < AGREEMENT * rated ? 1 : 0;
}

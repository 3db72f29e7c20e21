// The variety of a generated level: how many rooms each piece variant is in, and the share of
// the wall faces (a wall cell beside an open one) that lie on the lines the blocks' own walls
// keep, between cells 1 and 2 or 7 and 8 of a block, where a level of plain blocks shows its
// grid. Designed levels are held to two bars on these.
#pragma once

#include "levelgen/gencompose.h"

#include <map>
#include <string>
#include <vector>

class genstats
{
public:
    // The rooms composed of pieces, as the generator made them for the brief.
    genstats(const genbrief& b, const std::vector<genroom>& rooms);

    // By variant label ("name" or "name (mirror tb)"): its rooms, and whether it comes from
    // halls.pieces, which every style shares.
    std::map<std::string, int> variantrooms;
    std::map<std::string, bool> shared;
    int rooms = 0;
    int faces = 0;
    int onlines = 0;
    // The live rooms no piece was composed into: stage 2 orders only the rooms a two-way path
    // from the start reaches, so these stay rock and none of the figures above counts them.
    std::vector<std::string> leftout;

    // The most rooms a variant may be in: max(2, 4% of the rooms).
    int mostrooms() const;
    static int mostrooms(int rooms);
    // Whether the piece is one of the plain blocks every style shares, which the bar leaves
    // aside.
    static bool shares(const genpiece& p);
    // A line per variant, the faces, one per room left out, and one per bar it misses.
    std::string text() const;
    // The bars missed, a line each; empty when both hold.
    std::vector<std::string> missed() const;

    // At most this share of the wall faces lie on the block lines.
    static constexpr double MOST_ON_LINES = 0.6;
};

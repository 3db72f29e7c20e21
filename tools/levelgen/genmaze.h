// Stage 1, the maze: which edges between rooms are open, and on which block of the edge the
// port lies. A spanning tree of the rooms plus a few loops; the level's outer edges stay closed
// unless the brief wraps them, and a set piece's sides fix the edges of its room.
#pragma once

#include "levelgen/geninputs.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class genmaze
{
public:
    int width = 0;
    int height = 0;
    // Per room (x + y * width) and side: bit k set when block k along that side is open.
    std::vector<std::array<int, 4>> ports;
    // Per room: the set piece placed there, or nullptr.
    std::vector<const genpiece*> setpieces;

    int room(int x, int y) const { return x + y * width; }
    // The room across a side, -1 past an outer edge that does not wrap.
    int neighbour(int r, int side, bool wrapx, bool wrapy) const;
    bool open(int r, int side) const { return ports[r][side] != 0; }

    static std::optional<std::string> build(const geninputs& in, genmaze& out);
};

// The mask of open blocks along one side of a set piece.
int setpieceports(const genpiece& p, int side);
// The side facing the other way.
inline int oppositeside(int side)
{
    return (side + 2) % 4;
}

// Stage 1, the maze: which edges between rooms are open, and on which block of the edge the
// port lies. A spanning tree of the rooms plus a few loops; the level's outer edges stay closed
// unless the brief or a region wraps them, and a set piece's sides fix the edges of its room.
// A room that wraps by itself is never left across that axis: its sides there open alike (it
// meets itself), only ever into it from a neighbour, and are no link of the tree; a room that
// wraps both ways is left by a warp token.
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
    // Per room: the wrap it takes by itself (WARPDIR_*), and the rooms its warp tokens lead to.
    std::vector<int> warpdir;
    std::vector<std::vector<int>> tokens;
    // Per room: the axes its region lets open across the level's bounds (bit 0 left-right,
    // bit 1 up-down).
    std::vector<int> boundwraps;

    int room(int x, int y) const { return x + y * width; }
    // The room across a side, -1 past an outer edge that neither the flags (the level's wrap)
    // nor the region of the room or of the room across lets open.
    int neighbour(int r, int side, bool wrapx, bool wrapy) const;
    // The room across a side as the room change finds it: the level wraps at its bounds.
    int across(int r, int side) const;
    // Whether the room wraps by itself on the axis of that side.
    bool wraps(int r, int side) const;
    // Whether the route goes from r across that side: it opens, the player leaves r that way,
    // and the room across is entered both ways there, or is left only by a token anyway.
    bool open(int r, int side) const;

    static std::optional<std::string> build(const geninputs& in, genmaze& out);
};

// The mask of open blocks along one side of a set piece.
int setpieceports(const genpiece& p, int side);
// The side facing the other way.
inline int oppositeside(int side)
{
    return (side + 2) % 4;
}

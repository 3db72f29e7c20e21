// An open run of cells along one edge of a room: the way in and out of it there, and the places a
// search of the room starts from when the player comes in through it.
#pragma once

#include "rooms/reachfacts.h"
#include "shell/main.h"

#include <string>
#include <vector>

class edgerun
{
public:
    // 'L', 'R', 'T' or 'B', and the first and last open cell along the edge.
    char side = 0;
    int first = 0;
    int last = 0;

    // The runs of the room's edges, left, right, top and bottom, each from its first cell.
    static std::vector<edgerun> of(const mapclass& map, int rows);

    // "exit L 5-8".
    std::string name() const;
    // Narrower than the player (two cells of a side, one of the top or bottom): no way in or out.
    bool slot() const;
    bool sideways() const { return side == 'L' || side == 'R'; }
    // Standing at the foot of a side run and hanging at its head; falling through a shaft.
    std::vector<roomstart> entrances(int rows) const;

    // The room beyond the edge of room (x, y), in a grid of rooms from (100, 100) that wraps at
    // width and height.
    static std::pair<int, int> beyond(int x, int y, char side, int width, int height);
    // The run the player left room (x, y) through, from where it stands in the next room; none
    // when a warp token took the player somewhere that is no neighbour.
    static const edgerun* leftby(Main& m, int x, int y, const std::vector<edgerun>& runs, int width,
                                 int height);
};

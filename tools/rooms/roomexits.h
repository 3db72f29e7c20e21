// The ways out of a room as the game sees them: the open runs of the edges of its loaded map,
// and the room beyond each edge in a grid that wraps both ways (the world's, or a player
// level's).
#pragma once

#include "entities/entclass.h"
#include "entities/entityclass.h"
#include "rooms/reachfacts.h"
#include "world/mapclass.h"

#include <string>
#include <utility>
#include <vector>

// One open run of an edge: cells first to last of side L, R, T or B.
struct exitrun
{
    char side;
    int first;
    int last;
};

class roomexits
{
public:
    // The open runs of the left, right, top and bottom edges of the map's first rows.
    static std::vector<exitrun> of(const mapclass& map, int rows);
    // "exit L 3-9".
    static std::string name(const exitrun& r);
    // Narrower than the player (two cells of a side, one of the top or bottom): no way through.
    static bool slot(const exitrun& r);
    // One of the room's own wall or deadly blocks covers the run's edge cells along its whole
    // length (a time trial's wall, a kill band along a top): no way through either.
    static bool closedbyblock(const exitrun& r, const entityclass& obj, int rows);
    // Standing at the foot of a side run with gravity down and hanging at its head with gravity
    // up; falling in through a top run, rising in through a bottom one.
    static std::vector<roomstart> entrances(const exitrun& r, int rows);
    // "exit L 3-9 at its foot" for entrance k of the run, as entrances lists them.
    static std::string entrancename(const exitrun& r, size_t k);
    // The room beyond an edge of room (x, y), in a grid of rooms from (100, 100) that wraps at
    // its width and height; the final frame, west of it, is entered by key and does not wrap.
    static std::pair<int, int> beyond(int x, int y, char side, int width = 20, int height = 20);
    // The run of room (x, y) the player left through, from where it stands in room (tox, toy);
    // none when a warp token took it somewhere that is no neighbour.
    static const exitrun* leftby(const entclass& player, int x, int y, int tox, int toy,
                                 const std::vector<exitrun>& runs, int width = 20, int height = 20);
};

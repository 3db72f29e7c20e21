// Stage 2, the route: distances from the start through the maze, the critical path to the last
// crewmate, the branches to the trinkets and the other crewmates, and each room's difficulty
// target, set by the bars the route of a level of its difficulty keeps.
#pragma once

#include "levelgen/genmaze.h"

#include <optional>
#include <string>
#include <vector>

class genroute
{
public:
    // Per room: steps from the start (-1 for sealed rock), the room it is entered from and the
    // side it is entered by (-1 for the start).
    std::vector<int> distance;
    std::vector<int> parent;
    std::vector<int> entry;
    // The rooms from the start to the last crewmate's room, in order.
    std::vector<int> critical;
    // Per room: on the critical path or a branch to a target.
    std::vector<bool> onroute;
    std::vector<bool> trinket;
    // The rating a room aims at (one of its blocks has it) and the highest piece rating it may
    // take: on the critical path both are the first three rooms' bound, a rest room's, or the
    // level's difficulty; elsewhere the difficulty, and one more at most.
    std::vector<int> target;
    std::vector<int> highest;
    // Live rooms by distance from the start, then by number: the order rooms are composed in.
    std::vector<int> order;

    static std::optional<std::string> build(const geninputs& in, const genmaze& m, genroute& out);
    // Steps between two rooms through the maze, or -1.
    static std::vector<int> distances(const genmaze& m, const genbrief& b, int from);
};

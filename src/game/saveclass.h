// A staging copy of the six saved arrays of one save store.
#pragma once

#include <vector>

class saveclass
{
public:
    std::vector<int> worldmap;
    std::vector<int> flags;
    std::vector<bool> crewstats;
    std::vector<int> collect;
    std::vector<int> customcollect;
    std::vector<int> customcrewmoods;
};

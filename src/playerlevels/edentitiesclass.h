// One object placed in a player level, at a tile position of the whole level.
#pragma once

#include <string>

class edentitiesclass
{
public:
    int x = 0;
    int y = 0;
    int t = 0;
    std::string scriptname;
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    int p5 = 0;
    int p6 = 0;
};

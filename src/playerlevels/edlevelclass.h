// The settings of one room of a player level.
#pragma once

#include <string>

class edlevelclass
{
public:
    int tileset = 0;
    int tilecol = 0;
    std::string roomname;
    int warpdir = 0;
    int platx1 = 0;
    int platy1 = 0;
    int platx2 = 320;
    int platy2 = 240;
    int platv = 4;
    int enemyx1 = 0;
    int enemyy1 = 0;
    int enemyx2 = 320;
    int enemyy2 = 240;
    int enemytype = 0;
    int directmode = 0;
};

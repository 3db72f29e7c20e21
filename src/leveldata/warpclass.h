// The rooms of the warp zone, in a frame of their own keyed by local room number.
#pragma once

#include <string>

class gameclass;
class entityclass;

class warpclass
{
public:
    // What the map reads after a room is built.
    std::string roomname;
    int rcol = 0;
    bool warpx = false;
    bool warpy = false;

    static int rn(int x, int y) { return x + y * 100; }
    // Builds room (x, y) of the world into the row buffer and the entity list.
    void loadlevel(int x, int y, gameclass& game, entityclass& obj);
};

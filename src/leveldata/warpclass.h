// The rooms of the warp zone, built from their sources in content/rooms; the zone's own frame
// names a room without one.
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
    // Builds world room (x, y) from its source into the row buffer and the entity list.
    void loadlevel(int x, int y, gameclass& game, entityclass& obj);
};

// The rooms of the final level and the two intermissions, and the three world rooms beside the
// tower, built from their sources in content/rooms under the key they are entered with.
#pragma once

#include <string>

class gameclass;
class entityclass;

class finalclass
{
public:
    // What the map reads after a room is built.
    std::string roomname;
    int rcol = 0;
    bool warpx = false;
    bool warpy = false;

    static int rn(int x, int y) { return x + y * 100; }
    // Builds room (x, y), in final-frame or world coordinates as the map passes them.
    void loadlevel(int x, int y, gameclass& game, entityclass& obj);
};

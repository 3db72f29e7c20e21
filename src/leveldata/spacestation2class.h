// The rooms of the space station, built from their sources in content/rooms/station.
#pragma once

#include <string>

class gameclass;
class entityclass;

class spacestation2class
{
public:
    // What the map reads after a room is built.
    std::string roomname;

    static int rn(int x, int y) { return x + y * 100; }
    // Builds room (x, y) of the world into the row buffer and the entity list.
    void loadlevel(int x, int y, gameclass& game, entityclass& obj);
};

// The rooms of the laboratory: its upper and lower wings, keyed by local room number.
#pragma once

#include <string>

class gameclass;
class entityclass;

class labclass
{
public:
    // What the map reads after a room is built.
    std::string roomname;
    int rcol = 0;

    static int rn(int x, int y) { return x + y * 100; }
    // Builds room (x, y) of the world into the row buffer and the entity list.
    void loadlevel(int x, int y, gameclass& game, entityclass& obj);
};

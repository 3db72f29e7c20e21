// The rooms of the open world, the ship and the secret laboratory: rooms without names that use
// all thirty tile rows, built from their sources in content/rooms.
#pragma once

#include <string>
#include <vector>

class gameclass;
class entityclass;

class otherlevelclass
{
public:
    otherlevelclass();

    // What the map reads after a room is built.
    std::string roomname;
    int roomtileset = 1;
    bool roomtexton = false;
    int roomtextx = 0;
    int roomtexty = 0;
    int roomtextnumlines = 0;
    std::vector<std::string> roomtext;

    static int rn(int x, int y) { return x + y * 100; }
    // Builds room (x, y) of the world into the row buffer and the entity list.
    void loadlevel(int x, int y, gameclass& game, entityclass& obj);
};

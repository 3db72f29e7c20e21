// Proves what can be reached in one authored room with the game's own physics: from every
// entrance (each open run of each edge, standing at its foot and hanging at its head, or falling
// in through a shaft) it explores every place the player can get to alive, and reports each exit
// run and each checkpoint, trinket, terminal and crewmate that no entrance reaches.
#pragma once

#include "harness/headlessgame.h"

#include <functional>
#include <string>
#include <vector>

// A place to start a search from besides the room's entrances: a trial start, an arrival
// point, a token's landing. Pixels of the room; gravity 0 down, 1 up.
struct roomstart
{
    double x = 0;
    double y = 0;
    int gravity = 0;
};

class roomproof
{
public:
    // One line per thing that could not be proved reachable; empty when everything was. With
    // rows given, the room keeps its objects but is played with those tile rows instead; setup
    // sets the conditions (after cutscenes are turned off) before the room is first loaded.
    // The searches stop once everything is reached, unless exhaustive asks for every entrance
    // to be searched to its end (which also names each search that its limit cuts short).
    // The starts are searched first, before the entrances.
    static std::vector<std::string> prove(int x, int y, int limit,
                                          const std::vector<std::string>& rows = {},
                                          const std::function<void(Main&)>& setup = nullptr,
                                          bool exhaustive = false,
                                          const std::vector<roomstart>& starts = {});
};

// The route log of a solved level: each stay in a room with its frames, the legs, the rating of
// every room the route crosses (and of those on the critical path, from the start to the last
// crewmate), and the longest play without a checkpoint.
#pragma once

#include "levels/levelrating.h"

#include <string>
#include <vector>

class levelreplay;
class levelsolver;

class levelroute
{
public:
    // A room's rating: the highest of its blocks', each from the frames of free play the route
    // spends in that block (the pieces are rated by the block); the counts are the room's.
    struct roomrating
    {
        int room = 0;
        levelrating::counts counts;
        int rating = 1;
        bool critical = false;
    };

    levelroute(const levelsolver& solver, const levelreplay& replay);

    std::vector<roomrating> rooms;
    // The ratings of the critical path's rooms: the median and the highest.
    int median = 0;
    int highest = 0;

    // The log file.
    std::string text(int index, int frames, double seconds) const;
    // A few lines for the terminal: the route's frames, the solve's time and the figures.
    std::string summary(int index, int frames, double seconds) const;

private:
    const levelsolver& solver;
    const levelreplay& replay;

    std::string roomname(int room) const;
    std::string figures(int frames, double seconds) const;
};

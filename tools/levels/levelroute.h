// The route log of a played level, all of it read from the replay of its input: each stay in a
// room with its frames, what was taken when, the rating, hazards and name of every room the
// route crosses, the critical path in order with the same, and the longest play without a
// checkpoint. The critical path is the fewest rooms from the start to the last crewmate's room
// along the moves from room to room that the route made.
#pragma once

#include "levels/levelrating.h"
#include "levels/levelreplay.h"

#include <string>
#include <vector>

class levelmap;

class levelroute
{
public:
    // A room the route crosses. Its rating is that of its hardest stay, each stay rated as the
    // pieces are, by the block of 10 by 10 tiles (the highest of its blocks'); the counts are of
    // all its stays.
    struct roomrating
    {
        int room = 0;
        int stays = 0;
        levelrating::counts counts;
        int rating = 1;
        bool spikes = false;
        bool enemies = false;
        bool critical = false;
    };

    levelroute(const levelmap& level, const levelreplay& replay);

    // By room, the rooms the route crosses.
    std::vector<roomrating> rooms;
    // The critical path, rooms from 0 in order.
    std::vector<int> critical;
    // The ratings of the critical path's rooms: the median (the lower middle) and the highest.
    int median = 0;
    int highest = 0;

    // The log file; `timing` is its last line ("solved in 12.5 s").
    std::string text(int index, int frames, const std::string& timing) const;
    // A few lines for the terminal: what was taken, the route's frames and the figures.
    std::string summary(int index, int frames, const std::string& timing) const;

private:
    const levelmap& level;
    const levelreplay& replay;

    void rate();
    // The fewest rooms from `from` to `to` along the route's own moves, both included.
    std::vector<int> playedway(int from, int to) const;
    // The room (from 0) of what was taken.
    int roomof(const levelreplay::taking& t) const;
    // The room the route crosses, or null.
    const roomrating* crossed(int room) const;
    std::string roomname(int room) const;
    std::string facts(int room) const;
    std::string figures(int frames) const;
};

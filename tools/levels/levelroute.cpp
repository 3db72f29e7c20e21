#include "levels/levelroute.h"

#include "levels/levelreplay.h"
#include "levels/levelsolver.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>

namespace
{
constexpr double FRAMES_PER_SECOND = 30;
// A block of a room, in pixels: the pieces' size, which the ratings are calibrated on.
constexpr int BLOCK_PIXELS = 80;

std::string seconds(int frames)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", frames / FRAMES_PER_SECOND);
    return text;
}
} // namespace

levelroute::levelroute(const levelsolver& solver, const levelreplay& replay)
    : solver(solver), replay(replay)
{
    // By room, and in each room by the block of 10 by 10 tiles the player's middle is in.
    std::map<int, std::vector<ratingsample>> byroom;
    std::map<std::pair<int, int>, std::vector<ratingsample>> byblock;
    for (const ratingsample& s : replay.samples)
    {
        if (s.room >= 0)
        {
            byroom[s.room].push_back(s);
            const int block = (s.x + s.w / 2) / BLOCK_PIXELS + (s.y + s.h / 2) / BLOCK_PIXELS * 4;
            byblock[{s.room, block}].push_back(s);
        }
    }
    const std::vector<int> critical = solver.level.path(solver.startroom, solver.lastroom);
    std::vector<int> ratings;
    for (const auto& [room, samples] : byroom)
    {
        roomrating r;
        r.room = room;
        r.counts = levelrating::count(samples);
        for (auto at = byblock.lower_bound({room, INT_MIN});
             at != byblock.end() && at->first.first == room; ++at)
        {
            r.rating = std::max(r.rating, levelrating::rate(levelrating::count(at->second)));
        }
        r.critical = std::find(critical.begin(), critical.end(), room) != critical.end();
        if (r.critical)
        {
            ratings.push_back(r.rating);
        }
        rooms.push_back(r);
    }
    std::sort(ratings.begin(), ratings.end());
    if (!ratings.empty())
    {
        median = ratings[(ratings.size() - 1) / 2];
        highest = ratings.back();
    }
}

std::string levelroute::roomname(int room) const
{
    const int w = solver.level.width;
    return std::to_string(room % w) + "," + std::to_string(room / w);
}

std::string levelroute::figures(int frames, double wall) const
{
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", wall);
    return "route " + std::to_string(frames) + " frames (" + seconds(frames) + "), solved in " +
           time + " s\ncritical path: median rating " + std::to_string(median) + ", highest " +
           std::to_string(highest) +
           "\nlongest play without a checkpoint: " + std::to_string(replay.longeststretch) +
           " frames (" + seconds(replay.longeststretch) + ") from frame " +
           std::to_string(replay.stretchfrom) + "\n";
}

std::string levelroute::text(int index, int frames, double wall) const
{
    std::string out = "# The route of level " + std::to_string(index) +
                      " as qopple-levelsolve played it.\n# Each stay in a room: the frame it "
                      "began, the room (from 0), its frames, and whether a checkpoint was "
                      "touched.\n";
    for (const levelreplay::stay& s : replay.stays)
    {
        out += "stay " + std::to_string(s.frame) + " " + std::to_string(s.rx) + "," +
               std::to_string(s.ry) + " " + std::to_string(s.frames) +
               (s.checkpoint ? " checkpoint" : "") + "\n";
    }
    out += "# The legs, in order.\n";
    for (const std::string& leg : solver.legs)
    {
        out += "leg " + leg + "\n";
    }
    out += "# The rating of each room the route crosses, from its frames of free play; "
           "critical: on the way from the start to the last crewmate.\n";
    for (const roomrating& r : rooms)
    {
        out += "room " + roomname(r.room) + " rating " + std::to_string(r.rating) + " " +
               levelrating::describe(r.counts) + " frames " + std::to_string(r.counts.frames) +
               (r.critical ? " critical" : "") + "\n";
    }
    std::string figure = figures(frames, wall);
    for (size_t at = 0; at < figure.size(); at = figure.find('\n', at) + 1)
    {
        out += "# ";
        out += figure.substr(at, figure.find('\n', at) - at + 1);
    }
    return out;
}

std::string levelroute::summary(int index, int frames, double wall) const
{
    return "level " + std::to_string(index) + ": " + std::to_string(solver.legs.size()) +
           " legs\n" + figures(frames, wall);
}

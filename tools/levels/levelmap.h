// The loaded player level as the solver plans over it: which rooms lead into which (from the
// tiles along their shared edges, across the level's bounds too, where the room change wraps;
// through its warp tokens; never out across a side the room wraps on itself), the steps between
// rooms, the rooms' names and the trinkets and crewmates to find.
#pragma once

#include <string>
#include <vector>

class levelmap
{
public:
    enum kind
    {
        TRINKET,
        CREWMATE,
        // A place to reach: the player's box meets the rectangle x, y, w, h of the room.
        PLACE
    };

    // Something to find: its collect index (trinkets) or rescue index (crewmates), its room
    // (from 0) and its place there in pixels.
    struct target
    {
        int kind = TRINKET;
        int index = 0;
        int rx = 0;
        int ry = 0;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    int width = 0;
    int height = 0;
    // Per room (x + y * width): the rooms a step leads to from it, and those it is reached from.
    std::vector<std::vector<int>> opens;
    std::vector<std::vector<int>> reachedfrom;
    // Per room: the name its record gives it ("" for none).
    std::vector<std::string> names;
    // Trinkets and crewmates in the order of the level's objects.
    std::vector<target> targets;

    // Reads the level the player-level model holds.
    static levelmap ofloaded();

    int room(int x, int y) const { return x + y * width; }
    // Steps from room `from` to every room, -1 where none leads.
    std::vector<int> distances(int from) const;
    // The rooms on the ways from `from` to `to` at most `slack` steps longer than the shortest,
    // as a mask by room; empty when none leads there.
    std::vector<bool> between(int from, int to, int slack) const;
    // One shortest way from `from` to `to`, both included; empty when none leads there.
    std::vector<int> path(int from, int to) const;

private:
    // Steps from every room to room `to`, -1 where none leads.
    std::vector<int> distancesto(int to) const;
    void step(int from, int to);
    void edges(const std::vector<bool>& wrapsx, const std::vector<bool>& wrapsy);
    void tokens();
    void findtargets();
};

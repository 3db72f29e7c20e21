// What the reach file (tests/data/rooms/reach.txt) says of the rooms the prover searches: the
// starts besides a room's entrances, the open pockets nothing reaches and why, and the rooms that
// no edge of the world outside them leads into.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A place to start a search from besides the room's entrances: a trial start, an arrival
// point, a token's landing. Pixels of the room; gravity 0 down, 1 up.
struct roomstart
{
    double x = 0;
    double y = 0;
    int gravity = 0;
};

// An open pocket of the room that nothing reaches, named by one of its cells, and why.
struct allowedpocket
{
    int i = 0;
    int j = 0;
    std::string reason;
};

// An exit run nothing crosses on purpose: neither a way out nor a way in, and why.
struct allowedexit
{
    char side = 'L';
    int first = 0;
    int last = 0;
    std::string reason;
};

class reachfacts
{
public:
    std::vector<roomstart> starts;
    std::vector<allowedpocket> pockets;
    std::vector<allowedexit> exits;
    // The runs of this room that face a run the neighbour's exit lines rule out: nobody comes in
    // through them, so they are not entrances (the exit line's side is this room's side).
    std::vector<allowedexit> facingshut;
    // Why no edge of the world outside leads into the room; empty when one does.
    std::string sealed;
    // Every room the file calls sealed, so that a sealed room's exits can be held to lead only
    // into sealed rooms.
    std::vector<std::pair<int, int>> sealedrooms;

    // The facts of each room of the file, by (x, y); every room also learns the sealed rooms.
    // Lines: "X,Y | start X,Y[,G] | what", "X,Y | pocket I,J | why", "X,Y | exit SIDE A-B |
    // why", "X,Y | sealed | why".
    static std::optional<std::string> read(const std::string& path,
                                           std::map<std::pair<int, int>, reachfacts>& out);
    static std::optional<std::string> parse(const std::string& text, const std::string& path,
                                            std::map<std::pair<int, int>, reachfacts>& out);
};

// What the reach file (tests/data/rooms/reach.txt) says of the rooms the prover searches: the
// starts besides a room's entrances, the open pockets nothing reaches and why, and the rooms that
// no edge of the world outside them leads into; each for every way the room loads, or only for
// one of its maps or while conditions hold.
#pragma once

#include "rooms/roomobjects.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Which loadings of a room a line speaks of: every one ("X,Y"), only those that show one map of
// its source ("X,Y:MAP"), only those while conditions in the source's words hold ("X,Y if
// COND..."), or both at once.
struct reachkey
{
    int x = 0;
    int y = 0;
    // "" for every map.
    std::string map;
    std::vector<objectcondition> conditions;
    // "FILE:LINE", for messages.
    std::string where;
};

// A place to start a search from besides the room's entrances: a trial start, an arrival
// point, a token's landing. Pixels of the room; gravity 0 down, 1 up.
struct roomstart
{
    double x = 0;
    double y = 0;
    int gravity = 0;
    reachkey key;
};

// An open pocket of the room that nothing reaches, named by one of its cells, and why.
struct allowedpocket
{
    int i = 0;
    int j = 0;
    std::string reason;
    reachkey key;
};

// An exit run nothing crosses on purpose: neither a way out nor a way in, and why.
struct allowedexit
{
    char side = 'L';
    int first = 0;
    int last = 0;
    std::string reason;
    reachkey key;
};

// "X,Y | sealed | why".
struct sealedroom
{
    reachkey key;
    std::string reason;
};

class reachfacts
{
public:
    std::vector<roomstart> starts;
    std::vector<allowedpocket> pockets;
    std::vector<allowedexit> exits;
    // The top or bottom runs through which falling or rising in dies on purpose: the drop is no
    // blind drop to fail on, but must still die.
    std::vector<allowedexit> drops;
    // The runs of this room that face a run the neighbour's exit lines rule out: nobody comes in
    // through them, so they are not entrances (the exit line's side is this room's side).
    std::vector<allowedexit> facingshut;
    // Why no edge of the world outside leads into the room; empty when one does.
    std::string sealed;
    // Every room the file calls sealed, so that a sealed room's exits can be held to lead only
    // into sealed rooms.
    std::vector<std::pair<int, int>> sealedrooms;
    // Every sealed line of the room and of the file, with their keys, from which within()
    // takes the two above.
    std::vector<sealedroom> seals;
    std::vector<sealedroom> allseals;

    // The facts whose lines speak of the room as it loads now, by what holds says of a key
    // (the key of a run facing shut is the neighbour's line).
    reachfacts within(const std::function<bool(const reachkey&)>& holds) const;
    // Every line's key, the facts facing shut aside, for the checker.
    std::vector<const reachkey*> keys() const;

    // The facts of each room of the file, by (x, y); every room also learns the sealed rooms.
    // Lines: "X,Y | start X,Y[,G] | what", "X,Y | pocket I,J | why", "X,Y | exit SIDE A-B |
    // why", "X,Y | drop T|B A-B | why", "X,Y | sealed | why"; the room may be "X,Y:MAP",
    // "X,Y if COND..." or both.
    static std::optional<std::string> read(const std::string& path,
                                           std::map<std::pair<int, int>, reachfacts>& out);
    static std::optional<std::string> parse(const std::string& text, const std::string& path,
                                            std::map<std::pair<int, int>, reachfacts>& out);
};

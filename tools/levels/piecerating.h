// The rating's calibration on hand-rated pieces: a piece alone in a room of rock, with a short
// stub beyond each open side that lies inside the room, played by the solver on the real game
// from its first open side through every other and to each trinket; the rating is read from
// the frames the player spends inside the piece and set against the piece's authored one.
#pragma once

#include "levelgen/genpiece.h"
#include "levels/levelrating.h"

#include <optional>
#include <string>

class piecerating
{
public:
    std::string name;
    int authored = 0;
    int measured = 0;
    levelrating::counts counts;
    // Why the piece could not be played through; nothing when it was.
    std::optional<std::string> error;

    // Writes the piece's room as a level document in folder `scratch` and plays it.
    static piecerating rate(const genpiece& p, const std::string& scratch);
    // Whether the piece can be rated: not a set piece, and two open sides or a trinket to reach.
    static bool rateable(const genpiece& p);
};

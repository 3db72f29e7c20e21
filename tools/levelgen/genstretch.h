// The longest play of a level's route without a checkpoint. The proofs' figures cannot tell it:
// they give the fewest frames to each way out and to a room's nearest checkpoint, not whether
// the way a player takes through the room passes that checkpoint. So the level is played
// through on the game, every target and the dead ends there and back, and the stretch is read
// from that play. It is played as the level's committed route is solved, keeping its margins
// from the hazards: the way that keeps none takes other, shorter ways between checkpoints, and
// a bound on it is no bound on the route the level ships with.
#pragma once

#include "levelgen/genbrief.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The most frames of play between two checkpoints a generated level may ask for.
inline constexpr int MAX_STRETCH_FRAMES = 600;

struct genstretch
{
    int frames = 0;
    // The rooms (x + y * width) the stretch crosses, in the order it crosses them.
    std::vector<int> rooms;
};

// Plays a document through to its last crewmate: its longest stretch, or why it cannot be
// played.
using genstretcher =
    std::function<std::optional<std::string>(const std::string& document, genstretch& out)>;

class genstretchplay
{
public:
    // Plays documents as the brief's level, in its slot, the crewmate of its last set piece
    // rescued last; each document is written to scratch first, where the game reads it.
    static genstretcher stretcher(const genbrief& b, const std::string& scratch);
};

// Stage 6's proof of a candidate room: the room of the candidate document searched on the real
// game from every way in, held to what the route needs of it.
#pragma once

#include "levelgen/genlevel.h"
#include "levels/levelroomproof.h"
#include "levels/roommatrix.h"

#include <optional>
#include <string>

class genproof
{
public:
    // What the room's matrix fails of the route's needs: from the way in, every way on and back
    // and the trinket; from every port, some way out; nowhere a trap, and no search cut short.
    // nullopt when nothing fails.
    static std::optional<std::string> check(const roommatrix& m, const genneeds& n);
    // Proves candidate rooms of the level of that slot.
    static genprover prover(int index);
    // What fails in the room's other states, those with some of the flags its own scripts test
    // set: a trap or a search cut short. nullopt when nothing does.
    static std::optional<std::string> changedstates(levelroomproof& proof, const genneeds& n);
};

// Stage 6's proof of a candidate room: the room of the candidate document searched on the real
// game from every way in, held to what the route needs of it.
#pragma once

#include "levelgen/genlevel.h"
#include "levels/levelroomproof.h"
#include "levels/roommatrix.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class genproof
{
public:
    // What the room's matrix fails of the route's needs: from the way in, every way on and back
    // and the trinket; from every port, some way out; nowhere a trap, and no search cut short.
    // nullopt when nothing fails.
    static std::optional<std::string> check(const roommatrix& m, const genneeds& n);
    // What fails of the way back to the rest of the level, as the full proof judges it, over the
    // matrices of the rooms proved so far (by x + y * width) with room r among them: no way in
    // of r that the player can come to (from a room not proved, by a token, or on from another
    // way in) may lead only round the proved rooms, never out of them. A room not proved (one
    // not made yet, or a set piece) and a flag set are taken to lead everywhere, so the rooms
    // fail as they close a pocket; but no one comes out of a room across an axis it wraps on,
    // and wraps gives each room's axes that no script changes (WARPDIR_* bits, by x + y *
    // width; shorter when none do). nullopt when nothing fails.
    static std::optional<std::string> wayback(const std::map<int, roommatrix>& proved, int r,
                                              int width, int height,
                                              const std::vector<int>& wraps = {});
    // Proves candidate rooms of the level of that slot. The prover keeps the matrix of each room
    // that passes, by its cells, for the way back of the rooms proved after it.
    static genprover prover(int index);
    // What fails in the room's other states, those with some of the flags its own scripts test
    // set: a trap or a search cut short. nullopt when nothing does.
    static std::optional<std::string> changedstates(levelroomproof& proof, const genneeds& n);
};

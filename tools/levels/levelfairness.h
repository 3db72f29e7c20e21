// What makes a player level fair beyond its being possible, held on the real game room by room:
// nobody falls in through a port to a death they could not see coming, and on the hardest levels
// no spike or enemy waits at a way in.
#pragma once

#include "levels/levelroomproof.h"

#include <string>
#include <vector>

class levelfairness
{
public:
    // A player falling in through a top port (gravity down) or rising in through a bottom one
    // (gravity up), holding nothing, must land, leave the room or come back to a state it has
    // been in within this many frames, alive.
    static constexpr int DROPFRAMES = 300;
    // From this difficulty on, every entrance of a room (an open port's edge cells, a token's
    // landing, a checkpoint) keeps this many pixels from every spike, and from every enemy in
    // the frames after entry or respawn.
    static constexpr int CLEARFROM = 4;
    static constexpr int CLEARANCE = 16;
    static constexpr int ENTRYFRAMES = 300;
    // A respawn may come at any time of an enemy's round, so a checkpoint is held to this many
    // frames of it: a minute, longer than any lane's round.
    static constexpr int ROUNDFRAMES = 1800;

    // What room (x, y) of the level fails of fairness at that difficulty, one line each, naming
    // the room and the way in or the cell.
    static std::vector<std::string> check(levelroomproof& rooms, int x, int y, int difficulty);
    // The difficulty of a level-list slot; 1 for a level of no slot.
    static int slotdifficulty(int index);
};

// Stage 3, composition: inside each room a block-level path joins its ports (and the trinket's
// block) through a hub block, and the blocks are covered with pieces of the room's style,
// mechanics and difficulty whose outlines have the sides the path asks for; a closed side of a
// piece with open floor behind it may take a door where the path needs one. A variant is not
// taken in more rooms than the level's variety allows (max(2, 4% of them), the shared plain
// blocks aside), nor repeated within 5 rooms of route distance, while another fits; solid rock
// may always repeat, so a closed chamber gives way to rock before it comes back too soon. Each room
// has candidates, attempt 0, 1, 2, ...: the retries of stage 6 take the next.
#pragma once

#include "levelgen/genroute.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct genplacedpiece
{
    // The variant as placed: mirrored as chosen, with the doors the room cut into it.
    genpiece variant;
    // The block of the room its top-left block lies on.
    int bx = 0;
    int by = 0;
};

class genroom
{
public:
    std::vector<genplacedpiece> pieces;
    // The piece whose trinket slot holds the room's trinket, -1 for none.
    int trinketpiece = -1;
    // 30 rows of 40 cells in the pieces' legend.
    std::vector<std::string> rows;
    // The candidate the room was made from.
    int attempt = 0;

    bool composed() const { return !pieces.empty(); }
};

// A variant a style may use, with the sides of its outline that can take a door.
struct genvariant
{
    genpiece piece;
    // Per block of the piece (x + y * width) and side.
    std::vector<std::array<bool, 4>> door;
};

class gencompose
{
public:
    gencompose(const geninputs& in, const genmaze& m, const genroute& route);

    // The room's candidate of that attempt (a set piece is its own, whatever the attempt), or
    // why that candidate cannot be made.
    std::optional<std::string> room(int r, int attempt, genroom& out);
    // The room keeps that candidate: its variants count as used from now on.
    void take(int r, const genroom& room);
    // Whether room r takes candidates: a live room that is no set piece.
    bool generated(int r) const;
    // The cells of a room from its pieces; solid rock where there are none.
    static void paint(genroom& room);

private:
    const std::vector<genvariant>& pool(int style);

    const geninputs& in;
    const genmaze& m;
    const genroute& route;
    std::map<int, std::vector<genvariant>> pools;
    std::map<std::string, std::vector<int>> used;
};

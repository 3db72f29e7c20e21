// Stage 3, composition: inside each room a block-level path joins its ports (and the trinket's
// block), and each block takes a piece with the sides the path asks for, of the room's style,
// mechanics and difficulty; a variant is not repeated within 5 rooms of route distance while
// another fits.
#pragma once

#include "levelgen/genroute.h"

#include <optional>
#include <string>
#include <vector>

struct genplacedpiece
{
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
};

class gencompose
{
public:
    static std::optional<std::string> build(const geninputs& in, const genmaze& m,
                                            const genroute& route, std::vector<genroom>& out);
};

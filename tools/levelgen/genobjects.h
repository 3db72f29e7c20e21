// Stage 5, objects and records: the slot objects the level keeps, placed in the level's tiles,
// checkpoints by the route's entrances, and the 400 room records with names, looks, boxes and
// speeds; and the level's scripts with what its changes ask of them.
#pragma once

#include "levelgen/gencompose.h"

#include <optional>
#include <string>
#include <vector>

struct genobject
{
    int x = 0;
    int y = 0;
    int t = 0;
    int p[6] = {0, 0, 0, 0, 0, 0};
    std::string text;
};

struct genrecord
{
    int tileset = 0;
    int tilecol = 0;
    int plat[4] = {0, 0, 320, 240};
    int platv = 4;
    int enemy[4] = {0, 0, 320, 240};
    int enemytype = 0;
    int warpdir = 0;
    std::string name;
};

// The records a level holds: 20 by 20 rooms, whatever its size.
inline constexpr int LEVEL_RECORDS = 400;

class genobjects
{
public:
    std::vector<genobject> objects;
    std::vector<genrecord> records;
    // The script files' lines, each script that sets a change's flag setting it first, then the
    // scripts of the changes, which a box over each changed room runs as it is entered.
    std::vector<std::string> scriptlines;

    // The name of the script that makes the change of room (x, y) once its flags are set, and
    // of its step past the first n of them.
    static std::string changescript(int x, int y, int n = 0);

    // The document's object for a slot at cell (c, row) of room (rx, ry); a crewmate without a
    // colour of its own takes colour `crew`.
    static genobject slotobject(int rx, int ry, int c, int row, const genslot& s, int crew);
    // The record takes the box of an enemy or platform slot of the piece whose top-left block
    // lies on block (bx, by) of the room.
    static void takebox(genrecord& rec, const genslot& s, int bx, int by);

    static std::optional<std::string> build(const geninputs& in, const genmaze& m,
                                            const genroute& route,
                                            const std::vector<genroom>& rooms, genobjects& out);
};

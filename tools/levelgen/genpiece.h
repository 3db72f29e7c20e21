// A hand-designed piece of a player-level room: a block of 10 by 10 tiles or a larger piece up
// to a whole room (4 by 3 blocks), as a character grid with the slots its objects take, its
// rating, mechanics, styles and the mirrors it allows. A set piece is a whole room of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Tiles a block has on a side, and the room's size in blocks.
inline constexpr int BLOCK_CELLS = 10;
inline constexpr int ROOM_BLOCKS_X = 4;
inline constexpr int ROOM_BLOCKS_Y = 3;
// The cells of a block side that a port opens: 2 to 7.
inline constexpr int PORT_FIRST = 2;
inline constexpr int PORT_LAST = 7;

enum
{
    SIDE_TOP,
    SIDE_RIGHT,
    SIDE_BOTTOM,
    SIDE_LEFT
};

enum
{
    SLOT_TRINKET,
    SLOT_CREWMATE,
    SLOT_CHECKPOINT,
    SLOT_ENEMY,
    SLOT_PLATFORM,
    SLOT_CONVEYOR,
    SLOT_VANISHING,
    SLOT_GRAVITYLINE,
    SLOT_WARPLINE,
    SLOT_TERMINAL,
    SLOT_SCRIPTBOX,
    SLOT_START,
    SLOT_TEXT,
    SLOT_WARPTOKEN
};

// One object a piece places. Cells count from the piece's top-left tile.
struct genslot
{
    int kind = SLOT_TRINKET;
    int c = 0;
    int r = 0;
    // By kind: the crew colour (-1: the generator chooses), 1 floor or 0 ceiling, the
    // behaviour code, the conveyor's p1, the line's direction, 1 facing right at the start.
    int p1 = 0;
    // Script boxes: the size in cells; lines: the length in cells (w).
    int w = 0;
    int h = 0;
    // Enemies and platforms: the box they turn in, in cells (left, top, right, bottom).
    int box[4] = {0, 0, 0, 0};
    // Warp tokens: the room X, Y of the level it leads to and the landing cell C, R there.
    int to[4] = {0, 0, 0, 0};
    // A script name (terminals and boxes) or a room text.
    std::string text;
    int line = 0;
};

// How many cells (columns, rows) the slot's figure covers from its cell.
std::pair<int, int> slotextent(const genslot& s);

class genpiece
{
public:
    std::string name;
    std::string path;
    int line = 0;
    // A set piece: a whole room, placed by the brief, never chosen by the generator.
    bool set = false;
    // In blocks.
    int width = 1;
    int height = 1;
    // 10 * height rows of 10 * width characters (docs/playerlevels.md gives the legend).
    std::vector<std::string> rows;
    std::vector<genslot> slots;
    int rating = 1;
    // Sorted, each once.
    std::vector<std::string> tags;
    std::vector<int> styles;
    bool topbottom = false;
    bool leftright = false;
    // A set piece's room name, and the wrap its room takes by itself (WARPDIR_*, 0 for its
    // region's).
    std::string title;
    int warpdir = 0;
    // "", "tb", "lr" or "tblr": the mirror this copy was made with.
    std::string mirror;

    int columns() const { return BLOCK_CELLS * width; }
    int cellrows() const { return BLOCK_CELLS * height; }
    bool wall(int c, int r) const { return rows[r][c] == '#'; }
    // Whether the side of block (bx, by) of the piece is open on the port span; only the sides
    // on the piece's outline count.
    bool open(int bx, int by, int side) const;
    bool hastag(const std::string& tag) const;
    bool fitsstyle(int style) const;
    // The copy mirrored top-bottom and/or left-right, with its spikes, checkpoints, directions and
    // conveyors swapped to match.
    genpiece mirrored(bool tb, bool lr) const;
    // "name", or "name (mirror tb)" for a mirrored copy.
    std::string label() const;
};

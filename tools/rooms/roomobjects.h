// The objects section of a room source: each line one entity, block or room action with its
// kind, position in the room's pixels, arguments and conditions, read into what the compiler
// writes for the level-data classes. The words of every line come from fixed vocabularies, so
// a word the game does not know is an error naming the line.
#pragma once

#include "leveldata/roomrows.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One condition word: "cutscenes", "flag:68", "!rescued:yellow" (the ! negates).
struct objectcondition
{
    // The game's name for what is tested, as the generated table writes it.
    std::string what;
    int arg = 0;
    bool negate = false;
};

// Fields that change an entity's look after it is made: tile, colour, animate, w, h, cx, draw
// (a size code), harmful, dx and dy (a shift of its position).
using objectlook = std::map<std::string, int>;

// Where a live warp token sends the player: room (x, y), and there either onto cell (a, b) with
// gravity down ("cell"), or with one coordinate set to a and the rest kept ("x" or "y").
struct tokendestination
{
    int x = 0;
    int y = 0;
    std::string how;
    int a = 0;
    int b = 0;
};

struct roomobject
{
    int line = 0;
    // The comment lines written just before it.
    std::vector<std::string> comments;
    // The source's kind word and its words as written, one blank apart.
    std::string kind;
    std::string text;
    int x = 0;
    int y = 0;
    // "entity", "block", "setflag", "teleportscript" or "fatal".
    std::string call;
    // The game constant of the entity or block: ENTITY_CHECKPOINT, TRIGGER.
    std::string type;
    // The creation arguments past the position, as C++ expressions: vx, vy, p1 to p4 for an
    // entity; w, h and the trigger or activity for a block.
    std::vector<std::string> args;
    // A text argument: the teleport script's name.
    std::string name;
    objectlook look;
    std::vector<objectcondition> conditions;
    // A standing figure: 1 on a floor, 0 under a ceiling, -1 either (trinkets), -2 not one.
    int side = -2;
    // A live warp token's destination.
    tokendestination to;
};

// A map of the room chosen under a condition: "usemap safe if nodeath".
struct mapchoice
{
    int line = 0;
    std::string map;
    std::vector<objectcondition> conditions;
};

class roomobjects
{
public:
    // One line of the objects section; the identities that are computed from the room count
    // checkpoints so far.
    static std::optional<std::string> readobject(const std::string& text, int roomx, int roomy,
                                                 int& checkpoints, roomobject& out);
    // "if WORD..." at the end of a line, already split off.
    static std::optional<std::string> readconditions(const std::string& text,
                                                     std::vector<objectcondition>& out);
    // "tile=96 colour=6 ...", the room's enemy look or an object's own.
    static std::optional<std::string> readlook(const std::vector<std::string>& words,
                                               objectlook& out);
    // Which rooms share an area, whose rooms meet edge to edge: the open world (area codes 0 and
    // 1), the ship inside it, and every other area by its code; -1 outside the world.
    static int area(int x, int y);
    // A key of the open world (100 to 119 each way) or of the final frame (41 to 60, 48 to 67).
    static bool validkey(int x, int y);
    static constexpr int LAB = 2;
    static constexpr int WARPZONE = 4;
    static constexpr int STATION = 5;
    // The identity of a room's first checkpoint where its area numbers them from the room's key
    // (the station, the laboratory, the warp zone, the final frame); -1 where id= is needed.
    static int checkpointbase(int x, int y);
    // The condition as the source writes it.
    static std::string conditionword(const objectcondition& c);
    // The condition as the game tests it, for tools that ask the game itself.
    static roomcondition compiled(const objectcondition& c);
    // The conditions as the generated table writes them.
    static std::string conditiontext(const objectcondition& c);
};

// A level's brief (NN.brief): what the level is, its size, song, seed and region map, its
// regions, the set pieces it places, its crewmates and trinkets, and the files it draws on.
#pragma once

#include <map>
#include <string>
#include <vector>

// The room character of sealed rock: a room no one enters.
inline constexpr char SEALED_ROOM = '*';

struct genregion
{
    char key = 'A';
    int style = 0;
    int tilecol = 0;
    int enemytype = 0;
    int platv = 4;
    // Its rooms on the level's outer sides may open across the bounds on these axes.
    bool wrapx = false;
    bool wrapy = false;
    // The wrap every room of it takes by itself (WARPDIR_*), unless a set piece gives its own.
    int warpdir = 0;
    std::vector<std::string> mechanics;
    // The names its rooms take, in order.
    std::vector<std::string> names;
    int crewmates = 0;
    int trinkets = 0;
    int line = 0;
};

// A change the level's scripts make to room (x, y) once every flag it waits on is set: its wrap
// (`warpdir`) or the removal of its gravity lines, warp tokens or platforms (`destroy`). Each
// flag is set by the terminals and boxes that run one of its scripts.
struct genchange
{
    int x = 0;
    int y = 0;
    // "warpdir" with its direction, or "destroy" with what it removes.
    std::string kind;
    int warpdir = 0;
    std::string what;
    // Each flag with a script that sets it, as the line gives them.
    std::vector<std::pair<int, std::string>> setters;
    int line = 0;

    // The flags it waits on, each once, in order.
    std::vector<int> flags() const;
};

// A set piece placed in room (x, y) of the level.
struct genplacement
{
    std::string piece;
    int x = 0;
    int y = 0;
    int line = 0;
};

class genbrief
{
public:
    std::string path;
    int index = 0;
    std::string title;
    std::string creator;
    std::string desc[3];
    std::string website;
    std::string created;
    std::string modified;
    std::string modifiers;
    int width = 1;
    int height = 1;
    int levmusic = 0;
    int difficulty = 1;
    int seed = 0;
    bool wrapx = false;
    bool wrapy = false;
    // One row of characters per room row: a region's key or SEALED_ROOM.
    std::vector<std::string> map;
    std::map<char, genregion> regions;
    genplacement start;
    std::vector<genplacement> setpieces;
    // The changes the level's scripts make, in the brief's order, one a room at most.
    std::vector<genchange> changes;
    // The set piece whose crewmate is rescued last.
    std::string last;
    // The set piece whose room is the landmark the level's card shows.
    std::string preview;
    // Paths as the brief gives them, from the brief's own folder.
    std::vector<std::string> piecefiles;
    std::vector<std::string> scriptfiles;
    // Line of each field, for messages about it later.
    std::map<std::string, int> lines;

    char regionat(int x, int y) const { return map[y][x]; }
    bool sealed(int x, int y) const { return map[y][x] == SEALED_ROOM; }
    // The placement of a set piece, or nullptr when the brief does not place it.
    const genplacement* placement(const std::string& piece) const;
    const genregion& region(int x, int y) const { return regions.at(regionat(x, y)); }
    // The region whose looks a room takes: its own, or for sealed rock the first region's.
    const genregion& lookof(int x, int y) const
    {
        return sealed(x, y) ? regions.begin()->second : region(x, y);
    }
    // "path:line: what", for a fault found past the reading.
    std::string fail(const std::string& field, const std::string& what) const;
    std::string failat(int line, const std::string& what) const;
};

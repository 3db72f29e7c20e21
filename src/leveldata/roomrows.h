// The tile rows and titles of the authored rooms, compiled from content/rooms by the build, and
// the way a level-data class pushes them into the row buffer.
#pragma once

#include <string>

struct compiledmap
{
    int x;
    int y;
    // "" for a room's main map, else the name of an alternative map or row variant.
    const char* name;
    const char* const* rows;
    int count;
};

struct compiledtitle
{
    int x;
    int y;
    // "" for the title a room has when no mode picks another.
    const char* mode;
    const char* text;
};

class roomrows
{
public:
    // Generated, sorted by room and map name.
    static const compiledmap maps[];
    static const int mapcount;
    static const compiledtitle titles[];
    static const int titlecount;

    // Pushes the rows of the named map of world room (x, y), or an empty room when there is no
    // such map, so the map never parses a short room.
    static void push(int x, int y, const std::string& name = "");
    // The room's title for the mode, or its plain title when the mode has none.
    static std::string title(int x, int y, const std::string& mode = "");
};

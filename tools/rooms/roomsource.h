// One authored room as its text source says it: key, sheet, titles, legend and the character
// grids of its maps, with single-row variants already expanded into whole maps.
#pragma once

#include "rooms/roomobjects.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// What a legend symbol stands for.
enum
{
    ROLE_EMPTY,
    ROLE_WALL,
    ROLE_BACKDROP,
    ROLE_SPIKE_FLOOR,
    ROLE_SPIKE_CEILING,
    ROLE_SPIKE_ONLEFTWALL,
    ROLE_SPIKE_ONRIGHTWALL,
    ROLE_TILE,
    // The world sheet's lattice (row 17): bars and crossings over empty space.
    ROLE_LATTICE
};

struct legendentry
{
    int role = ROLE_EMPTY;
    // The family's fill tile for walls and backdrops, the tile itself for ROLE_TILE, the
    // group's vertical bar for a lattice.
    int value = 0;
    int line = 0;
    // The role and its argument as written, one blank apart.
    std::string text;
};

struct roommap
{
    // "" for the room's main map.
    std::string name;
    std::vector<std::string> rows;
    // Line of the source where the map's grid (or the variant) starts, for messages.
    int line = 0;
    // For a row variant: the map it changes and the rows it replaces.
    std::string variantof;
    std::vector<int> changedrows;
};

class roomsource
{
public:
    std::string path;
    int x = 0;
    int y = 0;
    // 0 the station sheet, 1 the world sheet.
    int sheet = 1;
    std::map<char, legendentry> legend;
    // Title by mode; "" is the title the room has when no mode picks another.
    std::map<std::string, std::string> titles;
    std::vector<roommap> maps;
    // The comment lines the file opens with, and the legend's symbols in the order written.
    std::vector<std::string> header;
    std::vector<char> legendorder;
    int version = 0;
    // "same X,Y": the room is a copy of that one, resolved once every room is read.
    std::optional<std::pair<int, int>> same;
    int sameline = 0;
    // The room's looks: the tile of its moving platforms, its treadmills' colour tile, the
    // look of its enemies (0 and empty: the game's default).
    int platformtile = 0;
    int treadmill = 0;
    objectlook enemylook;
    // Maps chosen under conditions, the first that holds; else the main map ("" or the first).
    std::vector<mapchoice> mapchoices;
    // Everything the room creates, in creation order.
    std::vector<roomobject> objects;

    // 29 rows on the station sheet (the footer shows the name), 30 on the world sheet.
    int rowcount() const { return sheet == 0 ? 29 : 30; }
    // "(x,y)", how messages name the room.
    std::string name() const;
    const roommap* findmap(const std::string& mapname) const;

    static std::optional<std::string> read(const std::string& path, roomsource& out);
    // Every room of the paths, in their order; the first error stops the reading.
    static std::optional<std::string> readall(const std::vector<std::string>& paths,
                                              std::vector<roomsource>& out);
    static std::optional<std::string> parse(const std::string& text, const std::string& path,
                                            roomsource& out);
    // The source in canonical form: what the reader reads back to the same room.
    std::string text() const;
    // The map shown when no choice holds.
    const roommap& mainmap() const;
};

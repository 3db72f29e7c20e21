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

// A song the room starts on entry, under its conditions: "song 1 if trial".
struct roomsong
{
    int line = 0;
    int song = 0;
    std::vector<objectcondition> conditions;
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
    // The tile set the sheet draws with: 0 the station's, 1 the world's, 2 the tower's; and the
    // sheet's name as written (station, world, world29, station30, tower), which sets the rows.
    int sheet = 1;
    std::string sheetname = "world";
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
    // The room's colour (-1: the area's rule), its wrap ("", "x", "y" or "both") and its
    // background ("", "boxes" or "tunnel": the area's rule stands where none is given).
    int rcol = -1;
    std::string wrap;
    std::string background;
    // The songs it starts on entry, the first whose conditions hold.
    std::vector<roomsong> songs;
    // Zeros pushed past the grid: "row N extra K" after row N's numbers, "rows extra K" rows of
    // zeros after the sheet's rows. The map parses only the sheet's rows.
    std::map<int, int> rowextra;
    int extrarows = 0;
    // Maps chosen under conditions, the first that holds; else the main map ("" or the first).
    std::vector<mapchoice> mapchoices;
    // Everything the room creates, in creation order; then what it creates after the map's tile
    // pass ("objects after").
    std::vector<roomobject> objects;
    std::vector<roomobject> after;

    // 29 rows where a footer shows the name (station, world29, tower), else 30.
    int rowcount() const;
    // The live warp tokens of the room, in creation order.
    std::vector<const roomobject*> tokens() const;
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

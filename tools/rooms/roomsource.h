// One authored room as its text source says it: key, sheet, titles, legend and the character
// grids of its maps, with single-row variants already expanded into whole maps.
#pragma once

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
    ROLE_TILE
};

struct legendentry
{
    int role = ROLE_EMPTY;
    // The family's fill tile for walls and backdrops, the tile itself for ROLE_TILE.
    int value = 0;
    int line = 0;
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
};

// A whole file as text, or an error that names it.
std::optional<std::string> readtextfile(const std::string& path, std::string& out);

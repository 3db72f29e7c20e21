// A level document read for the checks that look at its rooms: the tiles, objects and room
// records, each with the byte of the document it came from, and the script lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

struct checkedobject
{
    int x = 0;
    int y = 0;
    int t = 0;
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    std::string text;
    size_t offset = 0;
};

struct checkedrecord
{
    int tileset = 0;
    int warpdir = 0;
    std::string name;
    size_t offset = 0;
};

class checkedlevel
{
public:
    int width = 0;
    int height = 0;
    // 40 * width by 30 * height tiles, row by row of the whole level, and where each stands.
    std::vector<int> tiles;
    std::vector<size_t> tileoffsets;
    std::vector<checkedobject> objects;
    // Room (x, y) at x + 20 * y.
    std::vector<checkedrecord> records;
    // The script text cut at "|", and the byte each piece begins at (escapes before it may
    // move it a little).
    std::vector<std::string> scriptlines;
    std::vector<size_t> scriptoffsets;
    // Made by the level generator from a brief, so held to the design rules.
    bool designed = false;

    // Reads the level from its Data element, whose size, tile count and records are known to be
    // sound; the comment tells whether the generator made it.
    static checkedlevel read(const pugi::xml_node& data, const std::string& comment);

    int tile(int roomx, int roomy, int cell, int row) const;
    size_t tileoffset(int roomx, int roomy, int cell, int row) const;
    const checkedrecord& record(int roomx, int roomy) const;
    // The tile sheet a room is drawn and collided with: the station's for style 0, else the
    // world's.
    int sheet(int roomx, int roomy) const;
    bool solid(int roomx, int roomy, int cell, int row) const;
    bool inside(const checkedobject& o) const
    {
        return o.x >= 0 && o.y >= 0 && o.x < 40 * width && o.y < 30 * height;
    }

private:
    size_t index(int roomx, int roomy, int cell, int row) const;
};

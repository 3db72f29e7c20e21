#include "playerlevels/editor.h"

#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <array>
#include <string>

std::vector<LevelMetaData> editor::ListOfMetaData;
std::vector<int> editor::playerlevel_spikyness(editor::NUM_SHIPPED_LEVELS, 1);

int editor::mapwidth = 5;
int editor::mapheight = 5;
std::vector<edlevelclass> editor::level(maxwidth* maxheight);
EditorDataclass editor::editordata;
std::vector<edentitiesclass> editor::edentity(MAX_ENTITIES);
std::vector<int> editor::contents(GRID_COLUMNS* GRID_ROWS, 0);
std::vector<int> editor::swapmap(40 * 30, 0);
int editor::numtrinkets = 0;
std::vector<std::string> editor::customscript;
int editor::numcrewmates = 0;
int editor::levmusic = 0;

namespace
{
// One room coordinate brought once into the level: a step past either side comes back in.
int wrapinto(int v, int size)
{
    if (v < 0)
    {
        return v + size;
    }
    if (v >= size)
    {
        return v - size;
    }
    return v;
}

// The background colour of wrapping rooms, by style and then by colour within the style.
const std::array<std::vector<int>, 5> WARP_BACKGROUNDS = {{
    {3, 2, 1, 4, 5, 3, 1, 0, 5, 0, 2, 1, 5, 0, 3, 2,
     4, 0, 3, 1, 4, 5, 1, 4, 5, 0, 3, 1, 5, 4, 5, 2},
    {3, 1, 0, 2, 4, 5, 2, 4},
    {0, 1, 2, 3, 4, 5, 6},
    {0, 1, 2, 3, 4, 5, 6},
    {5, 0, 4, 2, 3, 1, 6},
}};

// Where each style's colours start in the shared colour numbering.
const std::array<int, 5> STYLE_COLOUR_BASE = {0, 32, 40, 46, 52};
} // namespace

void editor::init()
{
    getDirectoryData();
}

void editor::getDirectoryData()
{
    ListOfMetaData.clear();
    for (int t = 0; t < NUM_SHIPPED_LEVELS; t++)
    {
        LevelMetaData entry;
        entry.filename = std::to_string(t);
        entry.file_num = t;
        entry.version = 2;
        ListOfMetaData.push_back(entry);
    }
}

bool editor::roominlevel(int x, int y)
{
    return x >= 0 && y >= 0 && x < std::min(mapwidth, maxwidth) &&
           y < std::min(mapheight, maxheight);
}

int editor::usedentities()
{
    return std::clamp(editordata.numedentities, 0, MAX_ENTITIES);
}

void editor::loadlevel(int rx, int ry)
{
    const int x = wrapinto(rx - 100, mapwidth);
    const int y = wrapinto(ry - 100, mapheight);
    if (!roominlevel(x, y))
    {
        std::fill(swapmap.begin(), swapmap.end(), 0);
        return;
    }
    for (int r = 0; r < 30; r++)
    {
        const int from = x * 40 + GRID_COLUMNS * (r + y * 30);
        std::copy_n(contents.begin() + from, 40, swapmap.begin() + 40 * r);
    }
}

int editor::countbefore(int t, int kind)
{
    if (t < 0 || t >= usedentities())
    {
        return 0;
    }
    return int(std::count_if(edentity.begin(), edentity.begin() + t,
                             [kind](const edentitiesclass& e) { return e.t == kind; }));
}

int editor::findtrinket(int t)
{
    return countbefore(t, EDENT_TRINKET);
}

int editor::findcrewmate(int t)
{
    return countbefore(t, EDENT_CREWMATE);
}

int editor::getlevelcol(int t)
{
    if (t < 0 || t >= int(level.size()))
    {
        return 0;
    }
    const edlevelclass& room = level[t];
    if (room.tileset < 0 || room.tileset >= int(STYLE_COLOUR_BASE.size()))
    {
        return 0;
    }
    return STYLE_COLOUR_BASE[room.tileset] + room.tilecol;
}

int editor::getwarpbackground(int rx, int ry)
{
    if (rx < 0 || ry < 0 || rx >= maxwidth || ry >= maxheight)
    {
        return 6;
    }
    const edlevelclass& room = level[rx + maxwidth * ry];
    if (room.tileset < 0 || room.tileset >= int(WARP_BACKGROUNDS.size()))
    {
        return 6;
    }
    const std::vector<int>& colours = WARP_BACKGROUNDS[room.tileset];
    if (room.tilecol < 0 || room.tilecol >= int(colours.size()))
    {
        return 6;
    }
    return colours[room.tilecol];
}

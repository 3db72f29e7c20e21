/*
 * Holds the player-level model in static pools and fills the level list at start-up. init parses
 * the shipped documents a few at a time, then builds the difficulty and metadata lists in the same
 * order, so one index serves all three. reset puts the level's settings back to their defaults,
 * and clearmodel empties the pools as well. loadlevel copies one room out of contents into
 * swapmap, and the colour lookups read the room records in level.
 */
#include "playerlevels/editor.h"

#include "host/hostassets.h"
#include "host/hostparallel.h"
#include "host/hosttrace.h"
#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <array>
#include <string>

std::vector<parsedlevel> editor::playerlevel;
std::vector<int> editor::playerlevel_spikyness;
std::vector<LevelMetaData> editor::ListOfMetaData;

EditorDataclass editor::editordata;
std::string editor::Desc1;
std::string editor::Desc2;
std::string editor::Desc3;
std::string editor::website;
int editor::mapwidth = 5;
int editor::mapheight = 5;
int editor::levmusic = 0;
int editor::version = 2;
// One number per tile of the whole 800 by 600 grid, row after row: tile (x, y) is entry x + 800 *
// y.
std::vector<int> editor::contents(GRID_COLUMNS* GRID_ROWS, 0);
std::vector<int> editor::vmult(GRID_ROWS, 0);
std::vector<int> editor::swapmap(40 * 30, 0);
std::vector<edlevelclass> editor::level(NUM_ROOMS);
std::vector<edentitiesclass> editor::edentity(MAX_ENTITIES);
std::vector<std::string> editor::customscript;
int editor::numtrinkets = 0;
int editor::numcrewmates = 0;
std::vector<std::string> editor::hooklist(MAX_HOOKS);
int editor::numhooks = 0;

// Being static, the fields without a written value start at zero or false; warpent is the one
// whose idle value is -1.
int editor::entcol, editor::notedelay, editor::drawmode, editor::tilex, editor::tiley;
int editor::keydelay, editor::lclickdelay, editor::levx, editor::levy, editor::entframe;
int editor::entframedelay, editor::warpent = -1, editor::boundarymod, editor::boundarytype;
int editor::boundx1, editor::boundx2, editor::boundy1, editor::boundy2, editor::sblength;
int editor::sbx, editor::sby, editor::pagey, editor::scripthelppage, editor::scripthelppagedelay;
int editor::hookmenupage, editor::hookmenu, editor::dmtile, editor::temp;
bool editor::savekey, editor::loadkey, editor::roomnamehide, editor::saveandquit;
bool editor::shiftmenu, editor::shiftkey, editor::spacemenu, editor::settingskey;
bool editor::updatetiles, editor::changeroom, editor::deletekeyheld, editor::dmtileeditor;
bool editor::textmod, editor::titlemod, editor::creatormod, editor::desc1mod, editor::desc2mod;
bool editor::desc3mod, editor::websitemod, editor::roomnamemod, editor::scripttextmod;
bool editor::scripteditmod, editor::settingsmod, editor::warpmod;
std::string editor::note, editor::keybuffer, editor::filename, editor::m_editorSavePath;
std::string editor::sbscript, editor::author, editor::description, editor::title;
std::vector<std::string> editor::sb;
std::vector<std::string> editor::directoryList;

namespace
{
// The difficulty of each shipped level, in list order.
const std::array<int, editor::NUM_SHIPPED_LEVELS> SPIKYNESS = {1, 1, 1, 2, 2, 2, 2, 3, 3,
                                                               3, 3, 3, 4, 4, 4, 4, 5};

// Each parse holds its document's tree for a moment: a few at once keep the peak of memory low.
constexpr int PARSE_THREADS = 3;

std::string shippedname(int t)
{
    return "playerlevel_" + std::to_string(t) + ".xml";
}

// One room coordinate brought once into the level: a step past either side comes back in.
int wrapinto(int v, int size)
{
    // One step is corrected, not any distance: with size 5, -1 becomes 4 and 5 becomes 0, but 12
    // becomes 7 and is still outside, which is why loadlevel checks roominlevel afterwards.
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

void cleareditingstate()
{
    // The fields are cleared through lists of pointers, so a new one has to be listed to be
    // cleared. filename, m_editorSavePath, author, description, title and directoryList are not
    // cleared here and keep their values.
    for (int* n : {&editor::entcol,
                   &editor::notedelay,
                   &editor::drawmode,
                   &editor::tilex,
                   &editor::tiley,
                   &editor::keydelay,
                   &editor::lclickdelay,
                   &editor::levx,
                   &editor::levy,
                   &editor::entframe,
                   &editor::entframedelay,
                   &editor::boundarymod,
                   &editor::boundarytype,
                   &editor::boundx1,
                   &editor::boundx2,
                   &editor::boundy1,
                   &editor::boundy2,
                   &editor::sblength,
                   &editor::sbx,
                   &editor::sby,
                   &editor::pagey,
                   &editor::scripthelppage,
                   &editor::scripthelppagedelay,
                   &editor::hookmenupage,
                   &editor::hookmenu,
                   &editor::dmtile,
                   &editor::temp})
    {
        *n = 0;
    }
    for (bool* b : {&editor::savekey,       &editor::loadkey,       &editor::roomnamehide,
                    &editor::saveandquit,   &editor::shiftmenu,     &editor::shiftkey,
                    &editor::spacemenu,     &editor::settingskey,   &editor::updatetiles,
                    &editor::changeroom,    &editor::deletekeyheld, &editor::dmtileeditor,
                    &editor::textmod,       &editor::titlemod,      &editor::creatormod,
                    &editor::desc1mod,      &editor::desc2mod,      &editor::desc3mod,
                    &editor::websitemod,    &editor::roomnamemod,   &editor::scripttextmod,
                    &editor::scripteditmod, &editor::settingsmod,   &editor::warpmod})
    {
        *b = false;
    }
    editor::warpent = -1;
    editor::note.clear();
    editor::keybuffer.clear();
    editor::sb.clear();
    editor::sbscript.clear();
}
} // namespace

void editor::init()
{
    for (int y = 0; y < GRID_ROWS; y++)
    {
        // The start of each grid row in contents: row 2 begins at 1600.
        vmult[y] = y * GRID_COLUMNS;
    }
    reset();
    // The documents do not depend on one another: a few are read at once. What went wrong is
    // told afterwards, in the list's order.
    playerlevel.assign(NUM_SHIPPED_LEVELS, parsedlevel());
    // Each job writes its own entry of a list already at full size, so the jobs share no element
    // and nothing moves under them. The loop below reads the results, so every job has to be
    // finished when inparallel returns.
    inparallel(NUM_SHIPPED_LEVELS, PARSE_THREADS,
               [](int t)
               {
                   const std::span<const uint8_t> bytes = findasset(shippedname(t));
                   playerlevel[t].parse(bytes);
                   // Everything a load needs is in the parsed level now.
                   releaseasset(bytes);
               });
    playerlevel_spikyness.clear();
    for (int t = 0; t < NUM_SHIPPED_LEVELS; t++)
    {
        const parsedlevel& doc = playerlevel[t];
        if (!doc.ok)
        {
            // The entry stays in the list; playing it gives an empty level.
            hosttrace("player level " + std::to_string(t) + ": " + shippedname(t) +
                      " does not parse at byte " + std::to_string(doc.erroroffset) + ": " +
                      doc.errorreason);
        }
        playerlevel_spikyness.push_back(SPIKYNESS[t]);
    }
    getDirectoryData();
}

void editor::reset()
{
    version = 2;
    mapwidth = 5;
    mapheight = 5;
    editordata.title = "Untitled Level";
    editordata.creator = "Unknown";
    Desc1.clear();
    Desc2.clear();
    Desc3.clear();
    website.clear();
    cleareditingstate();
    levmusic = 0;
    numtrinkets = 0;
    numcrewmates = 0;
    // The old objects stay in edentity; a count of zero takes them out of use. The tiles in
    // contents are not touched here either.
    editordata.numedentities = 0;
    for (int y = 0; y < maxheight; y++)
    {
        for (int x = 0; x < maxwidth; x++)
        {
            // The enemies' look and the direct mode stay as the last level left them.
            edlevelclass& room = level[x + maxwidth * y];
            room.tileset = 0;
            // Each step right or down takes the next colour, within the 32 of style 0: room (19,
            // 19) adds up to 38 and wraps to colour 6.
            room.tilecol = (x + y) % 32;
            room.roomname.clear();
            room.warpdir = 0;
            room.platx1 = 0;
            room.platy1 = 0;
            // The bounds default to the full room, 40 by 30 tiles at 8 pixels each.
            room.platx2 = 320;
            room.platy2 = 240;
            room.platv = 4;
            room.enemyx1 = 0;
            room.enemyy1 = 0;
            room.enemyx2 = 320;
            room.enemyy2 = 240;
        }
    }
    hooklist.assign(MAX_HOOKS, "");
    numhooks = 0;
    customscript.clear();
}

void editor::clearmodel()
{
    contents.assign(GRID_COLUMNS * GRID_ROWS, 0);
    swapmap.assign(40 * 30, 0);
    level.assign(NUM_ROOMS, edlevelclass());
    edentity.assign(MAX_ENTITIES, edentitiesclass());
    // Runs after the pools are replaced because it writes the starting colours and bounds into the
    // new room records.
    reset();
}

void editor::getDirectoryData()
{
    ListOfMetaData.clear();
    for (int t = 0; t < int(playerlevel.size()); t++)
    {
        ListOfMetaData.push_back(getLevelMetaData(t));
    }
}

LevelMetaData editor::getLevelMetaData(int t)
{
    LevelMetaData entry;
    if (t >= 0 && t < int(playerlevel.size()))
    {
        // An index outside the list skips this and returns a default entry, still labelled with t
        // below.
        entry = playerlevel[t].meta;
    }
    // These replace whatever the document gave: the filename is the list index as text, so level 3
    // is called 3.
    entry.filename = std::to_string(t);
    entry.file_num = t;
    entry.version = 2;
    return entry;
}

void editor::weirdloadthing(int t)
{
    load(t);
}

void editor::save() {}

bool editor::roominlevel(int x, int y)
{
    return x >= 0 && y >= 0 && x < std::min(mapwidth, maxwidth) &&
           y < std::min(mapheight, maxheight);
}

bool editor::tileinlevel(int x, int y)
{
    // The sign test has to come before the division, which rounds towards zero: tile -1 would
    // otherwise land in room 0.
    return x >= 0 && y >= 0 && roominlevel(x / 40, y / 30);
}

int editor::usedentities()
{
    return std::clamp(editordata.numedentities, 0, MAX_ENTITIES);
}

void editor::loadlevel(int rx, int ry)
{
    // Rooms count from 100 here, and stepping off one side enters at the other: with mapwidth 5,
    // rx 99 becomes -1 and then 4.
    const int x = wrapinto(rx - 100, mapwidth);
    const int y = wrapinto(ry - 100, mapheight);
    if (!roominlevel(x, y))
    {
        std::fill(swapmap.begin(), swapmap.end(), 0);
        return;
    }
    for (int r = 0; r < 30; r++)
    {
        // The first tile of row r: for room (1, 2) and row 3 that is 40 + 800 * 63 = 50440.
        const int from = x * 40 + GRID_COLUMNS * (r + y * 30);
        std::copy_n(contents.begin() + from, 40, swapmap.begin() + 40 * r);
    }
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
    // The room's platforms and enemies are drawn from the colour sheet's row colour + 1; a colour
    // past the sheet takes its style's first.
    const int base = STYLE_COLOUR_BASE[room.tileset];
    // The limits are shifted by base instead of adding first, so a huge tilecol cannot overflow. A
    // negative one passes while the sum stays at 0 or more: style 1 with -1 gives 31.
    if (room.tilecol < -base || room.tilecol >= NUM_ROOM_COLOURS - base)
    {
        return base;
    }
    return base + room.tilecol;
}

int editor::getwarpbackground(int rx, int ry)
{
    // rx and ry are 0-based here, unlike in loadlevel, and are held to the room records, not to
    // the level's size. Every lookup that fails gives 6.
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
    // Each style has its own number of colours, so the check uses that style's list: style 1 has
    // 8, and its colour 3 gives background 2.
    if (room.tilecol < 0 || room.tilecol >= int(colours.size()))
    {
        return 6;
    }
    return colours[room.tilecol];
}

void editor::editorrender()
{
    // The call is traced and changes nothing in the model; the next two methods do the same.
    hosttrace("ERROR: Editorrender called");
}

void editor::editorlogic()
{
    hosttrace("ERROR: Editorlogic called");
}

void editor::editorinput()
{
    hosttrace("ERROR: Editorinput called");
}

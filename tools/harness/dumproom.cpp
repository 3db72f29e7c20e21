/*
 * Moves a game to a room and writes what is then loaded there as one line of JSON. The room change
 * comes first, since the tiles, entities and blocks are all read from the game's state after it.
 * The entity and block helpers each write their own key and brackets, and dumproom puts the commas
 * between them. Free text goes through jsontext, so a quote in a room name or script cannot break
 * the line.
 */
#include "harness/dumproom.h"

#include "harness/playstart.h"
#include "shell/main.h"
#include "world/tmap.h"
#include "world/worldconstants.h"

#include <sstream>

std::string jsontext(const std::string& s)
{
    std::ostringstream out;
    out << '"';
    for (unsigned char c : s)
    {
        if (c == '"' || c == '\\')
        {
            out << '\\' << c;
        }
        else if (c < 0x20)
        {
            const char* hex = "0123456789abcdef";
            out << "\\u00" << hex[c >> 4] << hex[c & 15];
        }
        else
        {
            out << c;
        }
    }
    out << '"';
    return out.str();
}

namespace
{
const char* jsonflag(bool v)
{
    return v ? "true" : "false";
}

// Reals print in their shortest exact form, as the traces do.
std::string jsonnumber(double v)
{
    std::ostringstream out;
    // Seventeen significant digits are enough to read the same double back; 100 still prints as
    // 100.
    out.precision(17);
    out << v;
    return out.str();
}

void entities(const entityclass& obj, std::ostream& out)
{
    out << "\"entities\":[";
    // The comma hangs on this flag and not on i, because slot 0 may be inactive. Slot numbers in
    // the output can therefore have gaps.
    bool first = true;
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        if (!e.active)
        {
            continue;
        }
        out << (first ? "" : ",") << "{\"slot\":" << i << ",\"type\":" << e.type
            << ",\"xp\":" << jsonnumber(e.xp) << ",\"yp\":" << jsonnumber(e.yp) << ",\"w\":" << e.w
            << ",\"h\":" << e.h << ",\"behave\":" << e.behave << ",\"para\":" << e.para
            << ",\"colour\":" << e.colour << ",\"tile\":" << e.tile << ",\"active\":true}";
        first = false;
    }
    out << "]";
}

// A player level's room pushes no rows: its tiles come straight from the level's grid.
void levelrows(const mapclass& map, std::ostream& out)
{
    for (int r = 0; r < ROOM_ROWS; r++)
    {
        std::string row;
        for (int c = 0; c < ROOM_COLUMNS; c++)
        {
            if (c > 0)
            {
                row += ',';
            }
            // The grid is stored row after row: column 3 of row 2 is at 3 + 2 * ROOM_COLUMNS.
            row += std::to_string(map.contents[c + ROOM_COLUMNS * r]);
        }
        out << (r ? "," : "") << jsontext(row);
    }
}

void blocks(const entityclass& obj, std::ostream& out)
{
    out << "\"blocks\":[";
    bool first = true;
    for (int i = 0; i < obj.nblocks; i++)
    {
        const blockclass& b = obj.blocks[i];
        if (!b.active)
        {
            continue;
        }
        out << (first ? "" : ",") << "{\"slot\":" << i << ",\"type\":" << b.type
            << ",\"x\":" << b.xp << ",\"y\":" << b.yp << ",\"w\":" << b.wp << ",\"h\":" << b.hp
            << ",\"trigger\":" << b.trigger << ",\"script\":" << jsontext(b.script) << "}";
        first = false;
    }
    out << "]";
}
} // namespace

void dumproom(Main& game, int x, int y, std::ostream& out)
{
    mapclass& map = game.map;
    gotoanyroom(game, x, y);

    out << "{\"room\":[" << x << "," << y << "],\"tileset\":" << map.tileset
        << ",\"title\":" << jsontext(map.roomname) << ",\"rows\":[";
    if (map.custommode)
    {
        levelrows(map, out);
    }
    else
    {
        const int rows = 29 + map.extrarow;
        // The row buffer may hold more or fewer rows than the room. With extrarow 0, a thirtieth
        // pushed row is left out, and a short buffer ends the loop early.
        for (int r = 0; r < rows && r < int(tmap::contents.size()); r++)
        {
            out << (r ? "," : "") << jsontext(tmap::contents[r]);
        }
    }
    out << "],";
    entities(game.obj, out);
    out << ",";
    blocks(game.obj, out);
    out << ",\"wrap\":[" << jsonflag(map.warpx) << "," << jsonflag(map.warpy)
        << "],\"rcol\":" << game.gxgfx.rcol << ",\"background\":" << map.background << "}\n";
}

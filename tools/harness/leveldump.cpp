/*
 * Puts a level document into a slot, loads it into the editor's shared state, starts play from it
 * and prints what that state holds. replacelevel feeds a file's text to replaceleveltext;
 * preparelevel loads the slot, and dumplevel then prints from the editor, the game and the map, so
 * the load has to come first. playlevelfile joins the replacement to startplayerlevel. Slot
 * numbers are used as given, so callers must keep them in range.
 */
#include "harness/leveldump.h"

#include "common/toolfile.h"
#include "game/gameconstants.h"
#include "harness/bytehash.h"
#include "harness/dumproom.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

#include <fstream>
#include <sstream>
#include <vector>

std::optional<std::string> replacelevel(const std::string& file, int index)
{
    std::string text;
    if (auto error = readtextfile(file, text))
    {
        return "cannot read level file: " + *error;
    }
    return replaceleveltext(text, file, index);
}

std::optional<std::string> replaceleveltext(const std::string& bytes, const std::string& name,
                                            int index)
{
    // Parsing goes into a local document, so a failed parse leaves the slot's old level as it was.
    parsedlevel doc;
    if (!doc.parse({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
    {
        return name + ":" + std::to_string(doc.errorline) + ":" + std::to_string(doc.errorcolumn) +
               ": not a level document: " + doc.errorreason;
    }
    editor::playerlevel[index] = std::move(doc);
    // Called after the move, so that it works on the new document and not the one it replaced.
    editor::getDirectoryData();
    return std::nullopt;
}

void preparelevel(Main& m, int index)
{
    // The start point and the minimap are worked out from the loaded level, so the load has to run
    // before both. Custom mode is set before the minimap is painted, as the painter is handed the
    // map, and it stays on afterwards.
    editor::weirdloadthing(index);
    editor::findstartpoint(*m.game);
    m.map.custommode = true;
    editor::generatecustomminimap(m.gxgfx, m.map);
}

void startplayerlevel(Main& m, int index, bool continuing)
{
    gameclass& game = *m.game;
    // ListOfMetaData is indexed below, so the directory data is fetched first. The slot, title and
    // filename are then set on the game before startgamemode takes over.
    editor::getDirectoryData();
    game.loadcustomlevelstats();
    game.playcustomlevel = index;
    game.customleveltitle = editor::ListOfMetaData[index].title;
    game.customlevelfilename = editor::ListOfMetaData[index].filename;
    m.script.startgamemode(continuing ? STARTMODE_PLAYERLEVEL_CONTINUE : STARTMODE_PLAYERLEVEL,
                           *m.key, m.gxgfx, game, m.map, m.obj, m.help, m.music);
}

namespace
{
// Each tile's four bytes, lowest first, whatever the machine's byte order.
uint64_t tilehash()
{
    uint64_t h = BYTEHASH_START;
    for (int t : editor::contents)
    {
        // The tile is made unsigned before shifting, so a negative one splits cleanly too: 258
        // gives the bytes 2, 1, 0, 0 and -1 gives four times 255.
        const unsigned char bytes[4] = {uint8_t(t), uint8_t(uint32_t(t) >> 8),
                                        uint8_t(uint32_t(t) >> 16), uint8_t(uint32_t(t) >> 24)};
        // The hash so far is fed into the next step, so the result depends on the order of the
        // tiles as well as their values.
        h = bytehash(bytes, sizeof bytes, h);
    }
    return h;
}

void field(std::ostream& out, const char* name, int value)
{
    // The comma leads, so something must already stand in the object: dumplevel writes "level" and
    // rooms writes "room" by hand before the first call.
    out << ",\"" << name << "\":" << value;
}

void textfield(std::ostream& out, const char* name, const std::string& value)
{
    out << ",\"" << name << "\":" << jsontext(value);
}

void rooms(std::ostream& out)
{
    out << ",\"rooms\":[";
    for (int y = 0; y < editor::mapheight; y++)
    {
        for (int x = 0; x < editor::mapwidth; x++)
        {
            // Rows of the level array are maxwidth apart, however wide this level is: room (2, 1)
            // is at 2 + maxwidth, not at 2 + mapwidth.
            const edlevelclass& r = editor::level[x + editor::maxwidth * y];
            // x + y is 0 for room (0, 0) alone, so the comma is left out before the first room and
            // written before (1, 0) and (0, 1) alike.
            out << (x + y ? "," : "") << "{\"room\":[" << x << "," << y << "]";
            field(out, "tileset", r.tileset);
            field(out, "tilecol", r.tilecol);
            field(out, "warpdir", r.warpdir);
            textfield(out, "name", r.roomname);
            out << "}";
        }
    }
    out << "]";
}
} // namespace

void dumplevel(Main& m, int index, std::ostream& out)
{
    const gameclass& game = *m.game;
    const mapclass& map = m.map;
    out << "{\"level\":" << index;
    textfield(out, "title", editor::editordata.title);
    textfield(out, "creator", editor::editordata.creator);
    textfield(out, "Desc1", editor::Desc1);
    textfield(out, "Desc2", editor::Desc2);
    textfield(out, "Desc3", editor::Desc3);
    textfield(out, "website", editor::website);
    field(out, "mapwidth", editor::mapwidth);
    field(out, "mapheight", editor::mapheight);
    field(out, "levmusic", editor::levmusic);
    field(out, "difficulty", editor::playerlevel_spikyness[index]);
    field(out, "numedentities", editor::editordata.numedentities);
    field(out, "numtrinkets", editor::numtrinkets);
    field(out, "numcrewmates", editor::numcrewmates);
    // The order of this list is the order in the output; moving an entry changes the text of the
    // dump even when the level is the same.
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, int>>{{"edsavex", game.edsavex},
                                                  {"edsavey", game.edsavey},
                                                  {"edsaverx", game.edsaverx},
                                                  {"edsavery", game.edsavery},
                                                  {"edsavegc", game.edsavegc},
                                                  {"edsavedir", game.edsavedir},
                                                  {"customwidth", map.customwidth},
                                                  {"customheight", map.customheight},
                                                  {"customzoom", map.customzoom},
                                                  {"custommmxoff", map.custommmxoff},
                                                  {"custommmyoff", map.custommmyoff},
                                                  {"custommmxsize", map.custommmxsize},
                                                  {"custommmysize", map.custommmysize}})
    {
        field(out, name, value);
    }
    out << ",\"scripts\":[";
    for (int i = 0; i < editor::numhooks; i++)
    {
        out << (i ? "," : "") << jsontext(editor::hooklist[i]);
    }
    out << "]";
    field(out, "scriptlines", int(editor::customscript.size()));
    // The hash is quoted because many JSON readers keep numbers as doubles, which cannot hold 64
    // bits exactly. std::dec puts the stream back, or the room numbers that follow would come out
    // in hexadecimal.
    out << ",\"tilehash\":\"" << std::hex << tilehash() << std::dec << "\"";
    rooms(out);
    out << "}\n";
}

std::optional<std::string> playlevelfile(Main& m, const std::string& file, int index)
{
    // A bad file returns before play starts, so the slot's former level is not played in its
    // place.
    if (auto error = replacelevel(file, index))
    {
        return error;
    }
    startplayerlevel(m, index, false);
    return std::nullopt;
}

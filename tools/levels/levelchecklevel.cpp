/*
 * Flattens a parsed level document into plain vectors, so that tiles, objects, room records and
 * script lines can be looked up without going back to the XML. Tiles and script lines are filled
 * side by side with their byte offsets, so one index serves both the value and its place in the
 * document. Whether a tile is solid depends on the sheet its room's record selects.
 */
#include "levels/levelchecklevel.h"

#include "host/hostxml.h"
#include "playerlevels/editorconstants.h"
#include "rooms/roomtiles.h"

#include <pugixml.hpp>

#include <string_view>

namespace
{
constexpr int ROOM_COLUMNS = 40;
constexpr int ROOM_ROWS = 30;

// Where the element's text begins in the document, else the element itself.
size_t textoffset(const pugi::xml_node& n)
{
    const pugi::xml_node text = n.first_child();
    const pugi::xml_node& at = text.type() == pugi::node_pcdata ? text : n;
    // pugixml gives -1 when it has no offset, which as size_t would be a huge number.
    return size_t(std::max<ptrdiff_t>(at.offset_debug(), 0));
}

int attribute(const pugi::xml_node& n, const char* name)
{
    return xmlinteger(n.attribute(name).value());
}

// The pieces of text cut at sep, each with the byte of the document it begins at.
void cut(std::string_view text, char sep, size_t base, std::vector<std::string>& pieces,
         std::vector<size_t>& offsets)
{
    size_t start = 0;
    // Running on while start equals the size gives empty text one empty piece, and a closing
    // separator an empty last one: "1,2," at base 100 gives "1", "2" and "" at 100, 102 and 104.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find(sep, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        offsets.push_back(base + start);
        start = end + 1;
    }
}
} // namespace

checkedlevel checkedlevel::read(const pugi::xml_node& data, const std::string& comment)
{
    checkedlevel l;
    l.width = xmlinteger(data.child("mapwidth").text().get());
    l.height = xmlinteger(data.child("mapheight").text().get());
    l.designed = comment.find("qopple-levelgen") != std::string::npos;
    const pugi::xml_node contents = data.child("contents");
    std::vector<std::string> values;
    cut(contents.text().get(), ',', textoffset(contents), values, l.tileoffsets);
    for (const std::string& v : values)
    {
        l.tiles.push_back(xmlinteger(v));
    }
    for (const pugi::xml_node& o : data.child("edEntities").children("edentity"))
    {
        l.objects.push_back({attribute(o, "x"), attribute(o, "y"), attribute(o, "t"),
                             attribute(o, "p1"), attribute(o, "p2"), attribute(o, "p3"),
                             o.text().get(), size_t(std::max<ptrdiff_t>(o.offset_debug(), 0))});
    }
    for (const pugi::xml_node& r : data.child("levelMetaData").children("edLevelClass"))
    {
        l.records.push_back({attribute(r, "tileset"), attribute(r, "warpdir"), r.text().get(),
                             size_t(std::max<ptrdiff_t>(r.offset_debug(), 0))});
    }
    const pugi::xml_node script = data.child("script");
    cut(script.text().get(), '|', textoffset(script), l.scriptlines, l.scriptoffsets);
    return l;
}

size_t checkedlevel::index(int roomx, int roomy, int cell, int row) const
{
    // Nothing is held to the level's size here: cell 40 lands in the next room. With width 2, room
    // (1,1) cell 3 row 4 is column 43 of row 34, so 34 * 80 + 43 = 2763.
    return size_t(roomx * ROOM_COLUMNS + cell) +
           size_t(roomy * ROOM_ROWS + row) * size_t(width * ROOM_COLUMNS);
}

int checkedlevel::tile(int roomx, int roomy, int cell, int row) const
{
    return tiles[index(roomx, roomy, cell, row)];
}

size_t checkedlevel::tileoffset(int roomx, int roomy, int cell, int row) const
{
    return tileoffsets[index(roomx, roomy, cell, row)];
}

const checkedrecord& checkedlevel::record(int roomx, int roomy) const
{
    // The stride stays 20 however narrow the level is, so room (1,2) is record 41.
    return records[size_t(roomx + 20 * roomy)];
}

int checkedlevel::sheet(int roomx, int roomy) const
{
    return record(roomx, roomy).tileset == EDTILESET_SPACESTATION ? 0 : 1;
}

bool checkedlevel::solid(int roomx, int roomy, int cell, int row) const
{
    return roomtiles::solid(sheet(roomx, roomy), tile(roomx, roomy, cell, row));
}

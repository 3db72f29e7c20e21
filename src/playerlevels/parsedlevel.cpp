/*
 * Turns the bytes of a level document into plain records: the XML tree is built, its Data element
 * is walked, and texts, sizes, objects and rooms are copied out before the tree goes. Attributes
 * are read by name into an array, then assigned by index. Lists are cut to the model's limits
 * while their full counts are kept, which lets editor::load tell how much was left out. Sizes are
 * not clamped here; the load does that.
 */
#include "playerlevels/parsedlevel.h"

#include "host/hostxml.h"
#include "playerlevels/editor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
void readmeta(const xmlelement& meta, LevelMetaData& into)
{
    into.timeCreated = meta.child("Created").text();
    into.creator = meta.child("Creator").text();
    into.title = meta.child("Title").text();
    into.timeModified = meta.child("Modified").text();
    into.modifier = meta.child("Modifiers").text();
    into.Desc1 = meta.child("Desc1").text();
    into.Desc2 = meta.child("Desc2").text();
    into.Desc3 = meta.child("Desc3").text();
    into.website = meta.child("website").text();
}

// The attributes of each record, in the order the documents write them.
constexpr std::array<std::string_view, 9> OBJECT_ATTRIBUTES = {"x",  "y",  "t",  "p1", "p2",
                                                               "p3", "p4", "p5", "p6"};
// The order is tied to v[0] to v[13] in readroom: a name inserted midway shifts the fields after
// it, so both must change together.
constexpr std::array<std::string_view, 14> ROOM_ATTRIBUTES = {
    "tileset", "tilecol", "platx1",  "platy1",  "platx2",    "platy2",     "platv",
    "enemyx1", "enemyy1", "enemyx2", "enemyy2", "enemytype", "directmode", "warpdir"};

edentitiesclass readobject(const xmlelement& o)
{
    std::array<int, OBJECT_ATTRIBUTES.size()> v;
    o.intattributes(OBJECT_ATTRIBUTES, v);
    edentitiesclass e;
    e.x = v[0];
    e.y = v[1];
    e.t = v[2];
    e.p1 = v[3];
    e.p2 = v[4];
    e.p3 = v[5];
    e.p4 = v[6];
    e.p5 = v[7];
    e.p6 = v[8];
    // The script name is the element's text, not an attribute.
    e.scriptname = o.text();
    return e;
}

edlevelclass readroom(const xmlelement& r)
{
    std::array<int, ROOM_ATTRIBUTES.size()> v;
    r.intattributes(ROOM_ATTRIBUTES, v);
    edlevelclass room;
    room.roomname = r.text();
    room.tileset = v[0];
    room.tilecol = v[1];
    room.platx1 = v[2];
    room.platy1 = v[3];
    room.platx2 = v[4];
    room.platy2 = v[5];
    room.platv = v[6];
    room.enemyx1 = v[7];
    room.enemyy1 = v[8];
    room.enemyx2 = v[9];
    room.enemyy2 = v[10];
    room.enemytype = v[11];
    room.directmode = v[12];
    room.warpdir = v[13];
    return room;
}

// The first `room` of the elements, each read; how many there are in all.
template <class record, class reader>
size_t readfirst(const std::vector<xmlelement>& elements, int room, reader read,
                 std::vector<record>& into)
{
    // With 5 elements and room for 3, three are read and 5 is returned; copyrecords later compares
    // that 5 with the 3 kept.
    const size_t n = std::min(elements.size(), size_t(room));
    into.reserve(n);
    for (size_t i = 0; i < n; i++)
    {
        into.push_back(read(elements[i]));
    }
    return elements.size();
}
} // namespace

// Starting from a fresh object matters when one is parsed twice: readfirst only appends, so old
// objects and rooms would otherwise stay in front of the new ones.
bool parsedlevel::parse(std::span<const uint8_t> bytes)
{
    *this = parsedlevel();
    // The parsed tree is several times the size of the level it describes: it lives only while
    // the level's facts are taken from it.
    xmldocument doc;
    ok = doc.parse(bytes);
    // Copied before the early return, because doc and its error details end with this call.
    erroroffset = doc.erroroffset;
    errorline = doc.errorline;
    errorcolumn = doc.errorcolumn;
    errorreason = doc.errorreason;
    if (!ok)
    {
        return false;
    }
    const xmlelement data = doc.root("MapData").child("Data");
    readmeta(data.child("MetaData"), meta);
    mapwidth = data.child("mapwidth").inttext();
    mapheight = data.child("mapheight").inttext();
    levmusic = data.child("levmusic").inttext();
    contents = data.child("contents").text();
    // The cap is needed here: copyrecords copies the whole list into the model's pool without a
    // limit of its own.
    objectcount = readfirst(data.child("edEntities").children("edentity"), editor::MAX_ENTITIES,
                            readobject, objects);
    roomcount = readfirst(data.child("levelMetaData").children("edLevelClass"), editor::NUM_ROOMS,
                          readroom, rooms);
    script = data.child("script").text();
    return true;
}

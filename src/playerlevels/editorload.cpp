// Loading a shipped document into the model: its texts, size, tiles, objects, room records and
// script lines. Whatever a document holds, the model stays inside its pools.
#include "playerlevels/editor.h"

#include "host/hosttrace.h"
#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <string>

namespace
{
// A fault of the document being loaded, reported once per load.
void report(int t, const std::string& what)
{
    hosttrace("player level " + std::to_string(t) + ": " + what);
}

int levelsize(const xmlelement& data, const char* name, int t)
{
    const int n = data.child(name).inttext();
    const int kept = std::clamp(n, 1, editor::maxwidth);
    if (kept != n)
    {
        report(t,
               std::string(name) + " " + std::to_string(n) + " taken as " + std::to_string(kept));
    }
    return kept;
}

// The tile list fills the grid row by row, 40 tiles per room across; values past the grid's last
// row are dropped.
void filltiles(const std::string& list, int t)
{
    const int stride = 40 * editor::mapwidth;
    int column = 0;
    int row = 0;
    size_t start = 0;
    while (start <= list.size())
    {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (row >= editor::GRID_ROWS)
        {
            report(t, "tiles past row " + std::to_string(editor::GRID_ROWS - 1) + " dropped");
            return;
        }
        editor::contents[column + editor::GRID_COLUMNS * row] =
            xmlinteger(std::string_view(list).substr(start, comma - start));
        if (++column == stride)
        {
            column = 0;
            row++;
        }
        start = comma + 1;
    }
}

// How many of the elements the model has room for; more is told once.
int kept(const std::vector<xmlelement>& elements, int room, const char* what, int t)
{
    const int n = std::min(int(elements.size()), room);
    if (int(elements.size()) > n)
    {
        report(t, std::to_string(elements.size()) + " " + what + ", the first " +
                      std::to_string(n) + " kept");
    }
    return n;
}

void readobjects(const xmlelement& data, int t)
{
    const std::vector<xmlelement> objects = data.child("edEntities").children("edentity");
    const int n = kept(objects, editor::MAX_ENTITIES, "objects", t);
    editor::editordata.numedentities = n;
    for (int i = 0; i < n; i++)
    {
        const xmlelement& o = objects[i];
        edentitiesclass& e = editor::edentity[i];
        e.x = o.intattribute("x");
        e.y = o.intattribute("y");
        e.t = o.intattribute("t");
        e.p1 = o.intattribute("p1");
        e.p2 = o.intattribute("p2");
        e.p3 = o.intattribute("p3");
        e.p4 = o.intattribute("p4");
        e.p5 = o.intattribute("p5");
        e.p6 = o.intattribute("p6");
        e.scriptname = o.text();
    }
}

void readrooms(const xmlelement& data, int t)
{
    const std::vector<xmlelement> records = data.child("levelMetaData").children("edLevelClass");
    const int n = kept(records, editor::NUM_ROOMS, "room records", t);
    for (int i = 0; i < n; i++)
    {
        const xmlelement& r = records[i];
        edlevelclass& room = editor::level[i];
        room.roomname = r.text();
        room.tileset = r.intattribute("tileset");
        room.tilecol = r.intattribute("tilecol");
        room.platx1 = r.intattribute("platx1");
        room.platy1 = r.intattribute("platy1");
        room.platx2 = r.intattribute("platx2");
        room.platy2 = r.intattribute("platy2");
        room.platv = r.intattribute("platv");
        room.enemyx1 = r.intattribute("enemyx1");
        room.enemyy1 = r.intattribute("enemyy1");
        room.enemyx2 = r.intattribute("enemyx2");
        room.enemyy2 = r.intattribute("enemyy2");
        room.enemytype = r.intattribute("enemytype");
        room.warpdir = r.intattribute("warpdir");
        room.directmode = r.intattribute("directmode");
    }
}

// The script text is split at every "|"; no script at all is one empty line.
void readscript(const xmlelement& data)
{
    const std::string text = data.child("script").text();
    size_t start = 0;
    while (true)
    {
        const size_t bar = text.find('|', start);
        editor::customscript.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos)
        {
            return;
        }
        start = bar + 1;
    }
}
} // namespace

void editor::load(int t)
{
    reset();
    version = 2;
    std::fill(contents.begin(), contents.end(), 0);
    if (t < 0 || t >= int(playerlevel.size()) || !playerlevel[t].ok)
    {
        report(t, "no such document, an empty level instead");
        return;
    }
    const xmlelement data = playerlevel[t].root("MapData").child("Data");

    const xmlelement meta = data.child("MetaData");
    editordata.creator = meta.child("Creator").text();
    editordata.title = meta.child("Title").text();
    Desc1 = meta.child("Desc1").text();
    Desc2 = meta.child("Desc2").text();
    Desc3 = meta.child("Desc3").text();
    website = meta.child("website").text();

    mapwidth = levelsize(data, "mapwidth", t);
    mapheight = levelsize(data, "mapheight", t);
    levmusic = data.child("levmusic").inttext();

    filltiles(data.child("contents").text(), t);
    readobjects(data, t);
    readrooms(data, t);
    customscript.clear();
    readscript(data);
    gethooks();
    countstuff();
    version = 2;
}

void editor::gethooks()
{
    hooklist.assign(MAX_HOOKS, "");
    numhooks = 0;
    for (const std::string& line : customscript)
    {
        if (!line.empty() && line.back() == ':')
        {
            if (numhooks >= int(hooklist.size()))
            {
                hooklist.resize(numhooks + 1);
            }
            hooklist[numhooks++] = line.substr(0, line.size() - 1);
        }
    }
}

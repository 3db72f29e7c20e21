/*
 * Builds the level's XML document as one string, from the metadata through the tiles, objects and
 * room records to the script. Small helpers each return one fragment, and the document is their
 * sum in the order that the level checker demands. Free text goes through the escaping, while
 * numbers are written as they are.
 */
#include "levelgen/genwriter.h"

namespace
{
const char* const INDENT2 = "        ";
const char* const INDENT3 = "            ";

std::string element(const std::string& name, const std::string& value, const char* indent)
{
    // The brackets make a string first; without them two character pointers would be added, which
    // does not compile.
    return indent + ("<" + name + ">") + genwriter::escape(value) + "</" + name + ">\n";
}

std::string attribute(const char* name, int value)
{
    return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

std::string contents(const genbrief& b, const std::vector<std::vector<std::vector<int>>>& tiles)
{
    std::string out;
    // y counts tile rows of the whole level, so each line is stitched together from all the rooms
    // across. In a level 3 rooms wide, y = 31 and x = 2 take row 1 of room 2 + 1 * 3 = 5.
    for (int y = 0; y < b.height * 30; y++)
    {
        for (int x = 0; x < b.width; x++)
        {
            for (int t : tiles[x + (y / 30) * b.width][y % 30])
            {
                out += std::to_string(t) + ",";
            }
        }
        out += "\n";
    }
    // Drops the last comma and newline, since the checker would count an empty value after a
    // trailing comma. This relies on at least one tile having been written.
    out.erase(out.size() - 2);
    return out;
}

std::string objectline(const genobject& o)
{
    std::string s = INDENT3;
    s += "<edentity" + attribute("x", o.x) + attribute("y", o.y) + attribute("t", o.t);
    const char* names[] = {"p1", "p2", "p3", "p4", "p5", "p6"};
    for (int i = 0; i < 6; i++)
    {
        s += attribute(names[i], o.p[i]);
    }
    return s + ">" + genwriter::escape(o.text) + "</edentity>\n";
}

std::string recordline(const genrecord& r)
{
    std::string s = INDENT3;
    // directmode is written as 0 for every room; the other values come from the record.
    s += "<edLevelClass" + attribute("tileset", r.tileset) + attribute("tilecol", r.tilecol) +
         attribute("platx1", r.plat[0]) + attribute("platy1", r.plat[1]) +
         attribute("platx2", r.plat[2]) + attribute("platy2", r.plat[3]) +
         attribute("platv", r.platv) + attribute("enemyx1", r.enemy[0]) +
         attribute("enemyy1", r.enemy[1]) + attribute("enemyx2", r.enemy[2]) +
         attribute("enemyy2", r.enemy[3]) + attribute("enemytype", r.enemytype) +
         attribute("directmode", 0) + attribute("warpdir", r.warpdir);
    return s + ">" + genwriter::escape(r.name) + "</edLevelClass>\n";
}
} // namespace

std::string genwriter::escape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        // Each character is replaced from the source text in a single pass, so the ampersand that
        // begins a replacement is not escaped again.
        out += c == '&'   ? "&amp;"
               : c == '<' ? "&lt;"
               : c == '>' ? "&gt;"
               : c == '"' ? "&quot;"
                          : std::string(1, c);
    }
    return out;
}

std::string genwriter::document(const geninputs& in,
                                const std::vector<std::vector<std::vector<int>>>& tiles,
                                const genobjects& objects)
{
    const genbrief& b = in.brief;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MapData version=\"2\">\n";
    // The checker wants exactly one comment directly under the root, so a second one here would
    // make the document fail.
    out += "    <!-- Made by qopple-levelgen from its brief; edit the brief, not this file. -->\n";
    out += "    <Data>\n";
    out += std::string(INDENT2) + "<MetaData>\n";
    out += element("Creator", b.creator, INDENT3) + element("Title", b.title, INDENT3) +
           element("Created", b.created, INDENT3) + element("Modified", b.modified, INDENT3) +
           element("Modifiers", b.modifiers, INDENT3) + element("Desc1", b.desc[0], INDENT3) +
           element("Desc2", b.desc[1], INDENT3) + element("Desc3", b.desc[2], INDENT3) +
           element("website", b.website, INDENT3);
    out += std::string(INDENT2) + "</MetaData>\n";
    out += element("mapwidth", std::to_string(b.width), INDENT2) +
           element("mapheight", std::to_string(b.height), INDENT2) +
           element("levmusic", std::to_string(b.levmusic), INDENT2);
    out += std::string(INDENT2) + "<contents>" + contents(b, tiles) + "</contents>\n";
    out += std::string(INDENT2) + "<edEntities>\n";
    for (const genobject& o : objects.objects)
    {
        out += objectline(o);
    }
    out += std::string(INDENT2) + "</edEntities>\n" + INDENT2 + "<levelMetaData>\n";
    for (const genrecord& r : objects.records)
    {
        out += recordline(r);
    }
    out += std::string(INDENT2) + "</levelMetaData>\n";
    std::string script;
    for (size_t i = 0; i < objects.scriptlines.size(); i++)
    {
        // The bar goes before every line but the first: lines a and b give "a|b", and no lines
        // give an empty script.
        script += (i ? "|" : "") + objects.scriptlines[i];
    }
    out += element("script", script, INDENT2);
    return out + "    </Data>\n</MapData>\n";
}

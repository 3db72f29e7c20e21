// Loading a shipped document into the model: its texts, size, tiles, objects, room records and
// script lines. Whatever a document holds, the model stays inside its pools.
#include "playerlevels/editor.h"

#include "host/hosttrace.h"
#include "host/hostxml.h"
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

int levelsize(int n, const char* name, int t)
{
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

// Copies the records the model has room for (the document keeps no more); more is told once.
template <class record>
int copyrecords(const std::vector<record>& from, size_t written, std::vector<record>& into,
                const char* what, int t)
{
    if (written > from.size())
    {
        report(t, std::to_string(written) + " " + what + ", the first " +
                      std::to_string(from.size()) + " kept");
    }
    std::copy(from.begin(), from.end(), into.begin());
    return int(from.size());
}

// The script text is split at every "|"; no script at all is one empty line.
void readscript(const std::string& text)
{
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
    const parsedlevel& doc = playerlevel[t];

    editordata.creator = doc.meta.creator;
    editordata.title = doc.meta.title;
    Desc1 = doc.meta.Desc1;
    Desc2 = doc.meta.Desc2;
    Desc3 = doc.meta.Desc3;
    website = doc.meta.website;

    mapwidth = levelsize(doc.mapwidth, "mapwidth", t);
    mapheight = levelsize(doc.mapheight, "mapheight", t);
    levmusic = doc.levmusic;

    filltiles(doc.contents, t);
    editordata.numedentities = copyrecords(doc.objects, doc.objectcount, edentity, "objects", t);
    copyrecords(doc.rooms, doc.roomcount, level, "room records", t);
    customscript.clear();
    readscript(doc.script);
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

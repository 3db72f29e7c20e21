/*
 * Gathers a level's inputs and stops at the first fault. The brief is read first because it names
 * the piece and script files; the cross-check comes last, since it needs the pieces and script
 * names together. Errors come back as text and nullopt means success, so after an error the output
 * may be partly filled.
 */
#include "levelgen/geninputs.h"

#include "common/toolfile.h"
#include "levelgen/genbriefreader.h"
#include "levelgen/genpiecereader.h"
#include "levelgen/gensource.h"

#include <algorithm>
#include <map>

namespace
{
// Keeps the trailing slash, so a file name can be appended as it is: "levels/one.txt" gives
// "levels/". A path without a slash gives "", which leaves the names relative to the working
// directory.
std::string folderof(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

int count(const genpiece& p, int kind)
{
    return int(std::count_if(p.slots.begin(), p.slots.end(),
                             [&](const genslot& s) { return s.kind == kind; }));
}
} // namespace

// Gives the first piece of that name, or null. The pointer leads into pieces, so adding to that
// vector later can leave it dangling.
const genpiece* geninputs::find(const std::string& name) const
{
    for (const genpiece& p : pieces)
    {
        if (p.name == name)
        {
            return &p;
        }
    }
    return nullptr;
}

std::optional<std::string> geninputs::load(const std::string& briefpath, geninputs& out)
{
    out = geninputs();
    std::string text;
    if (auto e = readtextfile(briefpath, text))
    {
        return e;
    }
    if (auto e = genbriefreader::read(briefpath, text, out.brief))
    {
        return e;
    }
    const std::string folder = folderof(briefpath);
    for (const std::string& file : out.brief.piecefiles)
    {
        auto e = readtextfile(folder + file, text);
        if (!e)
        {
            e = genpiecereader::read(folder + file, text, out.pieces);
        }
        if (e)
        {
            return e;
        }
    }
    for (const std::string& file : out.brief.scriptfiles)
    {
        if (auto e = out.readscripts(folder + file))
        {
            return e;
        }
    }
    return out.crosscheck();
}

// A script file is the level's script lines, one per line; a line that ends in ':' begins the
// script of that name.
std::optional<std::string> geninputs::readscripts(const std::string& path)
{
    std::string text;
    if (auto e = readtextfile(path, text))
    {
        return e;
    }
    gensource src(path, text);
    for (const std::string& line : src.lines)
    {
        // The loop walks the raw lines instead of calling next, so the line number, which counts
        // from 1, is advanced by hand.
        src.at++;
        if (line.find('|') != std::string::npos)
        {
            return src.fail("a script line cannot hold '|', which separates the lines");
        }
        // The empty test comes first because back() on an empty string is undefined. A line
        // "intro:" gives the name "intro"; scriptnames also holds the names from earlier files, so
        // a repeat across files is refused too.
        if (!line.empty() && line.back() == ':')
        {
            const std::string name = line.substr(0, line.size() - 1);
            if (std::find(scriptnames.begin(), scriptnames.end(), name) != scriptnames.end())
            {
                return src.fail("script \"" + name + "\" is given twice");
            }
            scriptnames.push_back(name);
        }
        // The naming line is stored along with the lines below it, so scriptlines still shows
        // where a script begins.
        scriptlines.push_back(line);
    }
    return std::nullopt;
}

std::optional<std::string> geninputs::checkplacement(const genplacement& p, bool start) const
{
    const genpiece* piece = find(p.piece);
    if (!piece || !piece->set)
    {
        return brief.failat(p.line, "no set piece is called \"" + p.piece + "\"");
    }
    if (count(*piece, SLOT_START) != (start ? 1 : 0))
    {
        return brief.failat(p.line, start ? "the start's set piece needs one start"
                                          : "only the start's set piece holds a start");
    }
    if (p.piece == brief.last && count(*piece, SLOT_CREWMATE) != 1)
    {
        return brief.failat(p.line, "the last crewmate's set piece holds one crewmate");
    }
    return std::nullopt;
}

std::optional<std::string> geninputs::crosscheck() const
{
    std::map<char, int> crew;
    std::vector<genplacement> all = brief.setpieces;
    // The start goes in front so that the loop can tell it by address; p must stay a reference, as
    // a copy would never match.
    all.insert(all.begin(), brief.start);
    for (const genplacement& p : all)
    {
        if (auto e = checkplacement(p, &p == &all.front()))
        {
            return e;
        }
        // checkplacement has already refused unknown names, so find cannot give null here.
        crew[brief.regionat(p.x, p.y)] += count(*find(p.piece), SLOT_CREWMATE);
    }
    for (const auto& [key, r] : brief.regions)
    {
        // A region without set pieces gets a fresh 0 from the map, so it passes when the brief
        // asks for 0 crewmates.
        if (crew[key] != r.crewmates)
        {
            return brief.failat(
                r.line, std::string("region ") + key + " has " + std::to_string(r.crewmates) +
                            " crewmates, but its set pieces hold " + std::to_string(crew[key]));
        }
    }
    // Goes through every piece read, so one that is never placed must still name a known script.
    for (const genpiece& p : pieces)
    {
        for (const genslot& s : p.slots)
        {
            const bool scripted = s.kind == SLOT_TERMINAL || s.kind == SLOT_SCRIPTBOX;
            if (scripted &&
                std::find(scriptnames.begin(), scriptnames.end(), s.text) == scriptnames.end())
            {
                return p.path + ":" + std::to_string(s.line) + ": unknown script \"" + s.text +
                       "\"";
            }
        }
    }
    return std::nullopt;
}

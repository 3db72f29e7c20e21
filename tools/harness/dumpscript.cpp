/*
 * Reads script text from files, loads scripts through the game's interpreter and turns its state
 * into text. The two readers return an error text, or nothing on success, and fill the caller's
 * vector. The functions that print work on the Main they are given, and dumpscript alone changes
 * it, by loading a script.
 */
#include "harness/dumpscript.h"

#include "common/toolfile.h"
#include "harness/dumproom.h"
#include "script/scripttokens.h"
#include "shell/main.h"

#include <sstream>

std::optional<std::string> readscriptfile(const std::string& path, std::vector<scriptsource>& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    // The parser is not given the path, so it is put in front of the error here; a read error goes
    // back as it came.
    if (auto error = readscriptsources(text, out))
    {
        return path + ": " + *error;
    }
    return std::nullopt;
}

std::optional<std::string> readcustomscriptfile(const std::string& path,
                                                std::vector<std::string>& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        // Without this, a file with CRLF line ends would leave a '\r' on its entries. Blank lines
        // stay as empty entries.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        out.push_back(line);
    }
    return std::nullopt;
}

void dumpscript(Main& game, const std::string& name, std::ostream& out)
{
    scriptclass& script = game.script;
    // Loading comes first: the length and lines printed below are the interpreter's own.
    script.load(name);
    out << "{\"name\":" << jsontext(name) << ",\"length\":" << script.scriptlength
        << ",\"lines\":[";
    for (int k = 0; k < script.scriptlength; k++)
    {
        out << (k ? "," : "") << jsontext(script.commands[k]);
    }
    out << "]}\n";
}

namespace
{
// The box a speak just opened: its slot (-1 when the pool was full), place, size and lines.
std::string openedbox(const gxgraphicsclass& gfx)
{
    // When the pool was full, gfx.m does not name this box, so its contents come from refusedbox.
    const textboxclass& box = gfx.textboxrefused ? gfx.refusedbox : gfx.textbox[gfx.m];
    std::string lines;
    for (int k = 0; k < box.numlines; k++)
    {
        lines += (k ? "|" : "") + box.line[k];
    }
    return scriptjoin({std::to_string(gfx.textboxrefused ? -1 : gfx.m), " ", std::to_string(box.xp),
                       " ", std::to_string(box.yp), " ", std::to_string(box.w), " ",
                       std::to_string(box.h), " ", jsontext(lines)});
}
} // namespace

std::string scriptlogline(const Main& game, int frame, const std::string& event,
                          const std::string& what)
{
    const std::string at = std::to_string(frame);
    if (event == "line")
    {
        // The position is read now, so this has to be called while the event is being told, before
        // the interpreter moves on.
        return "line " + at + " " + std::to_string(game.script.position) + " " + jsontext(what);
    }
    if (event == "box")
    {
        return "box " + at + " " + openedbox(game.gxgfx);
    }
    if (event == "fallback")
    {
        return "fallback " + at + " " + what;
    }
    // Both load and stopped end here: "load" of "intro" in frame 5 gives "script 5 load intro".
    return "script " + at + " " + event + " " + what;
}

void listscripts(const Main& game, std::ostream& out)
{
    for (const std::string& name : game.script.library.names())
    {
        out << name << "\n";
    }
}

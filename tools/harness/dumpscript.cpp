#include "harness/dumpscript.h"

#include "harness/dumproom.h"
#include "shell/main.h"

#include <fstream>
#include <sstream>

namespace
{
std::optional<std::string> readtext(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return "cannot read " + path;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return std::nullopt;
}
} // namespace

std::optional<std::string> readscriptfile(const std::string& path, std::vector<scriptsource>& out)
{
    std::string text;
    if (auto error = readtext(path, text))
    {
        return error;
    }
    if (auto error = readscriptsources(text, out))
    {
        return path + ": " + *error;
    }
    return std::nullopt;
}

std::optional<std::string> readcustomscriptfile(const std::string& path,
                                                std::vector<std::string>& out)
{
    std::ifstream in(path);
    if (!in)
    {
        return "cannot read " + path;
    }
    std::string line;
    while (std::getline(in, line))
    {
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
    script.load(name);
    out << "{\"name\":" << jsontext(name) << ",\"length\":" << script.scriptlength
        << ",\"lines\":[";
    for (int k = 0; k < script.scriptlength; k++)
    {
        out << (k ? "," : "") << jsontext(script.commands[k]);
    }
    out << "]}\n";
}

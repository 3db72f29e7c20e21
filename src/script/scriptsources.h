// The script source form shared by the library sources, fixture files and the checker.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct scriptsource
{
    std::string name;
    std::vector<std::string> lines;
    int firstline = 0; // the line of the file the script's first line stands on
};

// Reads the script source form: "== NAME" starts a script and the lines after it, up to the next
// "== " line, are its lines exactly as written. Before the first script only blank lines and
// lines starting with "#" may stand. An error text naming the line when the form is broken.
std::optional<std::string> readscriptsources(const std::string& text,
                                             std::vector<scriptsource>& out);

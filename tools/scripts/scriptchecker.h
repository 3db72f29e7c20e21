// The script checker: every line of the library's sources against the interpreter's command
// table, and every script name a line names against the scripts the sources define.
#pragma once

#include "script/scriptsources.h"

#include <string>
#include <vector>

struct scriptsourcefile
{
    std::string path;
    std::vector<scriptsource> scripts;
};

// One problem, as "FILE:LINE: what is wrong".
struct scriptproblem
{
    std::string path;
    int line = 0;
    std::string message;

    std::string text() const;
};

std::vector<scriptproblem> checkscriptsources(const std::vector<scriptsourcefile>& files);

// The scripts of every file, in order, in the source form: what the build embeds.
std::string joinedlibrary(const std::vector<scriptsourcefile>& files);

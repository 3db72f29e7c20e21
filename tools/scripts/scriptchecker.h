// The script checker: every line of the library's sources against the interpreter's command
// table, and every script name a line names against the scripts the sources define.
#pragma once

#include "script/scriptsources.h"

#include <string>
#include <vector>

// One box as the source wrote it, for the shape check.
struct scriptbox
{
    std::string speaker;
    int lines = 0;
    std::string place;  // "above FIGURE", "below FIGURE" or "at X,Y"
    std::string squeak; // the squeak word, or "none"
    bool wait = true;
    int line = 0; // the box line of the source
};

struct scriptsourcefile
{
    std::string path;
    std::vector<scriptsource> scripts;
    // Once the short forms are expanded: the source line of each line of each script (empty:
    // the script's lines stand one to a source line) and each script's boxes.
    std::vector<std::vector<int>> at;
    std::vector<std::vector<scriptbox>> boxes;
    // The box lines that may stand more than once: declared by "refrain TEXT", or written as one
    // named text "{NAME}".
    std::vector<std::string> refrains;
};

// One problem, as "FILE:LINE: SCRIPT: what is wrong" ("FILE:LINE: what is wrong" outside a
// script).
struct scriptproblem
{
    std::string path;
    int line = 0;
    std::string message;
    std::string script;

    std::string text() const;
};

std::vector<scriptproblem> checkscriptsources(const std::vector<scriptsourcefile>& files);

// The scripts of every file, in order, in the source form: what the build embeds.
std::string joinedlibrary(const std::vector<scriptsourcefile>& files);

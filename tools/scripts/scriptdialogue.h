// The boxes of an expanded script as the interpreter meets them: each text line with the lines it
// takes, where each stands in the source, and the word that opens the box.
#pragma once

#include "scripts/scriptchecker.h"

#include <string>
#include <vector>

struct scriptdialoguebox
{
    std::string colour;             // the text line's first argument
    std::vector<std::string> lines; // the box's lines
    std::vector<int> at;            // the source line of each
    int line = 0;                   // the source line of the text line
    std::string opener;             // "speak", "speak_active", or empty when none follows
};

// The source line of line k of script i.
int scriptsourceline(const scriptsourcefile& f, size_t i, size_t k);

// The boxes of script i of the file, in order.
std::vector<scriptdialoguebox> scriptdialogue(const scriptsourcefile& f, size_t i);

// Reads a file of pieces and set pieces (docs/playerlevels.md): the first fault stops the reading
// with one "file:line: what" message.
#pragma once

#include "levelgen/genpiece.h"

#include <optional>
#include <string>
#include <vector>

class genpiecereader
{
public:
    // Appends the file's pieces to out; a name already in out is a fault.
    static std::optional<std::string> read(const std::string& path, const std::string& text,
                                           std::vector<genpiece>& out);
    // The mechanic words pieces and regions use.
    static bool mechanic(const std::string& word);
    // The crew colour of a word (cyan 0 to blue 5), -1 for none.
    static int crewcolour(const std::string& word);
};

// Reads a level's brief (docs/playerlevels.md) and holds it to the level's slot and the design
// limits; the first fault stops the reading with one "file:line: what" message.
#pragma once

#include "levelgen/genbrief.h"

#include <optional>
#include <string>

class genbriefreader
{
public:
    static std::optional<std::string> read(const std::string& path, const std::string& text,
                                           genbrief& out);
};

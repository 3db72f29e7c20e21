// The generator's stages in order, from a level's inputs to its document.
#pragma once

#include "levelgen/geninputs.h"

#include <optional>
#include <string>

class genlevel
{
public:
    static std::optional<std::string> generate(const geninputs& in, std::string& document);
};

// Stage 7, output: the level's document, one tile row of the whole level per line.
#pragma once

#include "levelgen/genobjects.h"

#include <string>
#include <vector>

class genwriter
{
public:
    // tiles holds every room's 30 rows of 40 tiles, by room number.
    static std::string document(const geninputs& in,
                                const std::vector<std::vector<std::vector<int>>>& tiles,
                                const genobjects& objects);
    static std::string escape(const std::string& text);
};

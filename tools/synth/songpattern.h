// A pattern: a number of rows and the cells each channel plays in them.
#pragma once

#include "synth/songcell.h"

#include <vector>

namespace synth
{
struct songpattern
{
    int rows = 0;
    // One list of cells per channel; a channel the pattern leaves out rests.
    std::vector<std::vector<songcell>> cells;
};
} // namespace synth

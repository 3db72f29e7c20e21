// A step of the order list, the patterns it plays together.
#pragma once

#include "synth/songpart.h"

#include <vector>

namespace synth
{
// Patterns of the same length played together, each on its own channels, so a melody, a bass line
// and a beat can be written apart and combined freely.
struct songorder
{
    std::vector<songpart> parts;
    int rows = 0;
};
} // namespace synth

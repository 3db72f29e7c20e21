// A pattern as one step of the order list plays it, perhaps transposed.
#pragma once

#include <string>

namespace synth
{
struct songpart
{
    std::string pattern;
    int transpose = 0;
};
} // namespace synth

// One row of one channel in a pattern: a note to start, a hold or a rest.
#pragma once

#include <string>

namespace synth
{
enum class cellkind
{
    rest,
    hold,
    note
};

struct songcell
{
    cellkind kind = cellkind::rest;
    // Semitone number, or -1 for the instrument's own pitch.
    int note = -1;
    // Empty for the channel's instrument.
    std::string sound;
};
} // namespace synth

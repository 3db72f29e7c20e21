// One tone of an effect: a note of an instrument, perhaps sounded again and again.
#pragma once

#include "synth/instrument.h"
#include "synth/noteplay.h"

namespace synth
{
struct effecttone
{
    instrument sound;
    noteplay note;
    // A tone may sound again, count times in all, every so many seconds, each time moved by
    // step semitones.
    int count = 1;
    double every = 0;
    double step = 0;
};
} // namespace synth

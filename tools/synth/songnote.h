// A note of a song as the sequencer lays it out: its channel, instrument and timing.
#pragma once

#include "synth/instrument.h"
#include "synth/noteplay.h"

namespace synth
{
struct songnote
{
    int channel = 0;
    const instrument* sound = nullptr;
    noteplay note;
};
} // namespace synth

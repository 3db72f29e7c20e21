// One note to play: when, for how long, at what pitch, level and place.
#pragma once

#include <cstdint>

namespace synth
{
struct noteplay
{
    double start = 0;
    // How long the note is held before its release, in seconds.
    double gate = 0;
    double frequency = 440;
    double volume = 1;
    double pan = 0;
    // Each note's noise starts from its own seed, so a render never depends on what came before.
    uint32_t seed = 0;
};
} // namespace synth

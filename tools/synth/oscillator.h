// The four tone sources: pulse of any duty, triangle, saw and clocked noise. Pulse and saw are
// band-limited at their edges so high notes do not alias into hiss.
#pragma once

#include <cstdint>

namespace synth
{
enum class waveform
{
    pulse,
    triangle,
    saw,
    noise
};

class oscillator
{
public:
    waveform wave = waveform::pulse;
    // Position in the current cycle, 0 to 1.
    double phase = 0;
    uint32_t noisestate = 1;
    double noisevalue = 1;

    void seed(uint32_t seed);
    // The next sample, -1 to 1, at this frequency; duty is the high part of a pulse.
    double next(double frequency, double duty);

private:
    double pulse(double step, double duty) const;
    double saw(double step) const;
    double noise(double step);
};
} // namespace synth

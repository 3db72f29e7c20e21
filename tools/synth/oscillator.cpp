// The tone sources, with band-limited edges for pulse and saw.
#include "synth/oscillator.h"

#include "synth/synthconstants.h"

#include <algorithm>
#include <cmath>

namespace synth
{
namespace
{
// Smooths a unit jump at phase 0 over one sample on either side.
double blep(double t, double step)
{
    if (t < step)
    {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step)
    {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double wrap(double t)
{
    return t - std::floor(t);
}
} // namespace

void oscillator::seed(uint32_t seed)
{
    // A 15-bit register must never be all zeros, or it falls silent.
    noisestate = (seed & 0x7fff) | 1;
    noisevalue = (noisestate & 1) ? 1.0 : -1.0;
}

double oscillator::pulse(double step, double duty) const
{
    double value = phase < duty ? 1.0 : -1.0;
    value += blep(phase, step) - blep(wrap(phase - duty), step);
    // A narrow pulse sits off centre; taking its mean away keeps note ends free of thumps.
    return value - (2.0 * duty - 1.0);
}

double oscillator::saw(double step) const
{
    return 2.0 * phase - 1.0 - blep(phase, step);
}

double oscillator::noise(double step)
{
    double clock = std::min(1.0, step * NOISE_CLOCK_FACTOR);
    phase += clock;
    if (phase >= 1.0)
    {
        uint32_t bit = (noisestate ^ (noisestate >> 1)) & 1;
        noisestate = (noisestate >> 1) | (bit << 14);
        noisevalue = (noisestate & 1) ? 1.0 : -1.0;
    }
    phase = wrap(phase);
    return noisevalue;
}

double oscillator::next(double frequency, double duty)
{
    double step = std::min(0.5, frequency / SAMPLE_RATE);
    if (wave == waveform::noise)
    {
        return noise(step);
    }
    double value = 0;
    switch (wave)
    {
    case waveform::pulse:
        value = pulse(step, duty);
        break;
    case waveform::triangle:
        value = 4.0 * std::abs(phase - 0.5) - 1.0;
        break;
    default:
        value = saw(step);
        break;
    }
    phase = wrap(phase + step);
    return value;
}
} // namespace synth

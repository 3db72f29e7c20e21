// The two-pole low-pass filter.
#include "synth/lowpass.h"

#include "synth/synthconstants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth
{
void lowpass::tune(double cutoff)
{
    // Kept below half the sample rate, where the tangent would run off to infinity.
    double hz = std::clamp(cutoff, 10.0, SAMPLE_RATE * 0.45);
    g = std::tan(std::numbers::pi * hz / SAMPLE_RATE);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

// tune must come first: with a1 to a3 still at 0 this returns only 0.
double lowpass::next(double input)
{
    double v3 = input - s2;
    double v1 = a1 * s1 + a2 * v3;
    double v2 = s2 + a2 * s1 + a3 * v3;
    s1 = 2.0 * v1 - s1;
    s2 = 2.0 * v2 - s2;
    return v2;
}
} // namespace synth

// A two-pole low-pass filter (state-variable form, Butterworth damping) that can be retuned
// while it runs without blowing up.
#pragma once

namespace synth
{
class lowpass
{
public:
    void tune(double cutoff);
    double next(double input);

    double g = 1;
    double k = 1.4142135623730951;
    double a1 = 0;
    double a2 = 0;
    double a3 = 0;
    double s1 = 0;
    double s2 = 0;
};
} // namespace synth

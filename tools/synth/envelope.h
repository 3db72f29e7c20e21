// The loudness of a note over time: a linear attack, decay to the sustain level while the note
// is held, and a linear release from wherever the note was when it let go.
#pragma once

namespace synth
{
class envelope
{
public:
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;

    // Level at t seconds after the note starts, for a note held for gate seconds.
    double level(double t, double gate) const;
    // When the note falls silent for good.
    double end(double gate) const;

private:
    double held(double t) const;
};
} // namespace synth

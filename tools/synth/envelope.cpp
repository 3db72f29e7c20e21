// The attack, decay, sustain and release of a note.
#include "synth/envelope.h"

#include <algorithm>

namespace synth
{
double envelope::held(double t) const
{
    if (t < attack)
    {
        return t / attack;
    }
    if (t < attack + decay)
    {
        return 1.0 - (1.0 - sustain) * (t - attack) / decay;
    }
    return sustain;
}

double envelope::level(double t, double gate) const
{
    if (t < 0)
    {
        return 0;
    }
    if (t < gate)
    {
        return held(t);
    }
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / release);
}

double envelope::end(double gate) const
{
    // A percussive note with no sustain is over once its decay is, however long it is held.
    if (sustain <= 0)
    {
        return std::min(gate, attack + decay) + release;
    }
    return gate + release;
}
} // namespace synth

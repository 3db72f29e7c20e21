// The ping-pong echo, run straight for one-off sounds and round and round for loops.
#include "synth/echo.h"

#include "synth/synthconstants.h"

#include <cmath>
#include <vector>

namespace synth
{
double echo::tail() const
{
    if (!active())
    {
        return 0;
    }
    double repeats = feedback > 0 ? std::ceil(std::log(ECHO_FLOOR) / std::log(feedback)) : 1.0;
    return delay * (repeats + 1.0);
}

void echo::apply(stereobuffer& sound) const
{
    if (!active())
    {
        return;
    }
    int64_t lag = std::llround(delay * SAMPLE_RATE);
    if (!sound.circular)
    {
        sound.reach(sound.frames() + static_cast<size_t>(std::ceil(tail() * SAMPLE_RATE)));
    }
    int64_t length = static_cast<int64_t>(sound.frames());
    std::vector<double> wetl(sound.frames(), 0.0);
    std::vector<double> wetr(sound.frames(), 0.0);
    // A loop runs round until the repeats coming in from earlier turns have died away far below
    // hearing (the square of the floor), so the last turn is the loop's steady state.
    int64_t settle = static_cast<int64_t>(std::ceil(2.0 * tail() * SAMPLE_RATE));
    int64_t laps = sound.circular ? 1 + (settle + length - 1) / length : 1;
    for (int64_t n = lag; n < laps * length; ++n)
    {
        int64_t at = n % length;
        int64_t from = (n - lag) % length;
        double dry = 0.5 * (sound.left[from] + sound.right[from]);
        wetl[at] = dry + feedback * wetr[from];
        wetr[at] = feedback * wetl[from];
    }
    for (int64_t i = 0; i < length; ++i)
    {
        sound.left[i] = static_cast<float>(sound.left[i] + mix * wetl[i]);
        sound.right[i] = static_cast<float>(sound.right[i] + mix * wetr[i]);
    }
}
} // namespace synth

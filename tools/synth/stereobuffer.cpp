// Mixing into, scaling and measuring rendered sound.
#include "synth/stereobuffer.h"

#include <algorithm>
#include <cmath>

namespace synth
{
void stereobuffer::reach(size_t count)
{
    if (!circular && count > frames())
    {
        resize(count);
    }
}

void stereobuffer::resize(size_t count)
{
    left.resize(count, 0.0f);
    right.resize(count, 0.0f);
}

void stereobuffer::add(int64_t frame, double l, double r)
{
    if (circular)
    {
        int64_t length = static_cast<int64_t>(frames());
        // The remainder keeps the sign of the frame, hence the correction below: with a length of
        // 100, frame 250 lands on 50, and frame -30 stays -30 and then becomes 70. The loop must
        // already have a length, as nothing here grows it.
        frame %= length;
        if (frame < 0)
        {
            frame += length;
        }
    }
    // A straight buffer is not grown or checked here, so callers use reach first.
    size_t at = static_cast<size_t>(frame);
    left[at] += static_cast<float>(l);
    right[at] += static_cast<float>(r);
}

void stereobuffer::mix(const stereobuffer& other)
{
    reach(other.frames());
    for (size_t i = 0; i < other.frames(); ++i)
    {
        add(static_cast<int64_t>(i), other.left[i], other.right[i]);
    }
}

void stereobuffer::scale(double gain)
{
    for (size_t i = 0; i < frames(); ++i)
    {
        left[i] = static_cast<float>(left[i] * gain);
        right[i] = static_cast<float>(right[i] * gain);
    }
}

double stereobuffer::peak() const
{
    double most = 0;
    for (size_t i = 0; i < frames(); ++i)
    {
        most = std::max({most, std::abs(double(left[i])), std::abs(double(right[i]))});
    }
    return most;
}

double stereobuffer::rms() const
{
    if (frames() == 0)
    {
        return 0;
    }
    double sum = 0;
    for (size_t i = 0; i < frames(); ++i)
    {
        sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    }
    // Both channels count as samples, so a steady 0.5 on the left with a silent right gives
    // sqrt(0.125), about 0.354.
    return std::sqrt(sum / (2.0 * frames()));
}
} // namespace synth

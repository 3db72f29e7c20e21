// Rendered sound, two channels of samples at the output rate. A circular buffer is one turn of
// a loop: whatever is written past its end comes round to its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth
{
class stereobuffer
{
public:
    std::vector<float> left;
    std::vector<float> right;
    bool circular = false;

    size_t frames() const { return left.size(); }
    // Grows a straight buffer to hold at least this many frames; a loop keeps its length.
    void reach(size_t count);
    void resize(size_t count);
    void add(int64_t frame, double l, double r);
    void mix(const stereobuffer& other);
    void scale(double gain);
    double peak() const;
    double rms() const;
};
} // namespace synth

// Writes a render as a 16-bit PCM WAV file image.
#include "synth/wavwriter.h"

#include "synth/synthconstants.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace synth
{
namespace
{
void put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        // Low byte first, as WAV requires: 44100 in four bytes becomes 44 AC 00 00.
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void puttag(std::vector<uint8_t>& out, std::string_view tag)
{
    for (char letter : tag)
    {
        out.push_back(static_cast<uint8_t>(letter));
    }
}
} // namespace

int16_t tosample(float value)
{
    // Clamping comes first so that loud samples flatten at full scale instead of wrapping to the
    // opposite sign. Both extremes map to 32767 in size, so -32768 is not produced.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

std::vector<uint8_t> encodewav(const stereobuffer& sound)
{
    constexpr int BYTES = 2;
    uint32_t data = static_cast<uint32_t>(sound.frames() * CHANNELS * BYTES);
    std::vector<uint8_t> out;
    puttag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // samples.
    put(out, 36 + data, 4);
    puttag(out, "WAVEfmt ");
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, CHANNELS, 2);
    put(out, SAMPLE_RATE, 4);
    put(out, SAMPLE_RATE * CHANNELS * BYTES, 4);
    put(out, CHANNELS * BYTES, 2);
    put(out, 8 * BYTES, 2);
    puttag(out, "data");
    put(out, data, 4);
    for (size_t i = 0; i < sound.frames(); ++i)
    {
        // Samples interleave left then right, and negatives keep their two's complement bits, so
        // -1 is written as FF FF.
        put(out, static_cast<uint16_t>(tosample(sound.left[i])), 2);
        put(out, static_cast<uint16_t>(tosample(sound.right[i])), 2);
    }
    return out;
}
} // namespace synth

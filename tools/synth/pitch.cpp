// Note names to semitone numbers and frequencies.
#include "synth/pitch.h"

#include "synth/synthconstants.h"

#include <cmath>

namespace synth
{
namespace
{
// Semitones above C of the letters A to G.
constexpr int LETTER_STEPS[] = {9, 11, 0, 2, 4, 5, 7};
} // namespace

std::optional<int> notenumber(std::string_view text)
{
    if (text.size() < 2 || text.size() > 3 || text[0] < 'A' || text[0] > 'G')
    {
        return std::nullopt;
    }
    int step = LETTER_STEPS[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b')
    {
        step += text[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '9')
    {
        return std::nullopt;
    }
    int octave = text[at] - '0';
    return (octave + 1) * 12 + step;
}

double notefrequency(double note)
{
    return A4_HZ * std::pow(2.0, (note - A4_NOTE) / 12.0);
}
} // namespace synth

// Note names and their frequencies: C4 is middle C, A4 is 440 Hz, sharps as C#4, flats as Db4.
#pragma once

#include <optional>
#include <string_view>

namespace synth
{
// The note's number in semitones (A4 is 69), or nothing when the text is not a note name.
std::optional<int> notenumber(std::string_view text);
double notefrequency(double note);
} // namespace synth

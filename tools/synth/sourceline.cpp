// Reads values off a source line, failing at that line when they do not fit.
#include "synth/sourceline.h"

#include "synth/pitch.h"
#include "synth/sourceerror.h"
#include "synth/synthconstants.h"

#include <charconv>
#include <cmath>

namespace synth
{
// Gives typed, range-checked access to the words of one source line. Each reader fetches its word
// through the same bounds check, parses all of it and tests the range. Any failure is thrown as an
// error carrying the line's file and number, so callers can use what they get back without testing
// it. Word 0 is the key, and values start at 1.
void sourceline::fail(const std::string& message) const
{
    throw sourceerror(file, line, message);
}

const std::string& sourceline::word(size_t index) const
{
    if (index >= words.size())
    {
        fail("'" + words.front() + "' is missing a value after '" + words.back() + "'");
    }
    return words[index];
}

double sourceline::real(size_t index, double low, double high) const
{
    const std::string& text = word(index);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring the parse to reach the end rejects "1.5x". The finite test is needed because
    // from_chars accepts "inf" and "nan", and a nan would pass both range comparisons below.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
    {
        fail("'" + text + "' is not a number");
    }
    if (value < low || value > high)
    {
        fail("'" + text + "' is out of range (" + std::to_string(low) + " to " +
             std::to_string(high) + ")");
    }
    return value;
}

int sourceline::integer(size_t index, int low, int high) const
{
    const std::string& text = word(index);
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a minus but not a plus, so the plus of a shift such as "+5" is skipped
    // here.
    if (begin != end && *begin == '+')
    {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
    {
        fail("'" + text + "' is not a whole number");
    }
    if (value < low || value > high)
    {
        fail("'" + text + "' is out of range (" + std::to_string(low) + " to " +
             std::to_string(high) + ")");
    }
    return value;
}

double sourceline::frequency(size_t index) const
{
    const std::string& text = word(index);
    // A note name starts with a letter from A to G and a plain number does not, so trying names
    // first is unambiguous: "A4" gives 440 and "440" falls through to the number.
    if (auto note = notenumber(text))
    {
        return notefrequency(*note);
    }
    return real(index, 1.0, MAX_FREQUENCY);
}

// Both bounds count the key, so (2, 2) means the key and exactly one value.
void sourceline::expectwords(size_t low, size_t high) const
{
    if (words.size() < low)
    {
        fail("'" + words.front() + "' is missing a value");
    }
    if (words.size() > high)
    {
        // `words[high]` is the first word too many, and the test above guarantees that it exists.
        fail("'" + words.front() + "' has too many values, from '" + words[high] + "'");
    }
}
} // namespace synth

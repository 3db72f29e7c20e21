// One line of a sound source split into words, with readers that report faults at the line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace synth
{
class sourceline
{
public:
    std::string file;
    int line = 0;
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& message) const;

    const std::string& word(size_t index) const;
    double real(size_t index, double low, double high) const;
    int integer(size_t index, int low, int high) const;
    // A note name (A4 is 440 Hz) or a frequency in Hz.
    double frequency(size_t index) const;
    // Fails unless the line has between low and high words, keyword included.
    void expectwords(size_t low, size_t high) const;
};
} // namespace synth

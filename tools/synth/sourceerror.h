// A fault in a sound source, reported as "file:line: message" so an editor can jump to it.
#pragma once

#include <stdexcept>
#include <string>

namespace synth
{
class sourceerror : public std::runtime_error
{
public:
    // A line of 0 means the fault belongs to the file as a whole.
    sourceerror(const std::string& file, int line, const std::string& message);

    std::string file;
    int line;
};
} // namespace synth

// Formats the location of a fault in a source.
#include "synth/sourceerror.h"

namespace synth
{
namespace
{
std::string locate(const std::string& file, int line, const std::string& message)
{
    if (line <= 0)
    {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ": " + message;
}
} // namespace

sourceerror::sourceerror(const std::string& file, int line, const std::string& message)
    : std::runtime_error(locate(file, line, message)), file(file), line(line)
{
}
} // namespace synth

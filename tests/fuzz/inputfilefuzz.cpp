// The runner's input-file reader on any text: events or an error, never a crash, and an error
// message of bounded length whatever the line held.
#include "harness/runneroptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<headlessgame::inputevent> events;
    const std::optional<std::string> error =
        readinputtext(std::string(reinterpret_cast<const char*>(data), size), "fuzz.input", events);
    if (error && error->size() > 200)
    {
        std::abort();
    }
    return 0;
}

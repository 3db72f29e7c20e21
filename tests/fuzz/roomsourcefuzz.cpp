// The room source reader on any text: it gives a room or an error, never a crash.
#include "rooms/roomsource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    roomsource room;
    roomsource::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.room", room);
    return 0;
}

// The store reader on any bytes: it refuses or accepts, never crashes, and whatever it accepts
// is written back as a file it reads to the same store.
#include "host/storetext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, storevalue> store;
    std::string error;
    if (!storefromtext(text, store, error))
    {
        return 0;
    }
    std::map<std::string, storevalue> again;
    if (!storefromtext(storetotext(store), again, error) || again != store)
    {
        std::abort();
    }
    return 0;
}

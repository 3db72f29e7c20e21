// Lookups in the asset table the build generates.
#include "host/hostassets.h"

#include <cstdint>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

extern const embeddedasset qopple_assets[];
extern const size_t qopple_assetcount;

std::span<const uint8_t> findasset(const std::string& name)
{
    for (size_t i = 0; i < qopple_assetcount; i++)
    {
        // The match is exact, and the first entry wins if a name occurs twice.
        if (std::string_view(qopple_assets[i].name) == name)
        {
            return {qopple_assets[i].data, qopple_assets[i].size};
        }
    }
    return {};
}

std::vector<std::string> assetnames()
{
    std::vector<std::string> names;
    names.reserve(qopple_assetcount);
    for (size_t i = 0; i < qopple_assetcount; i++)
    {
        names.emplace_back(qopple_assets[i].name);
    }
    return names;
}

void releaseasset(std::span<const uint8_t> bytes)
{
    const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
    // The start rounds up and the end down, because a page at either edge may also hold a
    // neighbour's bytes. With 4096-byte pages, bytes 5000 to 14000 release only 8192 to 12288.
    const uintptr_t first = (uintptr_t(bytes.data()) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(bytes.data()) + bytes.size()) & ~(page - 1);
    // Bytes that fill no whole page can leave end below first, and the unsigned difference would
    // then wrap to a huge length.
    if (end > first)
    {
        // Only a hint: where it is not taken, the pages simply stay.
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

// Lookups in the asset table the build generates.
#include "host/hostassets.h"

#include <string_view>

extern const embeddedasset qopple_assets[];
extern const size_t qopple_assetcount;

std::span<const uint8_t> findasset(const std::string& name)
{
    for (size_t i = 0; i < qopple_assetcount; i++)
    {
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

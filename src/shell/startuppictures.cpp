#include "shell/startuppictures.h"

#include "host/hostassets.h"
#include "host/hosttrace.h"
#include "host/pngcodec.h"

#include <algorithm>

namespace
{
// Each thread holds one picture's decoding buffers at a time.
constexpr int DECODE_THREADS = 3;
} // namespace

startuppictures::startuppictures(std::vector<std::string> list)
    : names(std::move(list)), pictures(names.size()), decoded(names.size(), 0),
      taken(names.size(), 0),
      decoding(int(names.size()), DECODE_THREADS,
               [this](int k)
               {
                   const std::span<const uint8_t> bytes = findasset(names[k]);
                   decoded[k] = decodepng(bytes, pictures[k]);
                   // The picture is all that is wanted of its bytes.
                   releaseasset(bytes);
               })
{
}

surface startuppictures::take(const std::string& name)
{
    decoding.wait();
    for (size_t k = 0; k < names.size(); k++)
    {
        if (!taken[k] && names[k] == name)
        {
            taken[k] = 1;
            if (!decoded[k])
            {
                // Every picture is compiled in, so this only happens in a broken build: the
                // cells of a missing sheet come out transparent rather than taking the game down.
                hosttrace("start-up: picture " + name + " is missing or unreadable");
            }
            return std::move(pictures[k]);
        }
    }
    hosttrace("start-up: picture " + name + " is missing or unreadable");
    return surface();
}

// Walks the Ogg pages of a Vorbis stream: the first page's identification header gives the
// sample rate, the last page's granule position the number of samples. Pages whose checksum
// fails are skipped, so junk that happens to contain "OggS" is not taken for a page.
#include "host/ogglength.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace
{
constexpr size_t OGG_HEADERSIZE = 27;
constexpr uint64_t OGG_NOGRANULE = ~0ull;

const std::array<uint32_t, 256>& crctable()
{
    static const std::array<uint32_t, 256> table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; i++)
        {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; k++)
            {
                r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            }
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t le64(const unsigned char* p)
{
    return le32(p) | uint64_t(le32(p + 4)) << 32;
}

struct oggpage
{
    size_t size = 0; // header, segment table and body
    uint64_t granule = 0;
    uint32_t serial = 0;
    const unsigned char* body = nullptr;
    size_t bodysize = 0;
};

// The page that starts at data[at], when a whole one with a good checksum does.
bool readpage(const unsigned char* data, size_t size, size_t at, oggpage& page)
{
    if (size - at < OGG_HEADERSIZE || std::memcmp(data + at, "OggS", 4) != 0 || data[at + 4] != 0)
    {
        return false;
    }
    const unsigned char* p = data + at;
    const size_t segments = p[26];
    if (size - at < OGG_HEADERSIZE + segments)
    {
        return false;
    }
    size_t body = 0;
    for (size_t i = 0; i < segments; i++)
    {
        body += p[OGG_HEADERSIZE + i];
    }
    page.size = OGG_HEADERSIZE + segments + body;
    if (size - at < page.size)
    {
        return false;
    }
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size; i++)
    {
        // The checksum field itself counts as zero.
        const unsigned char byte = i >= 22 && i < 26 ? 0 : p[i];
        crc = (crc << 8) ^ crctable()[(crc >> 24) ^ byte];
    }
    if (crc != le32(p + 22))
    {
        return false;
    }
    page.granule = le64(p + 6);
    page.serial = le32(p + 14);
    page.body = p + OGG_HEADERSIZE + segments;
    page.bodysize = body;
    return true;
}

// The sample rate from a Vorbis identification header, 0 when the page does not open with one.
uint32_t vorbisrate(const oggpage& page)
{
    if (page.bodysize < 16 || page.body[0] != 1 || std::memcmp(page.body + 1, "vorbis", 6) != 0 ||
        le32(page.body + 7) != 0)
    {
        return 0;
    }
    return le32(page.body + 12);
}
} // namespace

double ogglengthms(const unsigned char* data, size_t size)
{
    if (!data)
    {
        return 0;
    }
    uint32_t rate = 0;
    uint32_t serial = 0;
    uint64_t samples = 0;
    size_t at = 0;
    while (at < size)
    {
        oggpage page;
        if (!readpage(data, size, at, page))
        {
            at++;
            continue;
        }
        if (rate == 0)
        {
            rate = vorbisrate(page);
            serial = page.serial;
        }
        else if (page.serial == serial && page.granule != OGG_NOGRANULE)
        {
            samples = page.granule;
        }
        at += page.size;
    }
    if (rate == 0)
    {
        return 0;
    }
    return double(samples) * 1000.0 / rate;
}

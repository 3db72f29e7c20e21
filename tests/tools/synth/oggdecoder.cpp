// Decodes Ogg Vorbis from memory with vorbisfile.
#include "tools/synth/oggdecoder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vorbis/vorbisfile.h>

namespace
{
// The read position over bytes owned by the caller; they must outlive the decoding.
struct memoryreader
{
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Behaves like fread: it copies no more than is left and returns whole items. With items of 1
// byte, a request for 4096 when 100 remain gives 100, and the next gives 0, which vorbisfile takes
// as the end.
size_t readmemory(void* into, size_t size, size_t count, void* source)
{
    auto* reader = static_cast<memoryreader*>(source);
    size_t wanted = size * count;
    size_t given = std::min(wanted, reader->bytes->size() - reader->at);
    std::memcpy(into, reader->bytes->data() + reader->at, given);
    reader->at += given;
    return size == 0 ? 0 : given / size;
}
} // namespace

decodedsound decodeogg(const std::vector<uint8_t>& bytes)
{
    decodedsound out;
    memoryreader reader{&bytes};
    // Without seek and tell, vorbisfile reads the data as a stream, once from front to back.
    ov_callbacks callbacks{readmemory, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    {
        return out;
    }
    vorbis_info* info = ov_info(&file, -1);
    out.rate = info->rate;
    out.channels = info->channels;
    for (;;)
    {
        float** pcm = nullptr;
        int section = 0;
        long count = ov_read_float(&file, &pcm, 4096, &section);
        // Damaged data or a gap gives a negative count; the samples gathered so far go back with
        // ok still false.
        if (count < 0)
        {
            ov_clear(&file);
            return out;
        }
        if (count == 0)
        {
            break;
        }
        out.sound.left.insert(out.sound.left.end(), pcm[0], pcm[0] + count);
        // Mono is copied to both sides, keeping them equally long.
        float* right = pcm[out.channels > 1 ? 1 : 0];
        out.sound.right.insert(out.sound.right.end(), right, right + count);
    }
    ov_clear(&file);
    out.ok = true;
    return out;
}

// A file that cannot be opened gives an empty vector, which decodeogg then returns as not ok.
std::vector<uint8_t> readbytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

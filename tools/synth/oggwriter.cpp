// Encodes a render to Ogg Vorbis with libvorbis, deterministically.
#include "synth/oggwriter.h"

#include "synth/synthconstants.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace synth
{
namespace
{
// Owns the encoder's state for one stream, so every exit frees it.
struct vorbisstream
{
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    // Initialises each libvorbis object after the one it depends on: the block needs the dsp
    // state, and the dsp state needs the configured info.
    vorbisstream()
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, CHANNELS, SAMPLE_RATE, OGG_QUALITY) != 0)
        {
            // A destructor does not run for an object whose constructor throws, so the info has to
            // be cleared here by hand.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // The serial number is written into each page, so a constant one keeps the output the same
        // from run to run.
        ogg_stream_init(&stream, OGG_SERIAL);
    }
    ~vorbisstream()
    {
        // Teardown runs in the reverse order of setup, because the dsp state still refers to the
        // info and the block to the dsp state.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The libvorbis structs point at one another and at memory they own, so a copy would free that
    // memory twice.
    vorbisstream(const vorbisstream&) = delete;
    vorbisstream& operator=(const vorbisstream&) = delete;
};

// Copies the page at once, since its header and body point into the stream's own buffers and hold
// good only until the next call on it.
void append(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

void writeheaders(vorbisstream& v, std::vector<uint8_t>& out)
{
    ogg_packet id;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&v.dsp, &v.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&v.stream, &id);
    ogg_stream_packetin(&v.stream, &comments);
    ogg_stream_packetin(&v.stream, &codebooks);
    ogg_page page;
    // The audio must start on a page of its own, as decoders expect.
    while (ogg_stream_flush(&v.stream, &page) != 0)
    {
        append(out, page);
    }
}

// Moves what the encoder has ready through three stages: blocks of analysed samples, packets, then
// pages. It stops when libvorbis wants more samples, so it has to run after each write. Pages come
// out only once full; a partly filled one stays in the stream for a later call.
void drain(vorbisstream& v, std::vector<uint8_t>& out)
{
    while (vorbis_analysis_blockout(&v.dsp, &v.block) == 1)
    {
        vorbis_analysis(&v.block, nullptr);
        vorbis_bitrate_addblock(&v.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&v.dsp, &packet) == 1)
        {
            ogg_stream_packetin(&v.stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&v.stream, &page) != 0)
            {
                append(out, page);
            }
        }
    }
}
} // namespace

// Writes the headers, feeds the samples in chunks and drains after each chunk. A sound without
// frames skips the loop but still gets headers and an end of stream.
std::vector<uint8_t> encodeogg(const stereobuffer& sound)
{
    vorbisstream v;
    std::vector<uint8_t> out;
    writeheaders(v, out);
    for (size_t at = 0; at < sound.frames(); at += OGG_BLOCK)
    {
        // The last chunk may be short: with a block of 1024, 2500 frames would go in as 1024, 1024
        // and 452.
        size_t count = std::min<size_t>(OGG_BLOCK, sound.frames() - at);
        float** buffer = vorbis_analysis_buffer(&v.dsp, static_cast<int>(count));
        std::copy_n(sound.left.begin() + at, count, buffer[0]);
        std::copy_n(sound.right.begin() + at, count, buffer[1]);
        vorbis_analysis_wrote(&v.dsp, static_cast<int>(count));
        drain(v, out);
    }
    // Writing zero samples tells libvorbis that the stream ends here, which releases the samples
    // it still holds back for overlap and marks the last packet.
    vorbis_analysis_wrote(&v.dsp, 0);
    drain(v, out);
    ogg_page page;
    while (ogg_stream_flush(&v.stream, &page) != 0)
    {
        append(out, page);
    }
    return out;
}
} // namespace synth

// The null mixer keeps time like a real one: lengths from the Ogg data, completions in the
// order sounds end, and a log of every request.
#include "host/headless/headlesshost.h"

#include "host/hostassets.h"
#include "host/ogglength.h"
#include "hosttestsupport.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

namespace
{
// A real Ogg Vorbis stream of silence, made here so the test needs no binary fixture.
std::vector<unsigned char> encodeogg(long rate, int samples)
{
    std::vector<unsigned char> out;
    auto append = [&](const ogg_page& page)
    {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0)
    {
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page))
    {
        append(page);
    }
    for (int done = 0; done <= samples;)
    {
        const int n = std::min(1024, samples - done);
        if (n > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            std::fill(buffer[0], buffer[0] + n, 0.0f);
        }
        vorbis_analysis_wrote(&dsp, n); // 0 marks the end
        done += n > 0 ? n : 1;
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                {
                    append(page);
                }
            }
        }
    }
    while (ogg_stream_flush(&stream, &page))
    {
        append(page);
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

double lengthof(const std::vector<unsigned char>& bytes)
{
    return ogglengthms(bytes.data(), bytes.size());
}

// The start of the last page, where its granule position lives.
size_t lastpage(const std::vector<unsigned char>& bytes)
{
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return view.rfind("OggS");
}

nullaudio withsounds(std::initializer_list<double> lengths)
{
    nullaudio audio;
    int i = 0;
    for (double ms : lengths)
    {
        audio.sounds.push_back({"sound" + std::to_string(i++), false, ms});
    }
    return audio;
}
} // namespace

TEST(ogglength, readsrateandlastgranule)
{
    const std::vector<unsigned char> ogg = encodeogg(22050, 11025);
    ASSERT_GT(ogg.size(), 100u);
    EXPECT_DOUBLE_EQ(lengthof(ogg), 500.0);
    EXPECT_DOUBLE_EQ(lengthof(encodeogg(44100, 441)), 10.0);
}

TEST(ogglength, junkgivesnolengthandnocrash)
{
    const std::vector<unsigned char> ogg = encodeogg(22050, 11025);
    const double full = lengthof(ogg);
    EXPECT_EQ(ogglengthms(nullptr, 0), 0);
    EXPECT_EQ(ogglengthms(ogg.data(), 0), 0);

    std::vector<unsigned char> junk(4096);
    for (size_t i = 0; i < junk.size(); i++)
    {
        junk[i] = (unsigned char)(i * 2654435761u >> 13);
    }
    EXPECT_EQ(lengthof(junk), 0);
    const std::string fake = "OggS\0\2 and then nothing that adds up";
    EXPECT_EQ(lengthof({fake.begin(), fake.end()}), 0);

    // Junk around a stream changes nothing; the pages are found by their checksums.
    std::vector<unsigned char> wrapped(junk.begin(), junk.begin() + 300);
    wrapped.insert(wrapped.end(), ogg.begin(), ogg.end());
    wrapped.insert(wrapped.end(), junk.begin(), junk.end());
    EXPECT_DOUBLE_EQ(lengthof(wrapped), full);

    // A stream cut anywhere is never longer than the whole, and a cut inside the last page
    // falls back to the page before it.
    for (size_t cut = 0; cut < ogg.size(); cut += 7)
    {
        const std::vector<unsigned char> part(ogg.begin(), ogg.begin() + cut);
        const double ms = lengthof(part);
        EXPECT_GE(ms, 0) << cut;
        EXPECT_LE(ms, full) << cut;
    }
    std::vector<unsigned char> damaged = ogg;
    damaged[lastpage(ogg) + 8] ^= 0x40; // inside the granule position
    EXPECT_LT(lengthof(damaged), full);
    EXPECT_GE(lengthof(damaged), 0);
}

// The length the build writes beside each sound is the one its pages give, to the last bit, so
// every sound the game registers keeps the time it kept when the pages were read at start-up.
TEST(nullaudio, eachsoundcomeswiththelengthitspagesgive)
{
    std::vector<std::string> names(std::begin(SONG_ASSETS), std::end(SONG_ASSETS));
    names.insert(names.end(), std::begin(SFX_ASSETS), std::end(SFX_ASSETS));
    nullaudio audio;
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(findasset(name + ".length").empty());
        const std::span<const uint8_t> ogg = findasset(name);
        const int sound = audio.loadsound(name, false);
        ASSERT_GE(sound, 0);
        EXPECT_GT(audio.sounds[sound].lengthms, 0);
        EXPECT_EQ(audio.sounds[sound].lengthms, ogglengthms(ogg.data(), ogg.size()));
    }
}

TEST(nullaudio, channelsendintheorderoftheirends)
{
    nullaudio audio = withsounds({100, 50});
    const int a = audio.play(0, 0, 1);
    const int b = audio.play(0, 30, 1);
    const int c = audio.play(1, 0, 1);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({0, 1, 2}));
    audio.advance(40);
    EXPECT_TRUE(audio.takefinished().empty());
    audio.advance(60);
    EXPECT_EQ(audio.takefinished(), (std::vector<int>{c, b, a})) << "c ended first, then b, a";
    EXPECT_TRUE(audio.takefinished().empty()) << "each end is reported once";
    EXPECT_FALSE(audio.channels[a].playing);
}

TEST(nullaudio, stopsarenotendsandidsareneverreused)
{
    nullaudio audio = withsounds({100});
    const int a = audio.play(0, 0, 1);
    audio.stop(a);
    audio.stop(a);
    audio.stop(-1);
    audio.stop(99);
    const int b = audio.play(0, 0, 1);
    EXPECT_NE(a, b);
    audio.advance(1000);
    EXPECT_EQ(audio.takefinished(), (std::vector<int>{b}));
}

// As the desktop runs it without a sound device: 100,000 sounds of many lengths, some stopped at
// once, the clock moving a frame at a time. The list holds about as many channels as start
// within the longest sound, ids keep counting, and an old id names nothing.
TEST(nullaudio, withoutkeptchannelsalongrunholdsaboundedlist)
{
    nullaudio audio = withsounds({20, 100, 3000});
    audio.keeplog = false;
    audio.keepchannels = false;
    int last = -1;
    size_t most = 0;
    int ends = 0;
    for (int n = 0; n < 100000; n++)
    {
        const int id = audio.play(n % 50 == 0 ? 2 : n % 2, 0, 1);
        EXPECT_EQ(id, last + 1);
        last = id;
        if (n % 7 == 0)
        {
            audio.stop(id);
        }
        audio.advance(1000.0 / 30);
        ends += int(audio.takefinished().size());
        most = std::max(most, audio.channels.size());
    }
    EXPECT_LE(most, 100u) << "3 s of sounds at 30 a second, and the one still going";
    EXPECT_GT(ends, 80000) << "every sound not stopped is still reported at its end";
    audio.advance(5000);
    audio.takefinished();
    audio.stop(0);
    audio.setvolume(0, 0.5);
    const int next = audio.play(0, 0, 1);
    EXPECT_EQ(next, 100000);
    EXPECT_EQ(audio.channels.size(), 1u) << "all the others are over";
    audio.advance(1000);
    EXPECT_EQ(audio.takefinished(), (std::vector<int>{next}));
}

TEST(nullaudio, startingatorpasttheendendsatonce)
{
    nullaudio audio = withsounds({100, 0});
    const int past = audio.play(0, 100, 1);
    const int empty = audio.play(1, 0, 1);
    const int inside = audio.play(0, 99, 1);
    EXPECT_EQ(audio.takefinished(), (std::vector<int>{past, empty}));
    audio.advance(1);
    EXPECT_EQ(audio.takefinished(), (std::vector<int>{inside}));
}

TEST(nullaudio, logsrequestswiththeirframe)
{
    tracecapture trace;
    nullaudio audio = withsounds({5000});
    audio.frame = 3;
    EXPECT_EQ(audio.loadsound("no such sound", true), -1);
    EXPECT_EQ(audio.play(-1, 0, 1), -1);
    const int ch = audio.play(0, 1500, 1.0 / 3);
    audio.frame = 4;
    audio.setvolume(ch, 0.25);
    audio.setglobalvolume(0.0166666);
    audio.play(0, 12345.5, 0);
    audio.stop(ch);
    EXPECT_EQ(audio.log, (std::vector<std::string>{
                             "3 load no such sound",
                             "3 play (none)",
                             "3 play sound0 ch=0 at=1500ms vol=0.3333",
                             "4 volume ch=0 0.25",
                             "4 globalvolume 0.01667",
                             "4 play sound0 ch=1 at=12345.5ms vol=0",
                             "4 stop ch=0",
                         }));
    EXPECT_EQ(audio.channels[ch].volume, 0.25);
    EXPECT_EQ(audio.globalvolume, 0.0166666);
    EXPECT_EQ(trace.lines.size(), 1u) << "a missing asset is traced";
}

TEST(nullaudio, withoutthelogitstillkeepstime)
{
    nullaudio audio = withsounds({100});
    audio.keeplog = false;
    const int ch = audio.play(0, 0, 1);
    audio.setvolume(ch, 0.5);
    audio.setglobalvolume(0.5);
    audio.advance(100);
    EXPECT_EQ(audio.takefinished(), (std::vector<int>{ch}));
    EXPECT_TRUE(audio.log.empty());
}

TEST(headlesshost, framesmovetheclockandreportends)
{
    headlesshost h("", 640, 480, 7);
    EXPECT_EQ(h.services.audio, &h.audio);
    EXPECT_EQ(h.services.stores, &h.stores);
    EXPECT_EQ(h.services.controllers, &h.controllers);
    EXPECT_EQ(h.services.screenwidth, 640);
    EXPECT_EQ(hostrandom(7).next(), h.services.random->next());
    std::vector<std::pair<int, int>> ends; // frame, channel
    h.services.onsoundfinished = [&](int channel) { ends.emplace_back(h.audio.frame, channel); };
    h.audio.sounds.push_back({"jingle", true, 90});
    const int ch = h.audio.play(0, 0, 1);
    for (int frame = 0; frame < 5; frame++)
    {
        h.pollevents();
        h.endframe();
    }
    // 90 ms is over during the third frame and reported as the fourth begins.
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{3, ch}}));
    EXPECT_EQ(h.audio.frame, 5);
}

// The desktop mixer, run on SDL's disk driver: what it writes is exactly what a player hears.
#include "host/sdl/sdlaudio.h"

#include "host/hostassets.h"
#include "host/hostconstants.h"
#include "host/ogglength.h"
#include "hosttestsupport.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using stereo = std::vector<int16_t>; // left and right samples, interleaved

// Polls between "frames" until the channel is reported ended; false if it never is.
bool waitforend(sdlaudio& audio, int channel)
{
    for (int polls = 0; polls < 20000; polls++)
    {
        for (int ended : audio.takefinished())
        {
            if (ended == channel)
            {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

class sdlaudiodisk : public testing::Test
{
protected:
    tempfolder folder;
    std::string output = filein(folder, "heard.raw");
    sdlaudio audio;

    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1); // as fast as it can mix, not in real time
        ASSERT_TRUE(audio.open());
    }

    void TearDown() override
    {
        audio.close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }

    bool waitforend(int channel) { return ::waitforend(audio, channel); }

    stereo heard()
    {
        audio.close();
        const std::string bytes = filetext(output);
        stereo samples(bytes.size() / sizeof(int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(int16_t),
                    reinterpret_cast<char*>(samples.data()));
        return samples;
    }
};

size_t lengthinframes(const std::string& asset)
{
    const std::span<const uint8_t> data = findasset(asset);
    const double ms = ogglengthms(data.data(), data.size());
    return size_t(ms * HOST_AUDIORATE / 1000.0 + 0.5);
}

// The device runs from the moment it opens, so a sound starts some silent frames in.
size_t firstsounding(const stereo& samples)
{
    const auto at = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v != 0; });
    return size_t(at - samples.begin()) / 2;
}

double peakfrom(const stereo& samples, size_t frame)
{
    int peak = 0;
    for (size_t i = frame * 2; i < samples.size(); i++)
    {
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    return peak / 32768.0;
}
} // namespace

TEST_F(sdlaudiodisk, arepeatingsongcomesroundwithoutagapandeachendisreported)
{
    const char* song = "presentingqopple";
    const int sound = audio.loadsound(song, true);
    ASSERT_GE(sound, 0);
    int channel = audio.playrepeating(sound, 1);
    for (int turn = 0; turn < 2; turn++)
    {
        ASSERT_TRUE(waitforend(channel)) << "turn " << turn;
        // What the game does as it hears of the end: the same song again, from its start.
        channel = audio.playrepeating(sound, 1);
    }
    const stereo samples = heard();
    const size_t start = firstsounding(samples);
    const size_t length = lengthinframes(song);
    ASSERT_GT(samples.size(), 2 * (start + length + HOST_AUDIORATE));
    // The second turn is the first again, sample for sample, starting on the very frame the
    // first one ends: no silence slipped in while the game was told.
    size_t mismatched = 0;
    for (size_t i = 2 * start; i < 2 * (start + HOST_AUDIORATE); i++)
    {
        mismatched += samples[i] != samples[2 * length + i];
    }
    EXPECT_EQ(mismatched, 0u);
    EXPECT_GT(peakfrom(samples, start + length), 0.1) << "the song goes on after the seam";
}

TEST_F(sdlaudiodisk, ajingleplaysonceandfallssilent)
{
    const char* jingle = "levelcomplete";
    const int sound = audio.loadsound(jingle, true);
    ASSERT_GE(sound, 0);
    const int channel = audio.play(sound, 0, 1);
    ASSERT_TRUE(waitforend(channel));
    // Give the mixer time to write well past the end before looking.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(audio.takefinished().empty()) << "one end, once";
    const stereo samples = heard();
    const size_t start = firstsounding(samples);
    const size_t length = lengthinframes(jingle);
    ASSERT_GT(samples.size(), 2 * (start + length + HOST_AUDIORATE / 10));
    EXPECT_GT(peakfrom(samples, start), 0.1);
    EXPECT_EQ(peakfrom(samples, start + length), 0.0) << "it does not start again";
}

// An hour of play and more: 100,000 sounds, effects over effects with some stopped at once and
// a song now and then taking the stream from the last, each id new. The channel list holds no
// more entries than sounds can play at once, and an old id stops nothing that came after it.
TEST(sdlaudio, longplayholdsaboundedchannellist)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const tracecapture busy; // "every mixer channel is busy" when effects come faster than they end
    sdlaudio audio;
    ASSERT_TRUE(audio.open());
    const int jingle = audio.loadsound("levelcomplete", true);
    const int song = audio.loadsound("presentingqopple", true);
    const int effect = audio.loadsound("blip", false);
    ASSERT_GE(effect, 0);
    int last = -1;
    size_t most = 0;
    for (int n = 0; n < 100000; n++)
    {
        const bool songturn = n % 500 == 0;
        const int id = songturn ? audio.playrepeating(n % 1000 == 0 ? song : jingle, 1)
                                : audio.play(effect, 0, 1);
        EXPECT_GT(id, last) << "ids are never given twice";
        last = id;
        if (n % 3 == 0 && !songturn)
        {
            audio.stop(id);
        }
        audio.takefinished();
        most = std::max(most, audio.channelsheld());
    }
    EXPECT_LE(most, size_t(HOST_MIXERCHANNELS + 4));

    const int over = audio.play(jingle, 0, 1);
    ASSERT_TRUE(waitforend(audio, over));
    const int after = audio.play(effect, 0, 1);
    audio.stop(over); // the jingle's id, long over
    EXPECT_TRUE(waitforend(audio, after)) << "the effect played to its end";
    audio.close();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
}

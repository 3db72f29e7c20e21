// The synthesizer's parts and its promises: envelopes and oscillators behave, songs sequence
// as written, a looping song wraps into one seamless turn, and renders never vary.
#include "synth/envelope.h"
#include "synth/oggwriter.h"
#include "synth/oscillator.h"
#include "synth/renderer.h"
#include "synth/songsequencer.h"
#include "synth/synthconstants.h"
#include "tools/synth/oggdecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
TEST(synthenvelope, levelsthroughattackdecaysustainrelease)
{
    synth::envelope shape{0.1, 0.2, 0.5, 0.4};
    struct point
    {
        double t, gate, level;
    };
    const point POINTS[] = {
        {-0.1, 1.0, 0.0},
        {0.0, 1.0, 0.0},
        {0.05, 1.0, 0.5},
        {0.1, 1.0, 1.0},
        {0.2, 1.0, 0.75},
        {0.3, 1.0, 0.5},
        {0.9, 1.0, 0.5},
        {1.2, 1.0, 0.25},
        {1.4, 1.0, 0.0},
        {2.0, 1.0, 0.0},
        // Let go during the attack: the release starts from where the note had got to.
        {0.05, 0.05, 0.5},
        {0.25, 0.05, 0.25},
    };
    for (const point& p : POINTS)
    {
        EXPECT_NEAR(shape.level(p.t, p.gate), p.level, 1e-9) << "t " << p.t << " gate " << p.gate;
    }
    EXPECT_DOUBLE_EQ(shape.end(1.0), 1.4);
    synth::envelope drum{0.01, 0.1, 0.0, 0.02};
    EXPECT_DOUBLE_EQ(drum.end(5.0), 0.13);
}

struct wavestats
{
    double mean = 0;
    double high = 0;
    double peak = 0;
    int rises = 0;
};

wavestats measure(synth::oscillator& tone, double frequency, double duty, int count)
{
    wavestats stats;
    double last = 0;
    for (int i = 0; i < count; ++i)
    {
        double v = tone.next(frequency, duty);
        stats.mean += v / count;
        stats.high += (v > 0 ? 1.0 : 0.0) / count;
        stats.peak = std::max(stats.peak, std::abs(v));
        stats.rises += (last <= 0 && v > 0) ? 1 : 0;
        last = v;
    }
    return stats;
}

TEST(synthoscillator, wavesholdtheirpitchcentreandrange)
{
    const synth::waveform WAVES[] = {synth::waveform::pulse, synth::waveform::triangle,
                                     synth::waveform::saw};
    for (synth::waveform wave : WAVES)
    {
        synth::oscillator tone;
        tone.wave = wave;
        // One second at 441 Hz: exactly 441 cycles.
        wavestats stats = measure(tone, 441.0, 0.5, synth::SAMPLE_RATE);
        EXPECT_NEAR(stats.rises, 441, 1) << int(wave);
        EXPECT_NEAR(stats.mean, 0.0, 0.01) << int(wave);
        EXPECT_LE(stats.peak, 1.3) << int(wave);
        EXPECT_GE(stats.peak, 0.9) << int(wave);
    }
    synth::oscillator narrow;
    wavestats quarter = measure(narrow, 441.0, 0.25, synth::SAMPLE_RATE);
    // Within the one smoothed sample at each edge.
    EXPECT_NEAR(quarter.high, 0.25, 0.021);
    // The narrow pulse is moved to sit centred, or note ends would thump.
    EXPECT_NEAR(quarter.mean, 0.0, 0.01);
}

TEST(synthoscillator, noisefollowsitsseed)
{
    auto run = [](uint32_t seed)
    {
        synth::oscillator tone;
        tone.wave = synth::waveform::noise;
        tone.seed(seed);
        std::vector<double> samples;
        for (int i = 0; i < 2000; ++i)
        {
            samples.push_back(tone.next(20000.0, 0.5));
        }
        return samples;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    // A zero seed must not lock the register silent.
    std::vector<double> zero = run(0);
    EXPECT_NE(std::count(zero.begin(), zero.end(), 1.0), 0);
    EXPECT_NE(std::count(zero.begin(), zero.end(), -1.0), 0);
}

const std::string KIT = R"(
instrument tone
  wave pulse
  attack 0.002
  decay 0.05
  sustain 0.6
  release 0.3
end
instrument drum
  wave triangle
  pitch 100
  fixed
  sustain 0
  decay 0.05
end
)";

synth::songsource song(const std::string& text)
{
    return synth::songsource::read(synth::sourcetext::parse("test.song", KIT + text));
}

TEST(synthsequencer, holdstransposeandjoinedpatterns)
{
    synth::songsource s = song(R"(
tempo 150
rows 4
mode jingle
channel lead tone
channel beat drum
pattern a 4
  lead C4 - - .
end
pattern b 4
  lead D4 . G4/drum -
end
pattern d 4
  beat drum . C5 .
end
order a b+2,d
)");
    std::vector<synth::songnote> notes = synth::sequencesong(s);
    ASSERT_EQ(notes.size(), 5u);
    const double ROW = 0.1;
    struct expected
    {
        const char* sound;
        double start, gate, frequency;
    };
    const expected NOTES[] = {
        {"tone", 0, 3 * ROW, 261.6256},
        // Transposed by the order list...
        {"tone", 4 * ROW, 1 * ROW, 329.6276},
        // ...but a note for a fixed instrument keeps its pitch, as drums must.
        {"drum", 6 * ROW, 2 * ROW, 391.9954},
        {"drum", 4 * ROW, 1 * ROW, 100.0},
        {"drum", 6 * ROW, 1 * ROW, 523.2511},
    };
    for (size_t i = 0; i < notes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].sound->name, NOTES[i].sound);
        EXPECT_NEAR(notes[i].note.start, NOTES[i].start, 1e-9);
        EXPECT_NEAR(notes[i].note.gate, NOTES[i].gate, 1e-9);
        EXPECT_NEAR(notes[i].note.frequency, NOTES[i].frequency, 1e-3);
    }
}

TEST(synthsequencer, loopingnoteheldintothefirstrowsendsthere)
{
    synth::songsource s = song(R"(
tempo 150
mode loop
channel lead tone
pattern a 8
  lead - - C4 . . . E4 -
end
order a
)");
    std::vector<synth::songnote> notes = synth::sequencesong(s);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NEAR(notes[1].note.start, 0.6, 1e-9);
    // E4 holds over the end and on through the two holds the loop opens with.
    EXPECT_NEAR(notes[1].note.gate, 0.4, 1e-9);
}

// A song whose tails cross the loop's end: a long release, a held note over the seam and an
// echo. The wrapped turn must equal what a listener hears once the loop has come round.
const std::string LOOPING = R"(
tempo 140
channel lead tone echo 3 0.5 0.5 pan 0.4
channel bass tone volume 0.8
pattern a 16
  lead C5 - E5 . G5 - - - A5 - - - - - B5 -
  bass - - - - - - - - C3 - - - G2 - - -
end
pattern b 16
  lead - - D5 . F5 - - - E5 - - - G5 - - -
  bass - - - - F2 - - - - - - - G2 - - -
end
)";

TEST(synthloop, wrappedturnmatchesthesteadystateofaplainrender)
{
    synth::songsource looped = song(LOOPING + "mode loop\norder a b\n");
    synth::songsource plain = song(LOOPING + "mode jingle\norder a b a b a b a b\n");
    synth::stereobuffer turn = synth::rendersong(looped);
    synth::stereobuffer plainturns = synth::rendersong(plain);
    ASSERT_TRUE(turn.circular);
    size_t length = turn.frames();
    ASSERT_GE(plainturns.frames(), 4 * length);
    // By the third time round, the echoes coming in from before have settled.
    size_t settled = 2 * length;
    double worst = 0;
    for (size_t i = 0; i < length; ++i)
    {
        worst = std::max(worst, double(std::abs(turn.left[i] - plainturns.left[settled + i])));
        worst = std::max(worst, double(std::abs(turn.right[i] - plainturns.right[settled + i])));
    }
    EXPECT_LT(worst, 1e-4);
    EXPECT_GT(turn.peak(), 0.1);
    // Across the seam the wave moves no more than it does between any two samples inside.
    double step = 0;
    for (size_t i = 1; i < length; ++i)
    {
        step = std::max(step, double(std::abs(turn.left[i] - turn.left[i - 1])));
    }
    EXPECT_LE(std::abs(turn.left[0] - turn.left[length - 1]), step);
}

TEST(synthrender, samesourcegivessamesamplesandbytes)
{
    std::string text = KIT + LOOPING +
                       "instrument hiss\n  wave noise\n  decay 0.1\n"
                       "  sustain 0\nend\nchannel noise hiss\n"
                       "pattern n 16\n  noise C6 . C6 . C6 . C6 . C6 . C6 . C6 . C6 .\nend\n"
                       "mode loop\norder a,n b,n\n";
    synth::stereobuffer first = synth::rendertext("same.song", text);
    synth::stereobuffer second = synth::rendertext("same.song", text);
    EXPECT_EQ(first.left, second.left);
    EXPECT_EQ(first.right, second.right);
    std::vector<uint8_t> bytes = synth::encodeogg(first);
    EXPECT_EQ(bytes, synth::encodeogg(second));

    decodedsound decoded = decodeogg(bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.rate, synth::SAMPLE_RATE);
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.sound.frames(), first.frames());
    EXPECT_NEAR(first.rms(), synth::SONG_TARGET_RMS, 1e-3);
}
} // namespace

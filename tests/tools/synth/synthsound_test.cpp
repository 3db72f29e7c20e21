// The game's own sounds as the build ships them: all there, the right lengths, no clipping,
// even levels between songs, seamless loops and a soundtrack that fits its budget.
#include "synth/synthconstants.h"
#include "tools/synth/oggdecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// In the order the game registers them.
const char* const SONGS[] = {
    "levelcomplete",       "qmaintheme_hq",        "qtempo_hq",        "qpfa_hq",
    "rozovodudozuvivadiz", "morblin_intermission", "presentingqopple", "endgame",
    "configmegamix_hq",    "posreverse",           "poppot",           "redizovaz_hq",
    "rozeredoraderu_hq",   "duridezovod",          "zodovuvovovuza",   "dirovoravedizovidezi"};
const char* const EFFECTS[] = {
    "jump",      "jump2", "hurt",        "morblinminijingle", "coin",      "save",     "crumble",
    "vanish",    "blip",  "preteleport", "teleport",          "crew1",     "crew2",    "crew3",
    "crew4",     "crew5", "crew6",       "terminal",          "gamesaved", "crashing", "blip2",
    "countdown", "go",    "crash",       "combine",           "newrecord", "trophy",   "rescue"};
constexpr size_t BUDGET = 24u * 1024u * 1024u;

bool jingle(const std::string& name)
{
    return name == "levelcomplete" || name == "endgame";
}

std::string pathof(const std::string& name)
{
    return std::string(QOPPLE_SOUND_DIR) + "/" + name + ".ogg";
}

decodedsound load(const std::string& name)
{
    decodedsound decoded = decodeogg(readbytes(pathof(name)));
    EXPECT_TRUE(decoded.ok) << name;
    EXPECT_EQ(decoded.rate, synth::SAMPLE_RATE) << name;
    EXPECT_EQ(decoded.channels, 2) << name;
    return decoded;
}

double seconds(const synth::stereobuffer& sound)
{
    return double(sound.frames()) / synth::SAMPLE_RATE;
}

// The largest move between neighbouring samples that one sample in a thousand exceeds.
double typicalstep(const std::vector<float>& wave)
{
    std::vector<float> steps;
    for (size_t i = 1; i < wave.size(); ++i)
    {
        steps.push_back(std::abs(wave[i] - wave[i - 1]));
    }
    size_t at = steps.size() - steps.size() / 1000;
    std::nth_element(steps.begin(), steps.begin() + at, steps.end());
    return steps[at];
}

// Frames of near silence at the start or at the end of a sound.
size_t silentrun(const synth::stereobuffer& sound, bool fromend)
{
    size_t count = 0;
    for (; count < sound.frames(); ++count)
    {
        size_t at = fromend ? sound.frames() - 1 - count : count;
        if (std::max(std::abs(sound.left[at]), std::abs(sound.right[at])) > 1e-3f)
        {
            break;
        }
    }
    return count;
}

// The loudest sample in the first frames of a sound.
double peakbefore(const synth::stereobuffer& sound, size_t frames)
{
    double peak = 0.0;
    for (size_t at = 0; at < std::min(frames, sound.frames()); ++at)
    {
        peak = std::max<double>({peak, std::abs(sound.left[at]), std::abs(sound.right[at])});
    }
    return peak;
}

TEST(synthsounds, songsfittheirusesandlevels)
{
    std::vector<double> levels;
    for (const char* name : SONGS)
    {
        SCOPED_TRACE(name);
        synth::stereobuffer sound = load(name).sound;
        double length = seconds(sound);
        if (jingle(name))
        {
            EXPECT_GT(length, 2.0);
            EXPECT_LT(length, 20.0);
            // Played once: it dies away to silence instead of running on into a loop.
            EXPECT_GT(silentrun(sound, true), 0u);
        }
        else
        {
            EXPECT_GE(length, 60.0);
            EXPECT_LE(length, 150.0);
        }
        EXPECT_LT(sound.peak(), 0.99);
        levels.push_back(20.0 * std::log10(sound.rms()));
    }
    auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 1.5) << "songs differ in loudness";
}

TEST(synthsounds, loopingsongsjoinwithoutclickorgap)
{
    for (const char* name : SONGS)
    {
        if (jingle(name))
        {
            continue;
        }
        SCOPED_TRACE(name);
        synth::stereobuffer sound = load(name).sound;
        const std::vector<float>* sides[] = {&sound.left, &sound.right};
        for (const std::vector<float>* wave : sides)
        {
            double seam = std::abs(wave->front() - wave->back());
            EXPECT_LE(seam, typicalstep(*wave));
        }
        // A dropout of more than a few milliseconds at the seam would be heard as a gap.
        size_t gap = silentrun(sound, false) + silentrun(sound, true);
        EXPECT_LT(gap, size_t(synth::SAMPLE_RATE / 200));
    }
}

TEST(synthsounds, effectsareshortandclean)
{
    for (const char* name : EFFECTS)
    {
        SCOPED_TRACE(name);
        synth::stereobuffer sound = load(name).sound;
        EXPECT_GT(seconds(sound), 0.03);
        EXPECT_LT(seconds(sound), 3.0);
        EXPECT_LT(sound.peak(), 0.99);
        EXPECT_GT(sound.peak(), 0.3);
        // The game starts effects 10 ms in: quiet up to there, so starting there cannot click,
        // and sounding at once from there on.
        const size_t lead = size_t(synth::EFFECT_LEAD * synth::SAMPLE_RATE);
        EXPECT_LT(peakbefore(sound, lead), 0.06);
        EXPECT_LT(silentrun(sound, false), lead + size_t(synth::SAMPLE_RATE / 200));
    }
}

TEST(synthsounds, soundtrackfitsitsbudget)
{
    size_t total = 0;
    for (const char* name : SONGS)
    {
        total += std::filesystem::file_size(pathof(name));
    }
    for (const char* name : EFFECTS)
    {
        total += std::filesystem::file_size(pathof(name));
    }
    EXPECT_LE(total, BUDGET);
}
} // namespace

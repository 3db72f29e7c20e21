/*
 * Takes state digests during a run, writes and reads them as text lines, and finds the first place
 * where two lists part. digestline and readdigests are two sides of one format, so a change to one
 * needs the other changed too. firstdivergence walks both lists in step and relies on rising
 * frames, which readdigests enforces.
 */
#include "harness/replaydigests.h"

#include "common/toolfile.h"
#include "harness/statedigest.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace
{
std::string window(int after, int upto)
{
    // The first number is the last frame that agreed: 60 and 120 give "frames 61-120".
    return "frames " + std::to_string(after + 1) + "-" + std::to_string(upto);
}
} // namespace

bool digestrecorder::afterframe(Main& m, int frame)
{
    // With a window of 60 and a last frame of 150, digests come after 60, 120 and 150. A last
    // frame on a window's edge gets one digest, not two. The window must not be 0, as it divides.
    if (frame % window != 0 && frame != lastframe)
    {
        return false;
    }
    taken.push_back({frame, statedigest(m)});
    return true;
}

std::string digesthex(uint64_t digest)
{
    // Sixteen digits and the closing zero. Padding keeps small digests at the full width that
    // readdigests asks for.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest);
    return text;
}

std::string digestline(const digestpoint& p)
{
    return "digest " + std::to_string(p.frame) + " " + digesthex(p.digest);
}

std::optional<std::string> readdigests(const std::string& path, std::vector<digestpoint>& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return "cannot read digest file: " + *error;
    }
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        number++;
        std::istringstream words(line);
        std::string word;
        std::string digest;
        digestpoint p;
        // The digits are checked before std::stoull, which would throw on bad ones. A blank line
        // is an error too, as is a frame that repeats or goes back.
        if (!(words >> word >> p.frame >> digest) || word != "digest" || digest.size() != 16 ||
            digest.find_first_not_of("0123456789abcdef") != std::string::npos ||
            (!out.empty() && p.frame <= out.back().frame))
        {
            return path + ":" + std::to_string(number) +
                   ": expected digest FRAME HEX, frames rising";
        }
        p.digest = std::stoull(digest, nullptr, 16);
        out.push_back(p);
    }
    if (out.empty())
    {
        return path + ": no digest lines";
    }
    return std::nullopt;
}

std::optional<std::string> firstdivergence(const std::vector<digestpoint>& recorded,
                                           const std::vector<digestpoint>& run)
{
    int after = 0;
    for (size_t i = 0; i < recorded.size(); i++)
    {
        const digestpoint& want = recorded[i];
        if (i >= run.size())
        {
            return window(after, want.frame) + " (the run ends before frame " +
                   std::to_string(want.frame) + ")";
        }
        // Frames are compared before digests, since digests of different frames say nothing about
        // each other.
        if (run[i].frame != want.frame)
        {
            return window(after, want.frame) + " (the run took its digest after frame " +
                   std::to_string(run[i].frame) + ")";
        }
        if (run[i].digest != want.digest)
        {
            return window(after, want.frame) + " (digest " + digesthex(run[i].digest) +
                   ", recorded " + digesthex(want.digest) + ")";
        }
        after = want.frame;
    }
    // The recorded checkpoints all agreed, but the run has more; the first extra one closes the
    // window.
    if (run.size() > recorded.size())
    {
        return window(after, run[recorded.size()].frame) + " (the recording ends at frame " +
               std::to_string(after) + ")";
    }
    return std::nullopt;
}

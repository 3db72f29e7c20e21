// A replay's checkpoints: the state digest after every 60th frame and after the last, so a run
// that drifts from its recording is caught in the window of frames where it first differs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int DIGEST_WINDOW = 60;

struct digestpoint
{
    int frame = 0;
    uint64_t digest = 0;

    bool operator==(const digestpoint&) const = default;
};

class Main;

// Takes a run's digests as it goes: after every window-th frame and after the last.
class digestrecorder
{
public:
    digestrecorder(int window, int lastframe) : window(window), lastframe(lastframe) {}
    // True when it took one after this frame.
    bool afterframe(Main& m, int frame);

    std::vector<digestpoint> taken;

private:
    int window;
    int lastframe;
};

// Sixteen hexadecimal digits.
std::string digesthex(uint64_t digest);
// "digest FRAME HEX", the line the runner prints and a replay's .digest file holds.
std::string digestline(const digestpoint& p);

// Reads the digest lines of a recording; an error text when the file is bad.
std::optional<std::string> readdigests(const std::string& path, std::vector<digestpoint>& out);

// The first window where a run differs from its recording, as "frames 61-120 (digest ...,
// recorded ...)"; nothing when every checkpoint agrees.
std::optional<std::string> firstdivergence(const std::vector<digestpoint>& recorded,
                                           const std::vector<digestpoint>& run);

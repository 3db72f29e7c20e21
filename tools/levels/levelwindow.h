// How much leeway each of a route's moves had: played again on the real game, a press (a flip,
// or a walk from its press to its release) is tried up to REACH frames earlier and later, the
// rest of the input as it was, and its window is the run of frames, its own among them, from
// which the player still lives AFTER frames past the later of the two moments. A flip that may
// come anywhere in a long hall has the widest window, 2 * REACH + 1; a flip that must come
// within a cell of the edge of a spike has a window of a frame or two.
#pragma once

#include "harness/headlessgame.h"
#include "levels/levelrating.h"

#include <optional>
#include <string>
#include <vector>

class levelwindow
{
public:
    static constexpr int REACH = 10;
    static constexpr int AFTER = 30;
    static constexpr int WIDEST = 2 * REACH + 1;

    // Plays the input on the level for `frames` frames in a fresh game and sets the window of
    // each sample of a frame on which a press came. The trials go back to the play after each:
    // an error when the play they leave is not the one sampled (the player elsewhere than its
    // sample says), since its windows would be another route's.
    static std::optional<std::string> measure(const std::string& file, int index,
                                              const std::vector<headlessgame::inputevent>& events,
                                              int frames, std::vector<ratingsample>& samples);
};

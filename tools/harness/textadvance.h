// The runner's --advance: a reader who presses the action button a fixed time after each box or
// notice starts to wait for it (the rescue and game-complete screens' prompt among them), and
// lets go on the next frame.
#pragma once

#include "harness/headlessgame.h"

class textadvance
{
public:
    // Frames between a wait being seen and the press, unless --advance gives another.
    static constexpr int DEFAULT_DELAY = 10;
    // The button pressed: O, one of the three that advance text.
    static constexpr const char* BUTTON = "BUTTON_96";

    explicit textadvance(int delay = DEFAULT_DELAY) : delay(delay) {}

    int delay;
    // The frame a wait was first seen with the button up (0: none), and the frame the button
    // went down (0: it is up).
    int waitingsince = 0;
    int pressedat = 0;
    // A script box's wait ends with the text flag still up until the script closes the box; a
    // press then would step the state machine, so that flag is no notice.
    bool stale = false;
    bool wasscriptwait = false;

    // After frame `frame` has run: release the button pressed for it, or note a wait and press
    // once it is due, for the next frame.
    void afterframe(headlessgame& run, int frame);

private:
    bool waiting(const Main& game);
};

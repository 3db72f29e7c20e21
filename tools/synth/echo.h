// A ping-pong echo: each repeat comes back from the other side, quieter by the feedback.
#pragma once

#include "synth/stereobuffer.h"

namespace synth
{
class echo
{
public:
    double delay = 0;
    double feedback = 0;
    double mix = 0;

    bool active() const { return delay > 0 && mix > 0; }
    // How long the repeats go on after the sound has stopped.
    double tail() const;
    // A circular buffer gets the echo of an endless loop: the end's repeats sound at the start.
    void apply(stereobuffer& sound) const;
};
} // namespace synth

// A song channel: the instrument it plays, its level, place and echo.
#pragma once

#include <string>

namespace synth
{
struct songchannel
{
    std::string name;
    std::string sound;
    double volume = 1;
    double pan = 0;
    // The echo's delay in rows, turned into seconds by the tempo.
    double echorows = 0;
    double echofeedback = 0;
    double echomix = 0;
};
} // namespace synth

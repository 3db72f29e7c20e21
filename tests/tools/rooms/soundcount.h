// How many times a sound effect was asked for in a headless game's audio log so far.
#pragma once

#include "harness/headlessgame.h"
#include "platform/soundconstants.h"

#include <string>

inline int soundcount(const headlessgame& run, int sfx)
{
    const std::string name = std::string(" play ") + SFX_ASSETS[sfx] + " ";
    int n = 0;
    for (const std::string& line : run.host.audio.log)
    {
        n += line.find(name) != std::string::npos;
    }
    return n;
}

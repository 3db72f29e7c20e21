// Decodes Ogg Vorbis bytes back to samples, so tests can measure what the game will play.
#pragma once

#include "synth/stereobuffer.h"

#include <cstdint>
#include <string>
#include <vector>

struct decodedsound
{
    synth::stereobuffer sound;
    long rate = 0;
    int channels = 0;
    bool ok = false;
};

decodedsound decodeogg(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readbytes(const std::string& path);

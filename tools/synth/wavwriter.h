// 16-bit PCM WAV bytes, for listening to a render in any player.
#pragma once

#include "synth/stereobuffer.h"

#include <cstdint>
#include <vector>

namespace synth
{
std::vector<uint8_t> encodewav(const stereobuffer& sound);
int16_t tosample(float value);
} // namespace synth

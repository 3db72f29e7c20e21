// Ogg Vorbis bytes as the game embeds them; the same sound always gives the same bytes.
#pragma once

#include "synth/stereobuffer.h"

#include <cstdint>
#include <vector>

namespace synth
{
std::vector<uint8_t> encodeogg(const stereobuffer& sound);
} // namespace synth

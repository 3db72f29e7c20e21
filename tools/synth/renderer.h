// Renders a source file, effect (.sfx) or song (.song), to finished sound at its final level.
#pragma once

#include "synth/effectsource.h"
#include "synth/songsource.h"
#include "synth/stereobuffer.h"

#include <string>

namespace synth
{
// A looping song comes back as a circular buffer holding exactly one turn of the loop.
stereobuffer rendersong(const songsource& song);
stereobuffer renderfile(const std::string& path);
// The same for a source held in memory; file names it and says what kind it is.
stereobuffer rendertext(const std::string& file, const std::string& text);
} // namespace synth

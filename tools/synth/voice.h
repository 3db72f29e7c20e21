// Plays one note of an instrument into a buffer.
#pragma once

#include "synth/instrument.h"
#include "synth/noteplay.h"
#include "synth/stereobuffer.h"

namespace synth
{
void rendernote(const instrument& sound, const noteplay& note, stereobuffer& out);
} // namespace synth

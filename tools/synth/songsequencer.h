// Turns a song's order list and patterns into the notes it plays, with their times in seconds.
#pragma once

#include "synth/songnote.h"
#include "synth/songsource.h"

#include <vector>

namespace synth
{
// In a looping song, a note still held at the last row goes on through the holds that open
// the first rows, as it will when the game starts the song over.
std::vector<songnote> sequencesong(const songsource& song);
} // namespace synth

// The short forms of the library's sources: a box with its speaker, place, marks and lines, and
// the fixed groups (bars, fades, jolts, time skips, blinks), each expanded into the exact command
// lines it stands for before the checker reads the script.
#pragma once

#include "scripts/scriptchecker.h"

// Expands every script of the file in place, recording the source line of each line it writes
// and the boxes of each script. The problems of the forms, as "FILE:LINE: what is wrong".
std::vector<scriptproblem> expandscriptforms(scriptsourcefile& f);

// The shape check: each script's line count and boxes against the expected shapes, one script a
// line "NAME LINES" followed by one line a box "SPEAKER LINES PLACE SQUEAK wait|nowait" (PLACE
// "above:FIGURE", "below:FIGURE" or "at:X,Y"). A script of the sources with no expected shape is
// a problem; an expected script the sources do not hold yet is not.
std::vector<scriptproblem> checkscriptshapes(const std::vector<scriptsourcefile>& files,
                                             const std::string& path, const std::string& expected);

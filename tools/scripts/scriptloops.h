// The wait-free loop check: a chain of loads that comes back to where it began without a line
// that waits would run the interpreter's whole budget in one frame and stop.
#pragma once

#include "scripts/scriptchecker.h"

#include <vector>

std::vector<scriptproblem> checkscriptloops(const std::vector<scriptsourcefile>& files);

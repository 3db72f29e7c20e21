// The transcript: every box of the library in story order, with its script, its speaker's name,
// the speaker's face as the script last set it, and its lines, for reading the dialogue through.
#pragma once

#include "scripts/scriptchecker.h"
#include "scripts/scriptglossary.h"

#include <string>
#include <vector>

// The transcript of the expanded sources, in the order given.
std::string scripttranscript(const std::vector<scriptsourcefile>& files,
                             const scriptglossary& glossary);

// The filler guards over the library's box lines: no line twice unless it is a refrain, no
// placeholder words, and no capitalised word a slip away from a crewmate's name.
#pragma once

#include "scripts/scriptchecker.h"
#include "scripts/scriptglossary.h"

#include <vector>

// The names the near-name guard compares with: the last word of each capitalised name of the
// glossary ("Zovare" of "Doctor Zovare").
std::vector<std::string> glossarysurnames(const scriptglossary& glossary);

// The guards over the expanded sources; with no glossary the near-name guard is left out.
std::vector<scriptproblem> checkscriptfiller(const std::vector<scriptsourcefile>& files,
                                             const scriptglossary* glossary);

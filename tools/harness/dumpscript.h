// The runner's script options: fixture scripts and player-level script text from files, the
// load log, and --dump-script, which loads one script and prints its lines as one JSON object.
#pragma once

#include "script/scriptsources.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class Main;

// Reads a file of fixture scripts in the library's source form.
std::optional<std::string> readscriptfile(const std::string& path, std::vector<scriptsource>& out);
// Reads a file of player-level script text, one entry per line.
std::optional<std::string> readcustomscriptfile(const std::string& path,
                                                std::vector<std::string>& out);

// One line of the script log for an event the interpreter tells of during frame `frame`:
// "script FRAME load NAME", "script FRAME stopped NAME", "line FRAME POS \"LINE\"",
// "box FRAME SLOT X Y W H \"L0|L1…\"" or "fallback FRAME WORD".
std::string scriptlogline(const Main& game, int frame, const std::string& event,
                          const std::string& what);

// The library's names in its fixed order, one a line.
void listscripts(const Main& game, std::ostream& out);

// Loads name and prints {"name":"…","length":N,"lines":[…]}.
void dumpscript(Main& game, const std::string& name, std::ostream& out);

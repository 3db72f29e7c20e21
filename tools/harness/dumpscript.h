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

// Loads name and prints {"name":"…","length":N,"lines":[…]}.
void dumpscript(Main& game, const std::string& name, std::ostream& out);

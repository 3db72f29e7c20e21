// Player levels for the runner and the tests: a document from a file in place of a shipped one,
// a level loaded as a level start loads it, and what it holds as one JSON object.
#pragma once

#include <optional>
#include <ostream>
#include <string>

class Main;

// Reads and parses FILE into shipped slot index for the rest of the run; an error text (with
// the line and column of a parse error) when it cannot.
std::optional<std::string> replacelevel(const std::string& file, int index);
// The same for a document's bytes held in memory; name stands for the file in errors.
std::optional<std::string> replaceleveltext(const std::string& bytes, const std::string& name,
                                            int index);

// What a level start does with the model: loads document index, finds the start point and
// paints the minimap, and puts the map into player-level mode.
void preparelevel(Main& m, int index);

// Does what "player worlds" and the level's card do, then starts play from the level's start
// (mode 22) or from its save (mode 23) at once, without the title's fade.
void startplayerlevel(Main& m, int index, bool continuing);

// Reads the level file into slot index and starts its play from the level's start, as
// `--play-level FILE@N` does; an error text when the file cannot be read or is no document.
std::optional<std::string> playlevelfile(Main& m, const std::string& file, int index);

// The loaded level: texts, size, song, difficulty, counts, start point, minimap fields, script
// heads, a hash of the tiles and every room's settings.
void dumplevel(Main& m, int index, std::ostream& out);

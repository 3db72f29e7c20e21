// The crew words of the command arguments: which entity a who-word addresses, and the colour,
// voice and box colour each word gives; and the wait of a box that asks for the action press.
#pragma once

#include "graphics/graphicsconstants.h"

#include <string>

class entityclass;
class gameclass;

inline constexpr int NO_CREW = -1;
inline constexpr int NO_ENTITY = -1;

// player and cyan 0, purple 1, yellow 2, red 3, green 4, blue 5; NO_CREW for any other word.
int crewindex(const std::string& word);
// The entity a who-word addresses: the player, or the first crewman of that colour (slot 0 when
// none is in the room). NO_ENTITY for a word no lookup knows, and for "player" with no player.
int whoentity(const std::string& word, const entityclass& obj);
// Whether k, what whoentity gave for a crew word, is slot 0 only because no crewman of that
// colour is in the room.
bool whofellback(const std::string& word, const entityclass& obj, int k);
// The box colour of a text word; grey for any other word.
rgbcolour textcolour(const std::string& word);
// The voice of a squeak word, -1 for none.
int squeaksound(const std::string& word);
// The colour code of a createcrewman word; dark grey for any other word.
int crewmancolour(const std::string& word);
// The colour code of a changecolour word, -1 to leave the colour.
int recolour(const std::string& word);
// The crew index of a player-level mood word, NO_CREW for any other word.
int custommoodindex(const std::string& word);

// A box just opened waits for a fresh action press unless backgroundtext came first.
void waitforpress(gameclass& game);

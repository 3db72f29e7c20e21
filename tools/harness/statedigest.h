// A hash of everything play depends on: every field of the state parts' field lists (the game
// record, the entity and block slots in use, the map and its cells, the script interpreter,
// the random source ...), so two runs with equal digests are in the same state.
#pragma once

#include <cstdint>

class Main;

uint64_t statedigest(Main& m);

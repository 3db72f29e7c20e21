// The runner's --dump-room: loads one room the way a room change does and prints what it holds
// as one JSON object, so rooms can be compared without running frames.
#pragma once

#include <ostream>
#include <string>

class Main;

// World coordinates (100 to 119), or the final frame's own (x below 100).
void dumproom(Main& game, int x, int y, std::ostream& out);

// A text as a JSON string.
std::string jsontext(const std::string& s);

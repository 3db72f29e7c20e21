// Trace output: debug messages of the game and the host. Goes to stderr unless a sink is set.
#pragma once

#include <functional>
#include <string>

void hosttrace(const std::string& line);
// Tests capture the trace; an empty function puts stderr back.
void sethosttracesink(std::function<void(const std::string&)> sink);

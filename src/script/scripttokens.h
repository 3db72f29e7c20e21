// How a script line is cut into words, and how a word reads as a number. The interpreter, the
// converter and the script checker all read lines this way.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Cuts line into words[0], words[1] ... and returns the number of delimiters, "(", ")" and ",".
// A word ended by a delimiter is lower-cased (ASCII only); the last word, ended by the end of
// the line, is kept as written and not counted. Blanks vanish. Entries the line does not reach
// keep what they held; the list grows when a line has more words.
int tokenizeline(const std::string& line, std::vector<std::string>& words, std::string& tempword);

// A whole word as a number: a decimal number with an optional sign, any fraction cut toward
// zero, saturated at the int range. Every other word is 0.
int scriptnumber(const std::string& word);
// Whether the whole word reads as a number by that rule.
bool isscriptnumber(const std::string& word);

// The parts one after another (joining them this way keeps the compiler's overlap warning quiet).
std::string scriptjoin(std::initializer_list<std::string_view> parts);

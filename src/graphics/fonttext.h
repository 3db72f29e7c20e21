// Reading a text as the printers see it: one character code per glyph. Texts are UTF-8; a byte
// that does not start a well-formed sequence stands for itself, so any byte string prints.
#pragma once

#include <string_view>

// The code of the character at i, moving i past it. i must be below the text's size.
int nextcharcode(std::string_view t, size_t& i);

// How many characters the text holds.
int charcount(std::string_view t);

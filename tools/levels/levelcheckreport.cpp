/*
 * Turns byte offsets into the line numbers failures are reported at, counting the newlines afresh
 * for every failure, and words the places and measures the texts that messages name.
 */
#include "levels/levelcheckreport.h"

#include <algorithm>

void levelcheckreport::fail(size_t offset, const std::string& what)
{
    failures.push_back(file + ":" + std::to_string(lineat(offset)) + ": " + what);
}

std::string levelcheckreport::place(int roomx, int roomy, int cell, int row)
{
    return "room (" + std::to_string(roomx) + "," + std::to_string(roomy) + ") cell (" +
           std::to_string(cell) + "," + std::to_string(row) + ")";
}

int levelcheckreport::lineat(size_t offset) const
{
    // An offset past the end is taken as the end, which keeps the iterator below in range.
    const size_t end = std::min(offset, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + ptrdiff_t(end), '\n'));
}

int levelcheckreport::characters(std::string_view s)
{
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

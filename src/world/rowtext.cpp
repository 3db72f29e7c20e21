/*
 * Cuts a row text at its commas and turns each entry into an int in the caller's array. Bad
 * entries still fill their cell, so later numbers keep their columns.
 */
#include "world/rowtext.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace
{
int readnumber(const char* first, const char* last)
{
    double value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || !std::isfinite(value))
    {
        return 0;
    }
    // Out-of-range entries are clamped rather than overflow the cell.
    if (value >= double(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (value <= double(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    return int(value);
}
} // namespace

void rowtext::parse(const std::string& row, int* cells, int count)
{
    // Without this return the loop would store a 0 in cells[0].
    if (row.empty())
    {
        return;
    }
    const char* p = row.data();
    const char* end = p + row.size();
    int c = 0;
    const char* start = p;
    // Running to p == end closes the last entry, which has no comma after it: "3,,7" gives 3, 0,
    // 7.
    for (; p <= end && c < count; p++)
    {
        if (p == end || *p == ',')
        {
            cells[c] = readnumber(start, p);
            c++;
            start = p + 1;
        }
    }
}

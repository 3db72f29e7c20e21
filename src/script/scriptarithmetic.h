// Arithmetic on the numbers a script gives, which may be anything from INT_MIN to INT_MAX (a
// player level's script is anyone's text): worked in 64 bits, where no sum or product of two of
// them overflows, and brought back to an int only by saturating or by a range check.
#pragma once

#include <algorithm>
#include <climits>

// Far beyond any place, tile, speed or room of play, yet so far inside the int range that the
// engine's own small sums on what a script put there (a box's width, a figure's frame, the
// room beside) stay in range.
constexpr int SCRIPT_FAR = 1 << 20;

constexpr int saturated(long long n)
{
    return n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : int(n);
}

// A number a script puts into play: a place, a tile, a speed or a room.
constexpr int bounded(long long n)
{
    return int(std::clamp<long long>(n, -SCRIPT_FAR, SCRIPT_FAR));
}

// A place moved by a script's number, its fraction kept.
constexpr double boundedplace(double v)
{
    return std::clamp(v, double(-SCRIPT_FAR), double(SCRIPT_FAR));
}

// The record x + width * y of a grid of count records, counted exactly, so that no pair of far
// numbers wraps around onto a real record; -1 when it lies outside 0 to count - 1.
constexpr int gridrecord(long long x, long long y, int width, int count)
{
    const long long record = x + width * y;
    return record >= 0 && record < count ? int(record) : -1;
}

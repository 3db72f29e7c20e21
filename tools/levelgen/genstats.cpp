/*
 * Measures how varied the composed rooms of a level are. The constructor does all the counting in
 * one pass: the rooms each piece variant appears in, and the wall faces that lie on block lines.
 * The other methods only read those tallies; missed turns them into complaints, and text prints
 * them with the complaints at the end.
 */
#include "levelgen/genstats.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace
{
constexpr int BLOCK = 10;
constexpr const char* SHARED_FILE = "halls.pieces";

bool wall(char c)
{
    return c == '#';
}

// A face between cells a and a + 1 along a line, counted by the cell index a + 1 in its block.
bool onblockline(int next)
{
    // Between cells 11 and 12 next is 12, and 12 % 10 is 2, so that face counts; one between 14
    // and 15 does not.
    return next % BLOCK == 2 || next % BLOCK == 8;
}

bool endswith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
} // namespace

genstats::genstats(const genbrief& b, const std::vector<genroom>& composed)
{
    for (size_t k = 0; k < composed.size(); k++)
    {
        const genroom& room = composed[k];
        const int x = int(k) % b.width;
        const int y = int(k) / b.width;
        // Sealed rock is meant to be empty, so only an unsealed room without a composition is
        // listed; neither kind enters the room count.
        if (!room.composed() && !b.sealed(x, y))
        {
            leftout.push_back("room (" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
        if (!room.composed())
        {
            continue;
        }
        rooms++;
        // A set, so a variant placed twice in one room still counts that room once.
        std::set<std::string> here;
        for (const genplacedpiece& p : room.pieces)
        {
            here.insert(p.variant.label());
            shared[p.variant.label()] = shares(p.variant);
        }
        for (const std::string& label : here)
        {
            variantrooms[label]++;
        }
        for (size_t r = 0; r < room.rows.size(); r++)
        {
            for (size_t c = 0; c < room.rows[r].size(); c++)
            {
                const bool w = wall(room.rows[r][c]);
                // Looking only right and down meets each face once; the room's outer edge has no
                // neighbour and gives none. Any cell but '#' counts as open.
                if (c + 1 < room.rows[r].size() && w != wall(room.rows[r][c + 1]))
                {
                    faces++;
                    onlines += onblockline(int(c) + 1);
                }
                if (r + 1 < room.rows.size() && w != wall(room.rows[r + 1][c]))
                {
                    faces++;
                    onlines += onblockline(int(r) + 1);
                }
            }
        }
    }
}

int genstats::mostrooms() const
{
    return mostrooms(rooms);
}

int genstats::mostrooms(int rooms)
{
    // Whole-number division rounds down, and small levels get a floor of 2: 74 rooms allow 2, 75
    // allow 3, 100 allow 4.
    return std::max(2, rooms * 4 / 100);
}

bool genstats::shares(const genpiece& p)
{
    return endswith(p.path, SHARED_FILE);
}

std::vector<std::string> genstats::missed() const
{
    std::vector<std::string> out;
    for (const auto& [label, n] : variantrooms)
    {
        // at cannot throw here, since the constructor fills both maps with the same labels.
        if (!shared.at(label) && n > mostrooms())
        {
            out.push_back(label + " is in " + std::to_string(n) + " rooms, at most " +
                          std::to_string(mostrooms()) + " wanted");
        }
    }
    if (faces > 0 && onlines > MOST_ON_LINES * faces)
    {
        char share[96];
        std::snprintf(share, sizeof share,
                      "%.0f%% of the wall faces lie on block lines, at most %.0f%% wanted",
                      100.0 * onlines / faces, 100 * MOST_ON_LINES);
        out.push_back(share);
    }
    return out;
}

std::string genstats::text() const
{
    std::string out;
    for (const auto& [label, n] : variantrooms)
    {
        out += "variant " + label + " rooms " + std::to_string(n) +
               (shared.at(label) ? " shared" : "") + "\n";
    }
    char share[128];
    // A level without wall faces prints 0% instead of dividing by zero.
    std::snprintf(share, sizeof share, "rooms %d, wall faces %d, on block lines %d (%.0f%%)\n",
                  rooms, faces, onlines, faces ? 100.0 * onlines / faces : 0.0);
    out += share;
    for (const std::string& room : leftout)
    {
        out += "left out: " + room + ", which no two-way path from the start reaches, is rock\n";
    }
    for (const std::string& m : missed())
    {
        out += "bar: " + m + "\n";
    }
    return out;
}

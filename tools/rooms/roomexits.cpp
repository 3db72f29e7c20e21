/*
 * Finds the openings along a loaded map's edges and ties them to the rooms beyond and to the
 * places a player comes in. The runs made by of are the common coin: slot and closedbyblock judge
 * whether one can be used, entrances turns it into starting places, and leftby picks the one a
 * finished crossing went through, using beyond to tell which side was taken. Nothing is kept
 * between calls.
 */
#include "rooms/roomexits.h"

#include "world/worldconstants.h"

namespace
{
// Rooms count from 100. With size 20, 120 becomes 100, and 99 becomes 119: -1 % 20 is -1 in C++,
// so the size is added before the second remainder.
int wrapped(int v, int size)
{
    return 100 + ((v - 100) % size + size) % size;
}
} // namespace

std::vector<exitrun> roomexits::of(const mapclass& map, int rows)
{
    std::vector<exitrun> runs;
    for (char side : {'L', 'R', 'T', 'B'})
    {
        const int count = side == 'L' || side == 'R' ? rows : 40;
        int start = -1;
        // k goes one step past the last cell, where open is false without collide being asked.
        // That closes a run reaching the corner, which would otherwise be lost.
        for (int k = 0; k <= count; k++)
        {
            const int i = side == 'L' ? 0 : side == 'R' ? 39 : k;
            const int j = side == 'T' ? 0 : side == 'B' ? rows - 1 : k;
            const bool open = k < count && !map.collide(i, j);
            if (open && start < 0)
            {
                start = k;
            }
            if (!open && start >= 0)
            {
                runs.push_back({side, start, k - 1});
                start = -1;
            }
        }
    }
    return runs;
}

std::string roomexits::name(const exitrun& r)
{
    return std::string("exit ") + r.side + " " + std::to_string(r.first) + "-" +
           std::to_string(r.last);
}

bool roomexits::slot(const exitrun& r)
{
    // last is inclusive, so the difference is one less than the width: L 3-4 gives 1 and is a
    // slot, while L 3-5 gives 2 and is not.
    return r.last - r.first < (r.side == 'L' || r.side == 'R' ? 2 : 1);
}

bool roomexits::closedbyblock(const exitrun& r, const entityclass& obj, int rows)
{
    // The run's edge cells as a strip one cell deep, in the room's pixels.
    const bool side = r.side == 'L' || r.side == 'R';
    // Run L 3-9 becomes the strip x 0 to 8, y 24 to 80; the right edge starts at 312, column 39.
    const int x0 = side ? (r.side == 'L' ? 0 : 312) : 8 * r.first;
    const int x1 = side ? x0 + 8 : 8 * (r.last + 1);
    const int y0 = side ? 8 * r.first : (r.side == 'T' ? 0 : 8 * (rows - 1));
    const int y1 = side ? 8 * (r.last + 1) : y0 + 8;
    for (int i = 0; i < obj.nblocks; i++)
    {
        const blockclass& b = obj.blocks[i];
        // A single block must cover the whole strip. Two blocks that cover it only between them do
        // not close the run.
        if (b.active && (b.type == BLOCK || b.type == DAMAGE) && b.rect.x <= x0 &&
            b.rect.x + b.rect.w >= x1 && b.rect.y <= y0 && b.rect.y + b.rect.h >= y1)
        {
            return true;
        }
    }
    return false;
}

std::vector<roomstart> roomexits::entrances(const exitrun& r, int rows)
{
    // For a top or bottom run x follows its middle: cells 10 to 13 give 8 * 23 / 2 - 8 = 84.
    const double x = r.side == 'L' ? -8 : r.side == 'R' ? 300 : 8 * (r.first + r.last) / 2 - 8;
    if (r.side == 'L' || r.side == 'R')
    {
        // Foot first, then head; entrancename relies on this order. Run 3-9 gives y 80 - 23 = 57
        // with gravity 0 and 24 - 2 = 22 with gravity 1.
        return {{x, 8.0 * (r.last + 1) - 23, 0, {}}, {x, 8.0 * r.first - 2, 1, {}}};
    }
    return {{x, r.side == 'T' ? -1.0 : 8.0 * rows - 20, r.side == 'T' ? 0 : 1, {}}};
}

std::string roomexits::entrancename(const exitrun& r, size_t k)
{
    const bool side = r.side == 'L' || r.side == 'R';
    return name(r) + (side ? (k == 0 ? " at its foot" : " at its head")
                           : (r.side == 'T' ? " falling in" : " rising in"));
}

std::pair<int, int> roomexits::beyond(int x, int y, char side, int width, int height)
{
    // Each comparison counts as 0 or 1, so a side other than these four leaves the room's own
    // place unchanged.
    const int nx = x + (side == 'R') - (side == 'L');
    const int ny = y + (side == 'B') - (side == 'T');
    if (x < WORLD_MIN)
    {
        return {nx, ny};
    }
    return {wrapped(nx, width), wrapped(ny, height)};
}

const exitrun* roomexits::leftby(const entclass& player, int x, int y, int tox, int toy,
                                 const std::vector<exitrun>& runs, int width, int height)
{
    // Stays 0 when no neighbour matches, and then no run is returned.
    char side = 0;
    for (char s : {'L', 'R', 'T', 'B'})
    {
        if (beyond(x, y, s, width, height) != std::pair(tox, toy))
        {
            continue;
        }
        // In a level two rooms wide or high both sides of that axis lead into the same room: the
        // player's place past the crossing (the far side of the room it came into) says which.
        if (s == 'R' && side == 'L')
        {
            side = player.xp < 160 ? 'R' : 'L';
        }
        else if (s == 'B' && side == 'T')
        {
            side = player.yp < 120 ? 'B' : 'T';
        }
        else
        {
            side = s;
        }
    }
    // The middle of the player's hit box along the edge it crossed, in cells.
    int along = side == 'L' || side == 'R' ? int(player.yp + player.cy + player.h / 2) / 8
                                           : int(player.xp + player.cx + player.w / 2) / 8;
    // Going into the tower at its foot puts the player that far down the tower's column.
    if (tox == TOWER_COLUMN && along >= TOWER_MAX_YPOS / 8)
    {
        along -= TOWER_MAX_YPOS / 8;
    }
    for (const exitrun& r : runs)
    {
        // One cell of slack at either end: run 3-9 takes 2 to 10. The first run that fits wins.
        if (side && r.side == side && along >= r.first - 1 && along <= r.last + 1)
        {
            // Points into the caller's vector, so it holds only while runs is alive and unchanged.
            return &r;
        }
    }
    return nullptr;
}

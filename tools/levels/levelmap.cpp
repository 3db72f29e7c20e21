/*
 * Turns the level held in the editor's static data into a graph of rooms and answers questions of
 * distance and route on it. Loading first settles which rooms wrap on themselves, then links rooms
 * through their edges and warp tokens, and lastly lists the targets. Links are kept in both
 * directions, so that one breadth-first walk serves for steps out from a room and for steps
 * towards it. Rooms go by their number, x + y * width, throughout.
 */
#include "levels/levelmap.h"

#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <deque>

namespace
{
constexpr int ROOM_COLUMNS = 40;
constexpr int ROOM_ROWS = 30;

bool open(int x, int y)
{
    return editor::absfree(x, y) == 0;
}

// Breadth first over one direction of the links.
std::vector<int> stepsfrom(const std::vector<std::vector<int>>& links, int from)
{
    std::vector<int> d(links.size(), -1);
    std::deque<int> queue{from};
    d[from] = 0;
    while (!queue.empty())
    {
        const int r = queue.front();
        queue.pop_front();
        for (int n : links[r])
        {
            // A count of -1 also marks a room not yet queued, so each is queued once, and the
            // first count it gets is its shortest.
            if (d[n] < 0)
            {
                d[n] = d[r] + 1;
                queue.push_back(n);
            }
        }
    }
    return d;
}
} // namespace

// Writes both lists together, so that they stay mirror images. Repeats are dropped, as is a link
// from a room to itself, which arises in a level one room wide or high where the neighbour across
// the bounds is the same room.
void levelmap::step(int from, int to)
{
    if (from == to || std::find(opens[from].begin(), opens[from].end(), to) != opens[from].end())
    {
        return;
    }
    opens[from].push_back(to);
    reachedfrom[to].push_back(from);
}

// A side the room wraps on is never left: play comes back in across its other side.
void levelmap::edges(const std::vector<bool>& wrapsx, const std::vector<bool>& wrapsy)
{
    for (int y = 0; y < height; y++)
    {
        for (int x = 0; x < width; x++)
        {
            // Wraps at the bounds: in a level 3 rooms wide, the room right of x = 2 is x = 0.
            const int right = (x + 1) % width;
            const int below = (y + 1) % height;
            bool across = false;
            // One pair of open cells facing each other across the edge is enough, so the search
            // stops at the first.
            for (int r = 0; r < ROOM_ROWS && !across; r++)
            {
                const int row = y * ROOM_ROWS + r;
                across = open(x * ROOM_COLUMNS + ROOM_COLUMNS - 1, row) &&
                         open(right * ROOM_COLUMNS, row);
            }
            bool down = false;
            for (int c = 0; c < ROOM_COLUMNS && !down; c++)
            {
                const int column = x * ROOM_COLUMNS + c;
                down =
                    open(column, y * ROOM_ROWS + ROOM_ROWS - 1) && open(column, below * ROOM_ROWS);
            }
            const int here = room(x, y);
            // The opening is shared by both rooms, but each way through it is barred by the wrap
            // of the room being left. A link may therefore lead one way only.
            if (across && !wrapsx[here])
            {
                step(here, room(right, y));
            }
            if (across && !wrapsx[room(right, y)])
            {
                step(room(right, y), here);
            }
            if (down && !wrapsy[here])
            {
                step(here, room(x, below));
            }
            if (down && !wrapsy[room(x, below)])
            {
                step(room(x, below), here);
            }
        }
    }
}

// A token leads one way, into the room of its landing; one whose landing lies outside the
// level is never built.
void levelmap::tokens()
{
    for (int i = 0; i < editor::usedentities(); i++)
    {
        const edentitiesclass& e = editor::edentity[i];
        if (e.t == EDENT_WARP_TOKEN && editor::tileinlevel(e.x, e.y) &&
            editor::tileinlevel(e.p1, e.p2))
        {
            step(room(e.x / ROOM_COLUMNS, e.y / ROOM_ROWS),
                 room(e.p1 / ROOM_COLUMNS, e.p2 / ROOM_ROWS));
        }
    }
}

void levelmap::findtargets()
{
    for (int i = 0; i < editor::usedentities(); i++)
    {
        const edentitiesclass& e = editor::edentity[i];
        if (e.t != EDENT_TRINKET && e.t != EDENT_CREWMATE)
        {
            continue;
        }
        target t;
        t.kind = e.t == EDENT_CREWMATE ? CREWMATE : TRINKET;
        t.index = t.kind == CREWMATE ? editor::findcrewmate(i) : editor::findtrinket(i);
        t.rx = e.x / ROOM_COLUMNS;
        t.ry = e.y / ROOM_ROWS;
        // From level cells to room pixels, 8 to a cell: an object at column 83 is in room column
        // 2, cell 3, so x is 24.
        t.x = e.x % ROOM_COLUMNS * 8;
        t.y = e.y % ROOM_ROWS * 8;
        targets.push_back(t);
    }
}

levelmap levelmap::ofloaded()
{
    levelmap m;
    m.width = editor::mapwidth;
    m.height = editor::mapheight;
    const int rooms = m.width * m.height;
    m.opens.assign(rooms, {});
    m.reachedfrom.assign(rooms, {});
    m.names.assign(rooms, "");
    // The axes each room wraps on by itself: its warp direction, or a warp line along that axis
    // (vertical lines wrap left-right, horizontal ones up-down).
    std::vector<bool> wrapsx(rooms, false);
    std::vector<bool> wrapsy(rooms, false);
    for (int r = 0; r < rooms; r++)
    {
        // The table of records has rows of maxwidth, not of the level's own width, so the room
        // number is split and put together again: in a level 5 wide, room 7 is column 2 of row 1,
        // record 2 + maxwidth.
        const edlevelclass& record = editor::level[r % m.width + editor::maxwidth * (r / m.width)];
        wrapsx[r] = record.warpdir == WARPDIR_HORIZONTAL || record.warpdir == WARPDIR_BOTH;
        wrapsy[r] = record.warpdir == WARPDIR_VERTICAL || record.warpdir == WARPDIR_BOTH;
        m.names[r] = record.roomname;
    }
    for (int i = 0; i < editor::usedentities(); i++)
    {
        const edentitiesclass& e = editor::edentity[i];
        if (e.t == EDENT_WARP_LINE && e.p1 >= 0 && e.p1 <= 3 && editor::tileinlevel(e.x, e.y))
        {
            // Kinds 0 and 1 wrap the room left-right, 2 and 3 up-down.
            const int r = m.room(e.x / ROOM_COLUMNS, e.y / ROOM_ROWS);
            (e.p1 < 2 ? wrapsx : wrapsy)[r] = true;
        }
    }
    // Has to wait for both loops above, since a warp line may still bar a way that the room's
    // record leaves open.
    m.edges(wrapsx, wrapsy);
    m.tokens();
    m.findtargets();
    return m;
}

std::vector<int> levelmap::distances(int from) const
{
    return stepsfrom(opens, from);
}

std::vector<int> levelmap::distancesto(int to) const
{
    return stepsfrom(reachedfrom, to);
}

std::vector<bool> levelmap::between(int from, int to, int slack) const
{
    const std::vector<int> a = distances(from);
    const std::vector<int> b = distancesto(to);
    std::vector<bool> on(opens.size(), false);
    // Without this the -1 of a room that is not reached would be taken for a length below.
    if (a[to] < 0)
    {
        return {};
    }
    for (size_t r = 0; r < opens.size(); r++)
    {
        // With a shortest way of 4 steps and a slack of 1, a room 2 steps out and 3 from the end
        // is kept, as 5 is within 5.
        on[r] = a[r] >= 0 && b[r] >= 0 && a[r] + b[r] <= a[to] + slack;
    }
    return on;
}

std::vector<int> levelmap::path(int from, int to) const
{
    const std::vector<int> d = distancesto(to);
    if (d[from] < 0)
    {
        return {};
    }
    std::vector<int> way{from};
    while (way.back() != to)
    {
        for (int n : opens[way.back()])
        {
            // A room at distance n has a neighbour at n - 1, so each turn comes one step nearer
            // and the loop ends. The break is needed because the push changes the room that the
            // test measures from, while the loop would still run over the old room's neighbours.
            if (d[n] == d[way.back()] - 1)
            {
                way.push_back(n);
                break;
            }
        }
    }
    return way;
}

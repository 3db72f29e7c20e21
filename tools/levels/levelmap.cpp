#include "levels/levelmap.h"

#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"

#include <deque>

namespace
{
constexpr int ROOM_COLUMNS = 40;
constexpr int ROOM_ROWS = 30;

bool open(int x, int y)
{
    return editor::absfree(x, y) == 0;
}
} // namespace

void levelmap::link(int a, int b)
{
    if (a == b)
    {
        return;
    }
    opens[a].push_back(b);
    opens[b].push_back(a);
}

levelmap levelmap::ofloaded()
{
    levelmap m;
    m.width = editor::mapwidth;
    m.height = editor::mapheight;
    m.opens.assign(m.width * m.height, {});
    for (int y = 0; y < m.height; y++)
    {
        for (int x = 0; x < m.width; x++)
        {
            const int right = (x + 1) % m.width;
            const int below = (y + 1) % m.height;
            bool across = false;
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
            if (across)
            {
                m.link(m.room(x, y), m.room(right, y));
            }
            if (down)
            {
                m.link(m.room(x, y), m.room(x, below));
            }
        }
    }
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
        t.x = e.x % ROOM_COLUMNS * 8;
        t.y = e.y % ROOM_ROWS * 8;
        m.targets.push_back(t);
    }
    return m;
}

std::vector<int> levelmap::distances(int from) const
{
    std::vector<int> d(opens.size(), -1);
    std::deque<int> queue{from};
    d[from] = 0;
    while (!queue.empty())
    {
        const int r = queue.front();
        queue.pop_front();
        for (int n : opens[r])
        {
            if (d[n] < 0)
            {
                d[n] = d[r] + 1;
                queue.push_back(n);
            }
        }
    }
    return d;
}

std::vector<bool> levelmap::between(int from, int to, int slack) const
{
    const std::vector<int> a = distances(from);
    const std::vector<int> b = distances(to);
    std::vector<bool> on(opens.size(), false);
    if (a[to] < 0)
    {
        return {};
    }
    for (size_t r = 0; r < opens.size(); r++)
    {
        on[r] = a[r] >= 0 && b[r] >= 0 && a[r] + b[r] <= a[to] + slack;
    }
    return on;
}

std::vector<int> levelmap::path(int from, int to) const
{
    const std::vector<int> d = distances(to);
    if (d[from] < 0)
    {
        return {};
    }
    std::vector<int> way{from};
    while (way.back() != to)
    {
        for (int n : opens[way.back()])
        {
            if (d[n] == d[way.back()] - 1)
            {
                way.push_back(n);
                break;
            }
        }
    }
    return way;
}

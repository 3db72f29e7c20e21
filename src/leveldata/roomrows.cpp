#include "leveldata/roomrows.h"

#include "leveldata/roomdata.h"
#include "world/tmap.h"

namespace
{
const compiledmap* findmap(int x, int y, const std::string& name)
{
    for (int m = 0; m < roomrows::mapcount; m++)
    {
        const compiledmap& c = roomrows::maps[m];
        if (c.x == x && c.y == y && name == c.name)
        {
            return &c;
        }
    }
    return nullptr;
}

const char* findtitle(int x, int y, const std::string& mode)
{
    for (int t = 0; t < roomrows::titlecount; t++)
    {
        const compiledtitle& c = roomrows::titles[t];
        if (c.x == x && c.y == y && mode == c.mode)
        {
            return c.text;
        }
    }
    return nullptr;
}
} // namespace

void roomrows::push(int x, int y, const std::string& name)
{
    const compiledmap* map = findmap(x, y, name);
    if (!map)
    {
        roomdata::pushemptyroom();
        return;
    }
    for (int r = 0; r < map->count; r++)
    {
        tmap::push(map->rows[r]);
    }
}

std::string roomrows::title(int x, int y, const std::string& mode)
{
    const char* text = findtitle(x, y, mode);
    if (!text && !mode.empty())
    {
        text = findtitle(x, y, "");
    }
    return text ? text : "";
}

#include "levelgen/genshape.h"

#include "rooms/roomcompiler.h"
#include "rooms/roomsource.h"

namespace
{
// A wall family as its band (0 to 2) and colour group (0 to 12): its fill tile.
int family(int band, int group)
{
    return 40 * (2 + 5 * band) + 3 * group;
}

legendentry entry(int role, int value)
{
    legendentry e;
    e.role = role;
    e.value = value;
    return e;
}
} // namespace

gentheme genshape::theme(int style, int tilecol)
{
    switch (style)
    {
    case 0:
        return {0, family(0, tilecol % 13), 0};
    case 1:
        return {1, family(1, tilecol % 13), 0};
    case 2:
        return {1, family(2, tilecol % 13), 680 + 3 * (tilecol % 13)};
    case 3:
        return {1, family(0, 7 + tilecol % 6), 0};
    default:
        return {1, family(0, tilecol % 13), 0};
    }
}

std::optional<std::string> genshape::shape(const genbrief& b, int room, const genroom& cells,
                                           std::vector<std::vector<int>>& tiles)
{
    const int x = room % b.width;
    const int y = room / b.width;
    const genregion& region = b.lookof(x, y);
    const gentheme t = theme(region.style, region.tilecol);
    roomsource source;
    source.x = 100 + x;
    source.y = 100 + y;
    source.sheet = t.sheet;
    source.legend['.'] = entry(ROLE_EMPTY, 0);
    source.legend['#'] = entry(ROLE_WALL, t.wall);
    source.legend[':'] = t.backdrop ? entry(ROLE_BACKDROP, t.backdrop) : entry(ROLE_EMPTY, 0);
    source.legend['^'] = entry(ROLE_SPIKE_FLOOR, 0);
    source.legend['v'] = entry(ROLE_SPIKE_CEILING, 0);
    source.legend['<'] = entry(ROLE_SPIKE_ONLEFTWALL, 0);
    source.legend['>'] = entry(ROLE_SPIKE_ONRIGHTWALL, 0);
    roommap map;
    map.rows = cells.rows;
    std::vector<std::string> errors;
    if (!roomcompiler::compile(source, map, tiles, errors))
    {
        return b.fail("map", "room (" + std::to_string(x) + "," + std::to_string(y) +
                                 ") cannot be shaped: " + errors.front());
    }
    return std::nullopt;
}

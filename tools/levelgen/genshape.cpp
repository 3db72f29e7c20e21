#include "levelgen/genshape.h"

#include "rooms/roomcompiler.h"

#include <string>

namespace
{
// The hue of each colour of a style, as entcolours.png draws the room's platforms and enemies
// (row style base + tilecol + 1): Cyan, Red, Purple, Blue, Yellow, Green, Orange, pinK.
const char* const HUES[] = {"BPRYGBRCGCPRCBPKYCPKOGRYGCBRGYGP", "BRCPYGKO", "CRKBYGC", "CRPBYGG",
                            "GCYKBRR"};
const std::string HUE_LETTERS = "CRPBYGOK";
// The wall colour group of each hue, and the nearest of the six spike colours.
const int HUE_GROUP[] = {0, 1, 2, 3, 4, 5, 7, 9};
const int HUE_SPIKES[] = {0, 1, 2, 3, 4, 5, 4, 1};
// The station sheet's backdrop families stop at group 8.
const int STATION_BACKDROP_GROUPS = 9;

enum
{
    BAND_A,
    BAND_B,
    BAND_C
};

// A wall family as its band and colour group: its fill tile.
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

int genshape::colours(int style)
{
    return int(std::string(HUES[style]).size());
}

gentheme genshape::theme(int style, int tilecol)
{
    const std::string hues = HUES[style];
    const int k = int(HUE_LETTERS.find(hues[size_t(tilecol)]));
    const int group = HUE_GROUP[k];
    gentheme t;
    t.spikes = HUE_SPIKES[k];
    switch (style)
    {
    case 0:
        t.sheet = 0;
        t.wall = family(BAND_A, group);
        t.backdroprole = ROLE_BACKDROP;
        t.backdrop = 680 + 3 * (group < STATION_BACKDROP_GROUPS ? group : HUE_SPIKES[k]);
        t.spikes = -1;
        break;
    case 1:
        t.wall = family(BAND_C, group);
        break;
    case 2:
        t.wall = family(BAND_B, group);
        t.backdroprole = ROLE_LATTICE;
        t.backdrop = 680 + 3 * group;
        break;
    default:
        t.wall = family(BAND_A, group);
        break;
    }
    return t;
}

roomsource genshape::source(const gentheme& t)
{
    roomsource source;
    source.sheet = t.sheet;
    source.legend['.'] = entry(ROLE_EMPTY, 0);
    source.legend['#'] = entry(ROLE_WALL, t.wall);
    source.legend[':'] = entry(t.backdroprole, t.backdrop);
    const bool coloured = t.spikes >= 0;
    source.legend['^'] =
        coloured ? entry(ROLE_TILE, 63 + 2 * t.spikes) : entry(ROLE_SPIKE_FLOOR, 0);
    source.legend['v'] =
        coloured ? entry(ROLE_TILE, 64 + 2 * t.spikes) : entry(ROLE_SPIKE_CEILING, 0);
    source.legend['<'] =
        coloured ? entry(ROLE_TILE, 51 + 2 * t.spikes) : entry(ROLE_SPIKE_ONLEFTWALL, 0);
    source.legend['>'] =
        coloured ? entry(ROLE_TILE, 52 + 2 * t.spikes) : entry(ROLE_SPIKE_ONRIGHTWALL, 0);
    return source;
}

std::optional<std::string> genshape::shape(const genbrief& b, int room, const genroom& cells,
                                           std::vector<std::vector<int>>& tiles)
{
    const int x = room % b.width;
    const int y = room / b.width;
    const genregion& region = b.lookof(x, y);
    roomsource source = genshape::source(theme(region.style, region.tilecol));
    source.x = 100 + x;
    source.y = 100 + y;
    roommap map;
    map.rows = cells.rows;
    std::vector<std::string> errors;
    if (!roomcompiler::compile(source, map, tiles, errors))
    {
        return errors.front();
    }
    return std::nullopt;
}

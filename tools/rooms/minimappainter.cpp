#include "rooms/minimappainter.h"

#include "graphics/graphicsconstants.h"
#include "shell/main.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <map>

namespace
{
constexpr int CELL_W = 12;
constexpr int CELL_H = 9;
constexpr int TILE = 8;
// Walls are kept to at most 60% brightness, so the fog, the cursor and the icons stand out.
constexpr double WALL_BRIGHTNESS = 0.6;
constexpr uint32_t OPEN = 0xFF0C1018;
constexpr uint32_t BACKDROP = 0xFF1C2430;
// The tower is painted in its first colour state.
constexpr int TOWER_COLOUR_ROW = 0;

// Which tiles of the span of picture pixel k (of n) the pixel covers: [first, last).
struct span
{
    int first;
    int last;
};

span spanof(int k, int n, int tiles)
{
    return {tiles * k / n, tiles * (k + 1) / n};
}

// The mean colour of one 8 x 8 tile of a sheet, over its pixels that are not clear.
uint32_t meancolour(const surface& sheet, int column, int row)
{
    long r = 0;
    long g = 0;
    long b = 0;
    long n = 0;
    for (int y = 0; y < TILE; y++)
    {
        for (int x = 0; x < TILE; x++)
        {
            const int sx = column * TILE + x;
            const int sy = row * TILE + y;
            if (sx >= sheet.w || sy >= sheet.h)
            {
                continue;
            }
            const uint32_t p = sheet.get(sx, sy);
            if ((p >> 24) == 0)
            {
                continue;
            }
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
            n++;
        }
    }
    if (n == 0)
    {
        return OPEN;
    }
    double mr = double(r) / n;
    double mg = double(g) / n;
    double mb = double(b) / n;
    const double brightest = std::max({mr, mg, mb});
    const double limit = 255 * WALL_BRIGHTNESS;
    if (brightest > limit)
    {
        mr *= limit / brightest;
        mg *= limit / brightest;
        mb *= limit / brightest;
    }
    return 0xFF000000u | uint32_t(mr) << 16 | uint32_t(mg) << 8 | uint32_t(mb);
}

// The tile used most often among those for which solid is true; the lowest number on a tie, -1
// when there is none.
template <typename T, typename S> int mostused(const T& tiles, S solid)
{
    std::map<int, int> counts;
    for (int t : tiles)
    {
        if (solid(t))
        {
            counts[t]++;
        }
    }
    int best = -1;
    int bestcount = 0;
    for (const auto& [t, count] : counts)
    {
        if (count > bestcount)
        {
            best = t;
            bestcount = count;
        }
    }
    return best;
}

// Paints a grid of tiles shrunk to w x h pixels: a pixel at least half of whose tiles are solid
// is wall, else open, lighter when at least half of its tiles are backdrop.
template <typename K>
void paintshrunk(surface& picture, int px, int py, int w, int h, int columns, int rows, K kind,
                 uint32_t wall)
{
    for (int q = 0; q < h; q++)
    {
        const span ys = spanof(q, h, rows);
        for (int p = 0; p < w; p++)
        {
            const span xs = spanof(p, w, columns);
            int solid = 0;
            int backdrop = 0;
            for (int r = ys.first; r < ys.last; r++)
            {
                for (int c = xs.first; c < xs.last; c++)
                {
                    const int k = kind(c, r);
                    solid += k == 2;
                    backdrop += k == 1;
                }
            }
            const int total = (ys.last - ys.first) * (xs.last - xs.first);
            const uint32_t colour =
                2 * solid >= total ? wall : (2 * backdrop >= total ? BACKDROP : OPEN);
            picture.set(px + p, py + q, colour);
        }
    }
}
} // namespace

void enterbyroomchange(Main& m, int x, int y)
{
    m.map.gotoroom(x, y, m.gxgfx, *m.game, m.obj, m.music);
}

void newgamestate(Main& m)
{
    m.obj.altstates = 0;
    m.game->intimetrial = false;
    m.game->nocutscenes = false;
    m.map.finalmode = false;
    m.map.custommode = false;
}

void paintroomblock(const mapclass& map, const minimapsheets& sheets, surface& picture, int px,
                    int py)
{
    const int rows = 29 + map.extrarow;
    const auto tile = [&](int c, int r) { return map.contents[c + ROOM_COLUMNS * r]; };
    const auto solid = [&](int c, int r) { return map.collide(c, r); };
    std::vector<int> walls;
    for (int r = 0; r < rows; r++)
    {
        for (int c = 0; c < ROOM_COLUMNS; c++)
        {
            if (solid(c, r))
            {
                walls.push_back(tile(c, r));
            }
        }
    }
    const int wall = mostused(walls, [](int) { return true; });
    const surface& sheet = map.tileset == TILESET_WORLD ? sheets.world : sheets.station;
    const uint32_t colour = wall < 0 ? OPEN : meancolour(sheet, wall % 40, wall / 40);
    paintshrunk(
        picture, px, py, CELL_W, CELL_H, ROOM_COLUMNS, rows,
        [&](int c, int r) { return solid(c, r) ? 2 : (tile(c, r) != 0 ? 1 : 0); }, colour);
}

void painttowercolumn(const towerclass& tower, const surface& towersheet, surface& picture, int px,
                      int py)
{
    const auto solid = [](int t)
    { return t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST; };
    const int wall = mostused(tower.contents, solid);
    const uint32_t colour = wall < 0 ? OPEN : meancolour(towersheet, wall, TOWER_COLOUR_ROW);
    // The whole tower stands in front of its backdrop.
    paintshrunk(
        picture, px, py, CELL_W, CELL_H * WORLD_SIZE, ROOM_COLUMNS, TOWER_ROWS,
        [&](int c, int r) { return solid(tower.at(c, r, 0)) ? 2 : 1; }, colour);
}

surface paintworldminimap(Main& m, const minimapsheets& sheets, const roomentry& enter)
{
    surface picture(CELL_W * WORLD_SIZE, CELL_H * WORLD_SIZE, false);
    picture.fillall(OPEN);
    newgamestate(m);
    for (int y = WORLD_MIN; y <= WORLD_MAX; y++)
    {
        for (int x = WORLD_MIN; x <= WORLD_MAX; x++)
        {
            if (x == TOWER_COLUMN)
            {
                continue;
            }
            enter(m, x, y);
            paintroomblock(m.map, sheets, picture, CELL_W * (x - WORLD_MIN),
                           CELL_H * (y - WORLD_MIN));
        }
    }
    painttowercolumn(m.map.tower, sheets.tower, picture, CELL_W * (TOWER_COLUMN - WORLD_MIN), 0);
    return picture;
}

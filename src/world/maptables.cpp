// The teleporter and trinket tables of the world grid (the rooms built from sources add theirs),
// the tower colour cycle that also colours the menus, and the colour shift of the final level.
#include "world/mapclass.h"

#include "entities/entityclass.h"
#include "host/hostservices.h"
#include "leveldata/roomrows.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
// The trinkets that no room source gives, by collect index: trinkets 7 and 8 are in the tower,
// which spans its whole column.
const compiledcell TRINKET_CELLS[] = {{7, 9, 2}, {8, 9, 16}};

struct rgb
{
    int r;
    int g;
    int b;
};

// The six base colours of the tower; each blends toward the next.
const rgb TOWER_COLOURS[6] = {{255, 93, 107}, {255, 255, 93}, {159, 255, 93},
                              {93, 245, 255}, {177, 93, 255}, {255, 93, 255}};
const int TOWER_STATES = 30;
const int BLENDS_PER_COLOUR = 5;
const int BASE_COLOUR_HOLD = 45;

// Enemy colour codes of the final level's palettes, by 6 - palette: cyan, red, pink, blue,
// yellow, green, grey.
const int FINAL_ENEMY_COLOURS[7] = {11, 6, 8, 12, 9, 7, 18};

// Sheet tiles of the final level's palettes: each palette's walls three columns left of the
// previous one, the animated wall's frames one sheet row apart.
const int PALETTE_STEP = 3;
const int SHEET_ROW = 40;
const int FINAL_PLATFORM = 915;
const int FINAL_CONVEYOR_NEAR = 907;
const int FINAL_CONVEYOR_FAR = 911;
const int GLITCH_FRAMES = 12;
} // namespace

void mapclass::setteleporter(int t, int x, int y)
{
    if (t >= 0 && t < int(teleporters.size()))
    {
        teleporters[t] = {x, y};
    }
}

void mapclass::settrinket(int t, int x, int y)
{
    if (t >= 0 && t < int(shinytrinkets.size()))
    {
        shinytrinkets[t] = {x, y};
    }
}

void mapclass::initmapdata()
{
    // Every teleporter's cell comes from its room's source; the map numbers them in order of
    // column, then row.
    std::vector<point> cells;
    for (int t = 0; t < roomrows::current->teleportercount; t++)
    {
        cells.push_back(
            {roomrows::current->teleportercells[t].x, roomrows::current->teleportercells[t].y});
    }
    std::sort(cells.begin(), cells.end(),
              [](const point& a, const point& b)
              { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    numteleporters = int(cells.size());
    for (int t = 0; t < numteleporters; t++)
    {
        setteleporter(t, cells[t].x, cells[t].y);
    }
    numshinytrinkets = int(std::size(TRINKET_CELLS)) + roomrows::current->trinketcount;
    for (const compiledcell& c : TRINKET_CELLS)
    {
        settrinket(c.index, c.x, c.y);
    }
    for (int t = 0; t < roomrows::current->trinketcount; t++)
    {
        const compiledcell& c = roomrows::current->trinketcells[t];
        settrinket(c.index, c.x, c.y);
    }
}

void mapclass::resetmap()
{
    std::fill(explored.begin(), explored.end(), 0);
}

void mapclass::setcol(int r1, int g1, int b1, int r2, int g2, int b2, int c)
{
    r = intpol(r1, r2, c / 5.0);
    g = intpol(g1, g2, c / 5.0);
    b = intpol(b1, b2, c / 5.0);
}

void mapclass::computetowercolour()
{
    check = colstate % BLENDS_PER_COLOUR;
    cmode = (colstate - check) / BLENDS_PER_COLOUR;
    const rgb& from = TOWER_COLOURS[cmode];
    const rgb& to = TOWER_COLOURS[(cmode + 1) % 6];
    setcol(from.r, from.g, from.b, to.r, to.g, to.b, check);
}

void mapclass::updatetowerglow()
{
    if (colstatedelay <= 0 || colsuperstate > 0)
    {
        if (colsuperstate <= 0)
        {
            colstate = (colstate + 1) % TOWER_STATES;
        }
        computetowercolour();
        colstatedelay = check == 0 ? BASE_COLOUR_HOLD : 0;
        if (colsuperstate > 0)
        {
            colstatedelay = 0;
        }
        tdrawback = true;
    }
    else
    {
        colstatedelay--;
    }
}

void mapclass::nexttowercolour()
{
    colstate += BLENDS_PER_COLOUR;
    if (colstate >= TOWER_STATES)
    {
        colstate = 0;
    }
    computetowercolour();
    tdrawback = true;
}

void mapclass::settowercolour(int t)
{
    colstate = BLENDS_PER_COLOUR * t;
    if (colstate >= TOWER_STATES || colstate < 0)
    {
        colstate = 0;
    }
    computetowercolour();
    tdrawback = true;
}

int mapclass::finalat(int x, int y) const
{
    if (x < 0 || x >= ROOM_COLUMNS || y < 0 || y >= ROOM_ROWS)
    {
        return 0;
    }
    int t = contents[x + vmult[y]];
    int p = final_mapcol;
    if (t == TILE_ANIMATED_WALL)
    {
        if (p == 1)
        {
            // The green palette's wall glitches through random frames.
            int frame = int(host().random->next() * GLITCH_FRAMES);
            return TILE_ANIMATED_WALL - PALETTE_STEP + SHEET_ROW * frame;
        }
        return TILE_ANIMATED_WALL - PALETTE_STEP * p + SHEET_ROW * final_aniframe;
    }
    if (t >= 80)
    {
        return t - PALETTE_STEP * p;
    }
    return t;
}

void mapclass::changefinalcol(int t, entityclass& obj, [[maybe_unused]] gameclass& game)
{
    final_mapcol = t;
    int c = 6 - t;
    for (int i = 0; i < obj.nentity; i++)
    {
        entclass& e = obj.entities[i];
        if (e.type == ETYPE_MOVER)
        {
            if (e.animate == 10 || e.animate == 11)
            {
                e.tile = c < 3 ? FINAL_CONVEYOR_NEAR + 2 * SHEET_ROW * c
                               : FINAL_CONVEYOR_FAR + 2 * SHEET_ROW * (c - 3);
                if (e.animate == 10)
                {
                    e.tile += SHEET_ROW;
                }
            }
            else if (e.isplatform)
            {
                e.tile = FINAL_PLATFORM + SHEET_ROW * c;
            }
            else
            {
                e.colour = maptiletoenemycol(c);
            }
        }
        else if (e.type == ETYPE_DISAPPEARING_PLATFORM)
        {
            e.tile = FINAL_PLATFORM + SHEET_ROW * c;
        }
    }
}

int mapclass::maptiletoenemycol(int t)
{
    if (t < 0 || t > 6)
    {
        return FINAL_ENEMY_COLOURS[0];
    }
    return FINAL_ENEMY_COLOURS[t];
}

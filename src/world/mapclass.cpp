/*
 * Answers tile, area and collision queries for the room being shown, and puts the player or
 * another entity at its place after a room change. Room tiles lie in one flat array addressed
 * through the row offsets the constructor fills, and extrarow decides whether 29 or 30 rows count.
 * World tables use a similar layout, column plus WORLD_SIZE times row, both counted from
 * WORLD_MIN. In the tower view, collisions read the tower's own tiles instead.
 */
#include "world/mapclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "world/areatable.h"
#include "world/rowtext.h"
#include "world/tmap.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
// The ship's six rooms, x 102 to 104 and y 110 to 111, as grid indexes.
const int SHIP_CELLS[] = {202, 203, 204, 222, 223, 224};

bool inworld(int x, int y)
{
    return x >= WORLD_MIN && x <= WORLD_MAX && y >= WORLD_MIN && y <= WORLD_MAX;
}

// The tower numbers its tiles differently, so it is settled first and never reaches the ranges
// used for the other tile sets.
bool solidinroom(int tileset, int t, bool invincible)
{
    if (tileset == TILESET_TOWER)
    {
        return (t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST) ||
               (invincible && t >= TILE_TOWER_SPIKE_FIRST && t <= TILE_TOWER_SPIKE_LAST);
    }
    if (t == TILE_SOLID || (t >= 80 && t < 680))
    {
        return true;
    }
    if ((tileset == TILESET_STATION && t == 59) ||
        (tileset == TILESET_WORLD && t == TILE_ANIMATED_WALL))
    {
        return true;
    }
    if (!invincible)
    {
        return false;
    }
    // With invincibility the spikes are ground to stand on.
    return (t >= 6 && t <= 9) || t == 49 || t == 50 ||
           (tileset == TILESET_WORLD && t >= 49 && t <= 79);
}
} // namespace

mapclass::mapclass()
    : contents(ROOM_CELLS, 0), vmult(ROOM_ROWS), roomtextx(MAX_ROOM_TEXTS, 0),
      roomtexty(MAX_ROOM_TEXTS, 0), roomtext(MAX_ROOM_TEXTS), optimiser(ROOM_CELLS, 0),
      areamap(WORLD_CELLS, 0), explored(WORLD_CELLS, 0), roomdeaths(WORLD_CELLS, 0),
      roomdeathsfinal(WORLD_CELLS, 0), teleporters(MAP_TABLE_SLOTS), shinytrinkets(MAP_TABLE_SLOTS)
{
    for (int r = 0; r < ROOM_ROWS; r++)
    {
        vmult[r] = r * ROOM_COLUMNS;
    }
    initmapdata();
    specialnames.resize(8);
    resetnames();
    realtmap.assign(AREA_ROWS, AREA_ROWS + WORLD_SIZE);
    fillareamap(realtmap);
}

// The final level and rooms off the grid are answered before the lookup, so their coordinates
// never index areamap. Room 102,110 reads cell 2 + 20 * 10 = 202.
int mapclass::area(int x, int y) const
{
    if (finalmode || !inworld(x, y))
    {
        return AREA_FINAL;
    }
    return areamap[(x - WORLD_MIN) + WORLD_SIZE * (y - WORLD_MIN)];
}

bool mapclass::collide(int x, int y) const
{
    if (towermode)
    {
        int t = tower.at(x, y, 0);
        return t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST;
    }
    // The edges repeat once, so an exit is open exactly where its edge cell is open.
    int last = 28 + extrarow;
    if (y == -1)
    {
        y = 0;
    }
    // With extrarow 0 the last row is 28: y 29 reads row 28, while y 30 counts as open. With
    // extrarow 1 both limits move down by one.
    if (y == last + 1)
    {
        y = last;
    }
    if (x == -1)
    {
        x = 0;
    }
    if (x == ROOM_COLUMNS)
    {
        x = ROOM_COLUMNS - 1;
    }
    if (x < 0 || x >= ROOM_COLUMNS || y < 0 || y > last)
    {
        return false;
    }
    return solidinroom(tileset, contents[x + vmult[y]], invincibility);
}

// Reads tower tiles without checking towermode, so the caller decides when the question makes
// sense.
bool mapclass::spikecollide(int x, int y) const
{
    if (invincibility)
    {
        return false;
    }
    int t = tower.at(x, y, 0);
    return t >= TILE_TOWER_SPIKE_FIRST && t <= TILE_TOWER_SPIKE_LAST;
}

// Writes outside the room are dropped; row 29 accepts a tile only while extrarow is 1.
void mapclass::settile(int x, int y, int t)
{
    if (x >= 0 && x < ROOM_COLUMNS && y >= 0 && y < 29 + extrarow)
    {
        contents[x + vmult[y]] = t;
    }
}

void mapclass::fillcontent()
{
    // A row the level data never pushed leaves the tiles of that row as they were.
    int rows = std::min(29 + extrarow, int(tmap::contents.size()));
    for (int r = 0; r < rows; r++)
    {
        rowtext::parse(tmap::contents[r], &contents[vmult[r]], ROOM_COLUMNS);
    }
}

void mapclass::fillareamap(const std::vector<std::string>& rows)
{
    int n = std::min(int(rows.size()), WORLD_SIZE);
    for (int j = 0; j < n; j++)
    {
        rowtext::parse(rows[j], &areamap[WORLD_SIZE * j], WORLD_SIZE);
    }
}

void mapclass::exploretower()
{
    for (int y = 0; y < WORLD_SIZE; y++)
    {
        explored[(TOWER_COLUMN - WORLD_MIN) + WORLD_SIZE * y] = 1;
    }
}

void mapclass::hideship()
{
    for (int cell : SHIP_CELLS)
    {
        explored[cell] = 0;
    }
}

void mapclass::showship()
{
    for (int cell : SHIP_CELLS)
    {
        explored[cell] = 1;
    }
}

void mapclass::resetplayer(gxgraphicsclass& gfx, gameclass& game, entityclass& obj,
                           musicclass& music)
{
    // Skipped when the save point is in the current room, which is then not loaded again.
    if (game.roomx != game.saverx || game.roomy != game.savery)
    {
        gotoroom(game.saverx, game.savery, gfx, game, obj, music);
    }
    game.deathseq = -1;
    // Looked up after the room change, so that the index fits the entity list as it now stands.
    int p = obj.getplayer();
    if (p > -1)
    {
        entclass& player = obj.entities[p];
        player.vx = 0;
        player.vy = 0;
        player.ax = 0;
        player.ay = 0;
        player.xp = game.savex;
        player.yp = game.savey;
        player.dir = game.savedir;
        player.colour = 0;
        game.lifeseq = 10;
        player.invis = true;
    }
    game.scmhurt = false;
    if (game.supercrewmate)
    {
        // Progress stays as it is while roomx equals 41 + scmprogress; otherwise it becomes roomx
        // - 40. In room 42, progress 1 stays 1 and progress 2 stays 2. At progress 0 scmmoveme is
        // off.
        game.scmprogress = game.roomx == 41 + game.scmprogress ? game.roomx - 41 : game.roomx - 40;
        game.scmmoveme = game.scmprogress != 0;
    }
}

void mapclass::warpto(int x, int y, int t, int tx, int ty, gxgraphicsclass& gfx, gameclass& game,
                      entityclass& obj, musicclass& music)
{
    gotoroom(x, y, gfx, game, obj, music);
    game.teleport = false;
    if (t >= 0 && t < int(obj.entities.size()))
    {
        obj.entities[t].xp = tx * 8;
        // ty names the row the entity stands on: with ty 20 and height 21, yp is 139 and the feet
        // are at 160.
        obj.entities[t].yp = ty * 8 - obj.entities[t].h;
    }
    game.gravitycontrol = 0;
}

// Fractions are cut off and nothing is clamped, so a component above 255 would spill into its
// neighbour's bits.
int mapclass::RGB(double red, double green, double blue)
{
    return (int(red) << 16) | (int(green) << 8) | int(blue);
}

// c runs from 0 for a to 1 for b, and the result is truncated: 0 to 255 at 0.5 gives 127.
int mapclass::intpol(int a, int b, double c)
{
    return int(a + (b - a) * c);
}

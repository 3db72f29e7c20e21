// Blocks from tiles: spike runs become damage zones, crumbling tiles become platforms that
// crumble, one-way tiles get their one-way blocks.
#include "world/mapclass.h"

#include "entities/entityclass.h"
#include "world/worldconstants.h"

namespace
{
enum spikekind
{
    SPIKE_NONE,
    SPIKE_FLOOR,
    SPIKE_CEILING,
    SPIKE_SIDE
};

// Tiles 6 to 9 count on every sheet, the other ranges only on the sheet named, so tileset must be
// set before initspikes runs.
spikekind spikeof(int tileset, int t)
{
    if (t == 6 || t == 8)
    {
        return SPIKE_FLOOR;
    }
    if (t == 7 || t == 9)
    {
        return SPIKE_CEILING;
    }
    if (tileset == TILESET_WORLD)
    {
        if (t >= 63 && t <= 74)
        {
            // In this range odd tiles point up and even ones down: 63 is a floor spike, 64 a
            // ceiling spike.
            return t % 2 == 1 ? SPIKE_FLOOR : SPIKE_CEILING;
        }
        if (t >= 49 && t <= 62)
        {
            return SPIKE_SIDE;
        }
    }
    if (tileset == TILESET_STATION && (t == 49 || t == 50))
    {
        return SPIKE_SIDE;
    }
    return SPIKE_NONE;
}
} // namespace

// Clears exactly the rows initspikes scans, including the additional one when extrarow is 1.
void mapclass::clearoptimiser()
{
    std::fill(optimiser.begin(), optimiser.begin() + vmult[28 + extrarow] + ROOM_COLUMNS, 0);
}

// Counts equal tiles and marks them in optimiser, so the scan does not start a second block inside
// the run. Tiles 6 and 8 side by side form two runs.
int mapclass::checkspikeright(int x, int y, int t)
{
    int n = 0;
    for (; x < ROOM_COLUMNS && contents[x + vmult[y]] == t; x++)
    {
        optimiser[x + vmult[y]] = 1;
        n++;
    }
    return n;
}

int mapclass::checkspikedown(int x, int y, int t)
{
    int n = 0;
    for (; y <= 28 + extrarow && contents[x + vmult[y]] == t; y++)
    {
        optimiser[x + vmult[y]] = 1;
        n++;
    }
    return n;
}

void mapclass::makespikeblock(int c, int r, int t, entityclass& obj)
{
    switch (spikeof(tileset, t))
    {
    case SPIKE_FLOOR:
        spikecount = checkspikeright(c, r, t);
        // The zone fills the lower half of the tiles: three at column 2, row 10 give x 16, y 84,
        // width 24, height 4.
        obj.createblock(DAMAGE, 8 * c, 8 * r + 4, 8 * spikecount, 4);
        break;
    case SPIKE_CEILING:
        spikecount = checkspikeright(c, r, t);
        obj.createblock(DAMAGE, 8 * c, 8 * r, 8 * spikecount, 4);
        break;
    case SPIKE_SIDE:
        spikecount = checkspikedown(c, r, t);
        // Three pixels stay free at each end of the column. One tile gives a height of 2, three
        // give 18 out of 24.
        obj.createblock(DAMAGE, 8 * c, 8 * r + 3, 8, 2 + 8 * (spikecount - 1));
        break;
    case SPIKE_NONE:
        break;
    }
}

void mapclass::initspikes(gameclass& game, entityclass& obj)
{
    clearoptimiser();
    for (int r = 0; r <= 28 + extrarow; r++)
    {
        for (int c = 0; c < ROOM_COLUMNS; c++)
        {
            int i = c + vmult[r];
            int t = contents[i];
            if (optimiser[i] == 0)
            {
                makespikeblock(c, r, t, obj);
            }
            if (t == TILE_CRUMBLE)
            {
                // The tile is removed because the entity made next takes its place.
                contents[i] = TILE_EMPTY;
                obj.createentity(game, 8 * c, 8 * r, ENTITY_CRUMBLE_TILE);
            }
            else if (t >= TILE_ONEWAY_FIRST && t <= TILE_ONEWAY_LAST)
            {
                // The last argument is the tile's offset in the one-way range, 0 for
                // TILE_ONEWAY_FIRST.
                obj.createblock(DIRECTIONAL, 8 * c, 8 * r, 8, 8, t - TILE_ONEWAY_FIRST);
                obj.opt_usedirectional = true;
            }
        }
    }
}

/*
 * Holds the tower, minitower and backdrop as flat int arrays, row after row, and looks tiles up in
 * them by wrapped row. Loading goes from a character grid through towergrid to row texts in
 * realtmap, then through rowtext into the array. The constructor loads the backdrop and tower; a
 * minitower holds zeros until one of its loaders runs. The flag minitowermode picks the array that
 * at() and row() read, and the loaders leave it alone.
 */
#include "world/towerclass.h"

#include "world/rowtext.h"
#include "world/towergrid.h"
#include "world/worldconstants.h"

#include "world/towerdata/backdrop.h"
#include "world/towerdata/minitower1.h"
#include "world/towerdata/minitower2.h"
#include "world/towerdata/tower.h"

namespace
{
// The map row that holds pixel row yp * 8 + yoff, wrapped into a map of n rows.
int maprow(int yp, int yoff, int n)
{
    // The remainder keeps the sign of row, so negatives need n added: yp -1 with yoff 0 gives -1,
    // then 699 of 700.
    int row = (yp * 8 + yoff) / 8;
    row %= n;
    return row < 0 ? row + n : row;
}

// The side walls go on beyond the edge columns, once.
int edgecolumn(int xp)
{
    // Only columns -1 and 40 are mapped inward; the callers answer 0 for those further out.
    if (xp == -1)
    {
        return 0;
    }
    if (xp == ROOM_COLUMNS)
    {
        return ROOM_COLUMNS - 1;
    }
    return xp;
}

void fill(std::vector<int>& map, int rows, const std::vector<std::string>& texts)
{
    // Surplus texts are ignored, and rows without a text keep their earlier tiles.
    for (int r = 0; r < rows && r < int(texts.size()); r++)
    {
        rowtext::parse(texts[r], &map[r * ROOM_COLUMNS], ROOM_COLUMNS);
    }
}
} // namespace

// One offset table serves all three maps, so it needs as many entries as the tallest, the tower's
// 700.
towerclass::towerclass()
    : back(TOWER_BACK_ROWS * ROOM_COLUMNS, 0), contents(TOWER_ROWS * ROOM_COLUMNS, 0),
      minitower(MINITOWER_STORAGE_ROWS * ROOM_COLUMNS, 0), vmult(TOWER_ROWS)
{
    for (int y = 0; y < TOWER_ROWS; y++)
    {
        vmult[y] = y * ROOM_COLUMNS;
    }
    loadbackground();
    loadmap();
}

int towerclass::at(int xp, int yp, int yoff) const
{
    if (minitowermode)
    {
        return miniat(xp, yp, yoff);
    }
    xp = edgecolumn(xp);
    if (xp < 0 || xp >= ROOM_COLUMNS)
    {
        return 0;
    }
    return contents[xp + vmult[maprow(yp, yoff, TOWER_ROWS)]];
}

// The pointer leads into the live array, so a later fill changes the tiles seen through it.
const int* towerclass::row(int yp, int yoff) const
{
    if (minitowermode)
    {
        return &minitower[vmult[maprow(yp, yoff, MINITOWER_ROWS)]];
    }
    return &contents[vmult[maprow(yp, yoff, TOWER_ROWS)]];
}

int towerclass::miniat(int xp, int yp, int yoff) const
{
    xp = edgecolumn(xp);
    if (xp < 0 || xp >= ROOM_COLUMNS)
    {
        return 0;
    }
    return minitower[xp + vmult[maprow(yp, yoff, MINITOWER_ROWS)]];
}

// Unlike at(), the backdrop does not repeat its edge columns: column -1 reads 0.
int towerclass::backat(int xp, int yp, int yoff) const
{
    if (xp < 0 || xp >= ROOM_COLUMNS)
    {
        return 0;
    }
    return back[xp + vmult[maprow(yp, yoff, TOWER_BACK_ROWS)]];
}

void towerclass::fillcontents(const std::vector<std::string>& rows)
{
    fill(contents, TOWER_ROWS, rows);
}

void towerclass::fillminitower(const std::vector<std::string>& rows)
{
    fill(minitower, MINITOWER_ROWS, rows);
}

void towerclass::fillbackground(const std::vector<std::string>& rows)
{
    fill(back, TOWER_BACK_ROWS, rows);
}

void towerclass::loadbackground()
{
    realtmap = towergrid::rows(GRID_BACKDROP);
    fillbackground(realtmap);
}

void towerclass::loadmap()
{
    realtmap = towergrid::rows(GRID_TOWER);
    fillcontents(realtmap);
}

void towerclass::loadminitower1()
{
    realtmap = towergrid::rows(GRID_MINITOWER1);
    fillminitower(realtmap);
}

void towerclass::loadminitower2()
{
    realtmap = towergrid::rows(GRID_MINITOWER2);
    fillminitower(realtmap);
}

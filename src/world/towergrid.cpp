/*
 * Turns a character grid into comma-separated tile numbers, the form rowtext parses. The text is
 * first split into lines, because choosing a wall piece needs the rows above and below. Each cell
 * then becomes one number, and each row comes out 40 cells wide.
 */
#include "world/towergrid.h"

#include "world/worldconstants.h"

#include <sstream>

namespace
{
bool iswall(const std::vector<std::string>& grid, int x, int y)
{
    if (x < 0 || x >= ROOM_COLUMNS)
    {
        return true;
    }
    int n = int(grid.size());
    // The second remainder brings negatives into range: with 100 rows, y -1 becomes 99, so the top
    // row joins the bottom one.
    y = ((y % n) + n) % n;
    return x < int(grid[y].size()) && grid[y][x] == '#';
}

int wallpiece(const std::vector<std::string>& grid, int x, int y)
{
    // Anything but '#' counts as open, spikes and decoration included, so a wall under a '^' gets
    // a top edge.
    return towergrid::wallpiece([&](int dx, int dy) { return !iswall(grid, x + dx, y + dy); });
}

int tileof(const std::vector<std::string>& grid, int x, int y)
{
    // A line shorter than 40 characters is filled up with open cells.
    char c = x < int(grid[y].size()) ? grid[y][x] : '.';
    switch (c)
    {
    case '#':
        return wallpiece(grid, x, y);
    case '^':
        return 6;
    case 'v':
        return 7;
    case 'A':
        return 8;
    case 'V':
        return 9;
    case '>':
        return 10;
    case '<':
        return 11;
    case '*':
        return TILE_TOWER_DECOR;
    default:
        return c >= '0' && c <= '5' ? c - '0' : 0;
    }
}
} // namespace

std::vector<std::string> towergrid::lines(const char* grid)
{
    std::vector<std::string> out;
    std::istringstream in(grid);
    std::string line;
    while (std::getline(in, line))
    {
        // Blank lines are dropped too; kept, they would push the following rows down.
        if (!line.empty() && line[0] != ';')
        {
            out.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> towergrid::rows(const char* grid)
{
    std::vector<std::string> cells = lines(grid);
    std::vector<std::string> out;
    for (int y = 0; y < int(cells.size()); y++)
    {
        std::string row;
        for (int x = 0; x < ROOM_COLUMNS; x++)
        {
            if (x > 0)
            {
                row += ',';
            }
            row += std::to_string(tileof(cells, x, y));
        }
        out.push_back(row);
    }
    return out;
}

/*
 * Gives each kind of standing object its shape and tests that shape against a grid the caller
 * describes through a solid callback.
 */
#include "levels/levelfigure.h"

#include "playerlevels/editorconstants.h"

bool levelfigure::of(int t, int p1, levelfigure& out)
{
    switch (t)
    {
    case EDENT_START_POINT:
        out = {"the start", 0, 2, false};
        return true;
    case EDENT_CREWMATE:
        out = {"crewmate", 0, 2, false};
        return true;
    case EDENT_CHECKPOINT:
        // A checkpoint whose p1 is 0 hangs from the ceiling; with another p1 it stands.
        out = {"checkpoint", 0, 1, p1 == 0};
        return true;
    case EDENT_TERMINAL:
        out = {"terminal", 1, 2, false};
        return true;
    default:
        return false;
    }
}

std::string levelfigure::rest(const std::function<bool(int, int)>& solid, int cell, int row,
                              int columns, int rows, const std::string& place) const
{
    if (cell + 1 >= columns)
    {
        return "stands past the " + place + "'s right side";
    }
    for (int j = row + top; j <= row + bottom; j++)
    {
        for (int i = cell; i <= cell + 1; i++)
        {
            if (j >= 0 && j < rows && solid(i, j))
            {
                return "stands in the wall at cell (" + std::to_string(i) + "," +
                       std::to_string(j) + ")";
            }
        }
    }
    // The row that must hold the figure: a start at row 10 covers 10 to 12 and needs 13 solid, a
    // hanging checkpoint at row 10 needs 9. Both columns must be solid, and a row outside the
    // place holds nothing.
    const int on = hangs ? row + top - 1 : row + bottom + 1;
    const bool held = on >= 0 && on < rows && solid(cell, on) && solid(cell + 1, on);
    return held ? "" : hangs ? "hangs from no ceiling" : "stands in the air";
}

// A standing figure of a level (the start, a crewmate, a checkpoint, a terminal): the rows it
// covers from its object's cell, two columns wide, and whether it stands on a floor or hangs
// under a ceiling. The level checker holds a document's figures to it, and the generator a
// piece's slots when the piece is read, so that a piece the checker would refuse is refused
// where it is written.
#pragma once

#include <functional>
#include <string>

class levelfigure
{
public:
    const char* name = "";
    // Rows from the object's own.
    int top = 0;
    int bottom = 0;
    bool hangs = false;

    // The figure of an object of that type with that p1, as the document holds them; false for
    // an object that rests on nothing.
    static bool of(int t, int p1, levelfigure& out);
    // Empty when the figure at (cell, row) of a place (a room, a piece) `columns` by `rows`
    // cells rests where its kind says, on solid cells inside the place; else what is wrong.
    std::string rest(const std::function<bool(int, int)>& solid, int cell, int row, int columns,
                     int rows, const std::string& place) const;
};

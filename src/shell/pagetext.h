// Texts of several lines on the pause and teleporter screens, which keep their reading order in
// flip mode, and the trophy line the game screen and the pause screen share.
#pragma once

#include <string>
#include <vector>

class gxgraphicsclass;

namespace pagetext
{
struct row
{
    int y = 0;
    std::string text;
    int r = 0;
    int g = 0;
    int b = 0;
    int scale = 1;
};

// Each row centred. In flip mode the rows swap heights within the block they make, so that once
// the picture is mirrored they still read from the top down.
void printrows(gxgraphicsclass& gxgfx, const std::vector<row>& rows);

// The line under a Zuviridoz record: the time the next trophy needs; nullptr past the table.
const char* nexttrophy(int bestrank);
} // namespace pagetext

// A cell of the world grid, as the teleporter and trinket tables give it.
#pragma once

struct point
{
    int x = 0;
    int y = 0;
};

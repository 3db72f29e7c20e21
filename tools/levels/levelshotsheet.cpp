/*
 * Draws rooms by moving the running game into each one and copying its screen buffer, then scales
 * the pictures down and lays them out. Each drawing leaves the game in the room it drew, so the
 * calls change the game they are given. The row-by-row order in which rooms are gathered is what
 * the sheet relies on to place them.
 */
#include "levels/levelshotsheet.h"

#include "harness/leveldump.h"
#include "harness/playstart.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

surface levelshotsheet::room(Main& m, int x, int y, bool named)
{
    enterworldroom(m, 100 + x, 100 + y, DEFAULT_PLAYERX, DEFAULT_PLAYERY, 0);
    const int player = m.obj.getplayer();
    if (player >= 0)
    {
        m.obj.entities[size_t(player)].invis = true;
    }
    if (!named)
    {
        m.map.roomname.clear();
    }
    m.render();
    return m.gxgfx.screenbuffer;
}

std::vector<surface> levelshotsheet::rooms(Main& m)
{
    std::vector<surface> out;
    for (int y = 0; y < editor::mapheight; y++)
    {
        for (int x = 0; x < editor::mapwidth; x++)
        {
            out.push_back(room(m, x, y, true));
        }
    }
    return out;
}

surface levelshotsheet::shrink(const surface& s, int factor)
{
    // Whole division drops pixels at the right and bottom that do not fill a block; 320 by 240
    // divides evenly by both 4 and 5.
    surface out(s.w / factor, s.h / factor, false);
    const int area = factor * factor;
    for (int y = 0; y < out.h; y++)
    {
        for (int x = 0; x < out.w; x++)
        {
            int sum[3] = {0, 0, 0};
            for (int j = 0; j < factor; j++)
            {
                for (int i = 0; i < factor; i++)
                {
                    const uint32_t p = s.get(x * factor + i, y * factor + j);
                    for (int k = 0; k < 3; k++)
                    {
                        sum[k] += int(p >> (16 - 8 * k) & 0xFF);
                    }
                }
            }
            // Rounded to the nearest, so a flat area keeps its colour exactly.
            uint32_t mean = 0xFF000000u;
            for (int k = 0; k < 3; k++)
            {
                // With factor 4 the area is 16, so a sum of 40 (mean 2.5) gives (40 + 8) / 16 = 3.
                mean |= uint32_t((sum[k] + area / 2) / area) << (16 - 8 * k);
            }
            out.set(x, y, mean);
        }
    }
    return out;
}

surface levelshotsheet::sheet(const std::vector<surface>& rooms, int width)
{
    const int cellw = 320 / SHEET_SCALE;
    const int cellh = 240 / SHEET_SCALE;
    // Rounds up so that a partly filled last row still gets its space: 7 rooms at width 3 need 3
    // rows.
    const int height = (int(rooms.size()) + width - 1) / width;
    surface out(width * cellw, height * cellh, false);
    for (size_t n = 0; n < rooms.size(); n++)
    {
        out.copyfrom(shrink(rooms[n], SHEET_SCALE), int(n) % width * cellw, int(n) / width * cellh);
    }
    return out;
}

// A booted game put straight into play in a room of our own, with helpers to press the pad and
// to read what the frames did.
#pragma once

#include "game/gameconstants.h"
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A room of 30 tile rows: rows listed as (first row, last row, tile) bands, the rest empty.
inline std::vector<std::string> bandedroom(const std::vector<std::vector<int>>& bands)
{
    std::vector<std::string> rows;
    for (int r = 0; r < 30; r++)
    {
        int tile = 0;
        for (const auto& b : bands)
        {
            tile = r >= b[0] && r <= b[1] ? b[2] : tile;
        }
        std::string row;
        for (int c = 0; c < 40; c++)
        {
            if (c > 0)
            {
                row += ',';
            }
            row += std::to_string(tile);
        }
        rows.push_back(row);
    }
    return rows;
}

// Floor from row 27 down and ceiling over rows 0 and 1: the player stands at y 195.
inline std::vector<std::string> corridor()
{
    return bandedroom({{0, 1, 1}, {27, 29, 1}});
}

// One booted game; only one may live at a time, since the game reaches its host through one
// global.
class playsession : public gamemodes
{
public:
    // dir empty: the stores live in memory only, and no save reaches a disk.
    explicit playsession(const std::string& dir = "") : run(dir) {}

    headlessgame run;
    Main& m = *run.game;
    gameclass& game = *m.game;
    mapclass& map = m.map;
    entityclass& obj = m.obj;

    static constexpr int FLOOR_Y = 27 * 8 - 21;

    // Play starts in room (rx, ry) built from the rows, the player at (x, y) with the save
    // point there, and the title's fade and menus left behind.
    void play(const std::vector<std::string>& rows, double x, double y, int rx = 110, int ry = 110)
    {
        enterfixtureroom(m, {rows, x, y, rx, ry});
    }

    entclass& player() { return obj.entities[obj.getplayer()]; }

    // Presses (1) or releases (0) a pad control before the next frame.
    void pad(const std::string& control, double value) { run.press(control, value); }

    // The frames (counted from now, 1 first) on which the named sound effect was asked for.
    std::vector<int> effectframes(int sfx, int from) const
    {
        std::vector<int> out;
        const std::string name = std::string(" play ") + SFX_ASSETS[sfx] + " ";
        for (const std::string& line : run.host.audio.log)
        {
            if (line.find(name) != std::string::npos)
            {
                const int frame = std::stoi(line);
                if (frame >= from)
                {
                    out.push_back(frame - from + 1);
                }
            }
        }
        return out;
    }

    // Runs until the player stands on the floor (or ceiling) and has for a few frames.
    void settle() { run.run(10); }
};

class playtest : public ::testing::Test, public playsession
{
};

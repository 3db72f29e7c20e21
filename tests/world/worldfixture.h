// A booted game to build rooms in, and helpers that hand the map room rows the way the level
// data does.
#pragma once

#include "harness/headlessgame.h"
#include "world/tmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A tile row of 40 numbers: the given ones from column 0, then fill.
inline std::string tilerow(const std::vector<int>& first, int fill = 0)
{
    std::string row;
    for (int c = 0; c < 40; c++)
    {
        if (c > 0)
        {
            row += ',';
        }
        row += std::to_string(c < int(first.size()) ? first[c] : fill);
    }
    return row;
}

class worldtest : public ::testing::Test
{
protected:
    headlessgame run{""};
    Main& m = *run.game;
    mapclass& map = m.map;
    gameclass& game = *m.game;
    entityclass& obj = m.obj;

    // Pushes the rows into the row buffer and parses them as the current room.
    void loadrows(const std::vector<std::string>& rows, int tileset, int extrarow)
    {
        tmap::reset();
        for (const std::string& r : rows)
        {
            tmap::push(r);
        }
        map.tileset = tileset;
        map.extrarow = extrarow;
        map.fillcontent();
    }

    // A room of 29 + extrarow rows of one tile, with some rows replaced; a replaced row 29 is
    // pushed even for a 29-row room, as the level data may do.
    void loadroom(int tileset, int extrarow, int fill,
                  const std::vector<std::pair<int, std::string>>& rows = {})
    {
        std::vector<std::string> all(29 + extrarow, tilerow({}, fill));
        for (const auto& [r, text] : rows)
        {
            if (r >= int(all.size()))
            {
                all.resize(r + 1, tilerow({}, fill));
            }
            all[r] = text;
        }
        loadrows(all, tileset, extrarow);
    }

    // The player, made when there is none yet.
    entclass& player()
    {
        int p = obj.getplayer();
        if (p < 0)
        {
            p = obj.createentity(game, 100, 100, ENTITY_PLAYER);
        }
        return obj.entities[p];
    }

    void gotoroom(int x, int y) { map.gotoroom(x, y, m.gxgfx, game, obj, m.music); }

    std::vector<blockclass> activeblocks(int kind) const
    {
        std::vector<blockclass> out;
        for (int i = 0; i < obj.nblocks; i++)
        {
            if (obj.blocks[i].active && obj.blocks[i].type == kind)
            {
                out.push_back(obj.blocks[i]);
            }
        }
        return out;
    }

    std::vector<entclass> activeentities(int type) const
    {
        std::vector<entclass> out;
        for (int i = 0; i < obj.nentity; i++)
        {
            if (obj.entities[i].active && obj.entities[i].type == type)
            {
                out.push_back(obj.entities[i]);
            }
        }
        return out;
    }
};

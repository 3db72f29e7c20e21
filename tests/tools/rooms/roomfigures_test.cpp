// Every standing figure of every authored room, as the real game creates it: checkpoints,
// terminals, trinkets, teleporters and crewmates rest on a floor or hang under a ceiling as their
// kind and picture say (in the open world trinkets float free, clear of every solid cell, and a
// teleporter may), and the rooms they are in hold them nowhere else.
#include "harness/dumproom.h"
#include "harness/headlessgame.h"
#include "leveldata/roomrows.h"
#include "rooms/roomobjects.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace
{
bool solid(const mapclass& map, int i, int j)
{
    return map.collide(i, j);
}

// Every cell of columns x0 to x1 on row j is solid.
bool solidrow(const mapclass& map, int x0, int x1, int j)
{
    for (int i = x0 / 8; i <= x1 / 8; i++)
    {
        if (!solid(map, i, j))
        {
            return false;
        }
    }
    return true;
}

bool standson(const mapclass& map, int x0, int x1, int bottom)
{
    return bottom % 8 == 0 && solidrow(map, x0, x1, bottom / 8);
}

bool hangsfrom(const mapclass& map, int x0, int x1, int top)
{
    return top % 8 == 0 && solidrow(map, x0, x1, top / 8 - 1);
}

// No cell of the size by size box at (x, y) is solid.
bool floatsfree(const mapclass& map, int x, int y, int size = 16)
{
    for (int j = y / 8; j <= (y + size - 1) / 8; j++)
    {
        for (int i = x / 8; i <= (x + size - 1) / 8; i++)
        {
            if (solid(map, i, j))
            {
                return false;
            }
        }
    }
    return true;
}

// Empty text when the figure rests as its kind says, else what is wrong.
std::string rest(const mapclass& map, const entclass& e, bool world)
{
    const int x = int(e.xp);
    const int y = int(e.yp);
    bool ok = true;
    switch (e.type)
    {
    case ETYPE_CHECKPOINT:
    case ETYPE_TERMINAL:
    {
        // Pictures 20 and 16 hang, 21 and 17 stand.
        const bool floor = e.tile == 21 || e.tile == 17;
        ok = floor ? standson(map, x, x + 15, y + 16) : hangsfrom(map, x, x + 15, y);
        break;
    }
    case ETYPE_TRINKET:
        ok = world ? floatsfree(map, x, y)
                   : standson(map, x, x + 15, y + 16) || hangsfrom(map, x, x + 15, y);
        break;
    case ETYPE_TELEPORTER:
        // The disc floats up to two cells over its floor; in the open world one may also hang
        // free in the air, clear of the rock (the checker holds which one, by its allow line).
        ok = world && floatsfree(map, x, y, 96);
        for (int j = (y + 96 + 7) / 8; j <= (y + 112) / 8; j++)
        {
            ok = ok || standson(map, x + 32, x + 63, j * 8);
        }
        break;
    case ETYPE_CREWMAN:
        ok = e.rule == RULE_CREW_FLIPPED ? hangsfrom(map, x + 6, x + 17, y + 2)
                                         : standson(map, x + 6, x + 17, y + 23);
        break;
    default:
        return "";
    }
    return ok ? ""
              : std::string("type ") + std::to_string(e.type) + " at (" + std::to_string(x) + "," +
                    std::to_string(y) + ") neither stands nor hangs";
}

std::string figuresof(Main& m, int x, int y)
{
    std::ostringstream ignored;
    dumproom(m, x, y, ignored);
    std::string wrong;
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& e = m.obj.entities[i];
        const std::string r = e.active ? rest(m.map, e, roomobjects::area(x, y) == 0) : "";
        if (!r.empty())
        {
            wrong +=
                std::string("(") + std::to_string(x) + "," + std::to_string(y) + ") " + r + "\n";
        }
    }
    return wrong;
}

// Everything the rooms can show at once: every crewmate rescued, every trinket either still
// there (first pass) or taken and shown (second pass), the trinket room's cleared map too.
TEST(roomfigures, restonafloororhangunderaceiling)
{
    for (int pass = 0; pass < 3; pass++)
    {
        headlessgame run("");
        Main& m = *run.game;
        for (int c = 0; c < 6; c++)
        {
            m.game->crewstats[c] = true;
        }
        for (int& c : m.obj.collect)
        {
            c = pass > 0 ? 1 : 0;
        }
        m.obj.altstates = pass == 2 ? 1 : 0;
        m.game->stat_trinkets = 20;
        std::set<std::pair<int, int>> rooms;
        for (int k = 0; k < gamerooms.mapcount; k++)
        {
            rooms.insert({gamerooms.maps[k].x, gamerooms.maps[k].y});
        }
        for (const auto& [x, y] : rooms)
        {
            EXPECT_EQ(figuresof(m, x, y), "") << "pass " << pass;
        }
    }
}
} // namespace

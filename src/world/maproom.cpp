// Room changes and room loading: the one way the game moves to another room, and the building
// of that room from its area's data.
#include "world/mapclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "leveldata/roomrows.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "world/worldconstants.h"

namespace
{
// The tower's song is the story's rule for its column and the room at its foot, in flip mode its
// own; the empty cell under the third trial's start keeps that room's songs.
int songofroom(int x, int y, bool flipmode, bool timetrial, const gameclass& game,
               const entityclass& obj)
{
    if (x == TOWER_COLUMN || (x == 108 && y == 109))
    {
        return flipmode ? SONG_TOWER_FLIPMODE : SONG_TOWER;
    }
    if (x == 112 && y == 115)
    {
        return timetrial ? SONG_MAINTHEME : SONG_OVERWORLD;
    }
    // Every other room starts the song its source names, or keeps the one that plays.
    if (roomrows::find(x, y))
    {
        return roomrows::song(x, y, game, obj);
    }
    return -1;
}

// A horizontal gravity line that reaches a side edge goes on in the room beside it.
bool reachesleft(const entclass& e)
{
    return e.xp <= LINECROSS_LEFT;
}

bool reachesright(const entclass& e)
{
    return e.xp + e.w >= LINECROSS_RIGHT;
}

bool isedgeline(const entclass& e)
{
    return e.active && e.type == ETYPE_GRAVITY_LINE_HORIZONTAL &&
           (reachesleft(e) || reachesright(e));
}

void keepedgelines(entityclass& obj)
{
    obj.nlinecrosskludge = 0;
    for (int i = 0; i < obj.nentity; i++)
    {
        // The copy list has room for MAX_LINECROSS lines; further ones start the new room unused.
        if (isedgeline(obj.entities[i]) && obj.nlinecrosskludge < MAX_LINECROSS)
        {
            obj.copylinecross(i);
        }
    }
}

void restoreedgelines(entityclass& obj, int roomchangedir)
{
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& line = obj.entities[i];
        if (!isedgeline(line))
        {
            continue;
        }
        for (int j = 0; j < obj.nlinecrosskludge; j++)
        {
            const entclass& copy = obj.linecrosskludge[j];
            bool continues = roomchangedir == 0 ? reachesright(line) && reachesleft(copy)
                                                : reachesleft(line) && reachesright(copy);
            if (line.yp == copy.yp && continues)
            {
                obj.revertlinecross(i, j);
            }
        }
    }
}

int wrapped(int v, int low, int high)
{
    if (v < low)
    {
        return high;
    }
    if (v > high)
    {
        return low;
    }
    return v;
}
} // namespace

void mapclass::gotoroom(int x, int y, gxgraphicsclass& gfx, gameclass& game, entityclass& obj,
                        musicclass& music)
{
    obj.removeallblocks();
    game.activetele = false;
    game.readytotele = 0;
    game.mobilequicksave_thisroom = false;
    obj.opt_useblock = false;
    obj.opt_usetrigger = false;
    obj.opt_usedamage = false;
    obj.opt_usedirectional = false;
    obj.opt_usesafe = false;
    obj.opt_useactivity = false;

    keepedgelines(obj);
    for (int i = 0; i < obj.nentity; i++)
    {
        if (obj.entities[i].rule != RULE_PLAYER)
        {
            obj.entities[i].active = false;
        }
    }
    obj.cleanup();

    // The doors come from the requested room, before any wrap.
    game.door_up = rn(x, y - 1);
    game.door_down = rn(x, y + 1);
    game.door_right = rn(x + 1, y);
    game.door_left = rn(x - 1, y);
    game.roomchangedir = x < game.roomx ? 0 : 1;

    game.roomx = x;
    game.roomy = y;
    game.roomchange = true;
    if (finalmode)
    {
        // The final frame does not wrap: a room outside it loads empty.
        finalx = x;
        finaly = y;
        bool inframe = x >= FINAL_MINX && x <= FINAL_MAXX && y >= FINAL_MINY && y <= FINAL_MAXY;
        game.currentroomdeaths =
            inframe ? roomdeathsfinal[(x - FINAL_MINX) + WORLD_SIZE * (y - FINAL_MINY)] : 0;
        if (game.intimetrial && x == 46 && y == 54)
        {
            music.niceplay(SONG_FINALLEVEL);
        }
        else if (const int song = roomrows::song(x, y, game, obj); song >= 0)
        {
            music.niceplay(song);
        }
    }
    else if (custommode)
    {
        game.roomx = wrapped(x, WORLD_MIN, WORLD_MIN - 1 + std::max(editor::mapwidth, 1));
        game.roomy = wrapped(y, WORLD_MIN, WORLD_MIN - 1 + std::max(editor::mapheight, 1));
    }
    else
    {
        game.roomx = wrapped(x, WORLD_MIN, WORLD_MAX);
        game.roomy = wrapped(y, WORLD_MIN, WORLD_MAX);
        game.currentroomdeaths =
            roomdeaths[(game.roomx - WORLD_MIN) + WORLD_SIZE * (game.roomy - WORLD_MIN)];
        int song = songofroom(game.roomx, game.roomy, gfx.setflipmode, game.intimetrial, game, obj);
        if (song >= 0)
        {
            music.niceplay(song);
        }
    }

    loadlevel(game.roomx, game.roomy, gfx, game, obj, music);

    gfx.backgrounddrawn = false;
    gfx.foregrounddrawn = false;

    if (!game.intimetrial && obj.flags[STORYFLAG_RADIO_ANSWERED] == 0 && !finalmode)
    {
        bool radioroom = !custommode && game.roomx == 113 && game.roomy == 104;
        game.state = radioroom ? ROOMSTATE_RADIO : ROOMSTATE_IDLE;
    }

    int p = obj.getplayer();
    if (p > -1)
    {
        obj.entities[p].oldxp = obj.entities[p].xp;
        obj.entities[p].oldyp = obj.entities[p].yp;
    }
    restoreedgelines(obj, game.roomchangedir);
}

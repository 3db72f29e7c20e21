#include "leveldata/otherlevelclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "leveldata/roomconstants.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

namespace
{
using roombuilder = void (*)(gameclass& game, entityclass& obj);

// The trinket room's displays: collect index and place, in the order they are made.
struct display
{
    int index;
    int x;
    int y;
};
const display TRINKET_DISPLAYS[] = {
    {0, 40, 32},    {1, 64, 32},    {2, 88, 32},   {3, 40, 80},   {4, 64, 80},
    {5, 88, 80},    {6, 112, 80},   {7, 40, 128},  {8, 64, 128},  {9, 88, 128},
    {10, 112, 128}, {11, 136, 128}, {12, 40, 176}, {13, 64, 176}, {14, 88, 176},
    {15, 112, 176}, {16, 136, 176}, {17, 112, 32}, {18, 136, 80}, {19, 136, 32},
};

// The jukebox's terminals: place, picture, the zone's activity and the trinket record that
// unlocks it (0: always there).
struct jukeboxterminal
{
    int x;
    int y;
    int side;
    int activity;
    int record;
};
const jukeboxterminal JUKEBOX[] = {
    {88, 80, SIDE_FLOOR, ACTIVITY_JUKE_1, 0},
    {128, 80, SIDE_FLOOR, ACTIVITY_JUKE_2, 5},
    {176, 80, SIDE_FLOOR, ACTIVITY_JUKE_3, 8},
    {216, 80, SIDE_FLOOR, ACTIVITY_JUKE_4, 10},
    {88, 128, SIDE_CEILING, ACTIVITY_JUKE_5, 12},
    {128, 128, SIDE_CEILING, ACTIVITY_JUKE_9, 14},
    {176, 128, SIDE_CEILING, ACTIVITY_JUKE_6, 16},
    {216, 128, SIDE_CEILING, ACTIVITY_JUKE_8, 18},
    {40, 40, SIDE_CEILING, ACTIVITY_JUKE_7, 20},
    {264, 40, SIDE_CEILING, ACTIVITY_JUKE_10, 20},
    {152, 40, SIDE_CEILING, ACTIVITY_TERMINAL_JUKEBOX, 0},
};

// A terminal's zone starts 4 pixels to its left.
void terminalzone(gameclass& game, entityclass& obj, int type, int x, int y, int side, int w,
                  int activity)
{
    obj.createentity(game, x, y, type, side);
    obj.createblock(ACTIVITY, x - 4, y, w, 16, activity);
}

void trinketroom(gameclass& game, entityclass& obj)
{
    for (const display& d : TRINKET_DISPLAYS)
    {
        obj.createentity(game, d.x, d.y, ENTITY_TRINKET_SHOWN, d.index);
    }
    if (!game.nocutscenes && obj.flags[ROOMFLAG_TRINKETCOLLECTOR] == 0)
    {
        obj.createblock(TRIGGER, 304, 0, 16, 240, ROOMTRIGGER_TRINKETCOLLECTOR);
    }
}

void trinketroomcleared(gameclass& game, entityclass& obj)
{
    obj.createentity(game, 90, 52, ENTITY_WARP_TOKEN_INERT, 0);
}

void teleporterroom(gameclass& game, entityclass& obj)
{
    obj.createentity(game, 64, 64, ENTITY_TELEPORTER, 0, 0);
}

void jukeboxroom(gameclass& game, entityclass& obj)
{
    for (const jukeboxterminal& t : JUKEBOX)
    {
        if (game.stat_trinkets >= t.record)
        {
            terminalzone(game, obj, ENTITY_TERMINAL_INERT, t.x, t.y, t.side, 20, t.activity);
        }
    }
}

void computerroom(gameclass& game, entityclass& obj)
{
    terminalzone(game, obj, ENTITY_TERMINAL, 256, 120, SIDE_FLOOR, 20,
                 ACTIVITY_TERMINAL_SHIPCOMPUTER);
    // The three radio terminals share one wide zone.
    obj.createentity(game, 256, 184, ENTITY_TERMINAL, SIDE_FLOOR);
    obj.createentity(game, 232, 184, ENTITY_TERMINAL, SIDE_FLOOR);
    obj.createentity(game, 208, 184, ENTITY_TERMINAL, SIDE_FLOOR);
    obj.createblock(ACTIVITY, 212, 184, 56, 16, ACTIVITY_TERMINAL_RADIO);
}

void nothing(gameclass&, entityclass&) {}

struct worldroom
{
    int x;
    int y;
    roombuilder build;
};

// Local coordinates; every room's rows are compiled from content/rooms.
const worldroom ROOMS[] = {
    {3, 10, jukeboxroom}, {4, 10, computerroom}, {2, 11, teleporterroom},
    {3, 11, nothing},     {4, 11, nothing},
};

const worldroom* findroom(int key)
{
    for (const worldroom& r : ROOMS)
    {
        if (otherlevelclass::rn(r.x, r.y) == key)
        {
            return &r;
        }
    }
    return nullptr;
}
} // namespace

otherlevelclass::otherlevelclass() : roomtext(50) {}

void otherlevelclass::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    roomtileset = 1;
    const int lx = x - 100;
    const int ly = y - 100;
    tmap::reset();
    roomname = "";
    roomtextnumlines = 0;
    roomtextx = 0;
    roomtexty = 0;
    roomtexton = false;

    // The trinket room has two whole maps; only the epilogue shows the cleared one.
    if (rn(lx, ly) == rn(2, 10))
    {
        const bool cleared = obj.altstates != 0;
        roomrows::push(x, y, cleared ? "B" : "A");
        (cleared ? trinketroomcleared : trinketroom)(game, obj);
        return;
    }
    const worldroom* room = findroom(rn(lx, ly));
    if (!room)
    {
        roomdata::pushemptyroom();
        return;
    }
    roomrows::push(x, y);
    room->build(game, obj);
}

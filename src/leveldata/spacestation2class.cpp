#include "leveldata/spacestation2class.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "leveldata/roomconstants.h"
#include "leveldata/roomdata.h"
#include "leveldata/roomrows.h"
#include "world/tmap.h"

namespace
{
// The station's local frame sits this far from the world's.
constexpr int LOCAL_X = 62;
constexpr int LOCAL_Y = 64;

using roombuilder = void (*)(gameclass& game, entityclass& obj);

void checkpoint(gameclass& game, entityclass& obj, int x, int y, int side, int id)
{
    obj.createentity(game, x, y, ENTITY_CHECKPOINT, side, id);
}

void enemy(gameclass& game, entityclass& obj, int x, int y, int behave, int speed, int x1 = 0,
           int y1 = 0, int x2 = 320, int y2 = 240)
{
    obj.createentity(game, x, y, ENTITY_ENEMY, behave, speed, x1, y1, x2, y2);
}

void platform(gameclass& game, entityclass& obj, int x, int y, int behave, int speed, int x1 = 0,
              int y1 = 0, int x2 = 320, int y2 = 240)
{
    obj.createentity(game, x, y, ENTITY_MOVING_PLATFORM, behave, speed, x1, y1, x2, y2);
}

// Conveyors all run at speed 4 in the station.
void conveyor(gameclass& game, entityclass& obj, int x, int y, int behave)
{
    platform(game, obj, x, y, behave, 4);
}

void vanishing(gameclass& game, entityclass& obj, int x, int y, int tile)
{
    obj.createentity(game, x, y, ENTITY_DISAPPEARING_PLATFORM, tile);
}

// Rows 39 to 41: the opening rooms, and the yellow crewmate's two rooms.

void room52_41(gameclass& game, entityclass& obj)
{
    if (!game.nocutscenes)
    {
        obj.createblock(TRIGGER, 10, 0, 60, 240, ROOMTRIGGER_TIP_FLIP);
        obj.createblock(TRIGGER, 280, 0, 320, 240, ROOMTRIGGER_TIP_MOVE_DONE);
    }
}

void room53_41(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 40, 168, SIDE_FLOOR, 441530);
    if (!game.nocutscenes)
    {
        obj.createblock(TRIGGER, 72, 0, 320, 240, ROOMTRIGGER_FIRSTSTEPS);
    }
}

void room53_39(gameclass& game, entityclass& obj)
{
    enemy(game, obj, 168, 120, BEHAVE_VERTICAL_UP, 4);
    enemy(game, obj, 216, 160, BEHAVE_VERTICAL_UP, 4);
    enemy(game, obj, 256, 80, BEHAVE_VERTICAL_DOWN, 4);
    checkpoint(game, obj, 272, 48, SIDE_CEILING, 1);
}

void room52_39(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 296, 48, SIDE_CEILING, 439520);
    checkpoint(game, obj, 136, 104, SIDE_FLOOR, 439521);
}

void room52_40(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 176, 184, SIDE_FLOOR, 440520);
    obj.createentity(game, 16, 136, ENTITY_TRINKET, 0);
}

void room51_39(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 160, 200, SIDE_FLOOR, 439510);
    checkpoint(game, obj, 280, 48, SIDE_CEILING, 439511);
    enemy(game, obj, 96, 96, BEHAVE_HORIZONTAL_RIGHT, 3);
    enemy(game, obj, 192, 152, BEHAVE_HORIZONTAL_LEFT, 3);
    obj.createentity(game, 252, 200, ENTITY_TERMINAL, SIDE_FLOOR);
    obj.createblock(ACTIVITY, 248, 200, 20, 16, ACTIVITY_TERMINAL_STATION_1);
}

void room50_39(gameclass& game, entityclass& obj)
{
    enemy(game, obj, 200, 32, BEHAVE_VERTICAL_DOWN, 8);
    checkpoint(game, obj, 256, 168, SIDE_FLOOR, 439500);
}

void room50_40(gameclass& game, entityclass& obj)
{
    obj.platformtile = 10;
    for (int x : {104, 136, 168})
    {
        vanishing(game, obj, x, 64, 10);
    }
    checkpoint(game, obj, 24, 48, SIDE_FLOOR, 440500);
    platform(game, obj, 160, 136, BEHAVE_HORIZONTAL_RIGHT, 3);
    checkpoint(game, obj, 288, 72, SIDE_FLOOR, 440501);
}

void room51_40(gameclass& game, entityclass& obj)
{
    // The radio's fixtures are enemies that the room's look makes still and harmless.
    obj.createentity(game, 88, 104, ENTITY_TERMINAL_INERT, SIDE_FLOOR);
    obj.createentity(game, 112, 104, ENTITY_TERMINAL_INERT, SIDE_FLOOR);
    enemy(game, obj, 136, 88, BEHAVE_VERTICAL_DOWN, 0);
    obj.createentity(game, 200, 104, ENTITY_TERMINAL_INERT, SIDE_FLOOR);
    obj.createentity(game, 224, 104, ENTITY_TERMINAL_INERT, SIDE_FLOOR);
    enemy(game, obj, 256, 32, BEHAVE_VERTICAL_DOWN, 0);
    if (!game.intimetrial)
    {
        obj.createblock(TRIGGER, 120, 0, 320, 240, ROOMTRIGGER_COMMSTATION);
    }
}

void room50_41(gameclass& game, entityclass& obj)
{
    enemy(game, obj, 104, 120, BEHAVE_VERTICAL_DOWN, 3);
    enemy(game, obj, 144, 150, BEHAVE_VERTICAL_DOWN, 3);
    enemy(game, obj, 184, 120, BEHAVE_VERTICAL_UP, 3);
    enemy(game, obj, 224, 150, BEHAVE_VERTICAL_UP, 3);
    enemy(game, obj, 264, 120, BEHAVE_VERTICAL_DOWN, 3);
    checkpoint(game, obj, 112, 56, SIDE_FLOOR, 441501);
    checkpoint(game, obj, 280, 24, SIDE_CEILING, 441502);
}

void room49_41(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 208, 88, SIDE_CEILING, 441490);
    if (!game.intimetrial && game.companion == 0 && obj.flags[ROOMFLAG_RESCUED_YELLOW] == 0 &&
        !game.crewstats[CREW_YELLOW])
    {
        obj.createentity(game, 42, 86, ENTITY_CREW_YELLOW_FLIPPED, AI_NONE);
        obj.createblock(TRIGGER, 0, 0, 140, 240, ROOMTRIGGER_RESCUE_YELLOW);
    }
}

void room48_41(gameclass& game, entityclass& obj)
{
    obj.createentity(game, 36, 68, ENTITY_TELEPORTER, 0, 0);
    if (game.intimetrial)
    {
        obj.createblock(TRIGGER, 280, 0, 32, 240, ROOMTRIGGER_TRIAL_FINISH);
    }
}

// Row 42.

void room48_42(gameclass& game, entityclass& obj)
{
    obj.platformtile = 239;
    const int behaves[] = {BEHAVE_VERTICAL_DOWN, BEHAVE_VERTICAL_UP, BEHAVE_VERTICAL_DOWN,
                           BEHAVE_VERTICAL_UP};
    for (int i = 0; i < 4; i++)
    {
        platform(game, obj, 88 + 40 * i, i % 2 ? 120 : 80, behaves[i], 4, 88, 64, 264, 168);
    }
    checkpoint(game, obj, 40, 120, SIDE_CEILING, 442480);
    checkpoint(game, obj, 272, 80, SIDE_FLOOR, 442481);
}

void room49_42(gameclass& game, entityclass& obj)
{
    conveyor(game, obj, 80, 176, BEHAVE_WIDE_CONVEYOR_RIGHT);
    conveyor(game, obj, 160, 176, BEHAVE_WIDE_CONVEYOR_LEFT);
    checkpoint(game, obj, 96, 48, SIDE_FLOOR, 442490);
    checkpoint(game, obj, 200, 88, SIDE_CEILING, 442491);
}

void room50_42(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 96, 64, SIDE_FLOOR, 442500);
    // No platform tile: these three take the look their shared bounds give them.
    platform(game, obj, 120, 80, BEHAVE_VERTICAL_DOWN, 3, 100, 70, 320, 160);
    platform(game, obj, 184, 112, BEHAVE_VERTICAL_DOWN, 3, 100, 70, 320, 160);
    platform(game, obj, 248, 96, BEHAVE_VERTICAL_DOWN, 3, 100, 70, 320, 160);
}

void room51_42(gameclass& game, entityclass& obj)
{
    obj.platformtile = 207;
    enemy(game, obj, 136, 160, BEHAVE_VERTICAL_UP, 6, 104, 144, 264, 240);
    enemy(game, obj, 184, 190, BEHAVE_VERTICAL_DOWN, 6, 104, 144, 264, 240);
    enemy(game, obj, 232, 170, BEHAVE_VERTICAL_UP, 6, 104, 144, 264, 240);
    platform(game, obj, 104, 168, BEHAVE_HORIZONTAL_RIGHT, 4);
    obj.createentity(game, 272, 152, ENTITY_TRINKET, 1);
    if (!game.nocutscenes)
    {
        obj.createblock(TRIGGER, 16, 0, 320, 240, ROOMTRIGGER_TRENCHWARFARE);
    }
}

void room52_42(gameclass& game, entityclass& obj)
{
    vanishing(game, obj, 40, 128, 0);
    vanishing(game, obj, 72, 128, 0);
}

void room53_42(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 48, 24, SIDE_CEILING, 442530);
    checkpoint(game, obj, 272, 24, SIDE_CEILING, 442531);
}

void room54_42(gameclass& game, entityclass& obj)
{
    // The top two rows of the mass go across, the rest column by column.
    for (int y : {80, 88})
    {
        for (int x : {128, 160, 192})
        {
            vanishing(game, obj, x, y, 867);
        }
    }
    for (int x : {128, 160, 192})
    {
        for (int y = 96; y <= 120; y += 8)
        {
            vanishing(game, obj, x, y, 867);
        }
    }
    if (!game.nocutscenes && obj.flags[ROOMFLAG_STATION_TRIGGER17_PLACED] == 0)
    {
        obj.createblock(TRIGGER, 32, 0, 320, 240, ROOMTRIGGER_CANCEL);
        obj.flags[ROOMFLAG_STATION_TRIGGER17_PLACED] = 1;
    }
}

// Row 43.

void room48_43(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 288, 192, SIDE_FLOOR, 443480);
    checkpoint(game, obj, 264, 168, SIDE_CEILING, 443481);
    enemy(game, obj, 120, 40, BEHAVE_HORIZONTAL_LEFT, 8);
    enemy(game, obj, 200, 100, BEHAVE_HORIZONTAL_RIGHT, 8);
    conveyor(game, obj, 80, 200, BEHAVE_WIDE_CONVEYOR_RIGHT);
    conveyor(game, obj, 144, 200, BEHAVE_WIDE_CONVEYOR_RIGHT);
    conveyor(game, obj, 208, 200, BEHAVE_CONVEYOR_RIGHT);
    conveyor(game, obj, 96, 136, BEHAVE_WIDE_CONVEYOR_RIGHT);
    conveyor(game, obj, 160, 136, BEHAVE_WIDE_CONVEYOR_RIGHT);
    conveyor(game, obj, 224, 136, BEHAVE_CONVEYOR_RIGHT);
}

void room49_43(gameclass& game, entityclass& obj)
{
    obj.platformtile = 747;
    vanishing(game, obj, 120, 72, 747);
    vanishing(game, obj, 120, 112, 747);
    vanishing(game, obj, 120, 128, 747);
    platform(game, obj, 88, 72, BEHAVE_FOLLOW_RIGHT, 4);
    obj.createentity(game, 192, 128, ENTITY_TRINKET, 6);
    checkpoint(game, obj, 64, 8, SIDE_CEILING, 443490);
}

void room50_43(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 24, 192, SIDE_FLOOR, 443500);
    checkpoint(game, obj, 200, 192, SIDE_FLOOR, 443501);
    if (!game.nocutscenes)
    {
        obj.createblock(TRIGGER, 0, 0, 112, 112, ROOMTRIGGER_MAP_HINT);
    }
}

void room51_43(gameclass& game, entityclass& obj)
{
    // Waits off-screen and picks its corridor and side on its first update.
    enemy(game, obj, 0, -200, BEHAVE_AMBUSH, 6, -64, -500, 384, 340);
}

void room52_43(gameclass& game, entityclass& obj)
{
    checkpoint(game, obj, 96, 24, SIDE_CEILING, 443520);
    checkpoint(game, obj, 160, 192, SIDE_FLOOR, 443521);
}

void room53_43(gameclass& game, entityclass& obj)
{
    obj.platformtile = 707;
    platform(game, obj, 272, 40, BEHAVE_FOLLOW_LEFT, 2);
    vanishing(game, obj, 240, 40, 707);
    if (game.intimetrial && game.timetriallevel > 0)
    {
        obj.fatal_top();
    }
}

void room54_43(gameclass& game, entityclass& obj)
{
    for (int x : {64, 128, 192, 256})
    {
        conveyor(game, obj, x, 168, BEHAVE_WIDE_CONVEYOR_LEFT);
    }
    checkpoint(game, obj, 64, 24, SIDE_CEILING, 443540);
    enemy(game, obj, 200, 40, BEHAVE_VERTICAL_DOWN, 3, 104, 40, 324, 136);
    checkpoint(game, obj, 272, 96, SIDE_FLOOR, 443541);
}

void room55_43(gameclass& game, entityclass& obj)
{
    conveyor(game, obj, 0, 168, BEHAVE_WIDE_CONVEYOR_LEFT);
    enemy(game, obj, 64, 40, BEHAVE_HORIZONTAL_RIGHT, 4, 64, 0, 256, 204);
    enemy(game, obj, 200, 60, BEHAVE_HORIZONTAL_LEFT, 4, 64, 0, 256, 204);
    conveyor(game, obj, 64, 168, BEHAVE_CONVEYOR_LEFT);
    conveyor(game, obj, 96, 168, BEHAVE_WIDE_CONVEYOR_LEFT);
    conveyor(game, obj, 160, 168, BEHAVE_WIDE_CONVEYOR_LEFT);
    conveyor(game, obj, 224, 168, BEHAVE_WIDE_CONVEYOR_LEFT);
    conveyor(game, obj, 288, 168, BEHAVE_CONVEYOR_LEFT);
    enemy(game, obj, 100, 176, BEHAVE_HORIZONTAL_RIGHT, 5);
    enemy(game, obj, 200, 176, BEHAVE_HORIZONTAL_LEFT, 5);
}

void room56_43(gameclass& game, entityclass& obj)
{
    conveyor(game, obj, 0, 168, BEHAVE_WIDE_CONVEYOR_LEFT);
    conveyor(game, obj, 96, 168, BEHAVE_CONVEYOR_LEFT);
    checkpoint(game, obj, 24, 128, SIDE_FLOOR, 443560);
    obj.createentity(game, 168, 72, ENTITY_TELEPORTER);
    if (game.intimetrial)
    {
        obj.createblock(TRIGGER, 72, 0, 32, 150, ROOMTRIGGER_TRIAL_FINISH);
    }
    else if (obj.flags[ROOMFLAG_TELEPORTERBACK] == 0)
    {
        if (game.nocutscenes)
        {
            // Without the scene the room itself sends the next teleporter journey home.
            obj.changeflag(ROOMFLAG_TELEPORTERBACK, 1);
            game.teleportscript = "levelonecomplete";
        }
        else
        {
            obj.createblock(TRIGGER, 56, 0, 32, 150, ROOMTRIGGER_TELEPORTERBACK);
        }
    }
}

void nothing(gameclass&, entityclass&) {}

struct stationroom
{
    int x;
    int y;
    roombuilder build;
};

// Local coordinates; every room's rows and titles are compiled from content/rooms.
const stationroom ROOMS[] = {
    {50, 39, room50_39}, {51, 39, room51_39}, {52, 39, room52_39}, {53, 39, room53_39},
    {50, 40, room50_40}, {51, 40, room51_40}, {52, 40, room52_40}, {53, 40, nothing},
    {48, 41, room48_41}, {49, 41, room49_41}, {50, 41, room50_41}, {51, 41, nothing},
    {52, 41, room52_41}, {53, 41, room53_41}, {48, 42, room48_42}, {49, 42, room49_42},
    {50, 42, room50_42}, {51, 42, room51_42}, {52, 42, room52_42}, {53, 42, room53_42},
    {54, 42, room54_42}, {48, 43, room48_43}, {49, 43, room49_43}, {50, 43, room50_43},
    {51, 43, room51_43}, {52, 43, room52_43}, {53, 43, room53_43}, {54, 43, room54_43},
    {55, 43, room55_43}, {56, 43, room56_43},
};

const stationroom* findroom(int key)
{
    for (const stationroom& r : ROOMS)
    {
        if (spacestation2class::rn(r.x, r.y) == key)
        {
            return &r;
        }
    }
    return nullptr;
}

// The one room with a mode of its own: no-death mode and time trials take the spikes off its
// shelf and give it another title.
std::string modeof(const gameclass& game)
{
    return game.nodeathmode ? "nodeath" : game.intimetrial ? "timetrial" : "";
}
} // namespace

void spacestation2class::loadlevel(int x, int y, gameclass& game, entityclass& obj)
{
    tmap::reset();
    const int lx = x - LOCAL_X;
    const int ly = y - LOCAL_Y;
    roomname = roomdata::untitledname(lx, ly);

    const stationroom* room = findroom(rn(lx, ly));
    if (!room)
    {
        roomdata::pushemptyroom();
        roomname = "Outer Space";
        // Open space: a player who falls out of the station is lost.
        obj.fatal_bottom();
        return;
    }
    const bool moderoom = lx == 49 && ly == 43;
    const std::string mode = moderoom ? modeof(game) : "";
    roomrows::push(x, y, mode.empty() ? "" : "safe");
    room->build(game, obj);
    roomname = roomrows::title(x, y, mode);
}

// Room loading: resets the room, has the area's level data push the rows and create the room's
// objects, parses the rows, sets sheet, background and wrap by area or enters a tower, and adds
// the blocks from tiles and then the objects a room's source makes after them.
#include "world/mapclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "leveldata/roomrows.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
// One checkpoint row for the AREA_TOWER case of buildroom, which passes onfloor as 1 or 0 and then
// identity as the last two arguments of createentity. Positions count from the top of the whole
// tower, so y can be far larger than a room's height.
struct towerobject
{
    int x;
    int y;
    bool onfloor;
    int identity;
};

// The tower's checkpoints, in tower pixels, in the order they are made.
const towerobject TOWER_CHECKPOINTS[] = {
    {48, 5456, true, 505007},   {224, 4528, true, 505017},  {232, 4168, false, 505027},
    {280, 3816, true, 505037},  {152, 3552, true, 505047},  {216, 3280, false, 505057},
    {216, 4808, true, 505067},  {72, 3096, false, 505077},  {176, 2600, false, 505087},
    {216, 2392, false, 505097}, {152, 1184, true, 505107},  {152, 912, true, 505117},
    {152, 536, true, 505127},   {120, 5136, false, 505137}, {144, 1824, false, 505147},
    {72, 2904, false, 505157},  {224, 1648, true, 505167},  {112, 5280, true, 50517}};

// One row for the challenge case of buildroom. The meaning of value depends on kind, because
// createentity takes it in a different argument for lines than for checkpoints.
struct challengeobject
{
    int kind;
    int x;
    int y;
    int value;
};

// The gravity lines and checkpoints of the Final Challenge, in minitower pixels.
const challengeobject CHALLENGE_OBJECTS[] = {
    {ENTITY_GRAVITY_LINE_HORIZONTAL, 56, 556, 136}, {ENTITY_CHECKPOINT, 184, 592, 50500},
    {ENTITY_GRAVITY_LINE_HORIZONTAL, 184, 644, 88}, {ENTITY_GRAVITY_LINE_HORIZONTAL, 56, 460, 136},
    {ENTITY_CHECKPOINT, 216, 440, 50501},           {ENTITY_GRAVITY_LINE_HORIZONTAL, 104, 508, 168},
    {ENTITY_GRAVITY_LINE_VERTICAL, 219, 264, 56},   {ENTITY_GRAVITY_LINE_HORIZONTAL, 120, 332, 96},
    {ENTITY_GRAVITY_LINE_VERTICAL, 219, 344, 56},   {ENTITY_GRAVITY_LINE_HORIZONTAL, 224, 332, 48},
    {ENTITY_GRAVITY_LINE_HORIZONTAL, 56, 212, 144}, {ENTITY_GRAVITY_LINE_HORIZONTAL, 32, 20, 96},
    {ENTITY_GRAVITY_LINE_HORIZONTAL, 72, 156, 200}};

// Turns crew in state AI_FACEPLAYER toward the player. loadlevel calls it last, so crew made by
// the area's level data and by loadafter are both covered.
void facetheplayer(entityclass& obj)
{
    int p = obj.getplayer();
    if (p < 0)
    {
        return;
    }
    double px = obj.entities[p].xp;
    for (int i = 0; i < obj.nentity; i++)
    {
        entclass& e = obj.entities[i];
        if ((e.rule == RULE_CREW || e.rule == RULE_CREW_FLIPPED) && e.state == AI_FACEPLAYER)
        {
            // Within 5 pixels on either side the old direction stays. For crew at xp 100, a player
            // at 106 gives dir 1, one at 94 gives dir 0, and 95 to 105 changes nothing.
            if (px > e.xp + 5)
            {
                e.dir = 1;
            }
            else if (px < e.xp - 5)
            {
                e.dir = 0;
            }
        }
    }
}

// The background of a room by how it wraps.
int wrapbackground(bool warpx, bool warpy)
{
    if (warpx && !warpy)
    {
        return BACKGROUND_SCROLL_LEFT;
    }
    if (warpy && !warpx)
    {
        return BACKGROUND_SCROLL_UP;
    }
    // Reached both when the room wraps on the two axes and when it wraps on neither.
    return BACKGROUND_TUNNEL;
}
} // namespace

// Picks out the four cells that are halves of a minitower: column 49 rows 52 and 53, column 51
// rows 53 and 54. The lower cell of each pair means entry from below, which enterminitowerend
// handles.
int mapclass::finalareacode(int x, int y) const
{
    if (x == 49 && y == 52)
    {
        return AREA_PANIC_TOP;
    }
    if (x == 49 && y == 53)
    {
        return AREA_PANIC_BOTTOM;
    }
    if (x == 51 && y == 54)
    {
        return AREA_CHALLENGE_BOTTOM;
    }
    if (x == 51 && y == 53)
    {
        return AREA_CHALLENGE_TOP;
    }
    return AREA_FINAL;
}

// The order matters: shared state is reset, the area is chosen, buildroom fills the room, blocks
// are derived from its tiles, and only then come the later objects. gotoroom has already removed
// the old room's entities and wrapped the coordinates where the mode wraps.
void mapclass::loadlevel(int x, int y, gxgraphicsclass& gfx, gameclass& game, entityclass& obj,
                         [[maybe_unused]] musicclass& music)
{
    bool world = !finalmode && !custommode;
    // The final level has its own coordinates, so its rooms must not mark cells of the explored
    // grid. Player levels do mark it, but only the world itself has the tower column that is
    // explored as a whole.
    if (!finalmode && x >= WORLD_MIN && x <= WORLD_MAX && y >= WORLD_MIN && y <= WORLD_MAX)
    {
        explored[(x - WORLD_MIN) + WORLD_SIZE * (y - WORLD_MIN)] = 1;
        if (world && x == TOWER_COLUMN)
        {
            exploretower();
        }
    }

    // Each case of buildroom sets just the fields its area needs, so everything here must go back
    // to its default first. The space station case, for instance, never sets a background and
    // relies on the stars chosen here.
    roomtexton = false;
    roomtextx[0] = 0;
    roomtexty[0] = 0;
    roomtextnumlines = 0;
    obj.customplatformtile = 0;
    obj.platformtile = 0;
    obj.vertplatforms = false;
    obj.horplatforms = false;
    roomname = "";
    background = BACKGROUND_STARS;
    warpx = false;
    warpy = false;
    towermode = false;
    ypos = 0;
    extrarow = 0;
    obj.customwarpmode = false;
    obj.customwarpmodevon = false;
    obj.customwarpmodehon = false;

    int t;
    if (finalmode)
    {
        t = finalareacode(x, y);
    }
    else if (custommode)
    {
        t = AREA_PLAYER_LEVEL;
    }
    else
    {
        t = area(x, y);
        // Must follow the reset of ypos above, which would otherwise wipe out the starting view.
        // entertower leaves ypos alone, so the view set here survives buildroom.
        settowerentry(t, y, obj);
    }

    buildroom(t, x, y, gfx, game, obj);

    // Tower areas set towermode in buildroom and do not go through fillcontent, so contents does
    // not describe them. For other rooms the spike scan comes before conveyors write solid tiles,
    // and so sees the tiles as the level data gave them.
    if (!towermode)
    {
        initspikes(game, obj);
        makeconveyorground(obj);
    }
    if (!custommode)
    {
        // x and y are still the requested cell here, even when enterminitowerend has lowered
        // game.roomy and finaly.
        roomrows::loadafter(x, y, game, obj);
    }
    facetheplayer(obj);
}

// Only rows 109 and 104 place the view. A tower room in another row keeps the ypos of 0 from the
// reset and the camera mode it had.
void mapclass::settowerentry(int t, int y, entityclass& obj)
{
    if (t == AREA_TOWER && y == 109)
    {
        // Entered from the foot of the tower: the player and the view move down to its floor.
        int p = obj.getplayer();
        if (p > -1)
        {
            // The player's position is still relative to a single room, while tower objects use
            // tower pixels. A player at yp 100 lands at TOWER_MAX_YPOS + 100.
            obj.entities[p].yp += TOWER_MAX_YPOS;
        }
        entertowerview(TOWER_MAX_YPOS);
    }
    else if (t == AREA_TOWER && y == 104)
    {
        entertowerview(0);
    }
}

void mapclass::applyroomsource(int x, int y, gxgraphicsclass& gfx)
{
    // A source's colour, wrap and background stand in for the area's rule where it gives them.
    const compiledroom* room = roomrows::find(x, y);
    if (!room)
    {
        return;
    }
    // Colour 0 is a usable value, so a negative number marks a missing colour. Wrap and background
    // use 0 for that instead.
    if (room->rcol >= 0)
    {
        gfx.rcol = room->rcol;
    }
    if (room->wrap != 0)
    {
        // A wrap value replaces both flags: with ROOMWRAP_X alone, warpy becomes false. The
        // background is not derived from it, so the source has to give one if stars are not
        // wanted.
        warpx = (room->wrap & ROOMWRAP_X) != 0;
        warpy = (room->wrap & ROOMWRAP_Y) != 0;
    }
    if (room->background != 0)
    {
        background = room->background;
    }
}

void mapclass::entertowerview(int top)
{
    ypos = top;
    // The background starts at half the view's offset, rounded down for positive values: a top of
    // 601 gives a bypos of 300.
    bypos = top / 2;
    cameramode = TOWERCAM_START;
    colstate = 0;
    colsuperstate = 0;
}

// Most cases follow one pattern: the level data loads, fillcontent parses its rows, and then the
// name, sheet and colours are copied over. An area code without a case leaves the room at
// loadlevel's defaults.
void mapclass::buildroom(int t, int x, int y, gxgraphicsclass& gfx, gameclass& game,
                         entityclass& obj)
{
    switch (t)
    {
    case AREA_OVERWORLD:
    case AREA_OVERWORLD_B:
        tileset = TILESET_WORLD;
        extrarow = 1;
        otherlevel.loadlevel(x, y, game, obj);
        fillcontent();
        roomname = otherlevel.roomname;
        tileset = otherlevel.roomtileset;
        applyroomsource(x, y, gfx);
        if (otherlevel.roomtexton)
        {
            roomtexton = true;
            roomtextx[0] = otherlevel.roomtextx;
            roomtexty[0] = otherlevel.roomtexty;
            roomtextnumlines = std::min(otherlevel.roomtextnumlines, MAX_ROOM_TEXTS);
            // The second limit keeps the copy from reading past the end of the source's own list
            // when its line count is larger.
            std::copy_n(otherlevel.roomtext.begin(),
                        std::min(roomtextnumlines, int(otherlevel.roomtext.size())),
                        roomtext.begin());
        }
        break;
    case AREA_LAB:
        lablevel.loadlevel(x, y, game, obj);
        fillcontent();
        roomname = lablevel.roomname;
        tileset = TILESET_WORLD;
        background = BACKGROUND_BOXES;
        gfx.rcol = lablevel.rcol;
        break;
    case AREA_TOWER:
        entertower(false, 0, "The Tower");
        tileset = TILESET_WORLD;
        for (const towerobject& c : TOWER_CHECKPOINTS)
        {
            obj.createentity(game, c.x, c.y, ENTITY_CHECKPOINT, c.onfloor ? 1 : 0, c.identity);
        }
        // The last arguments, 7 and 8, are the collect indices that TRINKET_CELLS assigns to the
        // tower on the map.
        obj.createentity(game, 24, 4216, ENTITY_TRINKET, 7);
        obj.createentity(game, 280, 3216, ENTITY_TRINKET, 8);
        break;
    case AREA_WARPZONE:
        warplevel.loadlevel(x, y, game, obj);
        fillcontent();
        roomname = warplevel.roomname;
        tileset = TILESET_WORLD;
        gfx.rcol = warplevel.rcol;
        gfx.backgrounddrawn = false;
        warpx = warplevel.warpx;
        warpy = warplevel.warpy;
        background = wrapbackground(warpx, warpy);
        break;
    case AREA_SPACESTATION:
        spacestation2.loadlevel(x, y, game, obj);
        fillcontent();
        roomname = spacestation2.roomname;
        tileset = TILESET_STATION;
        break;
    case AREA_FINAL:
        finallevel.loadlevel(finalx, finaly, game, obj);
        fillcontent();
        roomname = finallevel.roomname;
        tileset = TILESET_WORLD;
        gfx.backgrounddrawn = false;
        // In the last stretch the wrap flags stay false from the reset, whatever finallevel asks
        // for.
        if (finalstretch)
        {
            background = BACKGROUND_STARS_UP;
        }
        else
        {
            warpx = finallevel.warpx;
            warpy = finallevel.warpy;
            background = wrapbackground(warpx, warpy);
        }
        gfx.rcol = 6;
        // Recolours entities that already exist, so it has to run after loadlevel has created
        // them. Passing final_mapcol back in carries the current palette into the new room.
        changefinalcol(final_mapcol, obj, game);
        break;
    case AREA_PANIC_TOP:
    case AREA_PANIC_BOTTOM:
        entertower(true, 1, "Panic Room");
        tileset = TILESET_WORLD;
        tower.loadminitower1();
        enterminitowerend(t == AREA_PANIC_BOTTOM, game, obj);
        break;
    case AREA_CHALLENGE_BOTTOM:
    case AREA_CHALLENGE_TOP:
        entertower(true, 0, "The Final Challenge");
        final_colorframe = 2;
        tileset = TILESET_WORLD;
        tower.loadminitower2();
        for (const challengeobject& c : CHALLENGE_OBJECTS)
        {
            // A line sends value first and 0 second, a checkpoint the reverse: 136 becomes (136,
            // 0) and 50500 becomes (0, 50500).
            obj.createentity(game, c.x, c.y, c.kind, c.kind == ENTITY_CHECKPOINT ? 0 : c.value,
                             c.kind == ENTITY_CHECKPOINT ? c.value : 0);
        }
        enterminitowerend(t == AREA_CHALLENGE_BOTTOM, game, obj);
        break;
    case AREA_TOWER_SIDE:
        finallevel.loadlevel(x, y, game, obj);
        fillcontent();
        roomname = finallevel.roomname;
        tileset = TILESET_TOWER;
        // Other columns keep the star background and the previous rcol.
        if (x == 108)
        {
            background = BACKGROUND_TOWER_A;
            rcol = 15;
        }
        else if (x == 110)
        {
            background = BACKGROUND_TOWER_B;
            rcol = 10;
        }
        else if (x == 111)
        {
            background = BACKGROUND_TOWER_C;
            rcol = 0;
        }
        break;
    case AREA_PLAYER_LEVEL:
        loadcustomroom(x, y, gfx, game, obj);
        break;
    }
}

// Sets what the tower and both minitowers share. It leaves ypos, bypos and the camera to
// entertowerview, so callers may set the view before or after it.
void mapclass::entertower(bool minitower, int direction, const std::string& name)
{
    tdrawback = true;
    minitowermode = minitower;
    // The tower object holds its own copy of this flag, and the two must agree.
    tower.minitowermode = minitower;
    bscroll = 0;
    scrolldir = direction;
    roomname = name;
    background = BACKGROUND_SCROLL_LEFT;
    towermode = true;
}

void mapclass::enterminitowerend(bool atbottom, gameclass& game, entityclass& obj)
{
    if (!atbottom)
    {
        // Entry from above needs no shift, since room and minitower positions agree at the top.
        entertowerview(0);
        return;
    }
    // Entered from below: the room counts as the one above, and the player and the view move
    // down to the minitower's foot.
    int p = obj.getplayer();
    if (p > -1)
    {
        obj.entities[p].yp += MINITOWER_MAX_YPOS;
    }
    // Entering (49, 53) leaves both rows at 52, the cell finalareacode maps to AREA_PANIC_TOP.
    // They are lowered together because gotoroom sets them to the same row.
    game.roomy--;
    finaly--;
    entertowerview(MINITOWER_MAX_YPOS);
}

// Puts solid tiles under each active conveyor, in the single row that holds its top edge.
void mapclass::makeconveyorground(entityclass& obj)
{
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        if (!e.active || e.type != ETYPE_MOVER ||
            (e.behave != BEHAVE_CONVEYOR_RIGHT && e.behave != BEHAVE_CONVEYOR_LEFT))
        {
            continue;
        }
        int c = int(e.xp / 8);
        int r = int(e.yp / 8);
        // Width 64 covers eight cells of 8 pixels; every other width is treated as four. A
        // conveyor at xp 80 with width 64 fills columns 10 to 17.
        int cells = e.w == 64 ? 8 : 4;
        for (int k = 0; k < cells; k++)
        {
            settile(c + k, r, TILE_SOLID);
        }
    }
}

// Rooms of a player level: built from the level's room record, its tile grid and the objects
// placed in the room.
#include "world/mapclass.h"

#include "entities/entityclass.h"
#include "entities/entityconstants.h"
#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "host/hosttrace.h"
#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
struct roomstyle
{
    int tileset;
    int background;
};

// Map tile set and background by room style; styles past the table look like the outside.
const std::array<roomstyle, 5> STYLES = {{{TILESET_STATION, BACKGROUND_STARS},
                                          {TILESET_WORLD, BACKGROUND_STARS},
                                          {TILESET_WORLD, BACKGROUND_BOXES},
                                          {TILESET_WORLD, BACKGROUND_STARS_UP},
                                          {TILESET_WORLD, BACKGROUND_STARS}}};

void applystyle(const edlevelclass& room, mapclass& map, gxgraphicsclass& gfx)
{
    const bool known = room.tileset >= 0 && room.tileset < int(STYLES.size());
    const roomstyle style =
        known ? STYLES[room.tileset] : roomstyle{TILESET_WORLD, BACKGROUND_STARS};
    map.tileset = style.tileset;
    map.background = style.background;
    if (room.tileset == EDTILESET_LAB)
    {
        gfx.rcol = room.tilecol;
    }
}

void applywrap(const edlevelclass& room, int x, int y, mapclass& map, gxgraphicsclass& gfx)
{
    switch (room.warpdir)
    {
    case WARPDIR_HORIZONTAL:
        map.warpx = true;
        map.background = BACKGROUND_SCROLL_LEFT;
        break;
    case WARPDIR_VERTICAL:
        map.warpy = true;
        map.background = BACKGROUND_SCROLL_UP;
        break;
    case WARPDIR_BOTH:
        map.warpx = true;
        map.warpy = true;
        map.background = BACKGROUND_TUNNEL;
        break;
    default:
        return;
    }
    gfx.rcol = editor::getwarpbackground(x, y);
}

// A document's numbers can be anything. Positions and sizes made from them stay within a
// million pixels, far past any room, so that the entities' sums of position and size never
// overflow.
constexpr int FAR = 1 << 20;

int extent(int px)
{
    return std::clamp(px, -FAR, FAR);
}

// Tiles of a room in pixels.
int pixels(int tiles)
{
    return int(std::clamp<long long>(8LL * tiles, -FAR, FAR));
}

struct movebox
{
    int x1, y1, x2, y2;
};

// A box spanning a wrapping room reaches past its edges, so that movers leave and come back in.
movebox widened(movebox b, const mapclass& map)
{
    if (map.warpx && b.x1 == 0 && b.x2 == 320)
    {
        b.x1 = -100;
        b.x2 = 420;
    }
    if (map.warpy && b.y1 == 0 && b.y2 == 240)
    {
        b.y1 = -100;
        b.y2 = 340;
    }
    return b;
}

// What one room's objects are built into, with the counters that number its checkpoints and
// script boxes in list order.
struct roombuild
{
    mapclass& map;
    gameclass& game;
    entityclass& obj;
    const edlevelclass& room;
    int rx;
    int ry;
    int checkpoints = 0;
    int scriptboxes = 0;
};

void makeplatform(roombuild& b, const edentitiesclass& e, int px, int py)
{
    if (e.p1 <= 4)
    {
        const movebox box =
            widened({b.room.platx1, b.room.platy1, b.room.platx2, b.room.platy2}, b.map);
        b.obj.createentity(b.game, px, py, ENTITY_MOVING_PLATFORM, e.p1, b.room.platv, box.x1,
                           box.y1, box.x2, box.y2);
    }
    else if (e.p1 <= 8)
    {
        // Conveyors: 5 and 6 carry right and left, 7 and 8 the same twice as wide.
        b.obj.createentity(b.game, px, py, ENTITY_MOVING_PLATFORM, e.p1 + 3, 4, 0, 0, 320, 240);
    }
}

void makewarpline(roombuild& b, const edentitiesclass& e, int px, int py)
{
    b.obj.customwarpmode = true;
    switch (e.p1)
    {
    case 0:
        b.obj.createentity(b.game, px + 4, pixels(e.p2), ENTITY_WARP_LINE_VERTICAL0, extent(e.p3));
        break;
    case 1:
        b.obj.createentity(b.game, px + 4, pixels(e.p2), ENTITY_WARP_LINE_VERTICAL1, extent(e.p3));
        break;
    case 2:
        b.obj.createentity(b.game, pixels(e.p2), py + 7, ENTITY_WARP_LINE_HORIZONTAL2,
                           extent(e.p3));
        break;
    case 3:
        b.obj.createentity(b.game, pixels(e.p2), py, ENTITY_WARP_LINE_HORIZONTAL3, extent(e.p3));
        break;
    default:
        break;
    }
}

void addroomtext(roombuild& b, const edentitiesclass& e)
{
    // The room keeps as many texts as it has slots; later ones are not shown.
    if (b.map.roomtextnumlines >= int(b.map.roomtext.size()))
    {
        return;
    }
    b.map.roomtexton = true;
    const int n = b.map.roomtextnumlines;
    b.map.roomtextx[n] = e.x - ROOM_COLUMNS * (b.rx - WORLD_MIN);
    b.map.roomtexty[n] = e.y - ROOM_ROWS * (b.ry - WORLD_MIN);
    b.map.roomtext[n] = e.scriptname;
    b.map.roomtextnumlines++;
}

void addscriptbox(roombuild& b, const edentitiesclass& e, int px, int py)
{
    if (b.scriptboxes >= int(b.game.customscript.size()))
    {
        b.game.customscript.resize(b.scriptboxes + 1);
    }
    b.game.customscript[b.scriptboxes] = e.scriptname;
    b.obj.createblock(TRIGGER, px, py, pixels(e.p1), pixels(e.p2), 300 + b.scriptboxes);
    b.scriptboxes++;
}

// A token that leads outside the level would strand the player there, so it is left out.
void makewarptoken(roombuild& b, const edentitiesclass& e, int i, int px, int py)
{
    if (!editor::tileinlevel(e.p1, e.p2))
    {
        hosttrace("player level: warp token " + std::to_string(i) + " leads to " +
                  std::to_string(e.p1) + "," + std::to_string(e.p2) +
                  ", outside the level; not built");
        return;
    }
    b.obj.createentity(b.game, px, py, ENTITY_WARP_TOKEN, e.p1, e.p2);
}

void makeobject(roombuild& b, int i)
{
    const edentitiesclass& e = editor::edentity[i];
    const int px = 8 * e.x - 320 * (b.rx - WORLD_MIN);
    const int py = 8 * e.y - 240 * (b.ry - WORLD_MIN);
    switch (e.t)
    {
    case EDENT_ENEMY:
    {
        b.obj.customenemy = b.room.enemytype;
        const movebox box =
            widened({b.room.enemyx1, b.room.enemyy1, b.room.enemyx2, b.room.enemyy2}, b.map);
        b.obj.createentity(b.game, px, py, ENTITY_CUSTOM_ENEMY, e.p1, 4, box.x1, box.y1, box.x2,
                           box.y2);
        break;
    }
    case EDENT_PLATFORM:
        makeplatform(b, e, px, py);
        break;
    case EDENT_DISAPPEARING_PLATFORM:
        b.obj.createentity(b.game, px, py, ENTITY_DISAPPEARING_PLATFORM);
        break;
    case EDENT_TRINKET:
        // Past the 20 collect slots a trinket could never stay collected.
        if (editor::findtrinket(i) < NUM_COLLECT)
        {
            b.obj.createentity(b.game, px, py, ENTITY_TRINKET, editor::findtrinket(i));
        }
        break;
    case EDENT_CHECKPOINT:
        b.obj.createentity(b.game, px, py, ENTITY_CHECKPOINT, e.p1,
                           (b.rx + 100 * b.ry) * 20 + b.checkpoints);
        b.checkpoints++;
        break;
    case EDENT_GRAVITY_LINE:
        if (e.p1 == 0)
        {
            b.obj.createentity(b.game, pixels(e.p2), py + 4, ENTITY_GRAVITY_LINE_HORIZONTAL,
                               extent(e.p3));
        }
        else
        {
            b.obj.createentity(b.game, px + 3, pixels(e.p2), ENTITY_GRAVITY_LINE_VERTICAL,
                               extent(e.p3));
        }
        break;
    case EDENT_WARP_TOKEN:
        makewarptoken(b, e, i, px, py);
        break;
    case EDENT_CREWMATE:
        if (editor::findcrewmate(i) < NUM_COLLECT)
        {
            b.obj.createentity(b.game, px - 4, py + 1, ENTITY_CUSTOM_CREWMAN,
                               editor::findcrewmate(i), e.p1, e.p2);
        }
        break;
    case EDENT_ROOM_TEXT:
        addroomtext(b, e);
        break;
    case EDENT_TERMINAL:
        b.obj.customscript = e.scriptname;
        b.obj.createentity(b.game, px, py + 8, ENTITY_TERMINAL, 1);
        b.obj.createblock(ACTIVITY, px - 8, py + 8, 20, 16, ACTIVITY_CUSTOM_TERMINAL);
        break;
    case EDENT_SCRIPT_BOX:
        addscriptbox(b, e, px, py);
        break;
    case EDENT_WARP_LINE:
        makewarpline(b, e, px, py);
        break;
    default:
        // Start points and kinds this game does not know build nothing in the room.
        break;
    }
}

// Whether the object stands inside the level and in the room; a position past the level's edges,
// negative ones included, belongs to no room.
bool inroom(const edentitiesclass& e, int x, int y)
{
    return e.x >= 0 && e.y >= 0 && e.x / ROOM_COLUMNS == x && e.y / ROOM_ROWS == y;
}
} // namespace

void mapclass::loadcustomroom(int rx, int ry, gxgraphicsclass& gfx, gameclass& game,
                              entityclass& obj)
{
    extrarow = 1;
    const int x = rx - WORLD_MIN;
    const int y = ry - WORLD_MIN;
    if (!editor::roominlevel(x, y))
    {
        // A room the level does not have is empty, whatever asked for it.
        std::fill(contents.begin(), contents.end(), TILE_EMPTY);
        return;
    }
    const int r = x + editor::maxwidth * y;
    const edlevelclass& room = editor::level[r];

    game.customcol = editor::getlevelcol(r) + 1;
    obj.customplatformtile = game.customcol * 12;
    applystyle(room, *this, gfx);
    gfx.backgrounddrawn = false;
    applywrap(room, x, y, *this, gfx);
    roomname = room.roomname;

    editor::loadlevel(rx, ry);
    std::copy(editor::swapmap.begin(), editor::swapmap.end(), contents.begin());

    roomtexton = false;
    roomtextnumlines = 0;
    roombuild build{*this, game, obj, room, rx, ry};
    for (int i = 0; i < editor::usedentities(); i++)
    {
        if (inroom(editor::edentity[i], x, y))
        {
            makeobject(build, i);
        }
    }

    customtrinkets = editor::numtrinkets;
    customcrewmates = editor::numcrewmates;
}

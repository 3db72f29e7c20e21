// Teleporter travel: at the end of the frame that asks for it, the player is carried to the
// target room, the save point moves onto its teleporter and an arrival sequence (or the pending
// teleport script) takes over.
#include "script/scriptclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

namespace
{
struct arrivalcell
{
    int x;
    int y;
    int state;
};

constexpr arrivalcell ARRIVAL_CELLS[] = {
    {0, 0, STATE_ARRIVE_RIGHT},   {0, 16, STATE_ARRIVE_LEFT},   {7, 9, STATE_ARRIVE_UPRIGHT},
    {8, 11, STATE_ARRIVE_UP},     {14, 19, STATE_ARRIVE_LEFT},  {17, 12, STATE_ARRIVE_RIGHT},
    {17, 17, STATE_ARRIVE_RIGHT}, {18, 7, STATE_ARRIVE_FARLEFT}};

constexpr int SHIP_CELL_X = 2;
constexpr int SHIP_CELL_Y = 11;
constexpr int TELEPORTER_CENTRE = 44;

int arrivalstate(int x, int y)
{
    for (const arrivalcell& c : ARRIVAL_CELLS)
    {
        if (c.x == x && c.y == y)
        {
            return c.state;
        }
    }
    return STATE_ARRIVE;
}

// Where the save point goes: onto the room's teleporter, or where the player stands when the
// room has none.
void savepointhere(gameclass& game, entityclass& obj, int teleporter, int player)
{
    if (teleporter > -1)
    {
        const entclass& t = obj.entities[teleporter];
        game.savepoint = t.para;
        game.savex = int(t.xp) + TELEPORTER_CENTRE;
        game.savey = int(t.yp) + TELEPORTER_CENTRE;
    }
    else if (player > -1)
    {
        game.savex = int(obj.entities[player].xp);
        game.savey = int(obj.entities[player].yp);
    }
    game.savegc = 0;
    game.saverx = game.roomx;
    game.savery = game.roomy;
    if (player > -1)
    {
        game.savedir = obj.entities[player].dir;
    }
}
} // namespace

void scriptclass::teleport(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                           helpclass& help, musicclass& music)
{
    game.companion = 0;
    const int p = obj.getplayer();
    if (p > -1)
    {
        // Still hidden from the departure; the arrival shows the player.
        const bool farcorner = game.teleport_to_x == 17 && game.teleport_to_y == 17;
        obj.entities[p].xp = farcorner ? 88 : 150;
        obj.entities[p].yp = 110;
    }
    if (game.teleportscript == "levelonecomplete" || game.teleportscript == "gamecomplete")
    {
        game.teleport_to_x = SHIP_CELL_X;
        game.teleport_to_y = SHIP_CELL_Y;
    }
    game.gravitycontrol = 0;
    map.gotoroom(WORLD_MIN + game.teleport_to_x, WORLD_MIN + game.teleport_to_y, gxgfx, game, obj,
                 music);
    const int t = obj.getteleporter();
    if (t > -1)
    {
        // The arrival look and the open use zone on its next update.
        obj.entities[t].state = 2;
    }
    game.teleport_to_new_area = false;
    savepointhere(game, obj, t, p);
    game.state = arrivalstate(game.teleport_to_x, game.teleport_to_y);
    if (!game.teleportscript.empty())
    {
        game.state = 0;
        load(game.teleportscript);
        game.teleportscript = "";
        return;
    }
    if (gxgfx.setflipmode && game.teleport_to_x == 11 && game.teleport_to_y == 4)
    {
        music.niceplay(SONG_TOWER_FLIPMODE);
    }
    else
    {
        music.changemusicarea(game.teleport_to_x, game.teleport_to_y);
    }
    if (!game.intimetrial && !game.nodeathmode && !game.inintermission)
    {
        game.savednotice(gxgfx, game.savetele(map, obj, music, help));
    }
}

// The pause (map) screen and the teleporter chooser: what their buttons do once the screen is
// fully up. Their drawing and slide are in mapscreen.cpp and teleporterscreen.cpp.
#include "shell/main.h"

#include "game/eventstates.h"
#include "game/playconstants.h"
#include "graphics/colourcodes.h"
#include "graphics/graphicsconstants.h"
#include "shell/padpresses.h"
#include "world/worldconstants.h"

namespace
{
// The ship's teleporter, where the warp from the crew page lands.
constexpr int SHIP_TELEPORTER_X = 2;
constexpr int SHIP_TELEPORTER_Y = 11;
// A teleporter's picture while it sends the player away.
constexpr int TELEPORTER_SENDING_TILE = 6;

void clearpresses(gameclass& game)
{
    game.press_left = false;
    game.press_right = false;
    game.press_action = false;
    game.press_map = false;
}

// Nothing is taken while the screen moves, nor anything held through the movement.
void holdwhilemoving(gameclass& game)
{
    game.jumpheld = true;
    game.mapheld = true;
}

void releaseheld(gameclass& game)
{
    if (!game.press_action && !game.press_left && !game.press_right)
    {
        game.jumpheld = false;
    }
    if (!game.press_map)
    {
        game.mapheld = false;
    }
}

// Pages 0 to 3 turn as a ring; the two questions hold whatever the directions say.
int pagering(int page)
{
    if (page < 0)
    {
        return MAPPAGE_QUIT;
    }
    if (page > MAPPAGE_QUIT && page < 9)
    {
        return MAPPAGE_MAP;
    }
    if (page >= 9 && page <= 12)
    {
        return MAPPAGE_QUITCONFIRM;
    }
    if (page >= 19 && page <= 22)
    {
        return MAPPAGE_ZUVIRIDOZQUIT;
    }
    return page;
}

void sendtoteleporter(gameclass& game, entityclass& obj, int x, int y)
{
    game.teleport_to_x = x;
    game.teleport_to_y = y;
    game.activetele = false;
    game.hascontrol = false;
    const int player = obj.getplayer();
    if (player > -1)
    {
        obj.entities[player].colour = COL_RANDOM;
    }
    game.state = STATE_TELEPORT_OUT;
    game.statedelay = 0;
}

// The next explored teleporter stepping by dir, wrapping; the selection stays where it is when
// one pass over the table finds none.
int nextexplored(const mapclass& map, int from, int dir)
{
    const int n = map.numteleporters;
    int t = from;
    for (int step = 0; step < n; step++)
    {
        t = (t + dir + n) % n;
        const point& cell = map.teleporters[t];
        if (map.explored[cell.x + WORLD_SIZE * cell.y] != 0)
        {
            return t;
        }
    }
    return from;
}
} // namespace

void Main::mapinput(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                    entityclass& obj, helpclass&, musicclass& music)
{
    clearpresses(game);
    if (gxgfx.menuoffset == 0)
    {
        padpresses::readmenu(game);
        releaseheld(game);
    }
    else
    {
        holdwhilemoving(game);
    }

    // Once a quit fades out the screen must still be up when it is black, or nothing would take
    // the game on from there: the map button and the ship warp wait.
    if (!game.mapheld && game.press_map && !game.quitfading)
    {
        gxgfx.resumegamemode = true;
    }

    if (gxgfx.fademode == FADE_BLACK)
    {
        gxgfx.menubuffer.fillall(0);
        gxgfx.resumegamemode = true;
        obj.removeallblocks();
        game.menukludge = false;
        game.quitfading = false;
        game.state =
            game.menupage >= MAPPAGE_ZUVIRIDOZQUIT ? STATE_QUIT_TO_LAB : STATE_QUIT_TO_TITLE;
        game.statedelay = 0;
    }

    if (game.jumpheld)
    {
        return;
    }
    if (game.press_action || game.press_left || game.press_right || game.press_map)
    {
        game.jumpheld = true;
    }
    if (game.press_left)
    {
        game.menupage--;
    }
    else if (game.press_right)
    {
        game.menupage++;
    }
    if (game.menupage == MAPPAGE_CREW && obj.flags[FLAG_GAME_COMPLETE] != 0 && game.press_action &&
        !game.insecretlab && !map.custommode && !game.quitfading)
    {
        gxgfx.resumegamemode = true;
        sendtoteleporter(game, obj, SHIP_TELEPORTER_X, SHIP_TELEPORTER_Y);
    }
    if ((game.menupage == MAPPAGE_QUIT || game.menupage == MAPPAGE_QUITCONFIRM) &&
        game.press_action && gxgfx.fademode == FADE_NONE)
    {
        quitfrompause(gxgfx, game, map, obj, music);
    }
    if (game.menupage == MAPPAGE_ZUVIRIDOZQUIT && game.press_action && gxgfx.fademode == FADE_NONE)
    {
        game.swnmode = false;
        game.quitfading = true;
        gxgfx.fademode = FADE_OUT_START;
        music.fadeout();
    }
    game.menupage = pagering(game.menupage);
}

void Main::quitfrompause(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                         musicclass& music)
{
    if (game.intimetrial || game.insecretlab || game.nodeathmode)
    {
        game.menukludge = true;
    }
    script.hardreset(*key, gxgfx, game, map, obj, help, music);
    // The picture stays as the player chose it while it fades.
    if (gxgfx.setflipmode)
    {
        gxgfx.flipmode = true;
    }
    game.quitfading = true;
    gxgfx.fademode = FADE_OUT_START;
    music.fadeout();
}

void Main::maplogic(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&,
                    helpclass& help, musicclass&)
{
    help.updateglow();
}

void Main::teleporterinput(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                           entityclass& obj, helpclass&, musicclass&)
{
    clearpresses(game);
    if (gxgfx.menuoffset == 0)
    {
        padpresses::readplay(game);
        releaseheld(game);
    }
    else
    {
        holdwhilemoving(game);
    }
    if (game.jumpheld)
    {
        return;
    }
    if (game.press_action || game.press_left || game.press_right || game.press_map)
    {
        game.jumpheld = true;
    }
    if (game.press_left)
    {
        game.teleport_to_teleporter = nextexplored(map, game.teleport_to_teleporter, -1);
    }
    else if (game.press_right)
    {
        game.teleport_to_teleporter = nextexplored(map, game.teleport_to_teleporter, 1);
    }
    if (!game.press_map || game.mapheld)
    {
        return;
    }
    gxgfx.resumegamemode = true;
    const point& cell = map.teleporters[game.teleport_to_teleporter];
    if (game.roomx == cell.x + WORLD_MIN && game.roomy == cell.y + WORLD_MIN)
    {
        return;
    }
    sendtoteleporter(game, obj, cell.x, cell.y);
    // A room whose teleporter has gone still lets the player leave.
    const int tele = obj.getteleporter();
    if (tele > -1)
    {
        obj.entities[tele].tile = TELEPORTER_SENDING_TILE;
        obj.entities[tele].colour = COL_RANDOM;
    }
}

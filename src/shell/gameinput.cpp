// The player's controls in play: the presses of the frame, text advance, the map button's
// choice, walking with the short-tap stop, and the gravity flip with its request buffer.
#include "shell/main.h"

#include "game/playconstants.h"
#include "platform/joypad.h"
#include "platform/soundconstants.h"

#include <cmath>

namespace
{
// A fresh flip request is tried on its own frame and the next four while the button is held.
constexpr int FLIP_BUFFER_FRAMES = 5;
// A direction released within this many frames stops the player dead.
constexpr int TAP_FRAMES = 4;
// The teleporter takes the map press once readiness is past this.
constexpr int TELEPORT_READY = 20;

bool actionheld()
{
    return joypad::BUTTON_O || joypad::BUTTON_U || joypad::BUTTON_A;
}

// Only a player at rest may teleport or use an activity zone.
bool almoststill(const entclass& e)
{
    return std::abs(int(e.vx)) <= 1 && int(e.vy) == 0;
}

// Counts how long a direction is held; a short tap ends with the player stopped.
void tapstop(bool pressed, int& tap, entclass& e, int sign)
{
    if (pressed)
    {
        tap++;
        return;
    }
    if (tap >= 1 && tap <= TAP_FRAMES && e.vx * sign > 0)
    {
        e.vx = 0;
    }
    tap = 0;
}

// The player's own flip, off the floor or the ceiling it stands on: it leaves at speed 4.
void flipaway(gameclass& game, entclass& e, musicclass& music, int sound)
{
    game.flipgravity(true);
    const double away = game.gravitycontrol == 1 ? -1 : 1;
    e.vy = 4 * away;
    e.ay = 3 * away;
    music.playef(sound, 10);
    game.jumppressed = 0;
}

void takeflippress(gameclass& game)
{
    if (!game.press_action)
    {
        game.jumppressed = 0;
        game.jumpheld = false;
    }
    else if (!game.jumpheld)
    {
        game.jumppressed = FLIP_BUFFER_FRAMES;
        game.jumpheld = true;
    }
}
} // namespace

void Main::gameinput(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                     entityclass& obj, helpclass&, musicclass& music)
{
    if (!script.running)
    {
        game.press_left = joypad::LEFT_STICK_LEFT || joypad::BUTTON_LEFT || joypad::DPAD_LEFT;
        game.press_right = joypad::LEFT_STICK_RIGHT || joypad::BUTTON_RIGHT || joypad::DPAD_RIGHT;
        game.press_map = joypad::BUTTON_Y;
        game.press_action = actionheld();
    }

    if (game.advancetext)
    {
        if (game.pausescript)
        {
            game.press_action = actionheld();
        }
        if (game.press_action && !game.jumpheld)
        {
            if (game.pausescript)
            {
                game.pausescript = false;
                game.hascontrol = true;
            }
            else
            {
                game.state++;
            }
            game.jumpheld = true;
        }
    }

    if (!game.press_map)
    {
        game.mapheld = false;
    }

    for (int ie = 0; ie < obj.nentity; ie++)
    {
        if (obj.entities[ie].rule != RULE_PLAYER)
        {
            continue;
        }
        if (game.hascontrol && game.deathseq == -1 && game.lifeseq <= 5)
        {
            playercontrols(ie, gxgfx, game, map, obj, music);
        }
        else
        {
            takeflippress(game);
        }
    }
}

void Main::playercontrols(int ie, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                          entityclass& obj, musicclass& music)
{
    if (game.press_map && !game.mapheld)
    {
        game.mapheld = true;
        mapchoice(ie, gxgfx, game, map, obj, music);
    }

    entclass& e = obj.entities[ie];
    tapstop(game.press_left, game.tapleft, e, -1);
    tapstop(game.press_right, game.tapright, e, 1);

    if (game.press_left)
    {
        e.ax = -3;
        e.dir = 0;
    }
    else if (game.press_right)
    {
        e.ax = 3;
        e.dir = 1;
    }

    takeflippress(game);
    if (game.jumppressed > 0)
    {
        game.jumppressed--;
        if (e.onground > 0 && game.gravitycontrol == 0)
        {
            flipaway(game, e, music, SFX_JUMP);
        }
        if (e.onroof > 0 && game.gravitycontrol == 1)
        {
            flipaway(game, e, music, SFX_JUMP2);
        }
    }
}

void Main::mapchoice(int ie, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                     entityclass& obj, musicclass& music)
{
    if (game.activetele && game.readytotele > TELEPORT_READY && !game.intimetrial)
    {
        if (!gxgfx.flipmode)
        {
            obj.changeflag(FLAG_TELEPORTED_UNFLIPPED, 1);
        }
        if (!almoststill(obj.entities[ie]))
        {
            return;
        }
        if (!game.teleportscript.empty() || game.companion != 0)
        {
            // Both leave by the teleport sequence; a companion goes along in its own one.
            const bool withcompanion = game.teleportscript.empty();
            game.activetele = false;
            game.hascontrol = false;
            music.fadeout();
            obj.entities[ie].colour = COL_RANDOM;
            const int tele = obj.getteleporter();
            if (tele > -1)
            {
                obj.entities[tele].tile = 6;
                obj.entities[tele].colour = COL_RANDOM;
            }
            if (withcompanion)
            {
                const int c = obj.getcompanion(game.companion);
                if (c > -1)
                {
                    obj.entities[c].colour = COL_RANDOM;
                }
            }
            game.state = withcompanion ? STATE_TELEPORT_COMPANION : STATE_TELEPORT_OUT;
            game.statedelay = 0;
            return;
        }
        game.gamestate = TELEPORTERMODE;
        gxgfx.menuoffset = map.extrarow ? 230 : 240;
        gxgfx.menubuffer.copyfrom(gxgfx.screenbuffer, 0, 0);
        gxgfx.resumegamemode = false;
        game.useteleporter = true;
        game.initteleportermode(map);
        return;
    }
    if (game.activeactivity > -1)
    {
        if (almoststill(obj.entities[ie]))
        {
            script.load(obj.blocks[game.activeactivity].script);
            obj.removeblock(game.activeactivity);
        }
        return;
    }
    if (game.swnmode && game.swngame == SWN_SUPERZUVIRIDOZ)
    {
        openpausescreen(MAPPAGE_ZUVIRIDOZQUIT, gxgfx, game, map);
    }
    else if (game.intimetrial && gxgfx.fademode == FADE_NONE)
    {
        openpausescreen(MAPPAGE_QUITCONFIRM, gxgfx, game, map);
    }
    else if (!game.intimetrial && gxgfx.fademode == FADE_NONE)
    {
        map.cursordelay = 0;
        map.cursorstate = 0;
        openpausescreen(MAPPAGE_MAP, gxgfx, game, map);
    }
}

void Main::openpausescreen(int page, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map)
{
    game.gamestate = MAPMODE;
    gxgfx.resumegamemode = false;
    game.menupage = page;
    gxgfx.menubuffer.copyfrom(gxgfx.screenbuffer, 0, 0);
    gxgfx.menuoffset = map.extrarow ? 230 : 240;
}

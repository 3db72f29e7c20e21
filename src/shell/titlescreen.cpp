// The title screen and its menus: input, logic and drawing. What each option does lives in
// the menu-action files beside this one, the page texts in titlepages.cpp.
#include "shell/main.h"

#include "graphics/graphicsconstants.h"
#include "host/hostservices.h"
#include "platform/device.h"
#include "platform/joypad.h"
#include "platform/soundconstants.h"
#include "shell/menusteps.h"
#include "shell/padpresses.h"
#include "shell/titledrawing.h"

using namespace titledrawing;

namespace
{
// How far each option row of a menu steps to the right of the one above.
int menustagger(const std::string& menu)
{
    if (menu == "timetrials" || menu == "unlockmenutrials" || menu == "unlockmenu" ||
        menu == "mainmenu")
    {
        return 15;
    }
    if (menu == "playmodes")
    {
        return 20;
    }
    if (menu == "levellist")
    {
        return 5;
    }
    // The step adds up row by row: at 30 the fifth option stands 120 pixels right of the first. A
    // new menu with many options needs a smaller step above.
    return 30;
}
} // namespace

// Reads the pad, moves or chooses in the menu, and starts play once a fade has reached black. The
// jumpheld flag makes one press count once, however many frames it lasts.
void Main::titleinput(KeyPoll& key, gxgraphicsclass& gxgfx, mapclass& map, gameclass& game,
                      entityclass& obj, helpclass& help, musicclass& music)
{
    game.press_left = false;
    game.press_right = false;
    game.press_action = false;
    game.press_map = false;

    padpresses::readmenu(game);

    // All three must be up before another press counts, so rolling from left to right without
    // letting go moves one step only.
    if (!game.press_action && !game.press_left && !game.press_right)
    {
        game.jumpheld = false;
    }
    if (!game.press_map)
    {
        game.mapheld = false;
    }

    if (game.currentmenuname == "tvoverlay")
    {
        // Only the direction pad resizes, and a held button keeps resizing.
        if (joypad::DPAD_LEFT || joypad::DPAD_UP)
        {
            // Left and up are tested first and win when opposite directions are held.
            customresize(device::yres + 5);
        }
        else if (joypad::DPAD_RIGHT || joypad::DPAD_DOWN)
        {
            customresize(device::yres - 5);
        }
    }

    // Nothing is accepted while a fade runs, so the choice that began it cannot be changed on the
    // way to black.
    if (!game.jumpheld && gxgfx.fademode == FADE_NONE)
    {
        if (game.press_action || game.press_left || game.press_right || game.press_map)
        {
            game.jumpheld = true;
        }
        if (game.menustart)
        {
            if (game.press_left)
            {
                game.currentmenuoption--;
            }
            else if (game.press_right)
            {
                game.currentmenuoption++;
            }
        }
        // Wraps the step just made: with five options, -1 becomes 4 and 5 becomes 0.
        if (game.currentmenuoption < 0)
        {
            game.currentmenuoption = game.nummenuoptions - 1;
        }
        if (game.currentmenuoption >= game.nummenuoptions)
        {
            game.currentmenuoption = 0;
        }
        if (game.press_action)
        {
            // The first press only leaves the start screen. The latch set above keeps the same
            // press from also choosing an option on the next frame.
            if (!game.menustart)
            {
                game.menustart = true;
                music.play(SONG_TITLE);
                menusteps::fanfare(game, music);
                map.colstate = 10;
                map.nexttowercolour();
                game.loadstats(map, gxgfx);
                // Tested after the stats are loaded, so a nonzero value they leave is kept.
                if (game.slowdown == 0)
                {
                    game.slowdown = 30;
                }
            }
            else
            {
                menuaction(gxgfx, map, game, music);
            }
        }
    }

    if (gxgfx.fademode == FADE_BLACK)
    {
        script.startgamemode(game.mainmenu, key, gxgfx, game, map, obj, help, music);
    }
}

void Main::titlelogic(KeyPoll&, gxgraphicsclass&, gameclass& game, entityclass&, helpclass& help,
                      musicclass& music)
{
    help.updateglow();
    // The backdrop's rows wrap, so its position is never put back.
    map.bypos -= 2;
    map.bscroll = -2;

    // Zero means no change is pending. The menu switches on the frame the count reaches zero, with
    // a sound for the two results that have one.
    if (game.menucountdown > 0)
    {
        game.menucountdown--;
        if (game.menucountdown == 0)
        {
            // A copy, so the name stays whole even if createmenu writes menudest.
            const std::string next = game.menudest;
            if (next == "gameover2")
            {
                menusteps::sound(SFX_CREW1, music);
            }
            else if (next == "timetrialcomplete3")
            {
                menusteps::sound(SFX_MINIJINGLE, music);
            }
            game.createmenu(next);
        }
    }
}

// Each channel loses the same glow but its own random amount. The random source is part of the
// game's saved and replayed state, so adding, dropping or reordering a draw changes what later
// draws return.
void Main::settextcolour(double r, double g, double b, double glowpart)
{
    hostrandom& random = *host().random;
    tr = channel(r - glowpart - random.next() * 4);
    tg = channel(g - glowpart - random.next() * 4);
    tb = channel(b - glowpart - random.next() * 4);
}

void Main::titlerender(KeyPoll&, gxgraphicsclass& gxgfx, mapclass& map, gameclass& game,
                       entityclass&, helpclass& help)
{
    gxgfx.drawbutton(game, help);
    gxgfx.backbuffer.fillall(0);
    if (!game.menustart)
    {
        settextcolour(164, 164, 164, help.glow / 2.0);
        drawlogo(gxgfx, 100, tr, tg, tb);
        gxgfx.print(-1, 140, "press any button to start", tr, tg, tb, true);
    }
    else
    {
        if (!game.colourblindmode)
        {
            gxgfx.drawtowerbackgroundsolo(map);
        }
        // Must precede the page and the menu, which both take their colour from it. The options
        // are drawn at 80 percent, so 200 becomes 160.
        settextcolour(map.r, map.g, map.b, help.glow / 4.0);
        titlepagetext(gxgfx, game, help);
        gxgfx.drawmenu(game, channel(tr * 0.8), channel(tg * 0.8), channel(tb * 0.8), help,
                       menustagger(game.currentmenuname));
    }

    drawdebugandfade(gxgfx, game);
    // Drawn after the fade, so the black does not cover it.
    if (game.showloadingnotice && gxgfx.fademode == FADE_BLACK)
    {
        gxgfx.print(-1, 116, "LOADING", 196, 196, 196, true);
    }
    flashandpresent(gxgfx, game);
}

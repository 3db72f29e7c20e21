// The end credits scroll and the ending picture revealed cell by cell: input, logic and
// drawing of both screens.
#include "shell/main.h"

#include "graphics/graphicsconstants.h"
#include "platform/soundconstants.h"
#include "shell/creditstext.h"
#include "shell/menusteps.h"
#include "shell/padpresses.h"
#include "shell/titledrawing.h"

using namespace titledrawing;

namespace
{
// The scroll stops here with the closing line, at offset 1760, standing at y 110.
constexpr int CREDITS_END = -1650;
// One past the last of the 40 columns, numbered from 0; the row limit below is likewise one past
// the last of 30, and a cursor on that row covers nothing.
constexpr int REVEAL_LAST_COLUMN = 40;
constexpr int REVEAL_LAST_ROW = 30;

// A fade already under way is left alone, so a button held down over many frames does not start it
// again.
void requestfadeout(gxgraphicsclass& gxgfx)
{
    if (gxgfx.fademode == FADE_NONE)
    {
        gxgfx.fademode = FADE_OUT_START;
    }
}

void hidecutscenebars(gxgraphicsclass& gxgfx)
{
    gxgfx.showcutscenebars = false;
    gxgfx.cutscenebarspos = 0;
}
} // namespace

// While press_action is set the credits move 6 further each frame, on top of the step
// gamecompletelogic makes, and the background offset moves with them. Reaching the end this way
// also asks for the fade; drifting there without the button does not, and the page then waits for
// a press.
void Main::gamecompleteinput(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                             entityclass&, helpclass&, musicclass&)
{
    padpresses::readplay(game);
    if (game.press_action)
    {
        game.creditposition -= 6;
        if (game.creditposition <= CREDITS_END)
        {
            requestfadeout(gxgfx);
            game.creditposition = CREDITS_END;
        }
        else
        {
            map.bypos += 6;
            map.bscroll = 6;
        }
    }
    if (game.press_map && !game.mapheld)
    {
        requestfadeout(gxgfx);
    }
}

void Main::gamecompleteinput2(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass&,
                              entityclass&, helpclass&, musicclass& music)
{
    padpresses::readplay(game);
    const bool picturedone = game.creditposy >= REVEAL_LAST_ROW;
    if (game.press_action)
    {
        // An extra column on top of the one gamecompletelogic2 adds, so pressing speeds up the
        // reveal.
        game.creditposx++;
    }
    const bool leave = (game.press_action && picturedone) || (game.press_map && !game.mapheld);
    if (leave && gxgfx.fademode == FADE_NONE)
    {
        gxgfx.fademode = FADE_OUT_START;
        music.fadeout();
    }
}

void Main::gamecompletelogic(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                             entityclass&, helpclass& help, musicclass&)
{
    map.updatetowerglow();
    help.updateglow();
    gxgfx.crewframe = 0;
    map.tdrawback = true;

    game.creditposition--;
    if (game.creditposition <= CREDITS_END)
    {
        game.creditposition = CREDITS_END;
        // The background stops with the text instead of scrolling on behind it.
        map.bscroll = 0;
    }
    else
    {
        map.bypos += 1;
        map.bscroll = 1;
    }

    // The input step only starts the fade; the change of mode waits for black so that the switch
    // between the two screens is not seen.
    if (gxgfx.fademode == FADE_BLACK)
    {
        hidecutscenebars(gxgfx);
        game.gamestate = GAMECOMPLETE2;
        gxgfx.fademode = FADE_IN_START;
    }
}

void Main::gamecompletelogic2(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                              entityclass& obj, helpclass& help, musicclass& music)
{
    map.updatetowerglow();
    help.updateglow();

    game.creditposdelay--;
    if (game.creditposdelay <= 0)
    {
        // With the delay set back to 1, each later frame moves the cursor one column. A row takes
        // 41 steps, since column 40 is also visited before the wrap to 0.
        game.creditposdelay = 1;
        game.creditposx++;
        if (game.creditposx > REVEAL_LAST_COLUMN)
        {
            // Stopping at row 30 keeps the picture fully open and is what gamecompleteinput2 takes
            // as done.
            game.creditposy = std::min(game.creditposy + 1, REVEAL_LAST_ROW);
            game.creditposx = 0;
        }
    }

    if (gxgfx.fademode == FADE_BLACK)
    {
        hidecutscenebars(gxgfx);
        // The finished game becomes the save to continue from, and the teleporter save waits
        // on the ship.
        game.deletequick();
        game.savetele(map, obj, music, help);
        game.telegotoship();
        map.colstate = 10;
        game.gamestate = TITLEMODE;
        gxgfx.fademode = FADE_IN_START;
        menusteps::sound(SFX_GAMESAVED, music);
        game.createmenu("gamecompletecontinue");
        map.nexttowercolour();
    }
}

void Main::gamecompleterender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, entityclass&,
                              helpclass& help)
{
    using namespace creditstext;
    gxgfx.drawbutton(game, help);
    gxgfx.backbuffer.fillall(0);
    if (!game.colourblindmode)
    {
        gxgfx.drawtowerbackgroundsolo(map);
    }
    settextcolour(map.r, map.g, map.b, help.glow / 4.0);

    // Each item is tested once at its own offset and then drawn whole.
    const int top = game.creditposition;
    // An offset is a place on the long credits page and top is its shift on screen: the logo at
    // 220 stands at y 120 when creditposition is -100.
    auto shown = [&](int offset) { return gxgfx.onscreen(offset + top); };
    auto centred = [&](int offset, std::string_view text, int scale)
    {
        if (shown(offset))
        {
            if (scale == 1)
            {
                gxgfx.print(-1, offset + top, text, tr, tg, tb, true);
            }
            else
            {
                gxgfx.bigprint(-1, offset + top, text, tr, tg, tb, true, scale);
            }
        }
    };
    auto roleblock = [&](int offset, const role& r)
    {
        if (shown(offset))
        {
            gxgfx.print(40, offset + top, r.title, tr, tg, tb);
            gxgfx.bigprint(60, offset + top + 10, r.name, tr, tg, tb);
            if (r.secondname != nullptr)
            {
                gxgfx.bigprint(60, offset + top + 30, r.secondname, tr, tg, tb);
            }
        }
    };

    if (shown(220))
    {
        drawlogo(gxgfx, 220 + top, tr, tg, tb);
    }
    centred(290, "Starring", 2);
    for (int t = 0; t < 6; t++)
    {
        const int offset = 320 + 30 * t;
        if (shown(offset))
        {
            gxgfx.drawcrewman(70, offset + top, t, true, help);
            gxgfx.print(100, offset + top + 10, CREW_NAMES[t], tr, tg, tb);
        }
    }
    centred(540, "Credits", 3);
    roleblock(600, AUTHOR);
    roleblock(640, MUSIC);
    roleblock(680, ROOMNAMES);
    roleblock(720, TESTING);
    roleblock(780, ENDING);
    centred(870, "Built with", 3);
    for (int n = 0; n < NUM_LIBRARIES; n++)
    {
        // The last of the six libraries falls at 930 + 500 = 1430, clear of the closing line at
        // 1760; a longer list has to stay above that line.
        const int offset = 930 + 100 * n;
        if (shown(offset))
        {
            gxgfx.bigprint(-1, offset + top, LIBRARIES[n].name, tr, tg, tb, true, 2);
            gxgfx.print(-1, offset + top + 20, LIBRARIES[n].licence, tr, tg, tb, true);
        }
    }
    centred(1760, "Thanks for playing!", 2);

    drawdebugandfade(gxgfx, game);
    flashandpresent(gxgfx, game);
}

void Main::gamecompleterender2(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, entityclass&,
                               helpclass& help)
{
    gxgfx.drawbutton(game, help);
    gxgfx.backbuffer.fillall(0);
    gxgfx.drawimage(10, 0, 0);
    // Everything after the reveal cursor is still covered.
    for (int j = 0; j < 30; j++)
    {
        for (int i = 0; i < 40; i++)
        {
            // With the cursor at row 2, column 5, rows 0 and 1 and the first six cells of row 2
            // are open. The 8 pixel cells, 40 by 30, span 320 by 240 pixels.
            if (j > game.creditposy || (j == game.creditposy && i > game.creditposx))
            {
                gxgfx.drawfillrect(8 * i, 8 * j, 8, 8, 0, 0, 0);
            }
        }
    }
    drawdebugandfade(gxgfx, game);
    flashandpresent(gxgfx, game);
}

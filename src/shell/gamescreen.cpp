// The game screen: the room, its entities and every overlay of play, and the contact counters
// and animations that drawing a frame of play advances.
#include "shell/main.h"

#include "game/playconstants.h"
#include "graphics/graphicsconstants.h"
#include "shell/pagetext.h"

#include <algorithm>

namespace
{
constexpr int SCREEN_H = 240;
constexpr int FOOTER_Y = 230;
// Fade levels of the activity box, in tenths of its colour. It fades in from 5 and is at full
// strength at 10, and the dimmest box drawn is at 6.
constexpr int ACT_FADE_START = 5;
constexpr int ACT_FADE_FULL = 10;

// The line a text that stays where it is in flip mode is drawn on, for a text of this height.
int keptinplace(const gxgraphicsclass& gxgfx, int y, int height = 8)
{
    return gxgfx.flipmode ? SCREEN_H - y - height : y;
}

// Each text has a band of 30 counts: 119 to 90 gives 3, 89 to 60 gives 2, 59 to 30 gives 1, and 29
// down gives Go!. From 120 up the result is null, so a caller must test it before printing.
const char* countdowntext(int countdown)
{
    if (countdown >= 120)
    {
        return nullptr;
    }
    if (countdown >= 90)
    {
        return "3";
    }
    if (countdown >= 60)
    {
        return "2";
    }
    return countdown >= 30 ? "1" : "Go!";
}
} // namespace

void Main::gamerender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                      entityclass& obj, helpclass& help)
{
    const int glow = help.glow;
    // Blackout leaves out more than drawing: contactpass is inside this test too, so the contact
    // counters and animations do not advance while it lasts.
    if (!game.blackout)
    {
        if (!game.colourblindmode)
        {
            gxgfx.drawbackground(map.background, map);
        }
        if (map.final_colormode)
        {
            gxgfx.drawfinalmap(map);
        }
        else
        {
            gxgfx.drawmap(map);
        }
        // A complete stop holds the counters and animations but still draws the entities.
        if (!game.completestop)
        {
            contactpass(game, map, obj, help);
        }
        gxgfx.drawentities(map, obj, help);
    }

    if (map.extrarow == 0 || (map.custommode && !map.roomname.empty()))
    {
        gxgfx.drawfillrect(0, FOOTER_Y, 320, 10, 0, 0, 0);
        map.glitchname = map.getglitchname(game.roomx, game.roomy);
        gxgfx.print(5, FOOTER_Y + 1, map.glitchname, 196, 196, 255 - glow, true);
    }
    if (map.roomtexton)
    {
        for (int k = 0; k < map.roomtextnumlines; k++)
        {
            // Room text is placed in cells of 8 pixels: column 5, row 3 prints at 40, 24.
            gxgfx.print(8 * map.roomtextx[k], 8 * map.roomtexty[k], map.roomtext[k], 196, 196,
                        255 - glow);
        }
    }

    gxgfx.cutscenebars();
    gxgfx.drawfade();
    gxgfx.drawgui(help);

    advanceprompt(gxgfx, game, help);
    // This asks for readiness past 100, while mapchoice can take the press from past 20, so
    // teleporting may work before the prompt is up.
    if (game.readytotele > 100 && !game.advancetext && game.hascontrol && !script.running &&
        !game.intimetrial)
    {
        // The prompt brightens with readiness: at 200 with a glow of 40, red and green are 200 -
        // 20 - 20 = 160 and blue is 200.
        const int c = game.readytotele - 20 - glow / 2;
        gxgfx.bprint(5, keptinplace(gxgfx, 210), "- Press Y to Teleport -", c, c, game.readytotele,
                     true);
    }
    if (game.swnmode)
    {
        zuviridozdisplay(gxgfx, game, help);
    }
    if (game.intimetrial && gxgfx.fademode == FADE_NONE)
    {
        timetrialdisplay(gxgfx, game, help);
    }
    activitybox(gxgfx, game, obj);
    if (obj.trophytext > 0)
    {
        gxgfx.drawtrophytext(obj, help);
        // Counted here, so the text lasts for a number of drawn frames.
        obj.trophytext--;
    }
    debugandflash(gxgfx, game);

    // Either branch sends the finished picture out, so this stays last. With flashing turned off
    // the shake count is left as it is.
    if (game.screenshake > 0 && !game.noflashingmode)
    {
        game.screenshake--;
        gxgfx.screenshake();
    }
    else
    {
        gxgfx.render();
    }
}

// Renews the contact counters that playercontrols reads on the next frame to decide whether a flip
// may start.
void Main::contactpass(gameclass& game, mapclass& map, entityclass& obj, helpclass& help)
{
    for (int ie = 0; ie < obj.nentity; ie++)
    {
        entclass& e = obj.entities[ie];
        if (e.active &&
            (e.rule == RULE_PLAYER || e.rule >= RULE_CREW || e.type == ETYPE_CUSTOM_CREWMAN))
        {
            // Touching sets a counter to 2 and each frame without contact takes one off. As a flip
            // needs a counter above 0, it is still taken one frame after contact is lost: 2, then
            // 1, then 0.
            e.onground = obj.entitycollidefloor(map, ie) ? 2 : e.onground - 1;
            e.onroof = obj.entitycollideroof(map, ie) ? 2 : e.onroof - 1;
        }
        // Outside the test above, because entities without contact counters are animated too.
        obj.animateentities(ie, game, help);
    }
}

void Main::advanceprompt(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    if (game.advancetext)
    {
        gxgfx.bprint(5, keptinplace(gxgfx, 2), "- Press O to advance text -", 220 - help.glow,
                     220 - help.glow, 255 - help.glow / 2, true);
    }
}

void Main::debugandflash(gxgraphicsclass& gxgfx, gameclass& game)
{
    if (game.test)
    {
        gxgfx.print(5, 5, game.teststring, 196, 196, 255, false);
    }
    if (game.flashlight > 0 && !game.noflashingmode)
    {
        game.flashlight--;
        gxgfx.flashlight();
    }
}

// A live activity refreshes the stored prompt and colours. The fade-out draws from those copies,
// because mapchoice removes the block once it is used and nothing is left to read. An index at or
// past nblocks counts as no activity.
void Main::activitybox(gxgraphicsclass& gxgfx, gameclass& game, entityclass& obj)
{
    auto draw = [&](int level)
    {
        // Multiplied before dividing, since level / 10 alone would be 0 for every level under 10.
        // A red of 200 at level 6 gives 120.
        const int r = game.activity_r * level / ACT_FADE_FULL;
        const int g = game.activity_g * level / ACT_FADE_FULL;
        const int b = game.activity_b * level / ACT_FADE_FULL;
        gxgfx.drawtextbox(16, 4, 36, 3, r, g, b);
        gxgfx.print(5, 12, game.activity_lastprompt, r, g, b, true);
    };
    if (game.activeactivity > -1 && game.activeactivity < obj.nblocks)
    {
        const blockclass& b = obj.blocks[game.activeactivity];
        game.activity_lastprompt = b.prompt;
        game.activity_r = b.r;
        game.activity_g = b.g;
        game.activity_b = b.b;
        // A box coming from 0 is lifted to 5 and stepped to 6 before its first drawing, so it is
        // full on its fifth frame. One still fading out carries on from its present level.
        game.act_fade = std::max(game.act_fade, ACT_FADE_START);
        if (game.act_fade < ACT_FADE_FULL)
        {
            game.act_fade++;
        }
        draw(game.act_fade);
    }
    else if (game.act_fade > ACT_FADE_START)
    {
        // Drawn before the step down, so from 10 the box shows at 10, 9, 8, 7 and 6, then is gone
        // at 5.
        draw(game.act_fade);
        game.act_fade--;
    }
}

void Main::zuviridozdisplay(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    const int glow = help.glow;
    const int r = 220 - glow;
    const int g = 220 - glow;
    const int b = 255 - glow / 2;
    switch (game.swngame)
    {
    case SWN_SURVIVE:
        gxgfx.bigprint(-1, 20, help.timestring(game.swntimer), r, g, b, true, 2);
        break;
    case SWN_SUPERZUVIRIDOZ:
        superzuviridozdisplay(gxgfx, game, help);
        break;
    case SWN_SURVIVEINTRO:
        // Blinks in spans of 15 counts and is steady from 120 up: 110 / 15 = 7 is odd and shows,
        // 100 / 15 = 6 is even and hides.
        if ((game.swndelay / 15) % 2 == 1 || game.swndelay >= 120)
        {
            // In flip mode the two lines swap before they are mirrored, giving 240 - 40 - 16 = 184
            // and 240 - 10 - 16 = 214, so the first text keeps the smaller line number.
            const int first = gxgfx.flipmode ? 40 : 10;
            const int second = gxgfx.flipmode ? 10 : 40;
            gxgfx.bigprint(-1, keptinplace(gxgfx, first, 16), "Survive for", r, g, b, true, 2);
            gxgfx.bigprint(-1, keptinplace(gxgfx, second, 16), "60 seconds!", r, g, b, true, 2);
        }
        break;
    case SWN_SUPERINTRO:
        gxgfx.bigprint(-1, 20, "VUVOV EVAZORIRO", r, g, b, true, 2);
        if (game.swndelay >= 60)
        {
            gxgfx.print(-1, 190, "Best Time", r, g, b, true);
            gxgfx.bigprint(-1, 200, help.timestring(game.swnrecord), r, g, b, true, 2);
        }
        else if ((game.swndelay / 10) % 2 == 1)
        {
            gxgfx.bigprint(-1, 190, "GO!", r, g, b, true, 3);
        }
        break;
    default:
        break;
    }
}

void Main::superzuviridozdisplay(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    const int glow = help.glow;
    const int r = 220 - glow;
    const int g = 220 - glow;
    const int b = 255 - glow / 2;
    gxgfx.print(10, 10, "Current Time", r, g, b);
    gxgfx.bigprint(25, 24, help.timestring(game.swntimer), r, g, b, false, 2);

    // The value 1 stands for a new record and larger ones time the trophy message, so the count
    // jumps from 2 to 0 and never passes through 1. A message must start at 3 or more, as 2 would
    // step to 1.
    if (game.swnmessage >= 2)
    {
        game.swnmessage--;
        if (game.swnmessage == 2)
        {
            game.swnmessage = 0;
        }
    }
    bool showbest = true;
    if (game.swnmessage == 1)
    {
        // A new record blinks with the death sequence: deathseq 25 to 29 shows all three texts, 20
        // to 24 hides them.
        showbest = (game.deathseq / 5) % 2 == 1;
        if (showbest)
        {
            const int gr = 128 - glow;
            const int gg = 220 - glow;
            const int gb = 128 - glow / 2;
            gxgfx.rprint(310, 10, "Best Time", r, g, b);
            gxgfx.bigrprint(300, 24, help.timestring(game.swnrecord), gr, gg, gb, false, 2);
            gxgfx.bigprint(-1, 200, "New Record!", gr, gg, gb, true, 2);
        }
    }
    else
    {
        gxgfx.rprint(310, 10, "Best Time", r, g, b);
        gxgfx.bigrprint(300, 24, help.timestring(game.swnrecord), r, g, b, false, 2);
        if (game.swnmessage == 0)
        {
            // A null result means there is no trophy line to print.
            if (const char* next = pagetext::nexttrophy(game.swnbestrank))
            {
                gxgfx.print(-1, 200, next, r, g, b, true);
            }
        }
        else if ((game.swnmessage / 5) % 2 == 1)
        {
            gxgfx.bigprint(-1, 200, "New Trophy!", 220 - glow, 128 - glow, 128 - glow / 2, true, 2);
        }
    }
    const int grey = 160 - glow / 2;
    gxgfx.print(-1, 228, "Press Y to stop", grey, grey, grey, true);
}

void Main::timetrialdisplay(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    const int glow = help.glow;
    if (game.timetrialcountdown > 0)
    {
        if (game.timetrialcountdown < 30)
        {
            // Logic runs the game clock each frame, so it is reset on every frame of Go! and the
            // trial's time starts when the countdown ends.
            game.resetgameclock();
        }
        const char* count = countdowntext(game.timetrialcountdown);
        // Blinks in spans of 4 counts: 96 / 4 = 24 shows, 100 / 4 = 25 hides.
        if (count != nullptr && (game.timetrialcountdown / 4) % 2 == 0)
        {
            gxgfx.bigprint(-1, 100, count, 220 - glow, 220 - glow, 255 - glow / 2, true, 4);
        }
        // The panel below waits until the countdown is over.
        return;
    }
    auto valuecolour = [&](bool missed, int& r, int& g, int& b)
    {
        r = 196;
        g = missed ? 80 : 196;
        b = missed ? 80 : 196;
    };
    int r, g, b;
    gxgfx.bprint(6, 6, "TIME :", 255, 255, 255);
    valuecolour(game.timetrialparlost, r, g, b);
    gxgfx.bprint(56, 6, game.timestring(help), r, g, b);
    gxgfx.bprint(6, 16, "DEATH:", 255, 255, 255);
    valuecolour(game.deathcounts > 0, r, g, b);
    gxgfx.bprint(56, 16, std::to_string(game.deathcounts), r, g, b);
    gxgfx.bprint(6, 26, "SHINY:", 255, 255, 255);
    // Red while short of the target: 0 of 2 is red, 2 of 2 is grey.
    valuecolour(game.trinkets < game.timetrialshinytarget, r, g, b);
    gxgfx.bprint(56, 26,
                 std::to_string(game.trinkets) + " of " + std::to_string(game.timetrialshinytarget),
                 r, g, b);
    if (game.timetrialparlost)
    {
        gxgfx.bprint(195, 214, "PAR TIME:", 80, 80, 80);
        gxgfx.bprint(275, 214, game.partimestring(help), 80, 80, 80);
    }
    else
    {
        gxgfx.bprint(195, 214, "PAR TIME:", 255, 255, 255);
        gxgfx.bprint(275, 214, game.partimestring(help), 196, 196, 196);
    }
}

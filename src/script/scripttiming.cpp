// Command words that pace a script and change the screen or the sound: delays and retries, the
// cutscene bars and fades, control, the hand-over to the event machine, flash, shake, the alarm,
// the songs and effects, and the one-level loop.
#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "script/scriptarithmetic.h"
#include "script/scriptclass.h"
#include "script/scriptconstants.h"
#include "world/mapclass.h"

namespace
{
// Try the same line again in the next frame.
void retry(scriptclass& s)
{
    // The runner moves on one line after a command, and the step back cancels that. The delay of 1
    // lets a frame pass, without which the awaited change could not happen.
    s.scriptdelay = 1;
    s.position--;
}

void untilbars(scriptclass& s, scriptcall& c)
{
    const gxgraphicsclass& gfx = c.gxgfx;
    // Waits in whichever direction the bars are moving: until fully in when shown, until gone when
    // not. The script must therefore give cutscene or endcutscene first.
    if ((gfx.showcutscenebars && gfx.cutscenebarspos < CUTSCENE_BARS_FULL) ||
        (!gfx.showcutscenebars && gfx.cutscenebarspos > 0))
    {
        retry(s);
    }
}

void untilfade(scriptclass& s, scriptcall& c)
{
    // Modes above FADE_BLACK count as a fade still running, so the line repeats until the mode
    // drops to that value or lower.
    if (c.gxgfx.fademode > FADE_BLACK)
    {
        retry(s);
    }
}

void gamemode(scriptclass& s, scriptcall& c)
{
    if (s.words[1] == "teleporter")
    {
        c.game.gamestate = scriptclass::TELEPORTERMODE;
        c.gxgfx.menuoffset = c.map.extrarow != 0 ? SLIDE_START_EXTRAROW : SLIDE_START;
        // Keeps a copy of the picture as it stands at the moment of the switch.
        c.gxgfx.menubuffer.copyfrom(c.gxgfx.screenbuffer, 0, 0);
        // Clears a return request left by an earlier "gamemode game", which would otherwise still
        // be set as the teleporter screen opens.
        c.gxgfx.resumegamemode = false;
        c.game.useteleporter = false;
    }
    else if (s.words[1] == "game")
    {
        // Only asks for the return; gamestate itself is not changed here.
        c.gxgfx.resumegamemode = true;
    }
}

void playef(scriptclass& s, scriptcall& c)
{
    const int n = s.number(1);
    // The effect number comes from the script, so one out of range is ignored before it reaches
    // the player.
    if (n >= 0 && n <= SFX_HIGHEST)
    {
        c.music.playef(n, s.number(2));
    }
}

void play(scriptclass& s, scriptcall& c)
{
    const int n = s.number(1);
    if (n >= SONG_LOWEST && n <= SONG_HIGHEST)
    {
        c.music.play(n);
    }
}

void loop(scriptclass& s, scriptcall&)
{
    // Computed in long long and then saturated, so a count at the lowest int does not overflow.
    s.loopcount = saturated(s.loopcount - 1LL);
    // After "do" with 3 the count goes 2, 1, 0: two jumps back, three runs of the body. A count of
    // 1, 0 or less still runs the body once, because the test comes at its end.
    if (s.loopcount > 0)
    {
        // Returns to the "do" line itself; the runner's own step then leads to the first line of
        // the body, so the count is not set again.
        s.position = s.looppoint;
    }
}

const scriptfamilyentry COMMANDS[] = {
    {"delay", [](scriptclass& s, scriptcall&) { s.scriptdelay = s.number(1); }},
    {"cutscene", [](scriptclass&, scriptcall& c) { c.gxgfx.showcutscenebars = true; }},
    {"endcutscene", [](scriptclass&, scriptcall& c) { c.gxgfx.showcutscenebars = false; }},
    {"untilbars", untilbars},
    {"befadein",
     [](scriptclass&, scriptcall& c)
     {
         // Jumps straight to the end of a fade in, so untilfade has nothing to wait for.
         c.gxgfx.fadeamount = 0;
         c.gxgfx.fademode = FADE_NONE;
     }},
    {"fadein", [](scriptclass&, scriptcall& c) { c.gxgfx.fademode = FADE_IN_START; }},
    {"fadeout", [](scriptclass&, scriptcall& c) { c.gxgfx.fademode = FADE_OUT_START; }},
    {"untilfade", untilfade},
    {"blackout", [](scriptclass&, scriptcall& c) { c.game.blackout = true; }},
    {"blackon", [](scriptclass&, scriptcall& c) { c.game.blackout = false; }},
    {"nocontrol", [](scriptclass&, scriptcall& c) { c.game.hascontrol = false; }},
    {"hascontrol", [](scriptclass&, scriptcall& c) { c.game.hascontrol = true; }},
    {"gamestate",
     [](scriptclass& s, scriptcall& c)
     {
         c.game.state = s.number(1);
         // Cleared so that the new state does not sit out a delay left by the previous one.
         c.game.statedelay = 0;
     }},
    {"gamemode", gamemode},
    {"flash", [](scriptclass& s, scriptcall& c) { c.game.flashlight = s.number(1); }},
    {"shake", [](scriptclass& s, scriptcall& c) { c.game.screenshake = s.number(1); }},
    {"alarmon",
     [](scriptclass&, scriptcall& c)
     {
         c.game.alarmon = true;
         c.game.alarmdelay = 0;
     }},
    {"alarmoff", [](scriptclass&, scriptcall& c) { c.game.alarmon = false; }},
    {"playef", playef},
    {"play", play},
    {"stopmusic", [](scriptclass&, scriptcall& c) { c.music.haltdasmusik(); }},
    {"resumemusic", [](scriptclass&, scriptcall& c) { c.music.play(c.music.resumesong); }},
    {"musicfadeout", [](scriptclass&, scriptcall& c) { c.music.fadeout(); }},
    {"musicfadein", [](scriptclass&, scriptcall& c) { c.music.musicfadein = MUSIC_FADEIN_FRAMES; }},
    {"trinketscriptmusic", [](scriptclass&, scriptcall& c) { c.music.play(SONG_OVERWORLD); }},
    {"do",
     [](scriptclass& s, scriptcall&)
     {
         // There is one loop point and one count, so a second "do" inside a loop overwrites the
         // outer one.
         s.looppoint = s.position;
         s.loopcount = s.number(1);
     }},
    {"loop", loop},
};
} // namespace

std::span<const scriptfamilyentry> timingcommands()
{
    return COMMANDS;
}

// The event states of bringing a crewmate home: the companion's teleport, the rescue screens,
// the talk flags and the next chapter, and the ends of the two intermissions.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gameconstants.h"
#include "game/gamestatesteps.h"
#include "graphics/graphicsconstants.h"
#include "platform/helpclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"

using namespace statesteps;

namespace
{
struct rescue
{
    int base;
    int companion; // the companion that leads here from the teleport
    int unlock;
    int crew;
    rgbcolour face;
};

constexpr rescue RESCUES[] = {
    {3006, 6, UNLOCK_DONE_WARP, CREW_GREEN, TEXTBOX_FACE_GREEN},
    {3020, 7, UNLOCK_DONE_STATION2, CREW_YELLOW, TEXTBOX_FACE_YELLOW},
    {3040, 8, UNLOCK_DONE_LAB, CREW_BLUE, TEXTBOX_FACE_BLUE},
    {STATE_RESCUED_PURPLE, -1, UNLOCK_DONE_STATION1, CREW_PURPLE, TEXTBOX_FACE_PURPLE},
    {3060, 9, UNLOCK_DONE_TOWER, CREW_RED, TEXTBOX_FACE_RED}};

constexpr int INTERMISSION2_END = 3080;
constexpr int INTERMISSION1_END = 3085;
constexpr int AFTER_RESCUE = 3070;
constexpr int REPLAY_END = 3100;
constexpr rgbcolour PROMPT_COLOUR{164, 164, 255};

// Where the companion's teleport goes on, by the companion; anything else counts as green.
int familyafter(int companion)
{
    for (const rescue& r : RESCUES)
    {
        if (r.companion == companion)
        {
            return r.base;
        }
    }
    return companion == 10 ? INTERMISSION2_END : companion == 11 ? INTERMISSION1_END : 3006;
}

// The talks of the crewmate just home about those rescued before: already told. Rows by the
// crewmate home (yellow, red, green, blue), columns by the one rescued before (same order).
constexpr int TOLD[4][4] = {{0, 25, 26, 24}, {50, 0, 49, 48}, {54, 55, 0, 56}, {37, 38, 39, 0}};
// The partner flag of an intermission, by the partner (yellow, red, green, blue).
constexpr int PARTNER_FLAGS[4] = {32, 35, 34, 33};

bool increw(int c)
{
    return c >= CREW_YELLOW && c <= CREW_BLUE;
}

std::string remaining(int m, helpclass& help)
{
    if (m == 1)
    {
        return "  One remains  ";
    }
    if (m > 1)
    {
        return "  " + help.number(m) + " remain  ";
    }
    return "  All Crew Members Rescued!  ";
}

// 3000 to 3005: the flashes, then the player, the companion and the teleporter go dark.
void companionteleport(gameclass& g, entityclass& obj, musicclass& music)
{
    const int step = g.state - STATE_TELEPORT_COMPANION;
    if (step == 0)
    {
        g.teleportflash(90, SFX_PRETELEPORT, 30, music);
    }
    else if (step <= 3)
    {
        g.teleportflash(-1, SFX_PRETELEPORT, 15, music);
    }
    else if (step == 4)
    {
        g.teleportflash(0, SFX_TELEPORT, 0, music);
    }
    else
    {
        const int p = obj.getplayer();
        if (p > -1)
        {
            obj.entities[p].colour = COL_CREW_CYAN;
            obj.entities[p].invis = true;
        }
        const int c = obj.getcompanion(g.companion);
        if (c > -1)
        {
            obj.entities[c].active = false;
        }
        const int t = obj.getteleporter();
        if (t > -1)
        {
            obj.entities[t].tile = 1;
            obj.entities[t].colour = COL_TELEPORTER_IDLE;
        }
        g.statedelay = 50;
        g.state = familyafter(g.companion);
    }
}

// One rescue screen: the banner, the crewmate's face, how many remain, the prompt, the press.
void rescuescreen(gameclass& g, const rescue& r, gxgraphicsclass& gxgfx, mapclass& map,
                  helpclass& help, musicclass& music)
{
    switch (g.state - r.base)
    {
    case 0:
        g.unlocknum(r.unlock, map, gxgfx);
        g.lastsaved = r.crew;
        music.play(SONG_LEVELCOMPLETE);
        centredbox(gxgfx, {"", std::string(35, ' '), "", ""}, flipy(gxgfx, 12, 180),
                   TEXTBOX_LEVELCOMPLETE);
        g.statedelay = 75;
        break;
    case 1:
        centredbox(gxgfx, {"", "     You have rescued  ", "      a crew member!   ", ""},
                   flipy(gxgfx, 88, 104), r.face);
        g.statedelay = 45;
        break;
    case 2:
        centredbox(gxgfx, {remaining(NUM_CREW - g.crewrescued(), help)}, flipy(gxgfx, 144, 72),
                   TEXTCOL_GRAY);
        g.statedelay = 45;
        break;
    case 3:
        centredbox(gxgfx, {PRESS_TO_CONTINUE}, flipy(gxgfx, 196, 20), PROMPT_COLOUR);
        break;
    case 4:
        if (g.jumppressed == 0)
        {
            return;
        }
        gxgfx.textboxremove();
        g.statedelay = 30;
        if (r.base == STATE_RESCUED_PURPLE)
        {
            g.crewstats[CREW_PURPLE] = false;
            g.teleportscript = "";
        }
        break;
    case 5:
        if (r.base != STATE_RESCUED_PURPLE)
        {
            g.state = AFTER_RESCUE;
            return;
        }
        gxgfx.fademode = FADE_OUT_START;
        g.statedelay = 10;
        break;
    default:
        if (gxgfx.fademode == FADE_BLACK)
        {
            g.requestscript(g.nocutscenes ? "bigopenworldskip" : "bigopenworld");
            g.state = 0;
        }
        return;
    }
    g.state++;
}

// 3072: the talks already told, and on to the next chapter by how many are home.
void nextchapter(gameclass& g, entityclass& obj)
{
    if (increw(g.lastsaved))
    {
        for (int before = CREW_YELLOW; before <= CREW_BLUE; before++)
        {
            const int flag = TOLD[g.lastsaved - CREW_YELLOW][before - CREW_YELLOW];
            if (flag != 0 && g.crewstats[before])
            {
                obj.flags[flag] = 1;
            }
        }
    }
    g.companion = 0;
    const int home = g.crewrescued();
    if (home == 6)
    {
        g.requestscript("startlevel_final");
    }
    else if (home == 4 || home == 5)
    {
        if (home == 4)
        {
            g.companion = 11;
            g.supercrewmate = true;
            g.scmprogress = 0;
        }
        g.requestscript(home == 4 ? "intermission_1" : "intermission_2");
        obj.flags[home == 4 ? FLAG_INTERMISSION1 : FLAG_INTERMISSION2] = 1;
        if (increw(g.lastsaved))
        {
            obj.flags[PARTNER_FLAGS[g.lastsaved - CREW_YELLOW]] = 1;
        }
    }
    else
    {
        g.requestscript("regularreturn");
    }
    g.state = 0;
}

// 3080 and 3085: a replay goes back to the title; the story unlocks the replay and returns.
void endintermission(gameclass& g, gxgraphicsclass& gxgfx, mapclass& map, musicclass& music)
{
    const bool first = g.state == INTERMISSION1_END;
    if (!g.inintermission)
    {
        g.unlocknum(first ? UNLOCK_DONE_INTERMISSION1 : UNLOCK_DONE_INTERMISSION2, map, gxgfx);
    }
    else if (first)
    {
        // The replay of the second intermission keeps its song through the fade.
        music.fadeout();
    }
    gxgfx.fademode = FADE_OUT_START;
    g.companion = 0;
    if (first)
    {
        g.supercrewmate = false;
    }
    g.state = g.inintermission ? REPLAY_END : g.state + 1;
}

// 3070 to 3101: the fade after a rescue, the ends of the intermissions and of their replays.
void homecoming(gameclass& g, gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                musicclass& music)
{
    switch (g.state)
    {
    case AFTER_RESCUE:
        gxgfx.fademode = FADE_OUT_START;
        g.state++;
        break;
    case AFTER_RESCUE + 1:
    case INTERMISSION2_END + 1:
    case INTERMISSION1_END + 1:
    case REPLAY_END:
        g.fadewait(gxgfx, g.state + 1);
        break;
    case AFTER_RESCUE + 2:
        nextchapter(g, obj);
        break;
    case INTERMISSION2_END:
    case INTERMISSION1_END:
        endintermission(g, gxgfx, map, music);
        break;
    case INTERMISSION2_END + 2:
    case INTERMISSION1_END + 2:
        map.finalmode = false;
        g.requestscript("regularreturn");
        g.state = 0;
        break;
    case REPLAY_END + 1:
        g.backtotitle(gxgfx, map, "play");
        music.play(SONG_TITLE);
        break;
    }
}
} // namespace

void gameclass::rescuestates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                             helpclass& help, musicclass& music)
{
    if (state < STATE_TELEPORT_COMPANION + 6)
    {
        companionteleport(*this, obj, music);
        return;
    }
    for (const rescue& r : RESCUES)
    {
        const int last = r.base + (r.base == STATE_RESCUED_PURPLE ? 6 : 5);
        if (state >= r.base && state <= last)
        {
            rescuescreen(*this, r, gxgfx, map, help, music);
            return;
        }
    }
    homecoming(*this, gxgfx, map, obj, music);
}

// The event states of teleporter travel: the flash-and-vanish departure and the arrivals in
// which the player pops out of the destination teleporter and slides clear of it.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gamestatesteps.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"

using namespace statesteps;

namespace
{
constexpr int ARRIVE_HELLO = 2500;
constexpr int TELEPORTER_CENTRE = 44;
constexpr int READY_MARGIN = 32;
constexpr int READY_SIZE = 160;
constexpr int ARRIVE_SPEED = 6;

// One x, y move for each of steps 3 to 8, added to the player's position. PLAIN moves 10, 10, 8,
// 6, 3 and 1, which is 38 to the right with no change of height.
struct slide
{
    int d[6][2];
};

constexpr slide PLAIN{{{10, 0}, {10, 0}, {8, 0}, {6, 0}, {3, 0}, {1, 0}}};

struct arrival
{
    // Apart from ARRIVE_HELLO this must be a multiple of ten, since teleportstates finds it by
    // dropping the state's last digit.
    int base;
    // Sets the facing and the sign of the starting speed, so it has to agree with the x moves in
    // steps.
    bool right;
    slide steps;
};

constexpr arrival ARRIVALS[] = {
    {STATE_ARRIVE, true, PLAIN},
    {STATE_ARRIVE_RIGHT, true, {{{12, 0}, {12, 0}, {10, 0}, {8, 0}, {5, 0}, {2, 0}}}},
    {STATE_ARRIVE_LEFT, false, {{{-12, 0}, {-12, 0}, {-10, 0}, {-8, 0}, {-5, 0}, {-2, 0}}}},
    {STATE_ARRIVE_UPRIGHT, true, {{{12, -15}, {12, -10}, {12, -10}, {8, -8}, {6, -8}, {3, 0}}}},
    {STATE_ARRIVE_UP, true, {{{4, -15}, {4, -10}, {4, -10}, {4, -8}, {2, -8}, {1, 0}}}},
    {STATE_ARRIVE_FARLEFT, false, {{{-28, -8}, {-28, -8}, {-25, 0}, {-25, 0}, {-20, 0}, {-16, 0}}}},
    {STATE_ARRIVE_FINAL, true, PLAIN},
    {STATE_ARRIVE_GAMECOMPLETE, true, PLAIN},
    {STATE_ARRIVE_LEVELONE, true, PLAIN},
    {ARRIVE_HELLO, true, PLAIN}};

// The pointer leads into the constant table and stays valid. It is null when no row has this base,
// and the caller then returns with the state unchanged.
const arrival* arrivalof(int base)
{
    for (const arrival& a : ARRIVALS)
    {
        if (a.base == base)
        {
            return &a;
        }
    }
    return nullptr;
}

// The player's two lines after the greeting arrival, each waiting for a press.
void hello(gxgraphicsclass& gxgfx, const char* text, musicclass& music)
{
    gxgfx.textboxremovefast();
    gxgfx.createtextbox(text, -1, 100, TEXTCOL_CYAN.r, TEXTCOL_CYAN.g, TEXTCOL_CYAN.b);
    music.playef(SFX_CREW1, 10);
}
} // namespace

// Departure steps return from the switch; arrivals share steps 0 to 8 and then part into
// greetingend or arrivalend. The flash steps do not set the state here, but leave that to
// teleportflash.
void gameclass::teleportstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                               helpclass& help, musicclass& music)
{
    const int p = obj.getplayer();
    const int t = obj.getteleporter();
    switch (state)
    {
    case STATE_TELEPORT_OUT:
        teleportflash(10, SFX_PRETELEPORT, 10, music);
        return;
    case STATE_TELEPORT_OUT + 1:
        teleportflash(0, SFX_TELEPORT, 0, music);
        return;
    case STATE_TELEPORT_OUT + 2:
        // Player and teleporter are checked separately, as either index may be -1; the delay and
        // the next state are set regardless.
        if (p > -1)
        {
            obj.entities[p].colour = COL_CREW_CYAN;
            obj.entities[p].invis = true;
        }
        if (t > -1)
        {
            obj.entities[t].tile = 1;
            obj.entities[t].colour = COL_TELEPORTER_IDLE;
        }
        statedelay = 10;
        state++;
        return;
    case STATE_TELEPORT_OUT + 3:
        state = 0;
        statedelay = 0;
        // The journey is not made here: this flag is raised once the state and its delay are back
        // at 0.
        teleport_to_new_area = true;
        return;
    }
    const bool greeting = state < STATE_TELEPORT_OUT;
    // The greeting runs on to step 14, so its base is fixed: 2512 is step 12, while dropping the
    // last digit would give base 2510 and step 2. The other arrivals end at step 9, within their
    // ten.
    const int base = greeting ? ARRIVE_HELLO : state - state % 10;
    const arrival* a = arrivalof(base);
    const int step = state - base;
    if (a == nullptr)
    {
        return;
    }
    if (step == 0)
    {
        if (greeting)
        {
            music.play(SONG_STORY);
        }
        teleportflash(90, SFX_PRETELEPORT, 15, music);
    }
    else if (step == 1)
    {
        teleportflash(0, SFX_TELEPORT, 0, music);
    }
    else if (step == 2)
    {
        if (p > -1)
        {
            entclass& e = obj.entities[p];
            // Without a teleporter the player reappears at the position it already had.
            if (t > -1)
            {
                e.xp = obj.entities[t].xp + TELEPORTER_CENTRE;
                e.yp = obj.entities[t].yp + TELEPORTER_CENTRE;
            }
            e.invis = false;
            e.colour = base == STATE_ARRIVE_FINAL ? obj.crewcolour(lastsaved) : COL_CREW_CYAN;
            e.dir = a->right ? 1 : 0;
            e.ax = a->right ? ARRIVE_SPEED : -ARRIVE_SPEED;
            e.vx = e.ax;
            e.ay = -ARRIVE_SPEED;
            e.vy = -ARRIVE_SPEED;
        }
        if (t > -1)
        {
            obj.entities[t].tile = greeting ? 1 : 2;
            obj.entities[t].colour = COL_TELEPORTER_ACTIVE;
        }
        statedelay = 5;
        state++;
    }
    else if (step <= 8)
    {
        if (p > -1)
        {
            // Steps 3 to 8 read rows 0 to 5 of the slide. The last one sets a delay of 15 before
            // the ending.
            obj.entities[p].xp += a->steps.d[step - 3][0];
            obj.entities[p].yp += a->steps.d[step - 3][1];
        }
        statedelay = step == 8 ? 15 : 0;
        state++;
    }
    else if (greeting)
    {
        greetingend(step, gxgfx, music);
    }
    else
    {
        arrivalend(base, t, map, obj, help, music);
    }
}

// Step 9 matches no case and simply moves on to 10. Steps 10 and 12 show a line and pass to a
// waiting step, which leaves the state alone. Set in step 10, advancetext has to last through both
// waits until step 14 clears it.
void gameclass::greetingend(int step, gxgraphicsclass& gxgfx, musicclass& music)
{
    switch (step)
    {
    case 10:
        hello(gxgfx, "Hello? Anyone here?", music);
        advancetext = true;
        break;
    case 12:
        hello(gxgfx, "Quiet. Too quiet.", music);
        break;
    case 14:
        gxgfx.textboxremove();
        hascontrol = true;
        advancetext = false;
        music.play(SONG_LAB);
        state = 0;
        return;
    case 11:
    case 13:
        // Waiting for a press.
        return;
    }
    state++;
}

void gameclass::arrivalend(int base, int teleporter, mapclass& map, entityclass& obj,
                           helpclass& help, musicclass& music)
{
    // Cleared before the switch because the three script endings return early, without handing
    // control back. Bases with no case here skip to the last two lines and do hand it back.
    state = 0;
    switch (base)
    {
    case STATE_ARRIVE_FINAL:
        // Control stays off: the script carries on.
        requestscript("finallevel_teleporter");
        return;
    case STATE_ARRIVE_GAMECOMPLETE:
        requestscript("gamecomplete_ending");
        return;
    case STATE_ARRIVE_LEVELONE:
        requestscript(nocutscenes ? "levelonecompleteskip" : "levelonecomplete_ending");
        return;
    case STATE_ARRIVE:
        if (!intimetrial && !nodeathmode && !inintermission)
        {
            // The result is dropped, so an arrival saves without the savednotice call that
            // STATE_GAME_SAVED makes.
            savetele(map, obj, music, help);
        }
        if (teleporter > -1)
        {
            const entclass& t = obj.entities[teleporter];
            // A square of 160 that starts 32 left of and above the teleporter: for one at (100,
            // 60) it spans 68 to 228 across and 28 to 188 down.
            teleblock = {int(t.xp) - READY_MARGIN, int(t.yp) - READY_MARGIN, READY_SIZE,
                         READY_SIZE};
            activetele = true;
        }
        break;
    }
    hascontrol = true;
    advancetext = false;
}

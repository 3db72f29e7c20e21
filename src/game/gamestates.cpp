// The numbered event state machine: the frame step, which family of states the current number
// belongs to, and the small steps the families share.
#include "game/gameclass.h"

#include "game/eventstates.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "world/mapclass.h"

namespace
{
using family = void (gameclass::*)(gxgraphicsclass&, mapclass&, entityclass&, helpclass&,
                                   musicclass&);

struct staterange
{
    int first;
    int last;
    family run;
};

// Every number with a case lies in one of these ranges; a number outside them, or a number of a
// range that its family has no case for, waits until something else sets the state.
constexpr staterange FAMILIES[] = {
    {0, 22, &gameclass::hintstates},
    {30, 49, &gameclass::storystates},
    {50, 56, &gameclass::radiostates},
    {80, 81, &gameclass::quitstates},
    {82, 84, &gameclass::trialstates},
    {85, 85, &gameclass::storystates},
    {90, 95, &gameclass::storystates},
    {96, 97, &gameclass::quitstates},
    {100, 132, &gameclass::meetingstates},
    {200, 200, &gameclass::storystates},
    {STATE_SCRIPTBOX, STATE_SCRIPTBOX + NUM_SCRIPTBOX_STATES - 1, &gameclass::storystates},
    {1000, 2000, &gameclass::pickupstates},
    {2500, 2514, &gameclass::teleportstates},
    {3000, 3101, &gameclass::rescuestates},
    {3500, 3522, &gameclass::endingstates},
    {4000, 4099, &gameclass::teleportstates}};
} // namespace

void gameclass::updatestate(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                            helpclass& help, musicclass& music)
{
    statedelay--;
    if (statedelay > 0)
    {
        return;
    }
    statedelay = 0;
    for (const staterange& f : FAMILIES)
    {
        if (state >= f.first && state <= f.last)
        {
            (this->*f.run)(gxgfx, map, obj, help, music);
            return;
        }
    }
}

void gameclass::requestscript(const std::string& name)
{
    newscript = name;
    startscript = true;
}

void gameclass::fadewait(const gxgraphicsclass& gxgfx, int next)
{
    if (gxgfx.fademode == FADE_BLACK)
    {
        state = next;
    }
}

void gameclass::backtotitle(gxgraphicsclass& gxgfx, mapclass& map, const std::string& menu)
{
    gxgfx.flipmode = false;
    gamestate = TITLEMODE;
    gxgfx.fademode = FADE_IN_START;
    gxgfx.backgrounddrawn = true;
    map.tdrawback = true;
    createmenu(menu);
    state = 0;
}

void gameclass::teleportflash(int shake, int sfx, int delay, musicclass& music)
{
    flashlight = 5;
    if (shake >= 0)
    {
        screenshake = shake;
    }
    music.playef(sfx, 10);
    statedelay = delay;
    state++;
}

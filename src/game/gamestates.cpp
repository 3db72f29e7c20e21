// The numbered event state machine: the frame step, which family of states the current number
// belongs to, and the small steps the families share.
#include "game/gameclass.h"

#include "game/eventstates.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "world/mapclass.h"

#include <iterator>

namespace
{
using family = void (gameclass::*)(gxgraphicsclass&, mapclass&, entityclass&, helpclass&,
                                   musicclass&);

// The family that runs each range of EVENT_STATE_RANGES, in its order. A number of a range that
// its family has no case for waits as well.
constexpr family FAMILIES[] = {
    &gameclass::hintstates,     &gameclass::storystates,  &gameclass::radiostates,
    &gameclass::quitstates,     &gameclass::trialstates,  &gameclass::storystates,
    &gameclass::storystates,    &gameclass::quitstates,   &gameclass::meetingstates,
    &gameclass::storystates,    &gameclass::storystates,  &gameclass::pickupstates,
    &gameclass::teleportstates, &gameclass::rescuestates, &gameclass::endingstates,
    &gameclass::teleportstates};
static_assert(std::size(FAMILIES) == std::size(EVENT_STATE_RANGES));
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
    for (size_t k = 0; k < std::size(FAMILIES); k++)
    {
        if (state >= EVENT_STATE_RANGES[k].first && state <= EVENT_STATE_RANGES[k].last)
        {
            // Through a local: GCC 12 with the sanitizers crashes on the table's entry called
            // in place.
            const family step = FAMILIES[k];
            (this->*step)(gxgfx, map, obj, help, music);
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

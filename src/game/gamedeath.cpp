// Dying and coming back: the death and respawn blinks, the per-room death counts, the hardest
// room, the survival game's penalty, and the crew counts the dialogue asks for.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "host/hostservices.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
// The tops of the survival timer's bands; a death sets the timer back to the top of its band.
constexpr int SWN_BAND_TOPS[] = {150,  300,  450,  600,  750,  900,  1050,
                                 1200, 1350, 1500, 1650, 1800, 2100, 2400};

// Frames of dying on which the figure blinks out.
bool hiddenwhiledying(int deathseq)
{
    return deathseq == 25 || deathseq == 20 || deathseq == 16 || deathseq == 14 || deathseq == 12 ||
           deathseq < 10;
}

// Adds a death to the room's cell of the grid; a room outside the grid has no cell to count in.
int countdeath(std::vector<int>& cells, int x, int y)
{
    if (x < 0 || x >= WORLD_SIZE || y < 0 || y >= WORLD_SIZE)
    {
        return 0;
    }
    return ++cells[x + WORLD_SIZE * y];
}

struct crewname
{
    int index;
    const char* name;
};
constexpr crewname YELLOW = {CREW_YELLOW, CREW_SHORTNAMES[CREW_YELLOW]};
constexpr crewname RED = {CREW_RED, CREW_SHORTNAMES[CREW_RED]};
constexpr crewname GREEN = {CREW_GREEN, CREW_SHORTNAMES[CREW_GREEN]};
constexpr crewname BLUE = {CREW_BLUE, CREW_SHORTNAMES[CREW_BLUE]};
} // namespace

void gameclass::deathsequence(mapclass& map, entityclass& obj, musicclass& music)
{
    const int t = supercrewmate && scmhurt ? obj.getscm() : obj.getplayer();
    if (t < 0)
    {
        return;
    }
    entclass& dying = obj.entities[t];
    dying.colour = COL_RED_FLICKER;
    dying.invis = false;
    if (deathseq == 30)
    {
        if (nodeathmode)
        {
            music.fadeout();
            gameoverdelay = 60;
        }
        deathcounts++;
        music.playef(SFX_HURT, 10);
        dying.invis = true;
        currentroomdeaths =
            map.finalmode ? countdeath(map.roomdeathsfinal, roomx - FINAL_MINX, roomy - FINAL_MINY)
                          : countdeath(map.roomdeaths, roomx - WORLD_MIN, roomy - WORLD_MIN);
    }
    if (hiddenwhiledying(deathseq))
    {
        dying.invis = true;
    }
    if (!nodeathmode)
    {
        if (deathseq <= 1)
        {
            dying.invis = false;
        }
    }
    else
    {
        gameoverdelay--;
    }
}

void gameclass::lifesequence(entityclass& obj)
{
    if (lifeseq <= 0)
    {
        return;
    }
    const int p = obj.getplayer();
    entclass* player = p > -1 ? &obj.entities[p] : nullptr;
    if (player != nullptr)
    {
        player->invis = lifeseq == 2 || lifeseq == 6 || lifeseq >= 8;
    }
    if (lifeseq > 5)
    {
        gravitycontrol = savegc;
    }
    lifeseq--;
    if (lifeseq <= 0 && player != nullptr)
    {
        player->invis = false;
    }
}

void gameclass::swnpenalty()
{
    for (int top : SWN_BAND_TOPS)
    {
        if (swntimer <= top)
        {
            swntimer = std::min(swntimer + 8, top);
            return;
        }
    }
}

void gameclass::initteleportermode(mapclass& map)
{
    teleport_to_teleporter = 0;
    for (int k = 0; k < map.numteleporters && k < int(map.teleporters.size()); k++)
    {
        if (map.teleporters[k].x + WORLD_MIN == roomx && map.teleporters[k].y + WORLD_MIN == roomy)
        {
            teleport_to_teleporter = k;
        }
    }
}

void gameclass::gethardestroom(mapclass& map)
{
    if (currentroomdeaths > hardestroomdeaths)
    {
        hardestroomdeaths = currentroomdeaths;
        // The flickering and changing rooms of the final level carry a placeholder name; the
        // record keeps the name their footer shows.
        hardestroom = map.glitchedname(roomx, roomy);
    }
}

int gameclass::crewrescued() const
{
    int n = 0;
    for (int k = 0; k < NUM_CREW && k < int(crewstats.size()); k++)
    {
        n += crewstats[k] ? 1 : 0;
    }
    return n;
}

std::string gameclass::unrescued() const
{
    static constexpr crewname ORDERS[3][4] = {
        {BLUE, YELLOW, GREEN, RED}, {YELLOW, GREEN, RED, BLUE}, {GREEN, RED, BLUE, YELLOW}};
    int order = 2;
    if (host().random->next() * 100 > 50)
    {
        order = 0;
    }
    else if (host().random->next() * 100 > 50)
    {
        order = 1;
    }
    for (const crewname& c : ORDERS[order])
    {
        if (c.index < int(crewstats.size()) && !crewstats[c.index])
        {
            return c.name;
        }
    }
    return "you";
}

// Entity animation: the picture each entity shows this frame, from its base picture, its kind,
// its animation cycle and how it moves.
#include "entities/entityclass.h"

#include "game/gameclass.h"
#include "host/hostservices.h"

namespace
{
// Counts an animation period down; true on the call that moves the cycle on.
bool tick(entclass& e, int period)
{
    e.framedelay--;
    if (e.framedelay <= 0)
    {
        e.framedelay = period;
        return true;
    }
    return false;
}

void loop(entclass& e, int period, int steps)
{
    if (tick(e, period))
    {
        e.walkingframe = (e.walkingframe + 1) % steps;
    }
}
} // namespace

void entityclass::animateentities(int i, gameclass& game, helpclass&)
{
    entclass& e = entities[i];
    if (!e.active || e.statedelay > 0)
    {
        return;
    }
    switch (e.type)
    {
    case ETYPE_PLAYER:
        animatecrew(e, game, true);
        break;
    case ETYPE_CREWMAN:
    case ETYPE_SUPERCREWMATE:
    case ETYPE_CUSTOM_CREWMAN:
        animatecrew(e, game, false);
        break;
    case ETYPE_MOVER:
    case ETYPE_ZUVIRIDOZ_ENEMY:
        animatemover(e);
        break;
    case ETYPE_WARP_TOKEN:
        e.drawframe = e.tile;
        if (e.animate == 2)
        {
            loop(e, 10, 2);
            e.drawframe += e.walkingframe;
        }
        break;
    case ETYPE_TELEPORTER:
        animateteleporter(e);
        break;
    default:
        e.drawframe = e.tile;
        break;
    }
}

// The player and the crew: standing, walking, in the air, and hurt while the player dies.
// Only the player takes its upside-down pictures from here; a crewman on the ceiling already
// has them in its base picture.
void entityclass::animatecrew(entclass& e, const gameclass& game, bool isplayer)
{
    e.framedelay--;
    e.drawframe = e.tile + (e.dir == 1 ? 0 : 3);
    if (e.onground > 0 || e.onroof > 0)
    {
        const bool walking = isplayer ? int(e.vx) != 0 : e.vx != 0;
        if (walking)
        {
            if (e.framedelay <= 0)
            {
                e.framedelay = 4;
                e.walkingframe++;
            }
            if (e.walkingframe >= 2)
            {
                e.walkingframe = 0;
            }
            e.drawframe += e.walkingframe + 1;
        }
        if (isplayer && e.onroof > 0)
        {
            e.drawframe += 6;
        }
    }
    else
    {
        e.drawframe += 1;
        if (isplayer && game.gravitycontrol == 1)
        {
            e.drawframe += 6;
        }
    }
    if (game.deathseq > -1)
    {
        e.drawframe = e.dir == 1 ? 12 : 13;
        const bool upsidedown = isplayer ? game.gravitycontrol == 1 : e.rule == RULE_CREW_FLIPPED;
        if (upsidedown)
        {
            e.drawframe += 2;
        }
    }
}

void entityclass::animatemover(entclass& e)
{
    int offset = e.walkingframe;
    switch (e.animate)
    {
    case ANIMATE_PINGPONG4:
        if (tick(e, 8))
        {
            e.walkingframe += e.actionframe == 0 ? 1 : -1;
            if (e.walkingframe == 4)
            {
                e.walkingframe = 2;
                e.actionframe = 1;
            }
            else if (e.walkingframe == -1)
            {
                e.walkingframe = 1;
                e.actionframe = 0;
            }
        }
        offset = e.walkingframe;
        break;
    case ANIMATE_LOOP4:
        loop(e, 8, 4);
        offset = e.walkingframe;
        break;
    case ANIMATE_LOOP2_FAST:
        loop(e, 2, 2);
        offset = e.walkingframe;
        break;
    case ANIMATE_LOOP2_STEP2_FAST:
        loop(e, 2, 2);
        offset = 2 * e.walkingframe;
        break;
    case ANIMATE_LOOP2_STEP2:
        loop(e, 6, 2);
        offset = 2 * e.walkingframe;
        break;
    case ANIMATE_LOOP2:
        loop(e, 6, 2);
        offset = e.walkingframe;
        break;
    case ANIMATE_LOOP4_STEP2:
        loop(e, 4, 4);
        offset = 2 * e.walkingframe;
        break;
    case ANIMATE_LOOP2_FACING:
        loop(e, 6, 2);
        offset = e.walkingframe + (e.vx > 0 ? 2 : 0);
        break;
    case ANIMATE_LOOP4_REVERSE_FAST:
        if (tick(e, 3))
        {
            e.walkingframe = e.walkingframe <= 0 ? 3 : e.walkingframe - 1;
        }
        offset = e.walkingframe;
        break;
    case ANIMATE_LOOP4_FAST:
        loop(e, 3, 4);
        offset = e.walkingframe;
        break;
    default:
        offset = 0;
        break;
    }
    e.drawframe = e.tile + offset;
}

// An activated teleporter flickers over its lit pictures with a random pick each time its
// delay runs out; a third of the picks show the dark picture 1 for four calls.
void entityclass::animateteleporter(entclass& e)
{
    switch (e.tile)
    {
    case 1:
        e.drawframe = 1;
        break;
    case 2:
    case 6:
    {
        const bool justlit = e.tile == 2;
        if (tick(e, justlit ? 1 : 2))
        {
            e.walkingframe = int(host().random->next() * 6);
            if (e.walkingframe >= 4)
            {
                e.walkingframe = 1 - e.tile;
                e.framedelay = 4;
            }
        }
        e.drawframe = e.tile + e.walkingframe;
        break;
    }
    }
}

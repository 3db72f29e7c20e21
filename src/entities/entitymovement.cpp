// Movement against the tile map: gravity and friction, the axis-by-axis wall tests with their
// shortening retries, and the fixes that let vertical platforms push and carry the player.
#include "entities/entityclass.h"

#include "game/gameclass.h"
#include "world/mapclass.h"

#include <algorithm>
#include <cmath>

namespace
{
bool testsblocks(const entclass& e)
{
    // Other crew, platforms and items pass through blocks and are stopped by the tile map alone.
    return e.rule == RULE_PLAYER || e.rule == RULE_HAZARD || e.type == ETYPE_SUPERCREWMATE;
}

// The wall-reaction state of a blocked axis; 0 keeps the state.
void hitwall(entclass& e, int axiswall)
{
    // A reaction set for the axis goes before the general onwall. With onxwall 0 and onwall 3 the
    // state becomes 3; with both 0 it is unchanged.
    const int reaction = axiswall > 0 ? axiswall : e.onwall;
    if (reaction > 0)
    {
        e.state = reaction;
    }
}
} // namespace

// Proposes the next position in newxp and newyp; entitymapcollision decides whether it is taken.
// The old position is saved first, because the line tests compare it with the new one.
void entityclass::updateentitylogic(int t, gameclass& game)
{
    entclass& e = entities[t];
    e.oldxp = e.xp;
    e.oldyp = e.yp;
    // Last step's acceleration is added before the new one is worked out, so a change of gravity
    // reaches the speed one step later. ax is cleared after use and must be set again each step,
    // whereas ay stays.
    e.vx += e.ax;
    e.vy += e.ay;
    e.ax = 0;
    if (e.gravity)
    {
        if (e.rule == RULE_PLAYER)
        {
            e.ay = game.gravitycontrol == 0 ? GRAVITY_ACCEL : -GRAVITY_ACCEL;
        }
        else
        {
            e.ay = e.rule == RULE_CREW_FLIPPED ? -GRAVITY_ACCEL : GRAVITY_ACCEL;
        }
        // Friction applies just to entities with gravity; the others keep their speed until
        // something changes it.
        applyfriction(t, game.inertia, FRICTION_Y);
    }
    e.newxp = e.xp + e.vx;
    e.newyp = e.yp + e.vy;
}

void entityclass::applyfriction(int t, double xrate, double yrate)
{
    fixfriction(t, 0, xrate, yrate);
}

void entityclass::fixfriction(int t, double xfix, double xrate, double yrate)
{
    entclass& e = entities[t];
    // A speed that crosses its target comes back to where it was and is zeroed below.
    if (e.vx > xfix)
    {
        e.vx -= xrate;
    }
    if (e.vx < xfix)
    {
        e.vx += xrate;
    }
    if (e.vy > 0)
    {
        e.vy -= yrate;
    }
    if (e.vy < 0)
    {
        e.vy += yrate;
    }
    e.vy = std::clamp(e.vy, -MAX_SPEED_Y, MAX_SPEED_Y);
    e.vx = std::clamp(e.vx, -MAX_SPEED_X, MAX_SPEED_X);
    if (std::abs(e.vx - xfix) <= xrate)
    {
        e.vx = xfix;
    }
    if (std::abs(e.vy) <= yrate)
    {
        e.vy = 0;
    }
}

void entityclass::entitymapcollision(int t, mapclass& map)
{
    entclass& e = entities[t];
    // Each axis is tried by itself, so a figure pushed against a wall can still fall or climb. The
    // y test starts from the x position just settled, which keeps it from entering a corner
    // diagonally.
    if (testwallsx(t, map, int(e.newxp), int(e.yp)))
    {
        e.xp = e.newxp;
    }
    else
    {
        hitwall(e, e.onxwall);
    }
    if (testwallsy(t, map, int(e.xp), int(e.newyp)))
    {
        e.yp = e.newyp;
    }
    else
    {
        hitwall(e, e.onywall);
        e.jumpframe = 0;
    }
}

// Tries the move and, while a wall is in the way, takes 1 off the speed and tries again, so a fast
// entity ends close to the wall instead of stopping short. From 3.5 it tries 2.5, 1.5 and 0.5,
// then gives up with speed 0. On true, newxp holds the position that fits.
bool entityclass::testwallsx(int t, mapclass& map, int tx, int ty)
{
    entclass& e = entities[t];
    while (true)
    {
        temprect = {tx + e.cx, ty + e.cy, e.w, e.h};
        // A true value makes checkwall test the blocks as well as the map.
        skipblocks = testsblocks(e);
        dx = e.rule == RULE_PLAYER ? int(e.vx) : 0;
        dy = 0;
        dr = e.rule;
        if (!checkwall(map))
        {
            return true;
        }
        if (e.vx > 1)
        {
            e.vx -= 1;
        }
        else if (e.vx < -1)
        {
            e.vx += 1;
        }
        else
        {
            e.vx = 0;
            return false;
        }
        e.newxp = int(e.xp + e.vx);
        tx = int(e.newxp);
        ty = int(e.yp);
    }
}

bool entityclass::testwallsy(int t, mapclass& map, int tx, int ty)
{
    entclass& e = entities[t];
    while (true)
    {
        temprect = {tx + e.cx, ty + e.cy, e.w, e.h};
        skipblocks = testsblocks(e);
        dx = 0;
        // Just the player reports a direction of travel to the directional blocks; for others it
        // is 0 on both axes.
        dy = e.rule == RULE_PLAYER ? int(e.vy) : 0;
        dr = e.rule;
        if (!checkwall(map))
        {
            return true;
        }
        if (e.vy > 1)
        {
            e.vy -= 1;
        }
        else if (e.vy < -1)
        {
            e.vy += 1;
        }
        else
        {
            e.vy = 0;
            return false;
        }
        e.newyp = int(e.yp + e.vy);
        tx = int(e.xp);
        ty = int(e.newyp);
    }
}

bool entityclass::checkwall(mapclass& map)
{
    if (skipblocks && checkblocks())
    {
        return true;
    }
    return probecells([&map](int x, int y) { return map.collide(x, y); });
}

bool entityclass::checkblocks()
{
    for (int k = 0; k < nblocks; k++)
    {
        const blockclass& b = blocks[k];
        if (!b.active)
        {
            continue;
        }
        // Zero falls on the "or less" side of each pair. A hazard, whose dx and dy are both 0, is
        // therefore stopped by triggers 1 and 3 and let through by 0 and 2. SAFE blocks stop
        // hazards alone.
        const bool stops = (b.type == DIRECTIONAL && !skipdirblocks &&
                            ((b.trigger == 0 && dy > 0) || (b.trigger == 1 && dy <= 0) ||
                             (b.trigger == 2 && dx > 0) || (b.trigger == 3 && dx <= 0))) ||
                           b.type == BLOCK || (b.type == SAFE && dr == RULE_HAZARD);
        if (stops && rectsoverlap(temprect, b.rect))
        {
            return true;
        }
    }
    return false;
}

void entityclass::movingplatformfix(int t, mapclass& map)
{
    platformpush(t, getplayer(), map, true);
}

void entityclass::scmmovingplatformfix(int t, mapclass& map)
{
    platformpush(t, getscm(), map, false);
}

// A vertical platform that moved into a rider either lets the rider's own move clear it, or
// takes the rider along on its top or bottom edge; a rider that cannot go turns it back.
void entityclass::platformpush(int t, int j, mapclass& map, bool setcontact)
{
    // A negative index means there is no rider, and it is tested before entitycollide uses it.
    if (j < 0 || !entitycollide(t, j))
    {
        return;
    }
    entclass& platform = entities[t];
    entclass& rider = entities[j];
    const double before = rider.yp;
    rider.yp += rider.vy;
    // If the rider's own speed already takes it clear, the moved position is kept and the platform
    // does nothing.
    if (!entitycollide(t, j))
    {
        return;
    }
    rider.yp = before;
    rider.vy = platform.vy;
    rider.newyp = rider.yp + rider.vy;
    // The rider is tested at the platform's speed, which testwallsy may shorten. If even that is
    // blocked, the platform takes its onwall state instead of crushing the rider.
    if (!testwallsy(j, map, int(rider.xp), int(rider.newyp)))
    {
        platform.state = platform.onwall;
        return;
    }
    if (platform.vy > 0)
    {
        rider.yp = platform.yp + platform.h;
        rider.vy = 0;
        if (setcontact)
        {
            rider.onroof = 1;
        }
    }
    else
    {
        // The offset cy is taken off too, so that the box and not the sprite rests on the edge.
        // For a platform at 100, a rider with h 21 and cy 2 goes to 77 and its box spans 79 to
        // 100, touching without overlap.
        rider.yp = platform.yp - rider.h - rider.cy;
        rider.vy = 0;
        if (setcontact)
        {
            rider.onground = 1;
        }
    }
}

void entityclass::hormovingplatformfix(int t, mapclass&)
{
    const entclass& e = entities[t];
    // The block takes the entity's present position and full size, so a wide platform is solid
    // along its whole length.
    createblock(BLOCK, int(e.xp), int(e.yp), e.w, e.h);
}

// Finding entities by kind, and the small contact tests: boxes against boxes, blocks, lines,
// warp lines, the platform under the player and the tower's spikes.
#include "entities/entityclass.h"

#include "world/mapclass.h"

#include <algorithm>

namespace
{
// Crew are known by their rule and not by their type, so this covers supercrewmates as well as
// ordinary crewmen.
bool iscrew(const entclass& e)
{
    return e.rule == RULE_CREW || e.rule == RULE_CREW_FLIPPED;
}

// Whether four edge positions lie on both sides of a line at `at`.
int sides(double a, double b, double c, double d, double at)
{
    // A position exactly on the line counts as the far side. Four equal answers add up to -4 or 4;
    // any sum in between means that the old and new edges lie on both sides. Edges at 90 and 111
    // around a line at 100 give -1 and 1.
    auto side = [at](double v) { return v < at ? -1 : 1; };
    return side(a) + side(b) + side(c) + side(d);
}
} // namespace

bool entityclass::rectsoverlap(const ::rect& a, const ::rect& b)
{
    // The overlap is the smaller far edge minus the larger near edge. Boxes that merely touch give
    // 0 and do not count: heights 0 to 8 and 8 to 16 do not overlap. The floor and roof tests
    // depend on this, as they shift the box by a pixel to find contact.
    const int width = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int height = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return width > 0 && height > 0;
}

::rect entityclass::entitybox(const entclass& e)
{
    // The position is cut to a whole number after the offset is added, so a fraction of a pixel
    // does not show in the box.
    return {int(e.xp + e.cx), int(e.yp + e.cy), e.w, e.h};
}

int entityclass::getplayer() const
{
    for (int k = 0; k < nentity; k++)
    {
        if (entities[k].type == ETYPE_PLAYER)
        {
            return k;
        }
    }
    return -1;
}

// The argument is ignored; the first entity in slot order with a crew rule is returned, whatever
// its colour.
int entityclass::getcompanion(int) const
{
    for (int k = 0; k < nentity; k++)
    {
        if (iscrew(entities[k]))
        {
            return k;
        }
    }
    return -1;
}

int entityclass::getscm() const
{
    for (int k = 0; k < nentity; k++)
    {
        if (entities[k].type == ETYPE_SUPERCREWMATE)
        {
            return k;
        }
    }
    // With no supercrewmate the answer is slot 0, not -1 as in getplayer, so a result of 0 does
    // not prove that one exists.
    return 0;
}

int entityclass::getlineat(int t) const
{
    for (int k = 0; k < nentity; k++)
    {
        // The height must match exactly, so a line at a fractional yp is not found. As in getscm,
        // 0 is the answer when nothing matches.
        if (entities[k].size == DRAW_HLINE && entities[k].yp == t)
        {
            return k;
        }
    }
    return 0;
}

int entityclass::getcrewman(int t) const
{
    // Values from 0 to NUM_CREW - 1 are crew numbers and are turned into a colour; anything else
    // is taken to be a colour already.
    const int c = t >= 0 && t < NUM_CREW ? crewcolour(t) : t;
    for (int k = 0; k < nentity; k++)
    {
        if (iscrew(entities[k]) && entities[k].colour == c)
        {
            return k;
        }
    }
    return 0;
}

int entityclass::getcustomcrewman(int t) const
{
    const int c = t >= 0 && t < NUM_CREW ? crewcolour(t) : t;
    for (int k = 0; k < nentity; k++)
    {
        // Player-level crew are told apart by type, where getcrewman goes by rule. The number is
        // turned into a colour in the same way.
        if (entities[k].type == ETYPE_CUSTOM_CREWMAN && entities[k].colour == c)
        {
            return k;
        }
    }
    return 0;
}

int entityclass::getteleporter() const
{
    for (int k = 0; k < nentity; k++)
    {
        // Inactive teleporters are passed over, a check that the other searches by kind here do
        // not make.
        if (entities[k].type == ETYPE_TELEPORTER && entities[k].active)
        {
            return k;
        }
    }
    return -1;
}

bool entityclass::gettype(int t) const
{
    for (int k = 0; k < nentity; k++)
    {
        if (entities[k].type == t)
        {
            return true;
        }
    }
    return false;
}

// temprect is shared by all the box tests, so it holds the last box that was set. Set it right
// before the test that uses it.
void entityclass::settemprect(int t)
{
    temprect = entitybox(entities[t]);
}

void entityclass::rectset(int x, int y, int w, int h)
{
    temprect = {x, y, w, h};
}

void entityclass::rect2set(int x, int y, int w, int h)
{
    temprect2 = {x, y, w, h};
}

bool entityclass::cblocks(int t)
{
    // No speed or rule is set here, so directional and SAFE blocks are judged by the dx, dy and dr
    // left by the last wall test.
    settemprect(t);
    return checkblocks();
}

bool entityclass::entitycollide(int a, int b)
{
    // Both shared boxes are overwritten, so a caller cannot keep a box of its own in them across
    // this call.
    temprect = entitybox(entities[a]);
    temprect2 = entitybox(entities[b]);
    return rectsoverlap(temprect, temprect2);
}

// The first active block of a kind that the player's box overlaps; -1 for none, and none at
// all while the room has made no block of that kind or the player slot is not the player.
int entityclass::playerblock(int kind, bool used)
{
    const int p = getplayer();
    if (!used || p < 0 || entities[p].rule != RULE_PLAYER)
    {
        return -1;
    }
    settemprect(p);
    for (int k = 0; k < nblocks; k++)
    {
        if (blocks[k].active && blocks[k].type == kind && rectsoverlap(temprect, blocks[k].rect))
        {
            return k;
        }
    }
    return -1;
}

bool entityclass::checkdamage()
{
    return playerblock(DAMAGE, opt_usedamage) >= 0;
}

bool entityclass::scmcheckdamage()
{
    // Every supercrewmate is tested, not just the first, and the result does not depend on
    // opt_usedamage as the player's test does.
    for (int s = 0; s < nentity; s++)
    {
        if (entities[s].type != ETYPE_SUPERCREWMATE)
        {
            continue;
        }
        settemprect(s);
        for (int k = 0; k < nblocks; k++)
        {
            if (blocks[k].active && blocks[k].type == DAMAGE &&
                rectsoverlap(temprect, blocks[k].rect))
            {
                return true;
            }
        }
    }
    return false;
}

int entityclass::checktrigger()
{
    const int k = playerblock(TRIGGER, opt_usetrigger);
    if (k < 0)
    {
        return -1;
    }
    // activetrigger changes when a trigger block is hit; with no hit it keeps its earlier value
    // and the caller gets -1.
    activetrigger = blocks[k].trigger;
    return activetrigger;
}

int entityclass::checkactivity()
{
    // Unlike checktrigger, this returns the index of the block itself and not a number stored in
    // it.
    return playerblock(ACTIVITY, opt_useactivity);
}

bool entityclass::checkdirectional(int)
{
    return playerblock(DIRECTIONAL, opt_usedirectional) >= 0;
}

bool entityclass::entitycollidefloor(mapclass& map, int t)
{
    settemprect(t);
    // The box of a figure at rest just meets the floor, which is no overlap. Moving it down a
    // pixel makes the contact show without moving the entity.
    temprect.y += 1;
    return checkwall(map);
}

bool entityclass::entitycollideroof(mapclass& map, int t)
{
    settemprect(t);
    temprect.y -= 1;
    return checkwall(map);
}

double entityclass::entitycollideplatformfloor(mapclass&, int t)
{
    settemprect(t);
    temprect.y += 1;
    // checkplatform must run first, since it leaves the position of the block it found in px and
    // py for hplatformat to search by. NO_PLATFORM covers both no block at all and a block without
    // a sideways mover.
    return checkplatform() ? hplatformat() : NO_PLATFORM;
}

double entityclass::entitycollideplatformroof(mapclass&, int t)
{
    settemprect(t);
    temprect.y -= 1;
    return checkplatform() ? hplatformat() : NO_PLATFORM;
}

bool entityclass::checkplatform()
{
    for (int k = 0; k < nblocks; k++)
    {
        if (blocks[k].active && blocks[k].type == BLOCK && rectsoverlap(temprect, blocks[k].rect))
        {
            // Only the first block in slot order is reported, so where two overlap the box the
            // lower index decides.
            px = blocks[k].xp;
            py = blocks[k].yp;
            return true;
        }
    }
    return false;
}

double entityclass::hplatformat() const
{
    for (int k = 0; k < nentity; k++)
    {
        // The block does not know its platform, so the two are paired by exactly equal positions.
        // A platform that has moved without its block is not found.
        const entclass& e = entities[k];
        if (e.active && e.rule == RULE_PLATFORM && e.behave >= BEHAVE_HORIZONTAL_LEFT &&
            e.xp == px && e.yp == py)
        {
            // A conveyor stands still itself, so the speed it gives a rider comes from para, with
            // the sign set by its direction. Other platforms hand on their real vx.
            if (e.behave == BEHAVE_CONVEYOR_RIGHT)
            {
                return e.para;
            }
            if (e.behave == BEHAVE_CONVEYOR_LEFT)
            {
                return -e.para;
            }
            return e.vx;
        }
    }
    return NO_PLATFORM;
}

bool entityclass::entityhlinecollide(int t, int l) const
{
    const entclass& e = entities[t];
    const entclass& line = entities[l];
    if (!xrangesmeet(e, line))
    {
        return false;
    }
    // Taking the old position along with the new one catches a fast entity that jumped over the
    // line in one step: edges at 70 and 91 before and 110 and 131 after still lie on both sides of
    // a line at 100.
    const int sum = sides(e.yp, e.yp + e.h, e.oldyp, e.oldyp + e.h, line.yp);
    return sum > -4 && sum < 4;
}

bool entityclass::entityvlinecollide(int t, int l) const
{
    const entclass& e = entities[t];
    const entclass& line = entities[l];
    if (!yrangesmeet(e, line))
    {
        return false;
    }
    // The body offset matters here because the box is narrower than the sprite. The same offset is
    // applied to the old position so that both describe the same edges.
    const double left = e.xp + e.cx + 1;
    const double oldleft = e.oldxp + e.cx + 1;
    const int sum = sides(left, left + e.w, oldleft, oldleft + e.w, line.xp);
    return sum > -4 && sum < 4;
}

bool entityclass::entitywarphlinecollide(int t, int l) const
{
    const entclass& e = entities[t];
    const entclass& line = entities[l];
    if (!xrangesmeet(e, line))
    {
        return false;
    }
    const double edges[4] = {e.yp, e.yp + e.h, e.oldyp, e.oldyp + e.h};
    // A line above y 120 is treated as a top exit and any other as a bottom exit. The entity must
    // be moving towards it, and an edge within 10 pixels or already beyond is enough: for a line
    // at 0, moving up with an edge at 9 counts.
    if (line.yp < 120)
    {
        return e.vy < 0 && std::any_of(std::begin(edges), std::end(edges),
                                       [&](double v) { return v < line.yp + 10; });
    }
    return e.vy > 0 && std::any_of(std::begin(edges), std::end(edges),
                                   [&](double v) { return v > line.yp - 10; });
}

bool entityclass::entitywarpvlinecollide(int t, int l) const
{
    const entclass& e = entities[t];
    const entclass& line = entities[l];
    if (!yrangesmeet(e, line))
    {
        return false;
    }
    const double left = e.xp + e.cx + 1;
    const double oldleft = e.oldxp + e.cx + 1;
    const double edges[4] = {left, left + e.w, oldleft, oldleft + e.w};
    // The left and right exits are told apart at x 160. There is no test of direction here, so
    // standing within 10 pixels of the line is enough.
    if (line.xp < 160)
    {
        return std::any_of(std::begin(edges), std::end(edges),
                           [&](double v) { return v < line.xp + 10; });
    }
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](double v) { return v > line.xp - 10; });
}

bool entityclass::xrangesmeet(const entclass& e, const entclass& line)
{
    // Ends that just touch count as meeting, unlike in rectsoverlap.
    return e.xp + e.cx + e.w >= line.xp && e.xp + e.cx <= line.xp + line.w;
}

bool entityclass::yrangesmeet(const entclass& e, const entclass& line)
{
    return e.yp + e.cy + e.h >= line.yp && e.yp + e.cy <= line.yp + line.h;
}

void entityclass::customwarplinecheck(int i)
{
    if (i < 0 || !entities[i].active || entities[i].rule != RULE_PLAYER)
    {
        return;
    }
    for (int k = 0; k < nentity; k++)
    {
        const entclass& e = entities[k];
        if (k == i || !e.active)
        {
            continue;
        }
        const bool vline =
            e.type == ETYPE_WARP_LINE_VERTICAL0 || e.type == ETYPE_WARP_LINE_VERTICAL1;
        const bool hline =
            e.type == ETYPE_WARP_LINE_HORIZONTAL2 || e.type == ETYPE_WARP_LINE_HORIZONTAL3;
        // Rule and type must both fit, because RULE_CREW_FLIPPED is shared with real crew. The two
        // mode flags are raised here and not lowered, so clearing them is left to other code.
        if (e.rule == RULE_VLINE && vline && entitywarpvlinecollide(i, k))
        {
            customwarpmodevon = true;
        }
        if (e.rule == RULE_CREW_FLIPPED && hline && entitywarphlinecollide(i, k))
        {
            customwarpmodehon = true;
        }
    }
}

bool entityclass::checktowerspikes(int t, mapclass& map)
{
    settemprect(t);
    // probecells takes the test as a callback, so spikes and walls share the same walk over the
    // box and differ just in the map question asked.
    return probecells([&map](int x, int y) { return map.spikecollide(x, y); });
}

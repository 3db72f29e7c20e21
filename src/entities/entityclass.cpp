/*
 * Hands out and frees the slots of the entity and block pools, fills in new blocks, and keeps the
 * story flags and the saved gravity line copies. init gives the pools their fixed size. After that
 * a new entity or block takes a slot through takeslot, and cleanup lowers the counts again once
 * the last slots are inactive. Live items are never moved, so an index stays good while its item
 * is active. createblock also raises the opt_use switch for the kind of block it makes.
 */
#include "entities/entityclass.h"

#include <algorithm>
#include <array>

namespace
{
// The lowest free slot below the count, else the one at the count; -1 once the pool is full,
// so a crowded room drops the creation instead of writing past the pool.
template <typename T> int takeslot(std::vector<T>& pool, int& count)
{
    // Inactive slots may lie anywhere below the count. With count 3 and slot 1 inactive this
    // returns 1 and the count stays 3; with all three active it returns 3 and the count becomes 4.
    for (int k = 0; k < count; k++)
    {
        if (!pool[k].active)
        {
            pool[k].clear();
            pool[k].active = true;
            return k;
        }
    }
    if (count >= int(pool.size()))
    {
        return -1;
    }
    pool[count].clear();
    pool[count].active = true;
    return count++;
}

// Drops inactive slots from the end only, because closing a gap would change the index of a live
// item. Five slots with just 0 and 2 active shrink to a count of 3, and slot 1 waits for takeslot.
template <typename T> void shrink(const std::vector<T>& pool, int& count)
{
    while (count > 0 && !pool[count - 1].active)
    {
        count--;
    }
}

struct activityrow
{
    const char* prompt;
    const char* script;
    const char* colour;
};

const char* const TERMINAL_PROMPT = "Press Y to activate terminal";

// The row index is the activity number, from ACTIVITY_EXPLODE (0) to ACTIVITY_TERMINAL_JUKEBOX
// (24), so the order must follow that enum. createblock builds the jukebox buttons and the custom
// terminal itself.
const std::array<activityrow, 25> ACTIVITY_ROWS = {{
    {"Press Y to explode", "intro", "orange"},
    {"Press Y to talk to Zovare", "talkpurple", "purple"},
    {"Press Y to talk to Zezuredez", "talkyellow", "yellow"},
    {"Press Y to talk to Riravuvod", "talkred", "red"},
    {"Press Y to talk to Rovazidod", "talkgreen", "green"},
    {"Press Y to talk to Roroveru", "talkblue", "blue"},
    {TERMINAL_PROMPT, "terminal_station_1", "orange"},
    {TERMINAL_PROMPT, "terminal_outside_1", "orange"},
    {TERMINAL_PROMPT, "terminal_outside_2", "orange"},
    {TERMINAL_PROMPT, "terminal_outside_3", "orange"},
    {TERMINAL_PROMPT, "terminal_outside_4", "orange"},
    {TERMINAL_PROMPT, "terminal_outside_5", "orange"},
    {TERMINAL_PROMPT, "terminal_outside_6", "orange"},
    {TERMINAL_PROMPT, "terminal_finallevel", "orange"},
    {TERMINAL_PROMPT, "terminal_station_2", "orange"},
    {TERMINAL_PROMPT, "terminal_station_3", "orange"},
    {TERMINAL_PROMPT, "terminal_station_4", "orange"},
    {TERMINAL_PROMPT, "terminal_warp_1", "orange"},
    {TERMINAL_PROMPT, "terminal_warp_2", "orange"},
    {TERMINAL_PROMPT, "terminal_lab_1", "orange"},
    {TERMINAL_PROMPT, "terminal_lab_2", "orange"},
    {TERMINAL_PROMPT, "terminal_secretlab", "orange"},
    {TERMINAL_PROMPT, "terminal_shipcomputer", "orange"},
    {"Press Y to activate terminals", "terminal_radio", "orange"},
    {TERMINAL_PROMPT, "terminal_jukebox", "orange"},
}};
} // namespace

// Must run before anything is created: until then the pools have size 0 and every request for a
// slot gets -1.
void entityclass::init()
{
    nentity = 0;
    nblocks = 0;
    temprect = {};
    temprect2 = {};
    skipdirblocks = false;
    customplatformtile = 0;
    platformtile = 0;
    vertplatforms = false;
    horplatforms = false;
    nearelephant = false;
    upsetmode = false;
    upset = 0;
    trophytext = 0;
    trophytype = 0;
    altstates = 0;
    // Moods start at 1, unlike the flags and collectibles, which start at 0.
    customcrewmoods.assign(NUM_CREW, 1);
    flags.assign(NUM_FLAGS, 0);
    blocks.assign(MAX_BLOCKS, blockclass());
    entities.assign(MAX_ENTITIES, entclass());
    linecrosskludge.assign(MAX_LINECROSS, entclass());
    collect.assign(NUM_COLLECT, 0);
    customcollect.assign(NUM_COLLECT, 0);
    nlinecrosskludge = 0;
}

// The result can be -1, so test it before using it as an index.
int entityclass::newentityslot()
{
    return takeslot(entities, nentity);
}

int entityclass::newblockslot()
{
    return takeslot(blocks, nblocks);
}

// Lowers the counts without moving anything.
void entityclass::cleanup()
{
    shrink(entities, nentity);
    shrink(blocks, nblocks);
}

// Player-level scripts can name any number; one outside the flags changes nothing.
void entityclass::changeflag(int t, int s)
{
    if (t >= 0 && t < int(flags.size()))
    {
        flags[t] = s;
    }
}

void entityclass::resetallflags()
{
    std::fill(flags.begin(), flags.end(), 0);
}

// Covers y from -8 up to 8 and x from -8 up to 376.
void entityclass::fatal_top()
{
    createblock(DAMAGE, -8, -8, 384, 16);
}

void entityclass::fatal_bottom()
{
    createblock(DAMAGE, -8, 224, 384, 16);
}

void entityclass::setblockcolour(int t, const std::string& col)
{
    struct wordcolour
    {
        const char* word;
        int r, g, b;
    };
    static const std::array<wordcolour, 9> COLOURS = {{
        {"cyan", 164, 164, 255},
        {"red", 255, 60, 60},
        {"green", 144, 255, 144},
        {"yellow", 255, 255, 134},
        {"blue", 95, 95, 255},
        {"purple", 255, 134, 255},
        {"white", 244, 244, 244},
        {"gray", 174, 174, 174},
        {"orange", 255, 130, 20},
    }};
    // The limit is the pool size, not nblocks.
    if (t < 0 || t >= int(blocks.size()))
    {
        return;
    }
    blockclass& b = blocks[t];
    // Gray goes in first, so a word missing from the table leaves the block gray.
    b.r = 174;
    b.g = 174;
    b.b = 174;
    for (const wordcolour& c : COLOURS)
    {
        if (col == c.word)
        {
            b.r = c.r;
            b.g = c.g;
            b.b = c.b;
        }
    }
}

bool entityclass::gridmatch(int p1, int p2, int p3, int p4, int p11, int p21, int p31,
                            int p41) const
{
    return p1 == p11 && p2 == p21 && p3 == p31 && p4 == p41;
}

int entityclass::crewcolour(int t) const
{
    static const std::array<int, NUM_CREW> CREW = {COL_CREW_CYAN, COL_CREW_PURPLE, COL_CREW_YELLOW,
                                                   COL_CREW_RED,  COL_CREW_GREEN,  COL_CREW_BLUE};
    // An index outside 0 to 5 gives 0.
    return t >= 0 && t < NUM_CREW ? CREW[t] : 0;
}

// Once MAX_LINECROSS copies are held, further ones are dropped. t is not checked, so it must be a
// valid entity index.
void entityclass::copylinecross(int t)
{
    if (nlinecrosskludge >= MAX_LINECROSS)
    {
        return;
    }
    entclass& copy = linecrosskludge[nlinecrosskludge++];
    const entclass& line = entities[t];
    copy.clear();
    copy.xp = line.xp;
    copy.yp = line.yp;
    copy.w = line.w;
    copy.onentity = line.onentity;
    copy.state = line.state;
    copy.life = line.life;
}

void entityclass::revertlinecross(int t, int s)
{
    if (s < 0 || s >= nlinecrosskludge)
    {
        return;
    }
    // Only the contact fields come back from the copy; the position and width of the entity stay
    // as they are.
    entities[t].onentity = linecrosskludge[s].onentity;
    entities[t].state = linecrosskludge[s].state;
    entities[t].life = linecrosskludge[s].life;
}

void entityclass::createblock(int t, int xp, int yp, int w, int h, int trig)
{
    const int k = newblockslot();
    if (k < 0 || t < BLOCK || t > ACTIVITY)
    {
        return;
    }
    blockclass& b = blocks[k];
    b.type = t;
    b.xp = xp;
    b.yp = yp;
    b.wp = w;
    b.hp = h;
    b.rectset(xp, yp, w, h);
    // What trig means depends on the kind: a stored number for TRIGGER and DIRECTIONAL, the zone
    // number for ACTIVITY, and nothing for the rest.
    switch (t)
    {
    case BLOCK:
        opt_useblock = true;
        break;
    case TRIGGER:
        b.trigger = trig;
        opt_usetrigger = true;
        break;
    case DAMAGE:
        opt_usedamage = true;
        break;
    case DIRECTIONAL:
        b.trigger = trig;
        opt_usedirectional = true;
        break;
    case SAFE:
        opt_usesafe = true;
        break;
    case ACTIVITY:
        opt_useactivity = true;
        if (trig >= 0 && trig < int(ACTIVITY_ROWS.size()))
        {
            b.prompt = ACTIVITY_ROWS[trig].prompt;
            b.script = ACTIVITY_ROWS[trig].script;
            setblockcolour(k, ACTIVITY_ROWS[trig].colour);
        }
        else if (trig >= ACTIVITY_JUKE_1 && trig <= ACTIVITY_JUKE_10)
        {
            // Buttons count from 1 but titles from 0: trig 27 is button 3, with title index 2,
            // "Climbing Higher", and script "terminal_juke3".
            const int button = trig - ACTIVITY_JUKE_1 + 1;
            b.prompt = JUKEBOX_TITLES[button - 1];
            b.script = "terminal_juke" + std::to_string(button);
            setblockcolour(k, "orange");
        }
        else if (trig == ACTIVITY_CUSTOM_TERMINAL)
        {
            b.prompt = TERMINAL_PROMPT;
            // customscript is read now, so it must be set before the call; changing it later does
            // not affect this block.
            b.script = "custom_" + customscript;
            setblockcolour(k, "orange");
        }
        break;
    }
}

void entityclass::removeallblocks()
{
    for (int k = 0; k < nblocks; k++)
    {
        blocks[k].clear();
    }
    // The count can drop to 0 at once since no block is left, with no need for cleanup.
    nblocks = 0;
}

// nblocks stays the same, so the other indexes hold.
void entityclass::removeblock(int t)
{
    if (t >= 0 && t < int(blocks.size()))
    {
        blocks[t].clear();
    }
}

// Clears every block whose corner matches exactly, whatever its kind. The collision pass uses it
// to take away the block of a platform that overlaps the player.
void entityclass::removeblockat(int x, int y)
{
    for (int k = 0; k < nblocks; k++)
    {
        if (blocks[k].xp == x && blocks[k].yp == y)
        {
            blocks[k].clear();
        }
    }
}

void entityclass::removetrigger(int t)
{
    for (int k = 0; k < nblocks; k++)
    {
        // The kind is tested too, because DIRECTIONAL blocks also keep a number in trigger.
        if (blocks[k].type == TRIGGER && blocks[k].trigger == t)
        {
            blocks[k].clear();
        }
    }
}

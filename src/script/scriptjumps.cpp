// Command words that choose what comes next: each tests one piece of game state and, when it
// holds, replaces the running script by another, which starts in the same frame.
#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "playerlevels/editor.h"
#include "script/scriptarithmetic.h"
#include "script/scriptclass.h"
#include "script/scriptconstants.h"
#include "script/scripttokens.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

namespace
{
// nameword is the position of the script name among the command's words, which comes after the
// tested values: 3 for ifexplored, 1 for ifskip. When the test fails nothing changes.
void jumpif(scriptclass& s, bool holds, int nameword)
{
    if (holds)
    {
        s.jump(s.words[nameword]);
    }
}

// The prefix goes in front of the word, so these commands reach only scripts named with it.
void customjumpif(scriptclass& s, bool holds, int nameword)
{
    if (holds)
    {
        s.jump(scriptjoin({CUSTOM_PREFIX, s.words[nameword]}));
    }
}

bool inrange(int n, int lo, int hi)
{
    return n >= lo && n <= hi;
}

// The range test must come first, as it guards the index; a number outside the flags reads as not
// set.
bool flagset(const scriptclass& s, const scriptcall& c)
{
    const int n = s.number(1);
    return inrange(n, 0, NUM_FLAGS - 1) && c.obj.flags[n] == 1;
}

void ifexplored(scriptclass& s, scriptcall& c)
{
    // A negative cell means no such room, and is ruled out before explored is indexed.
    const int cell = gridrecord(s.number(1), s.number(2), WORLD_SIZE, WORLD_CELLS);
    jumpif(s, cell >= 0 && c.map.explored[cell] == 1, 3);
}

void ifcrewlost(scriptclass& s, scriptcall& c)
{
    const int n = s.number(1);
    jumpif(s, inrange(n, 0, NUM_CREW - 1) && !c.game.crewstats[n], 2);
}

void ifwarp(scriptclass& s, scriptcall&)
{
    // Scripts count rooms from 1 and the grid from 0, so room 1,1 becomes 0,0. The LL widens the
    // subtraction, so the smallest int cannot overflow.
    const int room = gridrecord(s.number(1) - 1LL, s.number(2) - 1LL, editor::maxwidth,
                                int(editor::level.size()));
    customjumpif(s, room >= 0 && editor::level[room].warpdir == s.number(3), 4);
}

// The "less" commands read stat_trinkets and the others trinkets, so one is not simply the
// negation of the other. loadscript passes true and jumps every time.
const scriptfamilyentry COMMANDS[] = {
    {"ifexplored", ifexplored},
    {"iflast",
     [](scriptclass& s, scriptcall& c) { jumpif(s, c.game.lastsaved == s.number(1), 2); }},
    {"ifskip", [](scriptclass& s, scriptcall& c) { jumpif(s, c.game.nocutscenes, 1); }},
    {"ifflag", [](scriptclass& s, scriptcall& c) { jumpif(s, flagset(s, c), 2); }},
    {"ifcrewlost", ifcrewlost},
    {"iftrinkets",
     [](scriptclass& s, scriptcall& c) { jumpif(s, c.game.trinkets >= s.number(1), 2); }},
    {"iftrinketsless",
     [](scriptclass& s, scriptcall& c) { jumpif(s, c.game.stat_trinkets < s.number(1), 2); }},
    {"loadscript", [](scriptclass& s, scriptcall&) { jumpif(s, true, 1); }},
    {"customifflag", [](scriptclass& s, scriptcall& c) { customjumpif(s, flagset(s, c), 2); }},
    {"customiftrinkets",
     [](scriptclass& s, scriptcall& c) { customjumpif(s, c.game.trinkets >= s.number(1), 2); }},
    {"customiftrinketsless",
     [](scriptclass& s, scriptcall& c) { customjumpif(s, c.game.stat_trinkets < s.number(1), 2); }},
    {"ifwarp", ifwarp},
};
} // namespace

std::span<const scriptfamilyentry> jumpcommands()
{
    return COMMANDS;
}

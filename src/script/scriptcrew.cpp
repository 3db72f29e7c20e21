// Command words of the player, the crew and the room's entities: walking and flipping through
// the press flags, placing the player, the respawn point, creating and changing crewmen, the
// teleporter's look, the giant figure and the removal of a player level's objects.
#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "script/scriptarithmetic.h"
#include "script/scriptclass.h"
#include "script/scriptconstants.h"
#include "script/scriptcrewwords.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

namespace
{
// Each runs only when its entity exists: the player, a known who-word, the room's teleporter.
template <typename F> void withplayer(scriptcall& c, F f)
{
    const int p = c.obj.getplayer();
    if (p != NO_ENTITY)
    {
        f(c.obj.entities[p]);
    }
}

template <typename F> void withwho(scriptclass& s, scriptcall& c, F f)
{
    const int k = s.who(s.words[1], c.obj);
    if (k != NO_ENTITY)
    {
        // Set only when the word names an existing entity, so a failed lookup leaves the old
        // value.
        s.i = k;
        f(c.obj.entities[k]);
    }
}

template <typename F> void withteleporter(scriptcall& c, F f)
{
    const int t = c.obj.getteleporter();
    if (t != NO_ENTITY)
    {
        f(c.obj.entities[t]);
    }
}

// Any number but 0 counts as sad, negative ones included.
int moodtile(int m)
{
    return m == 0 ? TILE_HAPPY : TILE_SAD;
}

struct aiword
{
    const char* word;
    int state;
    int para; // -1: the para argument
};

// The order matters: readai searches up to a given index, and the first nine words are those
// changeai knows. A word put in before faceright, or added at the end, means the two index
// constants below must move as well.
const aiword AIWORDS[] = {
    {"followplayer", AI_FOLLOWPLAYER, 0},
    {"followpurple", AI_FOLLOWPURPLE, 0},
    {"followyellow", AI_FOLLOWYELLOW, 0},
    {"followred", AI_FOLLOWRED, 0},
    {"followgreen", AI_FOLLOWGREEN, 0},
    {"followblue", AI_FOLLOWBLUE, 0},
    {"followposition", AI_FOLLOWPOSITION, -1},
    {"faceleft", AI_FACE, 0},
    {"faceright", AI_FACE, 1},
    {"faceplayer", AI_FACEPLAYER, 0},
    {"panic", AI_PANIC, 0},
};

// The AI state and para of an AI argument (word k) with its para argument (word k + 1); words
// past `last` in the table are not known to the command.
void readai(const scriptclass& s, int k, int last, int& state, int& para)
{
    // last is an index and is itself searched, so 8 covers nine words.
    for (int n = 0; n <= last; n++)
    {
        if (s.words[k] == AIWORDS[n].word)
        {
            state = AIWORDS[n].state;
            // followposition with 120 gives para 120, while faceright gives 1 whatever the next
            // argument holds.
            para = AIWORDS[n].para == -1 ? bounded(s.number(k + 1)) : AIWORDS[n].para;
            return;
        }
    }
    // Everything else is read as a state number with its para. For changeai this includes panic
    // and faceplayer, which lie past its last index.
    state = s.number(k);
    para = bounded(s.number(k + 1));
}

constexpr int CREATECREWMAN_AIWORDS = 10; // every word
constexpr int CHANGEAI_AIWORDS = 8;       // up to faceright

void createcrewman(scriptclass& s, scriptcall& c)
{
    s.r = crewmancolour(s.words[3]);
    int state = 0;
    int para = 0;
    readai(s, 5, CREATECREWMAN_AIWORDS, state, para);
    // States below AI_FOLLOWPOSITION are created with para 0, so whatever stands in the sixth
    // argument has no effect on them.
    para = state >= AI_FOLLOWPOSITION ? para : 0;
    c.obj.createentity(c.game, bounded(s.number(1)), bounded(s.number(2)), ENTITY_CREWMAN, s.r,
                       s.number(4), state, para);
}

// The state is written in every case, but the para only where it has a use: as the target of
// followposition or as the direction of a facing state. Otherwise the crewman keeps his old
// values.
void changeai(scriptclass& s, scriptcall& c)
{
    int state = 0;
    int para = 0;
    readai(s, 2, CHANGEAI_AIWORDS, state, para);
    withwho(s, c,
            [&](entclass& e)
            {
                e.state = state;
                if (state == AI_FOLLOWPOSITION)
                {
                    e.para = para;
                }
                else if (state == AI_FACE)
                {
                    e.dir = para;
                }
            });
}

// Place, gravity, room and direction are stored together, so that the respawn point describes one
// moment. With no player the earlier checkpoint stays whole.
void setcheckpoint(scriptclass&, scriptcall& c)
{
    gameclass& game = c.game;
    withplayer(c,
               [&](entclass& p)
               {
                   game.savepoint = 0;
                   // The cast drops the fraction, so 42.9 is stored as 42.
                   game.savex = int(p.xp);
                   game.savey = int(p.yp);
                   game.savegc = game.gravitycontrol;
                   game.saverx = game.roomx;
                   game.savery = game.roomy;
                   game.savedir = p.dir;
               });
}

// Turns the first crewman towards the second, who is not changed. If either is absent nothing
// happens, and s.i and s.j keep their values.
void face(scriptclass& s, scriptcall& c)
{
    const int a = s.who(s.words[1], c.obj);
    const int b = s.who(s.words[2], c.obj);
    if (a == NO_ENTITY || b == NO_ENTITY)
    {
        return;
    }
    s.i = a;
    s.j = b;
    entclass& ea = c.obj.entities[a];
    const double bx = c.obj.entities[b].xp;
    // The comparison is strict and the margin is 5: with the first at 100, a second at 105 or 95
    // leaves the direction alone, 106 turns him to 1 and 94 to 0.
    if (bx > ea.xp + FACE_MARGIN)
    {
        ea.dir = 1;
    }
    else if (bx < ea.xp - FACE_MARGIN)
    {
        ea.dir = 0;
    }
}

// A word that matches none of the three kinds touches nothing.
void destroy(scriptclass& s, scriptcall& c)
{
    const std::string& what = s.words[1];
    for (int k = 0; k < c.obj.nentity; k++)
    {
        entclass& e = c.obj.entities[k];
        const bool line =
            e.type == ETYPE_GRAVITY_LINE_HORIZONTAL || e.type == ETYPE_GRAVITY_LINE_VERTICAL;
        // A platform counts only while its animation is ANIMATE_STILL; others under the same rule
        // are left.
        const bool platform = e.rule == RULE_PLATFORM && e.animate == ANIMATE_STILL;
        if ((what == "gravitylines" && line) ||
            (what == "warptokens" && e.type == ETYPE_WARP_TOKEN) ||
            (what == "platforms" && platform))
        {
            // Entities are switched off and not taken out of the list, so the indexes and the
            // loop's bound hold while it runs.
            e.active = false;
        }
    }
}

void changecustommood(scriptclass& s, scriptcall& c)
{
    const int index = custommoodindex(s.words[1]);
    if (index == NO_CREW)
    {
        return;
    }
    const int m = s.number(2);
    // The number is kept as written, although the face has only two forms: a mood of 5 is stored
    // as 5 and shown as sad.
    c.obj.customcrewmoods[index] = m;
    c.obj.entities[c.obj.getcustomcrewman(index)].tile = moodtile(m);
}

// The words match the player, crew and entities section of the table in scriptcommands.cpp, where
// their argument counts and ranges are given. A new word needs a row in both.
const scriptfamilyentry COMMANDS[] = {
    {"moveplayer",
     [](scriptclass& s, scriptcall& c)
     {
         withplayer(c,
                    [&](entclass& p)
                    {
                        // The arguments are offsets added to the present place, unlike those of
                        // gotoposition, which replace it.
                        p.xp = boundedplace(p.xp + s.number(1));
                        p.yp = boundedplace(p.yp + s.number(2));
                    });
         // Stands outside the callback, so the delay is set even when there is no player.
         s.scriptdelay = 1;
     }},
    {"walk",
     [](scriptclass& s, scriptcall& c)
     {
         // Both flags are written each time, so walk(left,10) also releases a press to the right,
         // and a word that is neither direction releases both.
         c.game.press_left = s.words[1] == "left";
         c.game.press_right = s.words[1] == "right";
         s.scriptdelay = s.number(2);
     }},
    {"flip",
     [](scriptclass& s, scriptcall& c)
     {
         // Only presses the action key; the flip itself is left to the game's handling of that
         // press.
         c.game.press_action = true;
         s.scriptdelay = 1;
     }},
    {"tofloor",
     [](scriptclass& s, scriptcall& c)
     {
         withplayer(c,
                    [&](entclass& p)
                    {
                        // Presses action only when the player is on the ceiling. On the floor
                        // there is no press and no delay, so the word can be used without knowing
                        // which way up he is.
                        if (p.onroof > 0)
                        {
                            c.game.press_action = true;
                            s.scriptdelay = 1;
                        }
                    });
     }},
    {"gotoposition",
     [](scriptclass& s, scriptcall& c)
     {
         withplayer(c,
                    [&](entclass& p)
                    {
                        p.xp = bounded(s.number(1));
                        p.yp = bounded(s.number(2));
                        // Gravity is set along with the place, and inside the callback, so without
                        // a player it stays as it was.
                        c.game.gravitycontrol = s.number(3);
                    });
     }},
    {"gotoroom",
     [](scriptclass& s, scriptcall& c)
     {
         // A room past the bound is as far outside every frame of rooms as any.
         c.map.gotoroom(bounded(s.number(1) + (long long)WORLD_MIN),
                        bounded(s.number(2) + (long long)WORLD_MIN), c.gxgfx, c.game, c.obj,
                        c.music);
     }},
    {"setcheckpoint", setcheckpoint},
    {"hideplayer",
     [](scriptclass&, scriptcall& c) { withplayer(c, [](entclass& p) { p.invis = true; }); }},
    {"showplayer",
     [](scriptclass&, scriptcall& c) { withplayer(c, [](entclass& p) { p.invis = false; }); }},
    {"createentity",
     [](scriptclass& s, scriptcall& c)
     {
         c.obj.createentity(c.game, bounded(s.number(1)), bounded(s.number(2)), s.number(3),
                            bounded(s.number(4)), bounded(s.number(5)));
     }},
    {"createcrewman", createcrewman},
    {"changemood", [](scriptclass& s, scriptcall& c)
     { withwho(s, c, [&](entclass& e) { e.tile = moodtile(s.number(2)); }); }},
    {"changecustommood", changecustommood},
    {"changetile", [](scriptclass& s, scriptcall& c)
     { withwho(s, c, [&](entclass& e) { e.tile = bounded(s.number(2)); }); }},
    {"flipgravity",
     [](scriptclass& s, scriptcall& c)
     {
         withwho(s, c,
                 [](entclass& e)
                 {
                     // Running this twice gives the same result, unlike changegravity, which adds
                     // TILE_GRAVITY_STEP to the tile every time. The new tile also replaces the
                     // one a mood had set.
                     e.rule = RULE_CREW_FLIPPED;
                     e.tile = TILE_FLIPPED;
                 });
     }},
    {"changegravity", [](scriptclass& s, scriptcall& c)
     { withwho(s, c, [](entclass& e) { e.tile += TILE_GRAVITY_STEP; }); }},
    {"changedir", [](scriptclass& s, scriptcall& c)
     { withwho(s, c, [&](entclass& e) { e.dir = s.number(2) == 0 ? 0 : 1; }); }},
    {"changeai", changeai},
    {"changecolour",
     [](scriptclass& s, scriptcall& c)
     {
         // A negative result marks a word without a colour; the crewman then keeps the one he has.
         const int colour = recolour(s.words[2]);
         withwho(s, c,
                 [&](entclass& e)
                 {
                     if (colour >= 0)
                     {
                         e.colour = colour;
                     }
                 });
     }},
    {"changeplayercolour",
     [](scriptclass& s, scriptcall& c)
     {
         // The player's form of changecolour: the colour is the first argument here, as no crewman
         // is named.
         const int colour = recolour(s.words[1]);
         withplayer(c,
                    [&](entclass& p)
                    {
                        if (colour >= 0)
                        {
                            p.colour = colour;
                        }
                    });
     }},
    {"restoreplayercolour", [](scriptclass&, scriptcall& c)
     { withplayer(c, [](entclass& p) { p.colour = COL_CREW_CYAN; }); }},
    {"activateteleporter",
     [](scriptclass&, scriptcall& c)
     {
         withteleporter(c,
                        [](entclass& t)
                        {
                            // Shares its value with the flipped crewman's tile, so changing that
                            // constant alters the teleporter too. activeteleporter sets only a
                            // colour and leaves the tile.
                            t.tile = TILE_FLIPPED;
                            t.colour = COL_RANDOM;
                        });
     }},
    {"activeteleporter", [](scriptclass&, scriptcall& c)
     { withteleporter(c, [](entclass& t) { t.colour = COL_TELEPORTER_ACTIVE; }); }},
    {"face", face},
    {"companion", [](scriptclass& s, scriptcall& c) { c.game.companion = s.number(1); }},
    {"qoppleman",
     [](scriptclass&, scriptcall& c)
     {
         withplayer(c,
                    [](entclass& p)
                    {
                        // Size, place and measures are changed together, since the giant is drawn
                        // at another scale. The old values are not saved anywhere here.
                        p.xp = GIANT_X;
                        p.yp = GIANT_Y;
                        p.size = DRAW_SPRITE6X;
                        p.colour = COL_WHITE_SPARKLE;
                        p.cx = GIANT_CX;
                        p.cy = GIANT_CY;
                        p.h = GIANT_H;
                    });
     }},
    {"undoqoppleman",
     [](scriptclass&, scriptcall& c)
     {
         withplayer(c,
                    [](entclass& p)
                    {
                        // Writes fixed values and not those from before qoppleman, so a player who
                        // had been recoloured comes out cyan.
                        p.xp = UNGIANT_X;
                        p.size = DRAW_SPRITE;
                        p.colour = COL_CREW_CYAN;
                        p.cx = PLAYER_CX;
                        p.cy = PLAYER_CY;
                        p.h = PLAYER_H;
                    });
     }},
    {"destroy", destroy},
};
} // namespace

// The view leads into the static table above, so it stays valid for the whole run and nobody has
// to free it.
std::span<const scriptfamilyentry> crewcommands()
{
    return COMMANDS;
}

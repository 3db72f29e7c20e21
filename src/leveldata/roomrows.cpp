/*
 * Turns the compiled room tables into a room in play. load finds the room, picks one of its maps
 * by condition, pushes that map's rows into tmap and then works through the object list, which
 * changes the game and the entities. Lookups are linear scans of the set that current points to,
 * and the first match wins. Conditions are read at the moment they are needed, so the order of
 * objects in a list matters.
 */
#include "leveldata/roomrows.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "leveldata/roomdata.h"
#include "world/tmap.h"

#include <algorithm>

// Maps, titles and rooms are all reached through this one pointer, so changing it swaps them
// together; pointers handed out earlier still refer to the old set.
const compiledrooms* roomrows::current = &gamerooms;

namespace
{
// The name is compared as text, and only for entries whose coordinates already match.
const compiledmap* findmap(int x, int y, const std::string& name)
{
    for (int m = 0; m < roomrows::current->mapcount; m++)
    {
        const compiledmap& c = roomrows::current->maps[m];
        if (c.x == x && c.y == y && name == c.name)
        {
            return &c;
        }
    }
    return nullptr;
}

// nullptr means there is no entry for this mode, which title must tell apart from an entry whose
// text is empty.
const char* findtitle(int x, int y, const std::string& mode)
{
    for (int t = 0; t < roomrows::current->titlecount; t++)
    {
        const compiledtitle& c = roomrows::current->titles[t];
        if (c.x == x && c.y == y && mode == c.mode)
        {
            return c.text;
        }
    }
    return nullptr;
}

// Shared by load and loadafter. Each object's conditions are tested just before it is made, so an
// earlier object can decide whether a later one appears.
void createobjects(const compiledobject* objects, int count, gameclass& game, entityclass& obj)
{
    for (int i = 0; i < count; i++)
    {
        const compiledobject& o = objects[i];
        if (!roomrows::holds(o.conditions, o.nconditions, game, obj))
        {
            continue;
        }
        const int* a = o.args;
        switch (o.call)
        {
        case ROOMOBJ_ENTITY:
        {
            const int k =
                obj.createentity(game, o.x, o.y, o.type, a[0], a[1], a[2], a[3], a[4], a[5]);
            // A negative result is no index into entities, so the look is dropped.
            if (k >= 0)
            {
                roomrows::applylook(obj.entities[k], o.look, o.nlook);
            }
            break;
        }
        case ROOMOBJ_BLOCK:
            obj.createblock(o.type, o.x, o.y, a[0], a[1], a[2]);
            break;
        case ROOMOBJ_SETFLAG:
            obj.changeflag(a[0], 1);
            break;
        case ROOMOBJ_TELEPORTSCRIPT:
            game.teleportscript = o.name;
            break;
        case ROOMOBJ_FATAL:
            // Any name other than "top" selects the bottom strip.
            std::string(o.name) == "top" ? obj.fatal_top() : obj.fatal_bottom();
            break;
        case ROOMOBJ_NEARELEPHANT:
            obj.nearelephant = a[0] != 0;
            break;
        case ROOMOBJ_SWNMODE:
            game.swnmode = a[0] != 0;
            break;
        }
    }
}
} // namespace

void roomrows::push(int x, int y, const std::string& name)
{
    const compiledmap* map = findmap(x, y, name);
    if (!map)
    {
        roomdata::pushemptyroom();
        return;
    }
    for (int r = 0; r < map->count; r++)
    {
        tmap::push(map->rows[r]);
    }
}

std::string roomrows::title(int x, int y, const std::string& mode)
{
    const char* text = findtitle(x, y, mode);
    // Only a missing entry falls back to the plain title; an empty title for the mode is kept.
    // With an empty mode the second search would repeat the first.
    if (!text && !mode.empty())
    {
        text = findtitle(x, y, "");
    }
    return text ? text : "";
}

std::string roomrows::title(int x, int y, const gameclass& game)
{
    return title(x, y, game.nodeathmode ? "nodeath" : game.intimetrial ? "timetrial" : "");
}

// Dereferences find without a test, so call it only for a room that load has accepted. A colour of
// -1 becomes 0, and a wrap of 3 sets both warpx and warpy.
roomheading roomrows::heading(int x, int y, const gameclass& game)
{
    const compiledroom& room = *find(x, y);
    return {title(x, y, game), std::max(room.rcol, 0), (room.wrap & ROOMWRAP_X) != 0,
            (room.wrap & ROOMWRAP_Y) != 0};
}

const compiledroom* roomrows::find(int x, int y)
{
    for (int r = 0; r < current->roomcount; r++)
    {
        if (current->rooms[r].x == x && current->rooms[r].y == y)
        {
            return &current->rooms[r];
        }
    }
    return nullptr;
}

int roomrows::song(int x, int y, const gameclass& game, const entityclass& obj)
{
    const compiledroom* room = find(x, y);
    // A room that is not found ends the loop at once and gives -1, the same answer as a room where
    // no song's conditions hold.
    for (int s = 0; room && s < room->nsongs; s++)
    {
        if (holds(room->songs[s].conditions, room->songs[s].nconditions, game, obj))
        {
            return room->songs[s].song;
        }
    }
    return -1;
}

const compiledtoken* roomrows::token(int x, int y, int tx, int ty)
{
    const compiledroom* room = find(x, y);
    for (int t = 0; room && t < room->ntokens; t++)
    {
        if (room->tokens[t].x == tx && room->tokens[t].y == ty)
        {
            return &room->tokens[t];
        }
    }
    return nullptr;
}

void roomrows::loadafter(int x, int y, gameclass& game, entityclass& obj)
{
    if (const compiledroom* room = find(x, y))
    {
        createobjects(room->after, room->nafter, game, obj);
    }
}

// All the conditions must hold, so an empty list is true. A kind the switch does not know leaves h
// false, and so passes only when negated.
bool roomrows::holds(const roomcondition* conditions, int count, const gameclass& game,
                     const entityclass& obj)
{
    for (int i = 0; i < count; i++)
    {
        const roomcondition& c = conditions[i];
        bool h = false;
        switch (c.what)
        {
        case ROOMCOND_CUTSCENES:
            h = !game.nocutscenes;
            break;
        case ROOMCOND_TRIAL:
            h = game.intimetrial;
            break;
        case ROOMCOND_TRIALLEVEL:
            h = game.timetriallevel >= c.arg;
            break;
        case ROOMCOND_NODEATH:
            h = game.nodeathmode;
            break;
        case ROOMCOND_RESCUED:
            h = game.crewstats[c.arg];
            break;
        case ROOMCOND_TAKEN:
            h = obj.collect[c.arg] != 0;
            break;
        case ROOMCOND_FLAG:
            h = obj.flags[c.arg] != 0;
            break;
        case ROOMCOND_RECORDS:
            h = game.stat_trinkets >= c.arg;
            break;
        case ROOMCOND_ALTSTATES:
            h = obj.altstates != 0;
            break;
        case ROOMCOND_ALTSTATESIS:
            h = obj.altstates == c.arg;
            break;
        case ROOMCOND_COMPANION:
            h = game.companion == c.arg;
            break;
        case ROOMCOND_INSECRETLAB:
            h = game.insecretlab;
            break;
        case ROOMCOND_LASTSAVED:
            h = game.lastsaved == c.arg;
            break;
        case ROOMCOND_CREW:
            h = std::count(game.crewstats.begin(), game.crewstats.end(), true) >= c.arg;
            break;
        }
        // A condition fails when its result equals negate: true with negate set, or false without
        // it.
        if (h == c.negate)
        {
            return false;
        }
    }
    return true;
}

// Most fields are overwritten, but LOOK_DX, LOOK_DY and LOOK_DTILE add to what is there, so order
// and repetition count. LOOK_TILE 10 then LOOK_DTILE 3 gives tile 13; the other way round gives
// 10.
void roomrows::applylook(entclass& e, const lookfield* look, int count)
{
    for (int i = 0; i < count; i++)
    {
        const int v = look[i].value;
        switch (look[i].field)
        {
        case LOOK_TILE:
            e.tile = v;
            break;
        case LOOK_COLOUR:
            e.colour = v;
            break;
        case LOOK_ANIMATE:
            e.animate = v;
            break;
        case LOOK_W:
            e.w = v;
            break;
        case LOOK_H:
            e.h = v;
            break;
        case LOOK_CX:
            e.cx = v;
            break;
        case LOOK_DRAW:
            e.size = v;
            break;
        case LOOK_HARMFUL:
            e.harmful = v != 0;
            break;
        case LOOK_DX:
            e.xp += v;
            break;
        case LOOK_DY:
            e.yp += v;
            break;
        case LOOK_RULE:
            e.rule = v;
            break;
        case LOOK_DTILE:
            e.tile += v;
            break;
        }
    }
}

const char* roomrows::chosenmap(const compiledroom& room, const gameclass& game,
                                const entityclass& obj)
{
    // Walking backwards lets the earliest choice that holds write last and win. If choices 0 and 1
    // both hold, map goes from mainmap to choice 1's map and then to choice 0's.
    const char* map = room.mainmap;
    for (int c = room.nchoices - 1; c >= 0; c--)
    {
        const compiledchoice& choice = room.choices[c];
        map = holds(choice.conditions, choice.nconditions, game, obj) ? choice.map : map;
    }
    return map;
}

bool roomrows::load(int x, int y, gameclass& game, entityclass& obj)
{
    const compiledroom* room = find(x, y);
    if (!room)
    {
        return false;
    }
    push(x, y, chosenmap(*room, game, obj));
    // Set before the objects are made, so it is already in place while they are created. A value
    // of 0 or less keeps the tile left by an earlier room.
    obj.platformtile = room->platformtile > 0 ? room->platformtile : obj.platformtile;
    createobjects(room->objects, room->nobjects, game, obj);
    return true;
}

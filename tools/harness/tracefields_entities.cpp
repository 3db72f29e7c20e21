// Traced fields of the entity list, its entities and blocks.
#include "harness/tracefields.h"

#include "shell/main.h"

#include <string>

namespace
{
// The story arrays are traced element by element: obj.flags[5], obj.collect[12].
void addarray(traceregistry& reg, const std::string& name, std::vector<int> entityclass::*array,
              int size)
{
    // Indices run from 0 to size - 1, so a size of 3 registers [0], [1] and [2]. The elements are
    // not touched at this point, only named, but the vector must hold at least size of them
    // whenever an accessor is called, as operator[] does not check.
    for (int k = 0; k < size; k++)
    {
        // The prefix is added here, so callers pass the bare name; passing "obj.flags" would give
        // "obj.obj.flags[0]". The member pointer and k are captured by value because the accessor
        // is used after this loop has moved on. Binding auto& to an element works for vector<int>
        // but would not compile for vector<bool>, whose operator[] returns a temporary.
        reg.add(
            "obj." + name + "[" + std::to_string(k) + "]",
            [ array, k ](Main & m) -> auto& { return (m.obj.*array)[k]; });
    }
}
} // namespace

// Registers names with accessors and reads no game state itself: each accessor gets its Main when
// it is called. Single fields of the list go in through add, the story arrays through addarray,
// and the members of entities and blocks through addindexed, with setcount giving the number of
// elements. To trace a new field, add a line of the matching kind.
void registerentityfields(traceregistry& reg)
{
    // The explicit auto& makes the accessor return the field itself, not a copy, with the type it
    // was declared with. Being a non-const reference, it can be written through as well as read.
    // Nothing ties the string to the member, so a wrong pairing still compiles and traces the
    // wrong field under a believable name.
    reg.add(
        "obj.nentity", [](Main & m) -> auto& { return m.obj.nentity; });
    reg.add(
        "obj.nblocks", [](Main & m) -> auto& { return m.obj.nblocks; });
    reg.add(
        "obj.nlinecrosskludge", [](Main & m) -> auto& { return m.obj.nlinecrosskludge; });
    reg.add(
        "obj.platformtile", [](Main & m) -> auto& { return m.obj.platformtile; });
    reg.add(
        "obj.customplatformtile", [](Main & m) -> auto& { return m.obj.customplatformtile; });
    reg.add(
        "obj.customenemy", [](Main & m) -> auto& { return m.obj.customenemy; });
    reg.add(
        "obj.customscript", [](Main & m) -> auto& { return m.obj.customscript; });
    reg.add(
        "obj.customwarpmode", [](Main & m) -> auto& { return m.obj.customwarpmode; });
    reg.add(
        "obj.vertplatforms", [](Main & m) -> auto& { return m.obj.vertplatforms; });
    reg.add(
        "obj.horplatforms", [](Main & m) -> auto& { return m.obj.horplatforms; });
    // The opt_use fields are members of the list, not of a block, so they are registered once each
    // and take no index.
    reg.add(
        "obj.opt_useblock", [](Main & m) -> auto& { return m.obj.opt_useblock; });
    reg.add(
        "obj.opt_usetrigger", [](Main & m) -> auto& { return m.obj.opt_usetrigger; });
    reg.add(
        "obj.opt_usedamage", [](Main & m) -> auto& { return m.obj.opt_usedamage; });
    reg.add(
        "obj.opt_usedirectional", [](Main & m) -> auto& { return m.obj.opt_usedirectional; });
    reg.add(
        "obj.opt_usesafe", [](Main & m) -> auto& { return m.obj.opt_usesafe; });
    reg.add(
        "obj.opt_useactivity", [](Main & m) -> auto& { return m.obj.opt_useactivity; });
    // A separate member from customwarpmode above, as is the next one; the three names differ only
    // in their endings, so take care when copying a line.
    reg.add(
        "obj.customwarpmodevon", [](Main & m) -> auto& { return m.obj.customwarpmodevon; });
    reg.add(
        "obj.customwarpmodehon", [](Main & m) -> auto& { return m.obj.customwarpmodehon; });
    reg.add(
        "obj.nearelephant", [](Main & m) -> auto& { return m.obj.nearelephant; });
    reg.add(
        "obj.upset", [](Main & m) -> auto& { return m.obj.upset; });
    reg.add(
        "obj.upsetmode", [](Main & m) -> auto& { return m.obj.upsetmode; });
    reg.add(
        "obj.trophytext", [](Main & m) -> auto& { return m.obj.trophytext; });
    reg.add(
        "obj.trophytype", [](Main & m) -> auto& { return m.obj.trophytype; });
    reg.add(
        "obj.altstates", [](Main & m) -> auto& { return m.obj.altstates; });
    reg.add(
        "obj.mobilemenus", [](Main & m) -> auto& { return m.obj.mobilemenus; });
    // The obj. prefix keeps the list's own fields apart from similarly named ones of a single
    // entity, which are registered under ent further down.
    reg.add(
        "obj.px", [](Main & m) -> auto& { return m.obj.px; });
    reg.add(
        "obj.py", [](Main & m) -> auto& { return m.obj.py; });
    reg.add(
        "obj.activetrigger", [](Main & m) -> auto& { return m.obj.activetrigger; });
    reg.add(
        "obj.dx", [](Main & m) -> auto& { return m.obj.dx; });
    reg.add(
        "obj.dy", [](Main & m) -> auto& { return m.obj.dy; });
    reg.add(
        "obj.dr", [](Main & m) -> auto& { return m.obj.dr; });
    reg.add(
        "obj.skipblocks", [](Main & m) -> auto& { return m.obj.skipblocks; });
    reg.add(
        "obj.skipdirblocks", [](Main & m) -> auto& { return m.obj.skipdirblocks; });
    // Each size constant must not exceed the length of the vector it is paired with.
    addarray(reg, "flags", &entityclass::flags, NUM_FLAGS);
    addarray(reg, "collect", &entityclass::collect, NUM_COLLECT);
    // Shares NUM_COLLECT with collect, so both arrays are traced over the same indices and
    // changing that constant changes both.
    addarray(reg, "customcollect", &entityclass::customcollect, NUM_COLLECT);
    addarray(reg, "customcrewmoods", &entityclass::customcrewmoods, NUM_CREW);
    // The count is the size of the vector, not obj.nentity, so it bounds what may be indexed, not
    // what is in use. It is taken anew on each call and follows a vector that grows or shrinks; an
    // empty one gives 0 and leaves no valid index.
    reg.setcount("ent", [](Main& m) { return int(m.obj.entities.size()); });
    // The accessor does not check i, which must be from 0 to the count minus one. It also does not
    // look at whether the slot is active: an inactive slot still yields whatever its fields hold,
    // so trace this field beside the others when that matters. The reference points into the
    // vector and is good only until the vector reallocates.
    reg.addindexed(
        "ent", "active", [](Main & m, int i) -> auto& { return m.obj.entities[i].active; });
    reg.addindexed(
        "ent", "invis", [](Main & m, int i) -> auto& { return m.obj.entities[i].invis; });
    reg.addindexed(
        "ent", "type", [](Main & m, int i) -> auto& { return m.obj.entities[i].type; });
    reg.addindexed(
        "ent", "size", [](Main & m, int i) -> auto& { return m.obj.entities[i].size; });
    reg.addindexed(
        "ent", "tile", [](Main & m, int i) -> auto& { return m.obj.entities[i].tile; });
    reg.addindexed(
        "ent", "rule", [](Main & m, int i) -> auto& { return m.obj.entities[i].rule; });
    reg.addindexed(
        "ent", "state", [](Main & m, int i) -> auto& { return m.obj.entities[i].state; });
    // The entity's own field, not the game.statedelay that the text advancer looks at.
    reg.addindexed(
        "ent", "statedelay", [](Main & m, int i) -> auto& { return m.obj.entities[i].statedelay; });
    reg.addindexed(
        "ent", "behave", [](Main & m, int i) -> auto& { return m.obj.entities[i].behave; });
    reg.addindexed(
        "ent", "animate", [](Main & m, int i) -> auto& { return m.obj.entities[i].animate; });
    reg.addindexed(
        "ent", "para", [](Main & m, int i) -> auto& { return m.obj.entities[i].para; });
    reg.addindexed(
        "ent", "life", [](Main & m, int i) -> auto& { return m.obj.entities[i].life; });
    reg.addindexed(
        "ent", "colour", [](Main & m, int i) -> auto& { return m.obj.entities[i].colour; });
    reg.addindexed(
        "ent", "xp", [](Main & m, int i) -> auto& { return m.obj.entities[i].xp; });
    reg.addindexed(
        "ent", "yp", [](Main & m, int i) -> auto& { return m.obj.entities[i].yp; });
    // The old, current and new positions are three separate pairs of fields, each registered as it
    // stands; none is worked out from another here.
    reg.addindexed(
        "ent", "oldxp", [](Main & m, int i) -> auto& { return m.obj.entities[i].oldxp; });
    reg.addindexed(
        "ent", "oldyp", [](Main & m, int i) -> auto& { return m.obj.entities[i].oldyp; });
    reg.addindexed(
        "ent", "ax", [](Main & m, int i) -> auto& { return m.obj.entities[i].ax; });
    reg.addindexed(
        "ent", "ay", [](Main & m, int i) -> auto& { return m.obj.entities[i].ay; });
    reg.addindexed(
        "ent", "vx", [](Main & m, int i) -> auto& { return m.obj.entities[i].vx; });
    reg.addindexed(
        "ent", "vy", [](Main & m, int i) -> auto& { return m.obj.entities[i].vy; });
    reg.addindexed(
        "ent", "cx", [](Main & m, int i) -> auto& { return m.obj.entities[i].cx; });
    reg.addindexed(
        "ent", "cy", [](Main & m, int i) -> auto& { return m.obj.entities[i].cy; });
    reg.addindexed(
        "ent", "w", [](Main & m, int i) -> auto& { return m.obj.entities[i].w; });
    reg.addindexed(
        "ent", "h", [](Main & m, int i) -> auto& { return m.obj.entities[i].h; });
    reg.addindexed(
        "ent", "newxp", [](Main & m, int i) -> auto& { return m.obj.entities[i].newxp; });
    reg.addindexed(
        "ent", "newyp", [](Main & m, int i) -> auto& { return m.obj.entities[i].newyp; });
    reg.addindexed(
        "ent", "isplatform", [](Main & m, int i) -> auto& { return m.obj.entities[i].isplatform; });
    reg.addindexed(
        "ent", "x1", [](Main & m, int i) -> auto& { return m.obj.entities[i].x1; });
    reg.addindexed(
        "ent", "y1", [](Main & m, int i) -> auto& { return m.obj.entities[i].y1; });
    reg.addindexed(
        "ent", "x2", [](Main & m, int i) -> auto& { return m.obj.entities[i].x2; });
    reg.addindexed(
        "ent", "y2", [](Main & m, int i) -> auto& { return m.obj.entities[i].y2; });
    reg.addindexed(
        "ent", "onentity", [](Main & m, int i) -> auto& { return m.obj.entities[i].onentity; });
    reg.addindexed(
        "ent", "harmful", [](Main & m, int i) -> auto& { return m.obj.entities[i].harmful; });
    reg.addindexed(
        "ent", "onwall", [](Main & m, int i) -> auto& { return m.obj.entities[i].onwall; });
    // Registered next to onwall and onywall as a field of its own, so a trace can show which of
    // the three changed.
    reg.addindexed(
        "ent", "onxwall", [](Main & m, int i) -> auto& { return m.obj.entities[i].onxwall; });
    reg.addindexed(
        "ent", "onywall", [](Main & m, int i) -> auto& { return m.obj.entities[i].onywall; });
    reg.addindexed(
        "ent", "jumping", [](Main & m, int i) -> auto& { return m.obj.entities[i].jumping; });
    reg.addindexed(
        "ent", "gravity", [](Main & m, int i) -> auto& { return m.obj.entities[i].gravity; });
    reg.addindexed(
        "ent", "onground", [](Main & m, int i) -> auto& { return m.obj.entities[i].onground; });
    reg.addindexed(
        "ent", "onroof", [](Main & m, int i) -> auto& { return m.obj.entities[i].onroof; });
    reg.addindexed(
        "ent", "jumpframe", [](Main & m, int i) -> auto& { return m.obj.entities[i].jumpframe; });
    reg.addindexed(
        "ent", "framedelay", [](Main & m, int i) -> auto& { return m.obj.entities[i].framedelay; });
    reg.addindexed(
        "ent", "drawframe", [](Main & m, int i) -> auto& { return m.obj.entities[i].drawframe; });
    reg.addindexed(
        "ent", "walkingframe",
        [](Main & m, int i) -> auto& { return m.obj.entities[i].walkingframe; });
    reg.addindexed(
        "ent", "dir", [](Main & m, int i) -> auto& { return m.obj.entities[i].dir; });
    reg.addindexed(
        "ent", "actionframe",
        [](Main & m, int i) -> auto& { return m.obj.entities[i].actionframe; });
    // Blocks have their own group and count, independent of the entities: an index valid for ent
    // may be out of range for block. As above, this is the vector's size and not obj.nblocks.
    reg.setcount("block", [](Main& m) { return int(m.obj.blocks.size()); });
    reg.addindexed(
        "block", "active", [](Main & m, int i) -> auto& { return m.obj.blocks[i].active; });
    reg.addindexed(
        "block", "type", [](Main & m, int i) -> auto& { return m.obj.blocks[i].type; });
    reg.addindexed(
        "block", "trigger", [](Main & m, int i) -> auto& { return m.obj.blocks[i].trigger; });
    reg.addindexed(
        "block", "xp", [](Main & m, int i) -> auto& { return m.obj.blocks[i].xp; });
    reg.addindexed(
        "block", "yp", [](Main & m, int i) -> auto& { return m.obj.blocks[i].yp; });
    reg.addindexed(
        "block", "wp", [](Main & m, int i) -> auto& { return m.obj.blocks[i].wp; });
    reg.addindexed(
        "block", "hp", [](Main & m, int i) -> auto& { return m.obj.blocks[i].hp; });
    // The group and field names are plain strings, so "block" must be spelled exactly as in the
    // setcount call for the two to belong together.
    reg.addindexed(
        "block", "script", [](Main & m, int i) -> auto& { return m.obj.blocks[i].script; });
    reg.addindexed(
        "block", "prompt", [](Main & m, int i) -> auto& { return m.obj.blocks[i].prompt; });
    reg.addindexed(
        "block", "r", [](Main & m, int i) -> auto& { return m.obj.blocks[i].r; });
    reg.addindexed(
        "block", "g", [](Main & m, int i) -> auto& { return m.obj.blocks[i].g; });
    reg.addindexed(
        "block", "b", [](Main & m, int i) -> auto& { return m.obj.blocks[i].b; });
    // The dot is just part of the field name; the accessor does the step into the nested rect. A
    // block's rect is stored apart from its xp, yp, wp and hp, so both sets are registered and a
    // trace shows it if they disagree.
    reg.addindexed(
        "block", "rect.x", [](Main & m, int i) -> auto& { return m.obj.blocks[i].rect.x; });
    reg.addindexed(
        "block", "rect.y", [](Main & m, int i) -> auto& { return m.obj.blocks[i].rect.y; });
    reg.addindexed(
        "block", "rect.w", [](Main & m, int i) -> auto& { return m.obj.blocks[i].rect.w; });
    reg.addindexed(
        "block", "rect.h", [](Main & m, int i) -> auto& { return m.obj.blocks[i].rect.h; });
}

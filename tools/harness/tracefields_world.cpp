// Traced fields of the map: the room being shown, the tower view, the frames of rooms, the names
// and the colour cycles.
#include "harness/tracefields.h"

#include "shell/main.h"

// Each entry pairs a name with an accessor that takes the Main at call time, so nothing here
// points into a particular game. The `auto&` return keeps the member's own type and hands out the
// member itself; with a plain `auto` a write would land in a copy and be lost.
void registerworldfields(traceregistry& reg)
{
    reg.add(
        "map.tileset", [](Main & m) -> auto& { return m.map.tileset; });
    reg.add(
        "map.background", [](Main & m) -> auto& { return m.map.background; });
    reg.add(
        "map.rcol", [](Main & m) -> auto& { return m.map.rcol; });
    reg.add(
        "map.warpx", [](Main & m) -> auto& { return m.map.warpx; });
    reg.add(
        "map.warpy", [](Main & m) -> auto& { return m.map.warpy; });
    reg.add(
        "map.roomname", [](Main & m) -> auto& { return m.map.roomname; });
    // registerfieldlimits uses this same string to allow only 0 and 1. The two spellings must stay
    // alike, since the limit is tied to the field by name.
    reg.add(
        "map.extrarow", [](Main & m) -> auto& { return m.map.extrarow; });
    reg.add(
        "map.roomtexton", [](Main & m) -> auto& { return m.map.roomtexton; });
    // Its limit is taken from the size of map.roomtext: with 50 entries there, 0 to 50 would be
    // allowed and 51 would not. Renaming the field here means renaming it in registerfieldlimits
    // too.
    reg.add(
        "map.roomtextnumlines", [](Main & m) -> auto& { return m.map.roomtextnumlines; });
    reg.add(
        "map.invincibility", [](Main & m) -> auto& { return m.map.invincibility; });
    // The tower climber steers by this flag: while it is false, its decide() makes no climbing
    // move and just holds right.
    reg.add(
        "map.towermode", [](Main & m) -> auto& { return m.map.towermode; });
    reg.add(
        "map.minitowermode", [](Main & m) -> auto& { return m.map.minitowermode; });
    // Uses the same units as an entity's yp. The climber subtracts it from the player's yp to get
    // the player's depth in the view: yp 500 with ypos 380 gives 120.
    reg.add(
        "map.ypos", [](Main & m) -> auto& { return m.map.ypos; });
    reg.add(
        "map.bypos", [](Main & m) -> auto& { return m.map.bypos; });
    reg.add(
        "map.cameramode", [](Main & m) -> auto& { return m.map.cameramode; });
    reg.add(
        "map.cameraseek", [](Main & m) -> auto& { return m.map.cameraseek; });
    reg.add(
        "map.cameraseekframe", [](Main & m) -> auto& { return m.map.cameraseekframe; });
    reg.add(
        "map.resumedelay", [](Main & m) -> auto& { return m.map.resumedelay; });
    reg.add(
        "map.scrolldir", [](Main & m) -> auto& { return m.map.scrolldir; });
    reg.add(
        "map.bscroll", [](Main & m) -> auto& { return m.map.bscroll; });
    reg.add(
        "map.tdrawback", [](Main & m) -> auto& { return m.map.tdrawback; });
    reg.add(
        "map.spikeleveltop", [](Main & m) -> auto& { return m.map.spikeleveltop; });
    reg.add(
        "map.spikelevelbottom", [](Main & m) -> auto& { return m.map.spikelevelbottom; });
    reg.add(
        "map.finalmode", [](Main & m) -> auto& { return m.map.finalmode; });
    reg.add(
        "map.finalstretch", [](Main & m) -> auto& { return m.map.finalstretch; });
    reg.add(
        "map.finalx", [](Main & m) -> auto& { return m.map.finalx; });
    reg.add(
        "map.finaly", [](Main & m) -> auto& { return m.map.finaly; });
    // custommode and custommodeforreal are separate members, so writing one leaves the other as it
    // was; a run that needs both must set both.
    reg.add(
        "map.custommode", [](Main & m) -> auto& { return m.map.custommode; });
    reg.add(
        "map.custommodeforreal", [](Main & m) -> auto& { return m.map.custommodeforreal; });
    reg.add(
        "map.customx", [](Main & m) -> auto& { return m.map.customx; });
    reg.add(
        "map.customy", [](Main & m) -> auto& { return m.map.customy; });
    // The width and height here are stored apart from editor.mapwidth and editor.mapheight: these
    // belong to the Main's map, those are reached through editor::, so a trace can show the two
    // pairs differing.
    reg.add(
        "map.customwidth", [](Main & m) -> auto& { return m.map.customwidth; });
    reg.add(
        "map.customheight", [](Main & m) -> auto& { return m.map.customheight; });
    reg.add(
        "map.custommmxoff", [](Main & m) -> auto& { return m.map.custommmxoff; });
    reg.add(
        "map.custommmyoff", [](Main & m) -> auto& { return m.map.custommmyoff; });
    reg.add(
        "map.custommmxsize", [](Main & m) -> auto& { return m.map.custommmxsize; });
    reg.add(
        "map.custommmysize", [](Main & m) -> auto& { return m.map.custommmysize; });
    reg.add(
        "map.customzoom", [](Main & m) -> auto& { return m.map.customzoom; });
    reg.add(
        "map.customshowmm", [](Main & m) -> auto& { return m.map.customshowmm; });
    reg.add(
        "map.customtrinkets", [](Main & m) -> auto& { return m.map.customtrinkets; });
    reg.add(
        "map.customcrewmates", [](Main & m) -> auto& { return m.map.customcrewmates; });
    reg.add(
        "map.glitchmode", [](Main & m) -> auto& { return m.map.glitchmode; });
    reg.add(
        "map.glitchdelay", [](Main & m) -> auto& { return m.map.glitchdelay; });
    reg.add(
        "map.glitchname", [](Main & m) -> auto& { return m.map.glitchname; });
    // The prefix tells these three from script.r, script.g and script.b, which use the same
    // letters.
    reg.add(
        "map.r", [](Main & m) -> auto& { return m.map.r; });
    reg.add(
        "map.g", [](Main & m) -> auto& { return m.map.g; });
    reg.add(
        "map.b", [](Main & m) -> auto& { return m.map.b; });
    reg.add(
        "map.colstate", [](Main & m) -> auto& { return m.map.colstate; });
    reg.add(
        "map.colstatedelay", [](Main & m) -> auto& { return m.map.colstatedelay; });
    reg.add(
        "map.colsuperstate", [](Main & m) -> auto& { return m.map.colsuperstate; });
    reg.add(
        "map.final_colormode", [](Main & m) -> auto& { return m.map.final_colormode; });
    reg.add(
        "map.final_mapcol", [](Main & m) -> auto& { return m.map.final_mapcol; });
    reg.add(
        "map.final_aniframe", [](Main & m) -> auto& { return m.map.final_aniframe; });
    reg.add(
        "map.final_aniframedelay", [](Main & m) -> auto& { return m.map.final_aniframedelay; });
    reg.add(
        "map.final_colorframe", [](Main & m) -> auto& { return m.map.final_colorframe; });
    reg.add(
        "map.final_colorframedelay", [](Main & m) -> auto& { return m.map.final_colorframedelay; });
    reg.add(
        "map.showteleporters", [](Main & m) -> auto& { return m.map.showteleporters; });
    reg.add(
        "map.showtargets", [](Main & m) -> auto& { return m.map.showtargets; });
    reg.add(
        "map.showtrinkets", [](Main & m) -> auto& { return m.map.showtrinkets; });
    reg.add(
        "map.cursorstate", [](Main & m) -> auto& { return m.map.cursorstate; });
    reg.add(
        "map.cursordelay", [](Main & m) -> auto& { return m.map.cursordelay; });
    // The one entry that goes a step deeper, into the tower object inside the map. Its last part
    // repeats map.minitowermode, but the two are separate members, and only the full path in the
    // name keeps them apart.
    reg.add(
        "map.tower.minitowermode", [](Main & m) -> auto& { return m.map.tower.minitowermode; });
}

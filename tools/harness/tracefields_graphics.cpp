// Traced fields of the graphics engine and its text boxes.
#include "harness/tracefields.h"

#include "shell/main.h"

#include <string>

// Registers getters for the graphics engine under "gfx.", and a second kind of entry for its text
// boxes, whose number is asked for at run time. For "textbox", setcount supplies how many boxes
// there are at the moment, and the addindexed getters take a box index besides the Main. The two
// belong together, since an index is valid only below that count. Unlike the game object, gxgfx is
// reached directly as a member of Main.
void registergraphicsfields(traceregistry& reg)
{
    reg.add(
        "gfx.flipmode", [](Main & m) -> auto& { return m.gxgfx.flipmode; });
    reg.add(
        "gfx.setflipmode", [](Main & m) -> auto& { return m.gxgfx.setflipmode; });
    reg.add(
        "gfx.menuoffset", [](Main & m) -> auto& { return m.gxgfx.menuoffset; });
    reg.add(
        "gfx.resumegamemode", [](Main & m) -> auto& { return m.gxgfx.resumegamemode; });
    reg.add(
        "gfx.b_size", [](Main & m) -> auto& { return m.gxgfx.b_size; });
    reg.add(
        "gfx.b_gap", [](Main & m) -> auto& { return m.gxgfx.b_gap; });
    reg.add(
        "gfx.screensizemultiplier", [](Main & m) -> auto& { return m.gxgfx.screensizemultiplier; });
    reg.add(
        "gfx.ouyazoom", [](Main & m) -> auto& { return m.gxgfx.ouyazoom; });
    reg.add(
        "gfx.trinketcolset", [](Main & m) -> auto& { return m.gxgfx.trinketcolset; });
    reg.add(
        "gfx.trinketr", [](Main & m) -> auto& { return m.gxgfx.trinketr; });
    reg.add(
        "gfx.trinketg", [](Main & m) -> auto& { return m.gxgfx.trinketg; });
    reg.add(
        "gfx.trinketb", [](Main & m) -> auto& { return m.gxgfx.trinketb; });
    // This is the stored ntextbox number, while the count given to setcount further down comes
    // from textbox.size(). They are separate sources, so an index into the boxes has to be checked
    // against the size and not against this field.
    reg.add(
        "gfx.ntextbox", [](Main & m) -> auto& { return m.gxgfx.ntextbox; });
    reg.add(
        "gfx.fademode", [](Main & m) -> auto& { return m.gxgfx.fademode; });
    reg.add(
        "gfx.fadeamount", [](Main & m) -> auto& { return m.gxgfx.fadeamount; });
    reg.add(
        "gfx.showcutscenebars", [](Main & m) -> auto& { return m.gxgfx.showcutscenebars; });
    reg.add(
        "gfx.cutscenebarspos", [](Main & m) -> auto& { return m.gxgfx.cutscenebarspos; });
    reg.add(
        "gfx.backoffset", [](Main & m) -> auto& { return m.gxgfx.backoffset; });
    reg.add(
        "gfx.bcol", [](Main & m) -> auto& { return m.gxgfx.bcol; });
    reg.add(
        "gfx.bcol2", [](Main & m) -> auto& { return m.gxgfx.bcol2; });
    reg.add(
        "gfx.rcol", [](Main & m) -> auto& { return m.gxgfx.rcol; });
    reg.add(
        "gfx.spcol", [](Main & m) -> auto& { return m.gxgfx.spcol; });
    reg.add(
        "gfx.spcoldel", [](Main & m) -> auto& { return m.gxgfx.spcoldel; });
    reg.add(
        "gfx.warpskip", [](Main & m) -> auto& { return m.gxgfx.warpskip; });
    reg.add(
        "gfx.warpfcol", [](Main & m) -> auto& { return m.gxgfx.warpfcol; });
    reg.add(
        "gfx.warpbcol", [](Main & m) -> auto& { return m.gxgfx.warpbcol; });
    reg.add(
        "gfx.backgrounddrawn", [](Main & m) -> auto& { return m.gxgfx.backgrounddrawn; });
    reg.add(
        "gfx.foregrounddrawn", [](Main & m) -> auto& { return m.gxgfx.foregrounddrawn; });
    reg.add(
        "gfx.linestate", [](Main & m) -> auto& { return m.gxgfx.linestate; });
    reg.add(
        "gfx.linedelay", [](Main & m) -> auto& { return m.gxgfx.linedelay; });
    reg.add(
        "gfx.crewframe", [](Main & m) -> auto& { return m.gxgfx.crewframe; });
    reg.add(
        "gfx.crewframedelay", [](Main & m) -> auto& { return m.gxgfx.crewframedelay; });
    reg.add(
        "gfx.i", [](Main & m) -> auto& { return m.gxgfx.i; });
    reg.add(
        "gfx.j", [](Main & m) -> auto& { return m.gxgfx.j; });
    reg.add(
        "gfx.k", [](Main & m) -> auto& { return m.gxgfx.k; });
    // The first m is the lambda's Main parameter and the last one is a member of gxgfx. They do
    // not clash, because a name after a dot is looked up in the class of the object before it.
    reg.add(
        "gfx.m", [](Main & m) -> auto& { return m.gxgfx.m; });
    reg.add(
        "gfx.temp", [](Main & m) -> auto& { return m.gxgfx.temp; });
    reg.add(
        "gfx.temp2", [](Main & m) -> auto& { return m.gxgfx.temp2; });
    reg.add(
        "gfx.temp3", [](Main & m) -> auto& { return m.gxgfx.temp3; });
    reg.add(
        "gfx.tempstring", [](Main & m) -> auto& { return m.gxgfx.tempstring; });
    // screen is a nested object, so the path goes one level deeper and the registered name keeps
    // the extra dot. Its members are registered one by one; screen as a whole has no entry.
    reg.add(
        "gfx.screen.x", [](Main & m) -> auto& { return m.gxgfx.screen.x; });
    reg.add(
        "gfx.screen.y", [](Main & m) -> auto& { return m.gxgfx.screen.y; });
    reg.add(
        "gfx.screen.width", [](Main & m) -> auto& { return m.gxgfx.screen.width; });
    reg.add(
        "gfx.screen.height", [](Main & m) -> auto& { return m.gxgfx.screen.height; });
    // The return type is a plain int and not auto&, because size() yields a temporary and there is
    // no stored field to refer to. The number is taken afresh on each call, so it follows boxes
    // being added or removed; at 0 no index is valid. The addindexed calls below use the same
    // text, "textbox", and a different spelling in one of them would separate it from this count.
    reg.setcount("textbox", [](Main& m) { return int(m.gxgfx.textbox.size()); });
    // The lambda uses i as given, without a range check: with a count of 3 the valid values are 0,
    // 1 and 2. The reference points at an element of the box list, so do not keep it across
    // changes to the list, which may move or remove that element.
    reg.addindexed(
        "textbox", "xp", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].xp; });
    reg.addindexed(
        "textbox", "yp", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].yp; });
    reg.addindexed(
        "textbox", "lw", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].lw; });
    reg.addindexed(
        "textbox", "w", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].w; });
    reg.addindexed(
        "textbox", "h", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].h; });
    reg.addindexed(
        "textbox", "numlines",
        [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].numlines; });
    reg.addindexed(
        "textbox", "r", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].r; });
    reg.addindexed(
        "textbox", "g", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].g; });
    reg.addindexed(
        "textbox", "b", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].b; });
    reg.addindexed(
        "textbox", "tr", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].tr; });
    reg.addindexed(
        "textbox", "tg", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].tg; });
    reg.addindexed(
        "textbox", "tb", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].tb; });
    // A call names a member of the box type and not a particular box, so one registration serves
    // however many boxes exist. A new box needs no further call here, whereas a new member of the
    // box type does.
    reg.addindexed(
        "textbox", "active", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].active; });
    reg.addindexed(
        "textbox", "timer", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].timer; });
    reg.addindexed(
        "textbox", "tl", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].tl; });
    reg.addindexed(
        "textbox", "tm", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].tm; });
    reg.addindexed(
        "textbox", "iter", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].iter; });
    reg.addindexed(
        "textbox", "max", [](Main & m, int i) -> auto& { return m.gxgfx.textbox[i].max; });
}

// The objects that hold the running game's state, each under the name its fields trace by: the
// trace registry, the replay digest and the state bundle all walk this one list, and each
// object's own field list beside its class.
#pragma once

#include "host/hostservices.h"
#include "platform/device.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

// part(name, object) for an object of the game, slots(name, pool, used) for a pool whose slots
// trace as NAME[N] (used gives how many are in use), statics<C>(name) for a class of statics.
template <class visitor> void stateparts(visitor& v)
{
    v.part("game", [](Main& m) -> gameclass& { return *m.game; });
    v.part("obj", [](Main& m) -> entityclass& { return m.obj; });
    v.slots(
        "ent", [](Main& m) -> std::vector<entclass>& { return m.obj.entities; },
        [](Main& m) { return m.obj.nentity; });
    v.slots(
        "block", [](Main& m) -> std::vector<blockclass>& { return m.obj.blocks; },
        [](Main& m) { return m.obj.nblocks; });
    v.part("map", [](Main& m) -> mapclass& { return m.map; });
    v.part("script", [](Main& m) -> scriptclass& { return m.script; });
    v.part("gfx", [](Main& m) -> gxgraphicsclass& { return m.gxgfx; });
    v.slots(
        "textbox", [](Main& m) -> std::vector<textboxclass>& { return m.gxgfx.textbox; },
        [](Main& m) { return m.gxgfx.ntextbox; });
    v.part("music", [](Main& m) -> musicclass& { return m.music; });
    v.part("help", [](Main& m) -> helpclass& { return m.help; });
    v.part("key", [](Main& m) -> KeyPoll& { return *m.key; });
    v.part("random", [](Main&) -> hostrandom& { return *host().random; });
    v.template statics<device>("device");
    v.template statics<editor>("editor");
}

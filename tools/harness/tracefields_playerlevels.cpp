// Traced fields of the player-level model: the loaded level's size, song and counts.
#include "harness/tracefields.h"

#include "playerlevels/editor.h"

// The accessors leave their Main unnamed because these values are reached through editor:: and not
// through a game object. Each returns `auto&`, so the caller gets the variable itself; a plain
// `auto` would hand back a copy.
void registerplayerlevelfields(traceregistry& reg)
{
    reg.add(
        "editor.mapwidth", [](Main&) -> auto& { return editor::mapwidth; });
    reg.add(
        "editor.mapheight", [](Main&) -> auto& { return editor::mapheight; });
    reg.add(
        "editor.levmusic", [](Main&) -> auto& { return editor::levmusic; });
    reg.add(
        "editor.numtrinkets", [](Main&) -> auto& { return editor::numtrinkets; });
    reg.add(
        "editor.numcrewmates", [](Main&) -> auto& { return editor::numcrewmates; });
    reg.add(
        "editor.numedentities", [](Main&) -> auto& { return editor::editordata.numedentities; });
}

// The traced fields that count or index a pool: --set may give them only values inside it, so
// that no run can send the game past the end of a pool.
#include "harness/tracefields.h"

#include "platform/soundconstants.h"
#include "shell/main.h"

namespace
{
// 0 up to the pool's size, for a count of slots in use.
template <typename F> traceregistry::bounds countof(F pool)
{
    return [pool](Main& m) { return std::pair(0, int(pool(m).size())); };
}

// A slot of the pool.
template <typename F> traceregistry::bounds indexof(F pool)
{
    return [pool](Main& m) { return std::pair(0, int(pool(m).size()) - 1); };
}

traceregistry::bounds fixed(int lo, int hi)
{
    return [lo, hi](Main&) { return std::pair(lo, hi); };
}
} // namespace

void registerfieldlimits(traceregistry& reg)
{
    reg.limit("obj.nentity", countof([](Main & m) -> auto& { return m.obj.entities; }));
    reg.limit("obj.nblocks", countof([](Main & m) -> auto& { return m.obj.blocks; }));
    reg.limit("obj.nlinecrosskludge",
              countof([](Main & m) -> auto& { return m.obj.linecrosskludge; }));
    reg.limit("gfx.ntextbox", countof([](Main & m) -> auto& { return m.gxgfx.textbox; }));
    reg.limit("game.nummenuoptions",
              countof([](Main & m) -> auto& { return m.game->menuoptions; }));
    reg.limit("game.currentmenuoption",
              indexof([](Main & m) -> auto& { return m.game->menuoptions; }));
    reg.limit("game.numcustomlevelstats",
              countof([](Main & m) -> auto& { return m.game->customlevelstats; }));
    reg.limit("game.timetriallevel", indexof([](Main & m) -> auto& { return m.game->besttimes; }));
    reg.limit("map.roomtextnumlines", countof([](Main & m) -> auto& { return m.map.roomtext; }));
    reg.limit("music.currentefchan", indexof([](Main & m) -> auto& { return m.music.efchannel; }));
    reg.limit("music.currentsong", fixed(-1, NUM_SONGS - 1));
    // 0 for the rooms whose footer shows the name, 1 for those that show a 30th tile row.
    reg.limit("map.extrarow", fixed(0, 1));
}

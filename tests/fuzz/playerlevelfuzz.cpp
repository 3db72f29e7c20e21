// The player-level loader on any bytes: whatever the document holds, the level it loads stays
// inside the model, its start lies in one of its rooms, and the start room builds.
#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "host/hosttrace.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One game for the whole run: booting it for each input would drown the loader's cost.
    static headlessgame* run = []
    {
        sethosttracesink([](const std::string&) {});
        return new headlessgame("");
    }();
    Main& m = *run->game;
    editor::playerlevel[0] = parsedlevel();
    editor::playerlevel[0].parse({data, size});
    preparelevel(m, 0);
    const gameclass& game = *m.game;
    const bool inside = editor::mapwidth >= 1 && editor::mapwidth <= editor::maxwidth &&
                        editor::mapheight >= 1 && editor::mapheight <= editor::maxheight &&
                        editor::editordata.numedentities >= 0 &&
                        editor::editordata.numedentities <= editor::MAX_ENTITIES &&
                        editor::numtrinkets <= 20 && editor::numcrewmates <= 20 &&
                        game.edsaverx >= 100 && game.edsaverx < 100 + editor::mapwidth &&
                        game.edsavery >= 100 && game.edsavery < 100 + editor::mapheight;
    if (!inside)
    {
        std::abort();
    }
    m.map.gotoroom(game.edsaverx, game.edsavery, m.gxgfx, *m.game, m.obj, m.music);
    return 0;
}

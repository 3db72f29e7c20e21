#include "levels/levelstate.h"

#include "game/gamemodes.h"
#include "graphics/graphicsconstants.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

bool playerfree(Main& m)
{
    const gameclass& g = *m.game;
    return g.gamestate == gamemodes::GAMEMODE && g.hascontrol && g.state == 0 && !g.advancetext &&
           !g.completestop && !m.script.running && g.deathseq == -1 && m.obj.getplayer() >= 0;
}

bool onlevellist(Main& m)
{
    return m.game->gamestate == gamemodes::TITLEMODE && m.gxgfx.fademode == FADE_NONE &&
           m.game->currentmenuname == "levellist";
}

int levelroom(Main& m)
{
    const int x = m.game->roomx - 100;
    const int y = m.game->roomy - 100;
    return x >= 0 && x < editor::mapwidth && y >= 0 && y < editor::mapheight
               ? x + y * editor::mapwidth
               : -1;
}

std::tuple<int, int, int, int, int> savepoint(Main& m)
{
    const gameclass& g = *m.game;
    return {g.savex, g.savey, g.saverx, g.savery, g.savegc};
}

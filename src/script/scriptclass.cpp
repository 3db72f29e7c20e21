#include "script/scriptclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"

void scriptclass::load(const std::string& name)
{
    scriptname = name;
    running = true;
}

void scriptclass::run(KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&, entityclass&, helpclass&,
                      musicclass&)
{
    // The script library is not in yet: a loaded script ends at once.
    running = false;
}

void scriptclass::resetgametomenu(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass&,
                                  entityclass& obj, helpclass&, musicclass&)
{
    game.gamestate = TITLEMODE;
    gxgfx.flipmode = false;
    // The lost game's entities stop counting; the next start makes a new player.
    obj.nentity = 0;
    gxgfx.fademode = FADE_IN_START;
    game.createmenu("gameover");
}

void scriptclass::startgamemode(int t, KeyPoll&, gxgraphicsclass&, gameclass&, mapclass&,
                                entityclass&, helpclass&, musicclass&)
{
    laststartmode = t;
}

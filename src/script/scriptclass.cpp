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

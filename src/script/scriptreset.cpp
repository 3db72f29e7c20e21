// The full reset every start runs first (and a quit from the pause screen), and the short way
// back to the title after a no-death game over.
#include "script/scriptclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "world/mapclass.h"

namespace
{
// Sets each listed field back to its starting value. A field not listed, such as gamestate or
// showloadingnotice, keeps its value through a reset, and some starters rely on that; new state
// that belongs to a single game needs a line here.
void resetgame(gameclass& game)
{
    game.hascontrol = true;
    game.gravitycontrol = 0;
    game.teleport = false;
    game.companion = 0;
    game.roomchange = false;
    game.teleport_to_new_area = false;
    game.teleport_to_x = 0;
    game.teleport_to_y = 0;
    game.teleportscript = "";
    game.savednoticewaiting = false;
    game.tapleft = 0;
    game.tapright = 0;
    game.startscript = false;
    game.newscript = "";
    game.alarmon = false;
    game.alarmdelay = 0;
    game.blackout = false;
    game.useteleporter = false;
    game.teleport_to_teleporter = 0;
    game.nodeathmode = false;
    game.nocutscenes = false;
    // Assigning the vector's own size refills it without changing its length. Entry 0, the
    // player's own crew index, is then set, so it counts as present from the start.
    game.crewstats.assign(game.crewstats.size(), false);
    game.crewstats[0] = true;
    game.lastsaved = 0;
    game.deathcounts = 0;
    game.gameoverdelay = 0;
    game.frames = 0;
    game.seconds = 0;
    game.minutes = 0;
    game.hours = 0;
    game.gamesaved = false;
    game.savetime = "00:00";
    game.savearea = "nowhere";
    game.savetrinkets = 0;
    game.intimetrial = false;
    game.timetrialcountdown = 0;
    game.timetrialshinytarget = 0;
    game.timetrialparlost = false;
    game.timetrialpar = 0;
    game.timetrialresulttime = 0;
    game.totalflips = 0;
    game.hardestroom = "Welcome Aboard";
    game.hardestroomdeaths = 0;
    game.currentroomdeaths = 0;
    game.swnmode = false;
    game.swntimer = 0;
    game.swngame = 0;
    game.swnstate = 0;
    game.swnstate2 = 0;
    game.swnstate3 = 0;
    game.swnstate4 = 0;
    game.swndelay = 0;
    game.swndeaths = 0;
    game.supercrewmate = false;
    game.scmhurt = false;
    game.scmprogress = 0;
    game.scmmoveme = false;
    game.swncolstate = 0;
    game.swncoldelay = 0;
    game.swnrank = 0;
    game.swnmessage = 0;
    game.creditposx = 0;
    game.creditposy = 0;
    game.creditposdelay = 0;
    game.inintermission = false;
    game.insecretlab = false;
    game.state = 0;
    game.statedelay = 0;
}

// Clears the mode switches as well, so a starter has to turn on finalmode or custommode after the
// reset, not before it.
void resetmapstate(mapclass& map)
{
    map.warpx = false;
    map.warpy = false;
    map.showteleporters = false;
    map.showtargets = false;
    map.showtrinkets = false;
    map.finalmode = false;
    map.finalstretch = false;
    map.finalx = 50;
    map.finaly = 50;
    map.final_colormode = false;
    map.final_colorframe = 0;
    map.final_colorframedelay = 0;
    map.final_mapcol = 0;
    map.final_aniframe = 0;
    map.final_aniframedelay = 0;
    map.rcol = 0;
    map.resetnames();
    map.custommode = false;
    map.custommodeforreal = false;
    map.customshowmm = true;
    map.roomdeaths.assign(map.roomdeaths.size(), 0);
    map.roomdeathsfinal.assign(map.roomdeathsfinal.size(), 0);
    map.explored.assign(map.explored.size(), 0);
}

void resetentities(entityclass& obj)
{
    obj.nearelephant = false;
    obj.upsetmode = false;
    obj.upset = 0;
    obj.trophytext = 0;
    obj.trophytype = 0;
    obj.altstates = 0;
    obj.flags.assign(obj.flags.size(), 0);
    // Moods start at 1, unlike the flags and finds around them, which start at 0.
    obj.customcrewmoods.assign(obj.customcrewmoods.size(), 1);
    obj.collect.assign(obj.collect.size(), 0);
    obj.customcollect.assign(obj.customcollect.size(), 0);
    // The entities themselves stay: nentity is not touched, and commontail later reuses the player
    // found here. Before the first game there is no player, hence the test below.
    const int p = obj.getplayer();
    if (p > -1)
    {
        obj.entities[p].tile = 0;
    }
}
} // namespace

// Leaves gamestate, the entity count and the save point alone. Since it clears mode switches and
// drops the running script, a starter calls it first, then sets its switches and loads its script.
void scriptclass::hardreset(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                            entityclass& obj, helpclass&, musicclass&)
{
    resetgame(game);
    gxgfx.backgrounddrawn = false;
    gxgfx.textboxremovefast();
    // Only the flip in force is cleared; commontail sets it again from setflipmode.
    gxgfx.flipmode = false;
    resetmapstate(map);
    resetentities(obj);
    // A running script stops at once.
    position = 0;
    // With no lines and position 0, nothing of the old script is left to run.
    scriptlength = 0;
    scriptdelay = 0;
    scriptname = "null";
    running = false;
}

// Does not run hardreset, so the flags, clock and crew of the lost game keep their values until
// the next start clears them.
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

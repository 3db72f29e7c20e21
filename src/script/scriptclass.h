// The script interpreter: runs named event scripts and starts every play mode.
#pragma once

#include "game/gamemodes.h"

#include <string>

class KeyPoll;
class gxgraphicsclass;
class gameclass;
class mapclass;
class entityclass;
class helpclass;
class musicclass;

class scriptclass : public gamemodes
{
public:
    bool running = false;
    std::string scriptname;
    // The play mode asked for last (the starters of each mode fill in what it does).
    int laststartmode = -1;

    void load(const std::string& name);
    void run(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
             helpclass& help, musicclass& music);
    // The full reset: no play mode, no sequence, no script, nothing explored; the game mode,
    // the fade, the music and the settings are the caller's (script/scriptreset.cpp).
    void hardreset(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                   entityclass& obj, helpclass& help, musicclass& music);
    // The short way back to the title after a game over in no-death mode; the next start does
    // the full reset.
    void resetgametomenu(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                         entityclass& obj, helpclass& help, musicclass& music);
    void startgamemode(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                       entityclass& obj, helpclass& help, musicclass& music);
    // The starts of the modes, and what most of them end with: the player made or put back at
    // the save point, and the save room entered (script/scriptstarts.cpp).
    void commontail(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    musicclass& music);
    void continuegame(int t, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                      entityclass& obj, musicclass& music);
    void starttimetrial(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                        entityclass& obj, helpclass& help, musicclass& music);
    void startintermission(int t, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                           entityclass& obj, musicclass& music);
    void startplayerlevel(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game,
                          mapclass& map, entityclass& obj, helpclass& help, musicclass& music);
    // Teleporter travel: the arrival in the target room (script/scriptteleport.cpp).
    void teleport(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                  helpclass& help, musicclass& music);

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("running", &scriptclass::running);
        v("scriptname", &scriptclass::scriptname);
        v("laststartmode", &scriptclass::laststartmode);
    }
};

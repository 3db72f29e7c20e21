// The application object: owns the shared objects, runs the start-up and the frame loop, and
// holds the per-mode input, logic and render handlers.
#pragma once

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "game/gamemodes.h"
#include "grandbay/input/keypoll.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/helpclass.h"
#include "platform/musicclass.h"
#include "script/scriptclass.h"
#include "shell/minimappanel.h"
#include "world/mapclass.h"

#include <memory>
#include <string>

class startuppictures;

class Main : public gamemodes
{
public:
    static constexpr int TARGET_FPS = 30;

    gxgraphicsclass gxgfx;
    musicclass music;
    helpclass help;
    mapclass map;
    entityclass obj;
    scriptclass script;
    std::unique_ptr<KeyPoll> key;
    std::unique_ptr<gameclass> game;

    int i = 0;
    int j = 0;
    int k = 0;
    int temp = 0;
    int t = 0;

    // The text colour of the title and credits screens, one integer channel each.
    int tr = 0;
    int tg = 0;
    int tb = 0;

    // The host is always attached to its display, so start-up runs at once.
    Main();

    void gameinit();
    void customresize(int y);
    void setzoom(int, gxgraphicsclass&) {}
    void setstage(int, int) {}
    void updategraphicsmode(gameclass&, gxgraphicsclass&) {}

    // The per-frame handler and its three phases.
    void mainloop();
    void input();
    void logic();
    void render();

    // Title screen and menus.
    void titleinput(KeyPoll& key, gxgraphicsclass& gxgfx, mapclass& map, gameclass& game,
                    entityclass& obj, helpclass& help, musicclass& music);
    void titlelogic(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, entityclass& obj,
                    helpclass& help, musicclass& music);
    void titlerender(KeyPoll& key, gxgraphicsclass& gxgfx, mapclass& map, gameclass& game,
                     entityclass& obj, helpclass& help);
    void menuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game, musicclass& music);
    // The actions of one group of menus; false when the open menu is not one of them.
    bool playmenuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game, musicclass& music);
    bool optionsmenuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game,
                           musicclass& music);
    bool listmenuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game, musicclass& music);
    // The pulsing text colour: each channel less glowpart and a fresh flicker of up to 4.
    void settextcolour(double r, double g, double b, double glowpart);
    // The words and pictures a menu page shows above its options.
    void titlepagetext(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);

    // Play in a room and in the tower.
    void gameinput(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                   entityclass& obj, helpclass& help, musicclass& music);
    void gamelogic(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                   entityclass& obj, helpclass& help, musicclass& music);
    void gamerender(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                    entityclass& obj, helpclass& help);
    void towerlogic(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                    entityclass& obj, helpclass& help, musicclass& music);
    void towerrender(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                     entityclass& obj, helpclass& help);
    // Pieces of play: the moves of a player with control, the map button's choice, the pause
    // screen's opening, and the frame's steps that the room and tower frames share.
    void playercontrols(int ie, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                        entityclass& obj, musicclass& music);
    void mapchoice(int ie, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                   musicclass& music);
    void openpausescreen(int page, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map);
    void autosave(gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                  musicclass& music);
    void elephantmood(entityclass& obj, musicclass& music);
    void liveframe(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                   helpclass& help, musicclass& music);
    void finalcolourcycle(gameclass& game, mapclass& map, entityclass& obj);
    void escortguard(gameclass& game, entityclass& obj);
    void stepentity(int ie, gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                    musicclass& music);
    void entitypasses(gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                      musicclass& music);
    void carryplayer(mapclass& map, entityclass& obj);
    void warplines(gameclass& game, mapclass& map, entityclass& obj);
    void wrapsandexits(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                       musicclass& music);
    void warptokens(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    musicclass& music);
    void companionafterroomchange(gameclass& game, mapclass& map, entityclass& obj);
    bool partnerarrives(gameclass& game, entityclass& obj, double px, int colour);
    void escortarrives(gameclass& game, entityclass& obj, double px, int colour);
    void teleporterreadiness(gameclass& game, entityclass& obj);
    // Dying in a room, the no-death game over, the Zuviridoz and the time trial's countdown.
    void deathframe(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    helpclass& help, musicclass& music);
    void deathfixups(gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music);
    void zuviridozdeath(gameclass& game, musicclass& music);
    // One frame of the death sequence, shared by the room and the tower: true once it has run
    // out and the player is to come back (in no-death mode it holds on the game over instead).
    bool deathrunsout(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                      musicclass& music);
    void nodeathgameover(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map);
    void zuviridozstep(gameclass& game, entityclass& obj, helpclass& help, musicclass& music);
    void zuviridozrank(gameclass& game, musicclass& music);
    void timetrialstep(gameclass& game, entityclass& obj, musicclass& music);
    // The tower's own steps.
    void towercamera(gameclass& game, mapclass& map, entityclass& obj);
    void towerclamps(mapclass& map);
    void towerrespawnpacing(gameclass& game, mapclass& map, entityclass& obj);
    void towerdeath(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    musicclass& music);
    void towersides(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    musicclass& music);
    void toweredges(gameclass& game, mapclass& map, entityclass& obj);
    // The contact counters and animations that the game and tower screens advance.
    void contactpass(gameclass& game, mapclass& map, entityclass& obj, helpclass& help);
    void timetrialdisplay(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);
    void advanceprompt(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);
    void debugandflash(gxgraphicsclass& gxgfx, gameclass& game);
    void activitybox(gxgraphicsclass& gxgfx, gameclass& game, entityclass& obj);
    void zuviridozdisplay(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);
    void superzuviridozdisplay(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);

    // The pause and teleporter screens.
    void mapinput(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                  entityclass& obj, helpclass& help, musicclass& music);
    void maplogic(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                  entityclass& obj, helpclass& help, musicclass& music);
    void maprender(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                   entityclass& obj, helpclass& help);
    void teleporterinput(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                         entityclass& obj, helpclass& help, musicclass& music);
    void teleporterrender(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                          entityclass& obj, helpclass& help);
    // Pieces of the two screens: the quit, the header, the pages and the slide.
    void quitfrompause(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                       musicclass& music);
    void screenheader(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help,
                      bool pausescreen);
    void pausetabs(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                   helpclass& help);
    void crewpage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                  helpclass& help);
    void crewlist(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);
    void levelinfopage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help);
    void statspage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help);
    void questionpage(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help);
    void slideandpresent(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map);
    // The minimap panel of the map page and the teleporter screen.
    static minimapcell worldcell(int rx, int ry);
    void worldpanel(gxgraphicsclass& gxgfx, mapclass& map, bool fogeverywhere = false);
    void minimapicon(gxgraphicsclass& gxgfx, minimapcell cell, int tile);
    void minimapicons(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj);
    void mappage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                 helpclass& help);
    void playerlevelpanel(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help);

    // The credits and the ending picture.
    void gamecompleteinput(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                           entityclass& obj, helpclass& help, musicclass& music);
    void gamecompleteinput2(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                            entityclass& obj, helpclass& help, musicclass& music);
    void gamecompletelogic(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                           entityclass& obj, helpclass& help, musicclass& music);
    void gamecompletelogic2(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                            entityclass& obj, helpclass& help, musicclass& music);
    void gamecompleterender(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, entityclass& obj,
                            helpclass& help);
    void gamecompleterender2(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game,
                             entityclass& obj, helpclass& help);

    // Modes nothing enters in this build; the frame loop still dispatches them.
    void clicktostartinput(KeyPoll& key, gxgraphicsclass& gxgfx);
    void clicktostartlogic(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help);
    void clicktostartrender(gxgraphicsclass& gxgfx);
    void controltutorialinput() {}
    void controltutoriallogic() {}
    void controltutorialrender() {}

private:
    void handoverpicture(startuppictures& pictures, const std::string& name);
    void placepicture(int height, double top);
};

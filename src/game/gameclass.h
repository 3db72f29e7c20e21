// The game-state record: the one record through which every part of the game shares the state
// of play, the menus, the unlocks, best results and settings, and the handles of the stores.
#pragma once

#include "game/gamemodes.h"
#include "game/saveclass.h"
#include "game/scoreclass.h"
#include "host/hoststore.h"
#include "host/surface.h"
#include "platform/platformclass.h"

#include <optional>
#include <string>
#include <vector>

class gxgraphicsclass;
class mapclass;
class entityclass;
class helpclass;
class musicclass;

class gameclass : public gamemodes
{
public:
    gameclass(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
              musicclass& music);

    // Mode, event state and sequencing.
    int gamestate = 0;
    int state = 1;
    int statedelay = 0;
    bool startscript = false;
    std::string newscript;
    bool hascontrol = true;
    bool completestop = false;
    bool advancetext = false;
    bool pausescript = false;
    bool backgroundtext = false;
    bool roomchange = false;
    bool test = false;
    std::string teststring = "TEST = True";

    // Controls and gravity.
    bool press_left = false;
    bool press_right = false;
    bool press_action = false;
    bool press_map = false;
    bool jumpheld = false;
    int jumppressed = 0;
    bool mapheld = false;
    int tapleft = 0;
    int tapright = 0;
    int gravitycontrol = 0;
    double inertia = 1.1;

    // Room and save point.
    int roomx = 0;
    int roomy = 0;
    int door_left = 0;
    int door_right = 0;
    int door_up = 0;
    int door_down = 0;
    int roomchangedir = 0;
    int savex = 0;
    int savey = 0;
    int saverx = 0;
    int savery = 0;
    int savegc = 0;
    int savedir = 0;
    int savepoint = 0;
    int edsavex = 0;
    int edsavey = 0;
    int edsaverx = 0;
    int edsavery = 0;
    int edsavegc = 0;
    int edsavedir = 0;
    bool autoquicksave = false;
    bool mobilequicksave_thisroom = false;

    // Death, respawn and statistics.
    int deathseq = 0;
    int lifeseq = 0;
    int gameoverdelay = 0;
    bool scmhurt = false;
    int deathcounts = 0;
    int currentroomdeaths = 0;
    std::string hardestroom = "Welcome Aboard";
    int hardestroomdeaths = 0;
    int totalflips = 0;

    // Game clock.
    int frames = 0;
    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    std::string savetime = "00:00";
    std::string savearea = "nowhere";

    // Crew, collectibles and companion.
    std::vector<bool> crewstats;
    int lastsaved = 0;
    int trinkets = 0;
    int crewmates = 0;
    int companion = 0;
    bool supercrewmate = false;
    int scmprogress = 0;
    bool scmmoveme = false;

    // Teleporters, warp tokens, activity zones and room effects.
    bool activetele = false;
    rect teleblock;
    int readytotele = 0;
    bool teleport_to_new_area = false;
    int teleport_to_x = 0;
    int teleport_to_y = 0;
    std::string teleportscript;
    bool useteleporter = false;
    int teleport_to_teleporter = 0;
    bool teleport = false;
    int edteleportent = 0;
    int teleportxpos = 0;
    int activeactivity = -1;
    int act_fade = 0;
    std::string activity_lastprompt;
    int activity_r = 0;
    int activity_g = 0;
    int activity_b = 0;
    bool alarmon = false;
    int alarmdelay = 0;
    bool blackout = false;
    int screenshake = 0;
    int flashlight = 0;

    // Play-mode switches.
    bool nodeathmode = false;
    bool nocutscenes = false;
    bool intimetrial = false;
    int timetriallevel = 0;
    int timetrialcountdown = 0;
    int timetrialpar = 0;
    int timetrialshinytarget = 0;
    bool timetrialparlost = false;
    int timetrialresulttime = 0;
    int timetrialrank = 0;
    bool insecretlab = false;
    bool inintermission = false;
    int customcol = 0;
    std::vector<std::string> customscript;
    int playcustomlevel = 0;
    std::string customlevelfilename;
    std::string customleveltitle;
    int levelpage = 0;

    // Zuviridoz.
    bool swnmode = false;
    int swngame = 0;
    int swnstate = 0;
    int swnstate2 = 0;
    int swnstate3 = 0;
    int swnstate4 = 0;
    int swndelay = 0;
    int swndeaths = 0;
    int swntimer = 0;
    int swncolstate = 0;
    int swncoldelay = 0;
    int swnrecord = 0;
    int swnbestrank = 0;
    int swnrank = 0;
    int swnmessage = 0;

    // Unlocks, best results and settings.
    std::vector<bool> unlock;
    std::vector<bool> unlocknotify;
    std::vector<int> besttimes;
    std::vector<int> besttrinkets;
    std::vector<int> bestlives;
    std::vector<int> bestrank;
    int bestgamedeaths = -1;
    int stat_trinkets = 0;
    bool noflashingmode = false;
    bool colourblindmode = false;
    int slowdown = 30;
    bool fullscreen = false;
    bool advanced_mode = false;
    bool advanced_smoothing = true;
    int advanced_scaling = 0;
    int controlstyle = 1;
    int controlsensitivity = 50;
    int showcontroltutorial = 0;
    bool savemystats = false;
    std::vector<bool> temp_unlock;
    std::vector<bool> temp_unlocknotify;
    std::vector<int> temp_besttimes;
    std::vector<int> temp_besttrinkets;
    std::vector<int> temp_bestlives;
    std::vector<int> temp_bestrank;

    // Menu model.
    std::vector<std::string> menuoptions;
    std::vector<std::string> menuoptions_alt;
    std::vector<bool> menuoptionsactive;
    std::vector<int> menuoptionslayout;
    int nummenuoptions = 0;
    int currentmenuoption = 0;
    std::string currentmenuname = "null";
    std::string previousmenuname;
    int menuxoff = 0;
    int menuyoff = 0;
    int menucountdown = 0;
    std::string menudest = "null";
    std::string menuselection = "null";
    int mainmenu = 0;
    bool menustart = false;
    bool showloadingnotice = false;
    int menupage = 0;
    bool menukludge = false;
    // A quit or a leave taken on the pause screen is fading out: the screen stays up until black.
    bool quitfading = false;
    int creditposition = 0;
    int creditposx = 0;
    int creditposy = 0;
    int creditposdelay = 0;
    bool mobilemenu = false;

    // Stores and save summaries.
    hoststore* statcookie = nullptr;
    hoststore* telecookie = nullptr;
    hoststore* quickcookie = nullptr;
    hoststore* levelstatscookie = nullptr;
    std::vector<hoststore*> customcookie;
    // A store that holds a save without a summary gives no text at all, which compares unequal
    // to every text, "" included: the title still offers to continue it.
    std::optional<std::string> telesummary = "";
    std::optional<std::string> quicksummary = "";
    std::vector<bool> customcookieexists;
    std::vector<std::optional<std::string>> customcookiesummary;
    bool telecookieexists = false;
    bool quickcookieexists = false;
    bool levelstatscookieloaded = false;
    std::vector<saveclass> savestate;
    std::vector<std::string> customlevelstats;
    std::vector<int> customlevelscore;
    int numcustomlevelstats = 0;
    bool customlevelstatsloaded = false;

    // Focus, sound and owned objects.
    bool infocus = true;
    bool muted = false;
    int globalsound = 1;
    int mutebutton = 0;
    bool paused = false;
    int recording = 0;
    platformclass platform;
    scoreclass scores;

    // The "continue" page details of a page no menu opens.
    std::string tele_gametime = "00:00";
    std::string quick_gametime = "00:00";
    int tele_trinkets = 0;
    int quick_trinkets = 0;
    std::string tele_currentarea = "Error! Error!";
    std::string quick_currentarea = "Error! Error!";
    std::vector<bool> tele_crewstats;
    std::vector<bool> quick_crewstats;

    int coins = 0;

    // Scratch of the record's methods.
    int i = 0;
    int j = 0;
    int temp = 0;
    std::string tempstring;

    void onActivate();
    void onDeactivate();
    void clearcustomlevelstats();

    // The game clock.
    void gameclock();
    void resetgameclock();
    std::string timestring(helpclass& help);
    std::string giventimestring(int hrs, int min, int sec, helpclass& help);
    std::string timetstring(int t, helpclass& help);
    std::string partimestring(helpclass& help);
    std::string resulttimestring(helpclass& help);

    // The settings and unlocks store.
    void loadstats(mapclass& map, gxgraphicsclass& gxgfx);
    void savestats(mapclass& map, gxgraphicsclass& gxgfx);
    void deletestats(mapclass& map, gxgraphicsclass& gxgfx);
    void unlocknum(int t, mapclass& map, gxgraphicsclass& gxgfx);

    // Save stores.
    void opensavestores();
    void readsummaries();
    void deletequick();
    void deletetele();

    // The player-level score store.
    void loadcustomlevelstats();
    void savecustomlevelstats();
    void updatecustomlevelstats(const std::string& clevel, int cscore);
    // The entry of a level by name (-1: none), and its score (-1: unplayed).
    int customlevelstatsindex(const std::string& clevel) const;
    int customlevelscoreof(const std::string& clevel) const;

    // Menus.
    void createmenu(const std::string& t);

    // The event state machine.
    void updatestate(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music);

    // Play
    // Dying, the respawn blink, and the small routines that go with them.
    void deathsequence(mapclass& map, entityclass& obj, musicclass& music);
    void lifesequence(entityclass& obj);
    void swnpenalty();
    void initteleportermode(mapclass& map);
    void gethardestroom(mapclass& map);
    int crewrescued() const;
    std::string unrescued() const;
    // The saved games.
    void savequick(mapclass& map, entityclass& obj, musicclass& music, helpclass& help);
    void savetele(mapclass& map, entityclass& obj, musicclass& music, helpclass& help);
    void customsavequick(int n, mapclass& map, entityclass& obj, musicclass& music,
                         helpclass& help);
    void loadquick(mapclass& map, entityclass& obj, musicclass& music);
    void loadtele(mapclass& map, entityclass& obj, musicclass& music);
    void customloadquick(int n, mapclass& map, entityclass& obj, musicclass& music);
    void telegotoship();
};

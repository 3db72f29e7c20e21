// The game-state record: the one record through which every part of the game shares the state
// of play, the menus, the unlocks, best results and settings, and the handles of the stores.
#pragma once

#include "entities/entityconstants.h"
#include "game/gameconstants.h"
#include "game/gamemodes.h"
#include "game/saveclass.h"
#include "game/scoreclass.h"
#include "host/hoststore.h"
#include "host/surface.h"
#include "platform/fieldrange.h"
#include "platform/platformclass.h"

#include <optional>
#include <string>
#include <vector>

class gxgraphicsclass;
class mapclass;
class entityclass;
class helpclass;
class musicclass;

// The fields are public and code such as the wave generator sets them directly, so no setter
// guards their ranges. The starts below are the first values; the constructor then gives lists
// their sizes, and its own assignments win where both set a field. A new field that play depends
// on also needs a line in fields().
class gameclass : public gamemodes
{
public:
    gameclass(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
              musicclass& music);

    // Mode, event state and sequencing.
    int gamestate = 0;
    // Number of the event state to run. It starts at STATE_STARTUP, which the constructor's call
    // of updatestate runs; a number in no range of EVENT_STATE_RANGES, such as 23, just waits
    // until something sets another.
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
    // Flips between 0 and 1: flipgravity adds one and takes the remainder by 2, so 1 gives 2 % 2 =
    // 0.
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
    // The save page's note of the last save.
    bool gamesaved = false;
    int savetrinkets = 0;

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
    // Has no line in fields(), so a record filled from that list keeps whatever rectangle it had.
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
    // The state survivalwave or superwave runs next. The two number their waves separately: 1
    // creates an enemy in survivalwave but only makes a choice in superwave. 0 is a choosing state
    // in both, which makes it the number to start either from.
    int swnstate = 0;
    // Scratch whose meaning depends on swnstate: the current row of a bouncing line, the 0 or 1
    // that alternates edge and middle rows, the passes of a half-wall wave, or a random draw. It
    // has to be 0 when a half-wall wave begins, or the passes come out wrong.
    int swnstate2 = 0;
    // Direction of the bouncing row: 0 moves to higher row numbers, anything else to lower ones.
    // superwave clears it in state 0; survivalwave leaves it alone apart from the bounce itself.
    int swnstate3 = 0;
    // Counts the steps of the repeating super waves. Within the generator only state 0 of
    // superwave sets it back, so it keeps counting across the waves of one round.
    int swnstate4 = 0;
    // Calls of generateswnwave still to skip. It counts calls, not seconds, and the call that
    // takes it from 1 to 0 creates nothing.
    int swndelay = 0;
    // The value of deathcounts that survivalwave measures from: with deathcounts at 30 and this at
    // 20 there are 10 deaths to count, which adds 2 to each wait.
    int swndeaths = 0;
    // survivalwave reads this to choose its band and never changes it; the bands that alternate
    // edge and middle rows cover 301 to 600.
    int swntimer = 0;
    int swncolstate = 0;
    int swncoldelay = 0;
    int swnrecord = 0;
    int swnbestrank = 0;
    int swnrank = 0;
    int swnmessage = 0;

    // Unlocks, best results and settings.
    std::vector<bool> unlock;
    // The constructor makes 25 entries here and in unlock, while fields() visits NUM_UNLOCKS of
    // them, so that number must not pass 25.
    std::vector<bool> unlocknotify;
    // This list and the three below have six entries each, which the constructor fills with -1.
    // That keeps a real result of 0 apart from no result yet.
    std::vector<int> besttimes;
    std::vector<int> besttrinkets;
    std::vector<int> bestlives;
    std::vector<int> bestrank;
    // -1 stands apart from 0, which is a real best: a game finished without dying.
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
    // The constructor itself gives the temp_ lists no size, unlike the lists they are named after,
    // so they must be filled before an index into them is used. They have no line in fields()
    // either.
    std::vector<bool> temp_unlock;
    std::vector<bool> temp_unlocknotify;
    std::vector<int> temp_besttimes;
    std::vector<int> temp_besttrinkets;
    std::vector<int> temp_bestlives;
    std::vector<int> temp_bestrank;

    // Menu model.
    std::vector<std::string> menuoptions;
    // This list and the two below have 25 entries, but menuoptions has MENU_OPTION_SLOTS; an index
    // has to be below both numbers to be used in all four.
    std::vector<std::string> menuoptions_alt;
    std::vector<bool> menuoptionsactive;
    std::vector<int> menuoptionslayout;
    // Counts the options in use. The constructor gives the lists spare entries, so loop to this
    // number and not to size().
    int nummenuoptions = 0;
    // Index into the option lists, at most one below the slot count. It is 0 even when there are
    // no options, so check nummenuoptions before relying on the entry.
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
    // These store handles are null until opensavestores has run. They are plain pointers and the
    // class declares no destructor, so destroying the record frees none of them.
    hoststore* telecookie = nullptr;
    hoststore* quickcookie = nullptr;
    hoststore* levelstatscookie = nullptr;
    std::vector<hoststore*> customcookie;
    // A store that holds a save without a summary gives no text at all, which compares unequal
    // to every text, "" included: the title still offers to continue it.
    std::optional<std::string> telesummary = "";
    // Comparing copes with the missing text, but reading through * does not: check has_value()
    // first. An optional holding "" equals "", one holding nothing does not.
    std::optional<std::string> quicksummary = "";
    std::vector<bool> customcookieexists;
    std::vector<std::optional<std::string>> customcookiesummary;
    bool telecookieexists = false;
    bool quickcookieexists = false;
    // A save whose notice waits for its write to reach the disk. Only the desktop writes in the
    // background; a headless run's saves are on disk at once, so play never sees this set there
    // and it is not one of the fields below.
    bool savednoticewaiting = false;
    bool levelstatscookieloaded = false;
    std::vector<saveclass> savestate;
    // Names and scores sit in two lists side by side: entry k here goes with entry k of
    // customlevelscore, and numcustomlevelstats says how many entries are in use.
    std::vector<std::string> customlevelstats;
    // The constructor gives this 200 entries and customlevelstats LEVELSTATS_SLOTS, so raising
    // that constant above 200 means raising this size too.
    std::vector<int> customlevelscore;
    int numcustomlevelstats = 0;
    // clearcustomlevelstats sets this back to false along with the count, so the emptied lists do
    // not pass for loaded ones.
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
    // These keep their last value between calls, and fields() visits them: a method that leaves a
    // different number behind changes what the traces and the replay digest see, even when play
    // looks the same.
    int j = 0;
    int temp = 0;
    std::string tempstring;

    // Called by the host through the callbacks the constructor registers. Gaining focus also wakes
    // the platform object; losing it only clears infocus and leaves paused as it was.
    void onActivate();
    void onDeactivate();
    // Reverses the player's gravity. The player's own flips and the gravity lines' count among
    // the flips; a gravity token's does not. Each caller clamps the player's speed itself.
    void flipgravity(bool counted);
    // Empties the lists in memory only; what the score store holds is untouched.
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
    // Runs after opensavestores, as in the constructor, since the store handles are null before
    // that.
    void readsummaries();
    void deletequick();
    void deletetele();

    // The player-level score store.
    void loadcustomlevelstats();
    void savecustomlevelstats();
    void updatecustomlevelstats(const std::string& clevel, int cscore);
    // The entry of a level by name (-1: none), and its score (-1: unplayed).
    int customlevelstatsindex(const std::string& clevel) const;
    // Test for -1 and not for 0: a level can have been played for a score of 0, and blank entries
    // hold 0 as well.
    int customlevelscoreof(const std::string& clevel) const;

    // Menus.
    void createmenu(const std::string& t);

    // The starts of every kind of game (SPECIALSTART_*, TRIAL_*): the respawn point, the
    // counters and the sequences a game begins from.
    void start(entityclass& obj, musicclass& music);
    void startspecial(int t, entityclass& obj, musicclass& music);
    void starttrial(int t, entityclass& obj, musicclass& music);
    void customstart(entityclass& obj, musicclass& music);
    // Six whole numbers in a row, so the compiler cannot catch two swapped arguments. The order is
    // that of the fields savex, savey, saverx, savery, savegc and savedir.
    void beginat(int x, int y, int rx, int ry, int gc, int dir);

    // The event state machine: one frame step, and its families of numbered states, one file
    // per story arc (game/gamestates_*.cpp).
    void updatestate(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music);
    // A state added to a family also needs its number inside EVENT_STATE_RANGES. Numbers 23 to 29,
    // for example, lie in no range, and the script checker does not accept them for gamestate.
    void hintstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                    musicclass& music);
    void storystates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music);
    void radiostates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music);
    void quitstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                    musicclass& music);
    void meetingstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                       musicclass& music);
    void pickupstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                      musicclass& music);
    // The arrival sequences start ten numbers apart, from 4010 to 4090, so one that grows past ten
    // states runs into the numbers of the next.
    void teleportstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                        musicclass& music);
    void rescuestates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                      musicclass& music);
    void trialstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music);
    void endingstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                      musicclass& music);
    // Steps the families share.
    void requestscript(const std::string& name);
    void fadewait(const gxgraphicsclass& gxgfx, int next);
    void backtotitle(gxgraphicsclass& gxgfx, mapclass& map, const std::string& menu);
    void greetingend(int step, gxgraphicsclass& gxgfx, musicclass& music);
    void arrivalend(int base, int teleporter, mapclass& map, entityclass& obj, helpclass& help,
                    musicclass& music);
    void teleportflash(int shake, int sfx, int delay, musicclass& music);
    void closenotice(gxgraphicsclass& gxgfx);

    // Play
    // Dying, the respawn blink, and the small routines that go with them.
    void deathsequence(mapclass& map, entityclass& obj, musicclass& music);
    void lifesequence(entityclass& obj);
    void swnpenalty();
    void initteleportermode(mapclass& map);
    void gethardestroom(mapclass& map);
    int crewrescued() const;
    std::string unrescued() const;
    // The saved games; savequick and savetele say whether the save reached the disk, or is still
    // on its way there.
    storestate savequick(mapclass& map, entityclass& obj, musicclass& music, helpclass& help);
    // Hand the result to savednotice, which needs it to tell a save on disk from one still being
    // written.
    storestate savetele(mapclass& map, entityclass& obj, musicclass& music, helpclass& help);
    // The notice of a save of the game, shown only once the save is on disk: at once, or, while
    // it is still being written, in the first frame of play after it got there.
    void savednotice(gxgraphicsclass& gxgfx, storestate saved);
    // Belongs in the frames of play: it shows the notice that savednotice put off because the
    // write was not finished.
    void savednoticeonceondisk(gxgraphicsclass& gxgfx);
    // Returns nothing, unlike savequick, so its caller cannot learn from it whether the save
    // reached the disk.
    void customsavequick(int n, mapclass& map, entityclass& obj, musicclass& music,
                         helpclass& help);
    void loadquick(mapclass& map, entityclass& obj, musicclass& music);
    void loadtele(mapclass& map, entityclass& obj, musicclass& music);
    void customloadquick(int n, mapclass& map, entityclass& obj, musicclass& music);
    void telegotoship();

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        // Each line pairs a name with a pointer to the member, not with a value, so the same list
        // can serve a visitor that reads a record and one that fills it. The visitor must accept
        // whole numbers, bools, text, optional text and the one double, inertia; a field of a type
        // it does not take fails to compile.
        v("gamestate", &gameclass::gamestate);
        v("state", &gameclass::state);
        v("statedelay", &gameclass::statedelay);
        v("startscript", &gameclass::startscript);
        v("newscript", &gameclass::newscript);
        v("hascontrol", &gameclass::hascontrol);
        v("completestop", &gameclass::completestop);
        v("advancetext", &gameclass::advancetext);
        v("pausescript", &gameclass::pausescript);
        v("backgroundtext", &gameclass::backgroundtext);
        v("roomchange", &gameclass::roomchange);
        v("test", &gameclass::test);
        v("teststring", &gameclass::teststring);
        v("press_left", &gameclass::press_left);
        v("press_right", &gameclass::press_right);
        v("press_action", &gameclass::press_action);
        v("press_map", &gameclass::press_map);
        v("jumpheld", &gameclass::jumpheld);
        v("jumppressed", &gameclass::jumppressed);
        v("mapheld", &gameclass::mapheld);
        v("tapleft", &gameclass::tapleft);
        v("tapright", &gameclass::tapright);
        v("gravitycontrol", &gameclass::gravitycontrol);
        v("inertia", &gameclass::inertia);
        v("roomx", &gameclass::roomx);
        v("roomy", &gameclass::roomy);
        v("door_left", &gameclass::door_left);
        v("door_right", &gameclass::door_right);
        v("door_up", &gameclass::door_up);
        v("door_down", &gameclass::door_down);
        v("roomchangedir", &gameclass::roomchangedir);
        v("savex", &gameclass::savex);
        v("savey", &gameclass::savey);
        v("saverx", &gameclass::saverx);
        v("savery", &gameclass::savery);
        v("savegc", &gameclass::savegc);
        v("savedir", &gameclass::savedir);
        v("savepoint", &gameclass::savepoint);
        v("edsavex", &gameclass::edsavex);
        v("edsavey", &gameclass::edsavey);
        v("edsaverx", &gameclass::edsaverx);
        v("edsavery", &gameclass::edsavery);
        v("edsavegc", &gameclass::edsavegc);
        v("edsavedir", &gameclass::edsavedir);
        v("autoquicksave", &gameclass::autoquicksave);
        v("mobilequicksave_thisroom", &gameclass::mobilequicksave_thisroom);
        v("deathseq", &gameclass::deathseq);
        v("lifeseq", &gameclass::lifeseq);
        v("gameoverdelay", &gameclass::gameoverdelay);
        v("scmhurt", &gameclass::scmhurt);
        v("deathcounts", &gameclass::deathcounts);
        v("currentroomdeaths", &gameclass::currentroomdeaths);
        v("hardestroom", &gameclass::hardestroom);
        v("hardestroomdeaths", &gameclass::hardestroomdeaths);
        v("totalflips", &gameclass::totalflips);
        v("frames", &gameclass::frames);
        v("seconds", &gameclass::seconds);
        v("minutes", &gameclass::minutes);
        v("hours", &gameclass::hours);
        v("savetime", &gameclass::savetime);
        v("savearea", &gameclass::savearea);
        v("gamesaved", &gameclass::gamesaved);
        v("savetrinkets", &gameclass::savetrinkets);
        v("lastsaved", &gameclass::lastsaved);
        v("trinkets", &gameclass::trinkets);
        v("crewmates", &gameclass::crewmates);
        v("companion", &gameclass::companion);
        v("supercrewmate", &gameclass::supercrewmate);
        v("scmprogress", &gameclass::scmprogress);
        v("scmmoveme", &gameclass::scmmoveme);
        v("activetele", &gameclass::activetele);
        v("readytotele", &gameclass::readytotele);
        v("teleport_to_new_area", &gameclass::teleport_to_new_area);
        v("teleport_to_x", &gameclass::teleport_to_x);
        v("teleport_to_y", &gameclass::teleport_to_y);
        v("teleportscript", &gameclass::teleportscript);
        v("useteleporter", &gameclass::useteleporter);
        v("teleport_to_teleporter", &gameclass::teleport_to_teleporter);
        v("teleport", &gameclass::teleport);
        v("edteleportent", &gameclass::edteleportent);
        v("teleportxpos", &gameclass::teleportxpos);
        v("activeactivity", &gameclass::activeactivity);
        v("act_fade", &gameclass::act_fade);
        v("activity_lastprompt", &gameclass::activity_lastprompt);
        v("activity_r", &gameclass::activity_r);
        v("activity_g", &gameclass::activity_g);
        v("activity_b", &gameclass::activity_b);
        v("alarmon", &gameclass::alarmon);
        v("alarmdelay", &gameclass::alarmdelay);
        v("blackout", &gameclass::blackout);
        v("screenshake", &gameclass::screenshake);
        v("flashlight", &gameclass::flashlight);
        v("nodeathmode", &gameclass::nodeathmode);
        v("nocutscenes", &gameclass::nocutscenes);
        v("intimetrial", &gameclass::intimetrial);
        v("timetriallevel", &gameclass::timetriallevel, fieldrange{0, TRIAL_FINAL});
        v("timetrialcountdown", &gameclass::timetrialcountdown);
        v("timetrialpar", &gameclass::timetrialpar);
        v("timetrialshinytarget", &gameclass::timetrialshinytarget);
        v("timetrialparlost", &gameclass::timetrialparlost);
        v("timetrialresulttime", &gameclass::timetrialresulttime);
        v("timetrialrank", &gameclass::timetrialrank);
        v("insecretlab", &gameclass::insecretlab);
        v("inintermission", &gameclass::inintermission);
        v("customcol", &gameclass::customcol);
        v("playcustomlevel", &gameclass::playcustomlevel);
        v("customlevelfilename", &gameclass::customlevelfilename);
        v("levelpage", &gameclass::levelpage);
        v("swnmode", &gameclass::swnmode);
        v("swngame", &gameclass::swngame);
        // Resuming a wave takes all of swnstate to swndelay: in super state 11, swnstate2 at 2
        // ends the wave on that run, while at 0 two more passes follow. The random numbers come
        // from host() and are not part of this list.
        v("swnstate", &gameclass::swnstate);
        v("swnstate2", &gameclass::swnstate2);
        v("swnstate3", &gameclass::swnstate3);
        v("swnstate4", &gameclass::swnstate4);
        v("swndelay", &gameclass::swndelay);
        v("swndeaths", &gameclass::swndeaths);
        v("swntimer", &gameclass::swntimer);
        v("swncolstate", &gameclass::swncolstate);
        v("swncoldelay", &gameclass::swncoldelay);
        v("swnrecord", &gameclass::swnrecord);
        v("swnbestrank", &gameclass::swnbestrank);
        v("swnrank", &gameclass::swnrank);
        v("swnmessage", &gameclass::swnmessage);
        v("bestgamedeaths", &gameclass::bestgamedeaths);
        v("stat_trinkets", &gameclass::stat_trinkets);
        v("noflashingmode", &gameclass::noflashingmode);
        v("colourblindmode", &gameclass::colourblindmode);
        v("slowdown", &gameclass::slowdown);
        v("fullscreen", &gameclass::fullscreen);
        v("advanced_mode", &gameclass::advanced_mode);
        v("advanced_smoothing", &gameclass::advanced_smoothing);
        v("advanced_scaling", &gameclass::advanced_scaling);
        v("controlstyle", &gameclass::controlstyle);
        v("controlsensitivity", &gameclass::controlsensitivity);
        v("showcontroltutorial", &gameclass::showcontroltutorial);
        v("savemystats", &gameclass::savemystats);
        // A count may equal the number of slots, an index may not, hence the two upper bounds:
        // with 3 slots, 0 to 3 here and 0 to 2 on the next line.
        v("nummenuoptions", &gameclass::nummenuoptions, fieldrange{0, MENU_OPTION_SLOTS});
        v("currentmenuoption", &gameclass::currentmenuoption, fieldrange{0, MENU_OPTION_SLOTS - 1});
        v("currentmenuname", &gameclass::currentmenuname);
        v("previousmenuname", &gameclass::previousmenuname);
        v("menuxoff", &gameclass::menuxoff);
        v("menuyoff", &gameclass::menuyoff);
        v("menucountdown", &gameclass::menucountdown);
        v("menudest", &gameclass::menudest);
        v("menuselection", &gameclass::menuselection);
        v("mainmenu", &gameclass::mainmenu);
        v("menustart", &gameclass::menustart);
        v("showloadingnotice", &gameclass::showloadingnotice);
        v("menupage", &gameclass::menupage);
        v("menukludge", &gameclass::menukludge);
        v("quitfading", &gameclass::quitfading);
        v("creditposition", &gameclass::creditposition);
        v("creditposx", &gameclass::creditposx);
        v("creditposy", &gameclass::creditposy);
        v("creditposdelay", &gameclass::creditposdelay);
        v("mobilemenu", &gameclass::mobilemenu);
        // A visitor has to keep a missing text apart from an empty one here, or a save without a
        // summary would read as no save.
        v("telesummary", &gameclass::telesummary);
        v("quicksummary", &gameclass::quicksummary);
        v("telecookieexists", &gameclass::telecookieexists);
        v("quickcookieexists", &gameclass::quickcookieexists);
        v("levelstatscookieloaded", &gameclass::levelstatscookieloaded);
        v("numcustomlevelstats", &gameclass::numcustomlevelstats, fieldrange{0, LEVELSTATS_SLOTS});
        v("customlevelstatsloaded", &gameclass::customlevelstatsloaded);
        v("infocus", &gameclass::infocus);
        v("muted", &gameclass::muted);
        v("globalsound", &gameclass::globalsound);
        v("mutebutton", &gameclass::mutebutton);
        v("paused", &gameclass::paused);
        v("recording", &gameclass::recording);
        v("tele_gametime", &gameclass::tele_gametime);
        v("quick_gametime", &gameclass::quick_gametime);
        v("tele_trinkets", &gameclass::tele_trinkets);
        v("quick_trinkets", &gameclass::quick_trinkets);
        v("tele_currentarea", &gameclass::tele_currentarea);
        v("quick_currentarea", &gameclass::quick_currentarea);
        v("coins", &gameclass::coins);
        v("i", &gameclass::i);
        v("j", &gameclass::j);
        v("temp", &gameclass::temp);
        v("tempstring", &gameclass::tempstring);
        // Lists go through list() with a length, which must not exceed the size made in the
        // constructor: 25 for the two unlock lists and 6 for the others. A vector of bool packs
        // its entries, so a visitor cannot take a plain bool reference to one.
        v.list("unlock", &gameclass::unlock, NUM_UNLOCKS);
        v.list("unlocknotify", &gameclass::unlocknotify, NUM_UNLOCKS);
        v.list("crewstats", &gameclass::crewstats, NUM_CREW);
        v.list("besttimes", &gameclass::besttimes, NUM_TRIALS);
        v.list("besttrinkets", &gameclass::besttrinkets, NUM_TRIALS);
        v.list("bestlives", &gameclass::bestlives, NUM_TRIALS);
        v.list("bestrank", &gameclass::bestrank, NUM_TRIALS);
    }
};

/*
 * Sets the game-state record up at start-up and keeps a few of its small rules: focus, gravity and
 * the emptying of the player-level scores. The constructor goes in a fixed order: it hooks the
 * record to the host's focus events, gives the lists their sizes, builds the main menu, opens the
 * stores and reads their summaries, and last of all steps the event state machine once. The focus
 * handlers run later, when the host reports a change.
 */
#include "game/gameclass.h"

#include "host/hostservices.h"
#include "playerlevels/editor.h"

gameclass::gameclass(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass& help,
                     musicclass& music)
{
    platform.init();
    // The callbacks hold this record's address, so it must stay in place for as long as the host
    // can call them.
    host().onactivate.push_back([this] { onActivate(); });
    host().ondeactivate.push_back([this] { onDeactivate(); });

    infocus = true;
    paused = false;
    muted = false;
    globalsound = 1;
    scores.init();

    // The sequencing, control, teleporter, activity, credits and script fields keep the starts
    // of their declarations.
    bestgamedeaths = -1;
    colourblindmode = false;
    noflashingmode = false;
    slowdown = 30;
    fullscreen = false;
    advanced_mode = false;
    advanced_smoothing = true;
    advanced_scaling = 0;
    nodeathmode = false;
    nocutscenes = false;

    customscript.assign(50, "");
    customcol = 0;

    crewstats.assign(6, false);
    tele_crewstats.assign(6, false);
    quick_crewstats.assign(6, false);
    besttimes.assign(6, -1);
    besttrinkets.assign(6, -1);
    bestlives.assign(6, -1);
    bestrank.assign(6, -1);
    crewstats[0] = true;
    lastsaved = 0;

    tele_gametime = "00:00";
    quick_gametime = "00:00";
    tele_trinkets = 0;
    quick_trinkets = 0;
    tele_currentarea = "Error! Error!";
    quick_currentarea = "Error! Error!";

    menuoptions.assign(MENU_OPTION_SLOTS, "");
    menuoptions_alt.assign(25, "");
    menuoptionsactive.assign(25, false);
    menuoptionslayout.assign(25, 0);
    unlock.assign(25, false);
    unlocknotify.assign(25, false);

    nummenuoptions = 0;
    currentmenuoption = 0;
    menuselection = "null";
    currentmenuname = "null";
    menuxoff = 0;
    menuyoff = 0;
    menucountdown = 0;
    menudest = "null";
    createmenu("mainmenu");

    customlevelstats.assign(LEVELSTATS_SLOTS, "");
    customlevelscore.assign(200, 0);
    clearcustomlevelstats();

    savestate.assign(3, saveclass());

    // Has to come before the lines below: levelstatscookie is a null pointer until the stores are
    // opened, and they use it at once.
    opensavestores();
    levelstatscookieloaded = true;
    if (!levelstatscookie->has("num"))
    {
        levelstatscookie->setint("num", 0);
    }
    // Earlier builds gave a new store its count under this name, which nothing reads.
    if (levelstatscookie->has("numcustomlevelstats"))
    {
        levelstatscookie->remove("numcustomlevelstats");
    }
    readsummaries();

    screenshake = 0;
    flashlight = 0;
    stat_trinkets = 0;
    test = false;
    teststring = "TEST = True";

    // State 1 is STATE_STARTUP; the step below runs it before the constructor returns.
    state = 1;
    statedelay = 0;
    updatestate(gxgfx, map, obj, help, music);
}

void gameclass::onActivate()
{
    platform.callonwake();
    infocus = true;
}

void gameclass::onDeactivate()
{
    infocus = false;
}

void gameclass::flipgravity(bool counted)
{
    gravitycontrol = (gravitycontrol + 1) % 2;
    if (counted)
    {
        totalflips++;
    }
}

void gameclass::clearcustomlevelstats()
{
    // Overwrites the entries rather than clearing the lists, so their sizes stay as the
    // constructor set them.
    std::fill(customlevelstats.begin(), customlevelstats.end(), "");
    std::fill(customlevelscore.begin(), customlevelscore.end(), 0);
    numcustomlevelstats = 0;
    customlevelstatsloaded = false;
}

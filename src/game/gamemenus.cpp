// The menus: each is built from scratch by name whenever it opens. Building "play" also hands
// out the play modes the player has newly earned, with a notice page for them first.
#include "game/gameclass.h"

#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "playerlevels/editor.h"

#include <algorithm>
#include <map>
#include <optional>

namespace
{
// One option as the builders write it, before fill spreads it over the record's parallel arrays.
// The defaults let {"continue"} alone stand for an active, ordinary button.
struct menuoption
{
    std::string label;
    bool active = true;
    int layout = MENU_LAYOUT_BUTTON;
    // Only the level cards and the unlock menus carry a second text; the other menus leave
    // the slot as an earlier menu left it.
    std::optional<std::string> alt = std::nullopt;
};

// A menu that does not depend on the player's progress, so one copy can serve each opening.
struct fixedmenu
{
    int xoff = 0;
    int yoff = 0;
    std::vector<menuoption> options;
};

// A page without options. createmenu copies frames into menucountdown and next into menudest, so
// next has to be a name createmenu can build.
struct timedpage
{
    int frames = 0;
    const char* next = "";
};

// The order has to match the TRIAL_ constants: the builders use one k both for this text and for
// the flag at UNLOCK_TRIAL_STATION1 + k.
const char* const TRIAL_NAMES[NUM_TRIALS] = {"space station 1", "the laboratory",
                                             "the tower",       "space station 2",
                                             "the warp zone",   "the final level"};

const char* const TRIAL_UNLOCKED[NUM_TRIALS] = {
    "space station 1 unlocked", "the laboratory unlocked", "the tower unlocked",
    "space station 2 unlocked", "the warp zone unlocked",  "the final level unlocked"};

// The table is built on the first call and shared afterwards. createmenu searches it before the
// timed pages and the builders, so a name entered here would hide one of the same name there.
const std::map<std::string, fixedmenu>& fixedmenus()
{
    static const std::map<std::string, fixedmenu> menus = []
    {
        std::map<std::string, fixedmenu> m;
        m["mainmenu"] = {-16,
                         -10,
                         {{"start game", true, MENU_LAYOUT_BIG},
                          {"player worlds", true, MENU_LAYOUT_BUTTON_LOW},
                          {"options", true, MENU_LAYOUT_HIDDEN},
                          {"credits", true, MENU_LAYOUT_HIDDEN2}}};
        m["tvoverlay"] = {20, 20, {{"press O when ready", true, MENU_LAYOUT_CORNER}}};
        m["options"] = {-40,
                        -18,
                        {{"adjust tv borders", true, MENU_LAYOUT_WIDE},
                         {"accessibility options", true, MENU_LAYOUT_WIDE},
                         {"unlock play modes", true, MENU_LAYOUT_WIDE},
                         {"clear data", true, MENU_LAYOUT_WIDE},
                         {"return", true, MENU_LAYOUT_CORNER}}};
        m["accessibility"] = {-40,
                              16,
                              {{"animated backgrounds", true, MENU_LAYOUT_WIDE},
                               {"screen effects", true, MENU_LAYOUT_WIDE},
                               {"return", true, MENU_LAYOUT_CORNER}}};
        m["cleardatamenu"] = {-30,
                              0,
                              {{"no! don't delete", true, MENU_LAYOUT_WIDE},
                               {"delete everything", true, MENU_LAYOUT_WIDE}}};
        m["quickloadlevel"] = {-40,
                               -30,
                               {{"continue from save", true, MENU_LAYOUT_WIDE},
                                {"start from beginning", true, MENU_LAYOUT_WIDE},
                                {"return", true, MENU_LAYOUT_CORNER}}};
        // Opening "play" gets as far as these options only when no notice is due and the secret
        // lab is still locked; otherwise createmenu has already turned to another menu.
        m["play"] = {
            -20,
            -30,
            {{"continue"}, {"play modes"}, {"new game"}, {"return", true, MENU_LAYOUT_CORNER}}};
        // The extra entry shifts those after it: "play modes" is option 1 in "play" but option 2
        // here, so an option number means something only together with the menu's name.
        m["playsecretlab"] = {-40,
                              -35,
                              {{"continue"},
                               {"secret lab"},
                               {"play modes"},
                               {"new game"},
                               {"return", true, MENU_LAYOUT_CORNER}}};
        // These have to cover the names earnednotice can return. A missing one would match nothing
        // in createmenu, leaving the previous options on a page that should offer "continue".
        for (const char* notice : {"unlocktimetrial", "unlocktimetrials", "unlocknodeathmode",
                                   "unlockintermission", "unlockflipmode"})
        {
            m[notice] = {20, 70, {{"continue"}}};
        }
        m["newgamewarning"] = {-30, 32, {{"start new game"}, {"return", true, MENU_LAYOUT_CORNER}}};
        m["flipmode_mobile"] = {
            -30, 64, {{"change flip mode"}, {"return", true, MENU_LAYOUT_CORNER}}};
        m["intermissionmenu"] = {-50,
                                 -35,
                                 {{"play intermission 1", true, MENU_LAYOUT_WIDE},
                                  {"play intermission 2", true, MENU_LAYOUT_WIDE},
                                  {"return", true, MENU_LAYOUT_CORNER}}};
        for (const char* crewchoice : {"playint1", "playint2"})
        {
            m[crewchoice] = {-60,
                             -30,
                             {{"Zezuredez"},
                              {"Riravuvod"},
                              {"Rovazidod"},
                              {"Roroveru"},
                              {"return", true, MENU_LAYOUT_CORNER}}};
        }
        m["startnodeathmode"] = {-60,
                                 30,
                                 {{"disable cutscenes", true, MENU_LAYOUT_WIDE},
                                  {"enable cutscenes", true, MENU_LAYOUT_WIDE},
                                  {"return", true, MENU_LAYOUT_CORNER}}};
        m["gameover2"] = {-25, 72, {{"return to play menu", true, MENU_LAYOUT_WIDE}}};
        m["nodeathmodecomplete2"] = {-25, 62, {{"return to play menu", true, MENU_LAYOUT_WIDE}}};
        m["gamecompletecontinue"] = {-25, 62, {{"return to play menu", true, MENU_LAYOUT_WIDE}}};
        m["timetrialcomplete3"] = {-25, 70, {{"try again"}, {"return", true, MENU_LAYOUT_CORNER}}};
        // The first page has no number in its name, so the keys run "credits", "credits2",
        // "credits3", "credits4". The last page offers the way back to the first instead of a next
        // one.
        for (int page = 1; page <= CREDITS_PAGES; page++)
        {
            const bool last = page == CREDITS_PAGES;
            m[page == 1 ? "credits" : "credits" + std::to_string(page)] = {
                20,
                64,
                {{last ? "first page" : "next page"}, {"return", true, MENU_LAYOUT_CORNER}}};
        }
        return m;
    }();
    return menus;
}

// The chains end in fixed menus, which give the player options again. "timetrialcomplete" counts
// 90 and leads to "timetrialcomplete2", which counts 60 and leads to "timetrialcomplete3" with its
// "try again".
const std::map<std::string, timedpage>& timedpages()
{
    static const std::map<std::string, timedpage> pages = {
        {"gameover", {120, "gameover2"}},
        {"nodeathmodecomplete", {90, "nodeathmodecomplete2"}},
        {"timetrialcomplete", {90, "timetrialcomplete2"}},
        {"timetrialcomplete2", {60, "timetrialcomplete3"}}};
    return pages;
}

// Slots are written from 0 upwards and those beyond the list keep their old contents, so
// nummenuoptions is what marks the end of the menu. The list must not be longer than the record's
// arrays.
void fill(gameclass& g, const std::vector<menuoption>& options, int xoff, int yoff)
{
    int n = 0;
    for (const menuoption& o : options)
    {
        g.menuoptions[n] = o.label;
        g.menuoptionsactive[n] = o.active;
        g.menuoptionslayout[n] = o.layout;
        if (o.alt)
        {
            g.menuoptions_alt[n] = *o.alt;
        }
        n++;
    }
    g.nummenuoptions = n;
    g.menuxoff = xoff;
    g.menuyoff = yoff;
}

// Active here means still to be unlocked, the reverse of the play menus. The jukebox has no flag
// of its own and goes by the trinket count: 19 leaves it active, 20 does not. The flags are read
// while building, so the menu has to be built again to show a change.
void buildunlockmenu(gameclass& g)
{
    fill(g,
         {{"unlock time trials", true, MENU_LAYOUT_WIDE_ALT, "time trials unlocked"},
          {"unlock intermissions", !g.unlock[UNLOCK_INTERMISSIONS], MENU_LAYOUT_WIDE_ALT,
           "intermissions unlocked"},
          {"unlock no death mode", !g.unlock[UNLOCK_NODEATHMODE], MENU_LAYOUT_WIDE_ALT,
           "no death mode unlocked"},
          {"unlock flip mode", !g.unlock[UNLOCK_FLIPMODE], MENU_LAYOUT_WIDE_ALT,
           "flip mode unlocked"},
          {"unlock ship jukebox", g.stat_trinkets < 20, MENU_LAYOUT_WIDE_ALT,
           "ship jukebox unlocked"},
          {"unlock secret lab", !g.unlock[UNLOCK_SECRETLAB], MENU_LAYOUT_WIDE_ALT,
           "secret lab unlocked"},
          {"return", true, MENU_LAYOUT_CORNER}},
         -70, -55);
}

void buildunlockmenutrials(gameclass& g)
{
    std::vector<menuoption> options;
    for (int k = 0; k < NUM_TRIALS; k++)
    {
        // This relies on the trial unlocks being consecutive and in TRIAL_ order: k = 2 reads
        // unlock 9 + 2 = 11, the tower's.
        options.push_back({TRIAL_NAMES[k], !g.unlock[UNLOCK_TRIAL_STATION1 + k],
                           MENU_LAYOUT_WIDE_ALT, TRIAL_UNLOCKED[k]});
    }
    options.push_back({"return", true, MENU_LAYOUT_CORNER});
    fill(g, options, -80, -55);
}

void buildtimetrials(gameclass& g)
{
    std::vector<menuoption> options;
    for (int k = 0; k < NUM_TRIALS; k++)
    {
        const bool open = g.unlock[UNLOCK_TRIAL_STATION1 + k];
        options.push_back({open ? TRIAL_NAMES[k] : "???", open,
                           k < 3 ? MENU_LAYOUT_TRIAL_LEFT : MENU_LAYOUT_TRIAL_RIGHT});
    }
    options.push_back({"return", true, MENU_LAYOUT_CORNER});
    fill(g, options, -80, -28);
}

// Time trials stay active even when none is open, because the locks show per level in the menu
// behind them. The other three follow their unlock flags.
void buildplaymodes(gameclass& g)
{
    fill(g,
         {{"time trials"},
          {"intermissions", g.unlock[UNLOCK_INTERMISSIONS]},
          {"no death mode", g.unlock[UNLOCK_NODEATHMODE]},
          {"flip mode", g.unlock[UNLOCK_FLIPMODE]},
          {"return", true, MENU_LAYOUT_CORNER}},
         -70, -35);
}

// Shows three levels a page. With 8 levels, page 1 lists 3, 4 and 5 and offers "next page"; page 2
// lists 6 and 7 and offers "first page". The label is the level's index in ListOfMetaData, not its
// title, and the second text is its score in digits, "-1" for a level with no entry.
void buildlevellist(gameclass& g)
{
    const std::vector<LevelMetaData>& levels = editor::ListOfMetaData;
    const int numlevels = int(levels.size());
    if (numlevels == 0)
    {
        fill(g, {{"ok"}}, 0, -20);
        return;
    }
    std::vector<menuoption> options;
    // The lower bound keeps a negative page from indexing before the list: for page -1 both start
    // and end are 0, so no level is listed.
    for (int k = std::max(0, 3 * g.levelpage); k < 3 * g.levelpage + 3 && k < numlevels; k++)
    {
        options.push_back({std::to_string(k), true, MENU_LAYOUT_LEVELCARD,
                           std::to_string(g.customlevelscoreof(levels[k].filename))});
    }
    // Strictly less, so that a full last page does not lead to an empty one: with 6 levels, page 1
    // compares 6 < 6 and offers "first page".
    const bool morefollow = 3 * g.levelpage + 3 < numlevels;
    options.push_back({morefollow ? "next page" : "first page", true, MENU_LAYOUT_BOTTOM});
    options.push_back({"return", true, MENU_LAYOUT_CORNER});
    // Five options mean a full page of three levels plus the two buttons; a shorter page gets the
    // larger vertical offset.
    fill(g, options, -90, options.size() == 5 ? 30 : 42);
}

// The first rule that finds something newly earned builds its notice instead of the menu;
// the notice's "continue" builds "play" again, so due notices show one after the other.
std::string earnednotice(gameclass& g)
{
    // Two tallies are needed: qualifying holds each trial whose conditions are met, while
    // newtrials counts just those not yet announced and so decides whether a notice is due.
    int newtrials = 0;
    std::vector<int> qualifying;
    for (int k = 0; k < NUM_TRIALS; k++)
    {
        // Trial k needs its level's flag and 3 * (k + 1) trinkets, from 3 for the first to 18 for
        // the last. For k = 5 the flag is number 5, UNLOCK_GAMECOMPLETE, so the final level's
        // trial needs the game completed.
        if (g.unlock[UNLOCK_DONE_STATION1 + k] && g.stat_trinkets >= 3 * (k + 1))
        {
            qualifying.push_back(k);
            if (!g.unlocknotify[UNLOCK_TRIAL_STATION1 + k])
            {
                newtrials++;
            }
        }
    }
    if (newtrials > 0)
    {
        for (int k : qualifying)
        {
            // Trials announced earlier are simply set again. Setting unlocknotify is what ends the
            // round of notices: without it, "continue" would lead back to the same page each time.
            g.unlock[UNLOCK_TRIAL_STATION1 + k] = true;
            g.unlocknotify[UNLOCK_TRIAL_STATION1 + k] = true;
        }
        return newtrials == 1 ? "unlocktimetrial" : "unlocktimetrials";
    }

    // Four ranks of 2 or better earn no death mode, whichever levels they come from.
    int goodranks = 0;
    for (int rank : g.bestrank)
    {
        if (rank >= 2)
        {
            goodranks++;
        }
    }
    // The order of the rows is the order of the notices. Unlike the trials, which share one page,
    // these come one per call, so three modes earned together take three openings of "play".
    const struct
    {
        bool earned;
        int unlock;
        const char* notice;
    } modes[] = {{goodranks >= 4, UNLOCK_NODEATHMODE, "unlocknodeathmode"},
                 {g.unlock[UNLOCK_GAMECOMPLETE], UNLOCK_FLIPMODE, "unlockflipmode"},
                 {g.unlock[UNLOCK_DONE_INTERMISSION2], UNLOCK_INTERMISSIONS, "unlockintermission"}};
    for (const auto& mode : modes)
    {
        // The test reads unlocknotify, not unlock, so a mode that is already unlocked but was
        // never announced still gets its notice once earned.
        if (mode.earned && !g.unlocknotify[mode.unlock])
        {
            g.unlock[mode.unlock] = true;
            g.unlocknotify[mode.unlock] = true;
            return mode.notice;
        }
    }
    // Empty tells createmenu that nothing is due and it can go on with the menu asked for.
    return "";
}
} // namespace

void gameclass::createmenu(const std::string& name)
{
    // Callers pass fields of this record (menudest, currentmenuname), which the reset changes.
    const std::string t = name;
    // fill sets the layout only for the slots it uses, so without this the slots beyond a shorter
    // menu would keep the layouts of a longer one.
    std::fill(menuoptionslayout.begin(), menuoptionslayout.end(), 0);
    currentmenuoption = 0;
    currentmenuname = t;
    menuxoff = 0;
    menuyoff = 0;
    // The countdown and its target are cleared before the lookup, since a timed page sets them
    // further down; otherwise a menu opened during a countdown would inherit it.
    menucountdown = 0;
    menudest = "null";

    if (t == "play")
    {
        // Notices come before the turn to the secret lab menu. The other way round, a player with
        // the secret lab unlocked would never reach them.
        const std::string notice = earnednotice(*this);
        if (!notice.empty())
        {
            // earnednotice has just changed unlock flags, so the stats are marked for saving.
            savemystats = true;
            // The inner call does the whole build under the notice's name, which is not "play", so
            // it goes no deeper. The return keeps the outer call from filling in the "play"
            // options over it.
            createmenu(notice);
            return;
        }
        if (unlock[UNLOCK_SECRETLAB])
        {
            // currentmenuname becomes "playsecretlab", so code that looks for the play menu by
            // name has two names to expect.
            createmenu("playsecretlab");
            return;
        }
    }
    if (t == "mainmenu")
    {
        showloadingnotice = false;
    }

    if (auto fixed = fixedmenus().find(t); fixed != fixedmenus().end())
    {
        fill(*this, fixed->second.options, fixed->second.xoff, fixed->second.yoff);
    }
    else if (auto timed = timedpages().find(t); timed != timedpages().end())
    {
        // The old labels stay in their arrays; a count of zero is what leaves the page without
        // options. The offsets stay at the 0 set above.
        nummenuoptions = 0;
        menucountdown = timed->second.frames;
        menudest = timed->second.next;
    }
    else if (t == "unlockmenu")
    {
        buildunlockmenu(*this);
    }
    else if (t == "unlockmenutrials")
    {
        buildunlockmenutrials(*this);
    }
    else if (t == "timetrials")
    {
        buildtimetrials(*this);
    }
    else if (t == "playmodes")
    {
        buildplaymodes(*this);
    }
    else if (t == "levellist")
    {
        buildlevellist(*this);
    }
    // A name no menu answers to keeps the previous options under the new name.
}

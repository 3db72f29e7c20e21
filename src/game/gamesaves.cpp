// The save stores: the game save, the teleporter save and one store per shipped player level.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/gamestatesteps.h"
#include "game/storedvalues.h"
#include "host/hostservices.h"
#include "host/hosttrace.h"
#include "platform/helpclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

#include <type_traits>

namespace
{
// A store holds a save when it has a save-point x; its summary may be missing.
std::optional<std::string> summaryof(const hoststore& s)
{
    if (!s.has("summary"))
    {
        return std::nullopt;
    }
    return s.gettext("summary");
}
} // namespace

void gameclass::opensavestores()
{
    hoststores& stores = *host().stores;
    telecookie = &stores.open("qopple_telesave");
    quickcookie = &stores.open("qopple_quicksave");
    levelstatscookie = &stores.open("qopple_levelstats");
    customcookie.clear();
    customcookieexists.clear();
    customcookiesummary.clear();
    for (size_t n = 0; n < editor::ListOfMetaData.size(); n++)
    {
        customcookie.push_back(&stores.open("qopple_custom_" + std::to_string(n)));
        customcookieexists.push_back(false);
        customcookiesummary.push_back("");
    }
}

void gameclass::readsummaries()
{
    telecookieexists = telecookie->has("savex");
    telesummary = telecookieexists ? summaryof(*telecookie) : "";
    quickcookieexists = quickcookie->has("savex");
    quicksummary = quickcookieexists ? summaryof(*quickcookie) : "";
    for (size_t n = 0; n < customcookie.size(); n++)
    {
        customcookieexists[n] = customcookie[n]->has("savex");
        customcookiesummary[n] = customcookieexists[n] ? summaryof(*customcookie[n]) : "";
    }
}

void gameclass::deletequick()
{
    quicksummary = "";
    quickcookieexists = false;
    if (gamestate == GAMECOMPLETE2)
    {
        // The ending writes the finished game into this store straight after: emptying it only
        // in memory lets that save replace the old one on disk in one step, so no moment leaves
        // the player without a save.
        quickcookie->data.clear();
        return;
    }
    quickcookie->clear();
}

void gameclass::deletetele()
{
    telesummary = "";
    telecookieexists = false;
    telecookie->clear();
}

namespace
{
// Save positions: within one room's width and height of the room itself, or, in the tower,
// anywhere down its whole height.
constexpr int ROOM_WIDE = ROOM_COLUMNS * 8;
constexpr int ROOM_HIGH = ROOM_ROWS * 8;
constexpr keyrange SAVEX{-ROOM_WIDE, 2 * ROOM_WIDE};
constexpr keyrange SAVEY{-ROOM_HIGH, TOWER_ROWS * 8 + ROOM_HIGH};
// Checkpoint and teleporter numbers, -1 for none; the station's run up to 450569
// (400000 + row * 1000 + column * 10 + n).
constexpr keyrange SAVEPOINT{-1, 999999};
constexpr keyrange CREW{0, 5};
// 0 for none, up to 11, the escorted crewmate of the first intermission.
constexpr keyrange COMPANION{0, 11};

// Rooms of the world and of player levels, or of the final level's own frame.
keyrange roomxrange(bool finalmode)
{
    return finalmode ? keyrange{FINAL_MINX, FINAL_MAXX} : keyrange{WORLD_MIN, WORLD_MAX};
}
keyrange roomyrange(bool finalmode)
{
    return finalmode ? keyrange{FINAL_MINY, FINAL_MAXY} : keyrange{WORLD_MIN, WORLD_MAX};
}

template <typename T> void read(loadgaps& gaps, const std::string& key, T& v, keyrange range)
{
    const hoststore& s = gaps.store;
    if (!holds<T>(s, key))
    {
        gaps.lacks(key);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        v = s.gettext(key);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        v = s.getbool(key);
    }
    else if (const int stored = s.getint(key); gaps.inrange(key, stored, range))
    {
        v = stored;
    }
}

// A stored array comes back at its stored length; where it is missing or shorter than the live
// one, the live elements (the new game's) fill the rest.
template <typename T>
void readarray(loadgaps& gaps, const std::string& key, T& live, keyrange range = {})
{
    const hoststore& s = gaps.store;
    const auto it = s.data.find(key);
    if (it == s.data.end() || !std::holds_alternative<std::vector<storescalar>>(it->second))
    {
        gaps.lacks(key);
        return;
    }
    T stored;
    if constexpr (std::is_same_v<T, std::vector<bool>>)
    {
        stored = s.getboolarray(key);
    }
    else
    {
        stored = s.getintarray(key);
        if (!gaps.inrange(key, stored, range))
        {
            return;
        }
    }
    gaps.fillup(key, stored, live);
    live = stored;
}

// The scalar keys of a saved game in the order they are written, each number with the values
// the game can give it. currentsong is the sound player's; a load plays it rather than setting
// it. The save room's range depends on finalmode, read before it.
template <typename F> void eachscalar(gameclass& g, mapclass& map, int& song, bool playerlevel, F f)
{
    f("finalmode", map.finalmode);
    f("finalstretch", map.finalstretch);
    f("finalx", map.finalx, roomxrange(true));
    f("finaly", map.finaly, roomyrange(true));
    f("savex", g.savex, SAVEX);
    f("savey", g.savey, SAVEY);
    f("saverx", g.saverx, roomxrange(map.finalmode));
    f("savery", g.savery, roomyrange(map.finalmode));
    f("savegc", g.savegc, SWITCH);
    f("savedir", g.savedir, SWITCH);
    f("savepoint", g.savepoint, SAVEPOINT);
    f("trinkets", g.trinkets, HELD);
    if (playerlevel)
    {
        f("crewmates", g.crewmates, HELD);
    }
    f("currentsong", song, keyrange{-1, NUM_SONGS - 1});
    f("teleportscript", g.teleportscript);
    f("companion", g.companion, COMPANION);
    f("lastsaved", g.lastsaved, CREW);
    f("supercrewmate", g.supercrewmate);
    f("scmprogress", g.scmprogress, keyrange{0, FINAL_MAXX - FINAL_MINX});
    f("scmmoveme", g.scmmoveme);
    f("frames", g.frames, keyrange{0, 29});
    f("seconds", g.seconds, keyrange{0, 59});
    f("minutes", g.minutes, keyrange{0, 59});
    f("hours", g.hours, COUNT);
    f("deathcounts", g.deathcounts, COUNT);
    f("totalflips", g.totalflips, COUNT);
    f("hardestroom", g.hardestroom);
    f("hardestroomdeaths", g.hardestroomdeaths, COUNT);
    if (playerlevel)
    {
        f("showminimap", map.customshowmm);
    }
}

struct savekit
{
    gameclass& game;
    mapclass& map;
    entityclass& obj;
    musicclass& music;
};

// Where play resumes: the frame the room is addressed in, the room, the place in it, gravity,
// facing and checkpoint. Taken from a save all together or not at all, so that a save with one
// bad key resumes at the new game's start rather than at a place of one room in another.
struct saveposition
{
    bool finalmode;
    bool finalstretch;
    int savex, savey, saverx, savery, savegc, savedir, savepoint;

    static saveposition of(const savekit& k)
    {
        const gameclass& g = k.game;
        return {k.map.finalmode, k.map.finalstretch, g.savex,   g.savey,    g.saverx,
                g.savery,        g.savegc,           g.savedir, g.savepoint};
    }
    void putback(savekit& k) const
    {
        gameclass& g = k.game;
        k.map.finalmode = finalmode;
        k.map.finalstretch = finalstretch;
        g.savex = savex;
        g.savey = savey;
        g.saverx = saverx;
        g.savery = savery;
        g.savegc = savegc;
        g.savedir = savedir;
        g.savepoint = savepoint;
    }
};

// Writes every key of a saved game into the store, which is emptied first so that nothing of
// an older kind of save stays beside it; the flush then replaces the file in one step.
struct written
{
    std::string summary;
    storestate state;
};

written writesave(savekit k, hoststore& s, saveclass& staging, bool playerlevel, helpclass& help)
{
    staging.worldmap = k.map.explored;
    staging.flags = k.obj.flags;
    staging.crewstats = k.game.crewstats;
    staging.collect = k.obj.collect;
    if (playerlevel)
    {
        staging.customcollect = k.obj.customcollect;
        staging.customcrewmoods = k.obj.customcrewmoods;
    }
    s.data.clear();
    write(s, "worldmap", staging.worldmap);
    write(s, "flags", staging.flags);
    write(s, "crewstats", staging.crewstats);
    write(s, "collect", staging.collect);
    if (playerlevel)
    {
        write(s, "customcollect", staging.customcollect);
        write(s, "moods", staging.customcrewmoods);
    }
    int song = k.music.currentsong;
    eachscalar(k.game, k.map, song, playerlevel,
               [&](const char* key, auto& v, keyrange = {}) { write(s, key, v); });
    k.game.savearea = k.map.currentarea(k.map.area(k.game.roomx, k.game.roomy));
    const std::string summary = k.game.savearea + ", " + k.game.timestring(help);
    s.settext("summary", summary);
    const storestate state = s.flush();
    s.close();
    return {summary, state};
}

void readsave(savekit k, hoststore& s, saveclass& staging, bool playerlevel)
{
    staging.worldmap = k.map.explored;
    staging.flags = k.obj.flags;
    staging.crewstats = k.game.crewstats;
    staging.collect = k.obj.collect;
    loadgaps gaps(s);
    readarray(gaps, "worldmap", staging.worldmap, SWITCH);
    readarray(gaps, "flags", staging.flags);
    readarray(gaps, "crewstats", staging.crewstats);
    readarray(gaps, "collect", staging.collect, SWITCH);
    k.map.explored = staging.worldmap;
    k.obj.flags = staging.flags;
    k.game.crewstats = staging.crewstats;
    k.obj.collect = staging.collect;
    if (playerlevel)
    {
        staging.customcollect = k.obj.customcollect;
        staging.customcrewmoods = k.obj.customcrewmoods;
        readarray(gaps, "customcollect", staging.customcollect, SWITCH);
        readarray(gaps, "moods", staging.customcrewmoods, SWITCH);
        k.obj.customcollect = staging.customcollect;
        k.obj.customcrewmoods = staging.customcrewmoods;
    }

    int song = k.music.currentsong;
    const bool hadsong = holds<int>(s, "currentsong");
    const saveposition newgame = saveposition::of(k);
    gaps.wholegroup = {"finalmode", "finalstretch", "savex",   "savey",    "saverx",
                       "savery",    "savegc",       "savedir", "savepoint"};
    gaps.wholegroupname = "the whole save position";
    eachscalar(k.game, k.map, song, playerlevel,
               [&](const char* key, auto& v, keyrange range = {}) { read(gaps, key, v, range); });
    if (gaps.wholegroupbroken())
    {
        newgame.putback(k);
    }
    if (k.map.finalmode)
    {
        k.map.final_colormode = false;
        k.map.final_mapcol = 0;
        k.map.final_colorframe = 0;
    }
    if (k.map.finalstretch)
    {
        k.map.final_colormode = true;
        k.map.final_mapcol = 0;
        k.map.final_colorframe = 1;
    }
    if (hadsong)
    {
        k.music.play(song);
    }
    gaps.trace();
    k.map.showteleporters = true;
    if (k.obj.flags.size() > 42)
    {
        k.map.showtargets = k.map.showtargets || k.obj.flags[12] == 1;
        k.map.showtrinkets = k.map.showtrinkets || k.obj.flags[42] == 1;
    }
    s.close();
}

bool validlevel(const std::vector<hoststore*>& stores, int n)
{
    if (n >= 0 && n < int(stores.size()))
    {
        return true;
    }
    hosttrace("save: there is no player level " + std::to_string(n));
    return false;
}
} // namespace

storestate gameclass::savequick(mapclass& map, entityclass& obj, musicclass& music, helpclass& help)
{
    quickcookie = &host().stores->open("qopple_quicksave");
    quickcookieexists = true;
    const written w = writesave({*this, map, obj, music}, *quickcookie, savestate[0], false, help);
    quicksummary = w.summary;
    return w.state;
}

storestate gameclass::savetele(mapclass& map, entityclass& obj, musicclass& music, helpclass& help)
{
    return savequick(map, obj, music, help);
}

void gameclass::customsavequick(int n, mapclass& map, entityclass& obj, musicclass& music,
                                helpclass& help)
{
    if (!validlevel(customcookie, n))
    {
        return;
    }
    customcookie[n] = &host().stores->open("qopple_custom_" + std::to_string(n));
    customcookiesummary[n] =
        writesave({*this, map, obj, music}, *customcookie[n], savestate[2], true, help).summary;
    customcookieexists[n] = true;
}

void gameclass::savednotice(gxgraphicsclass& gxgfx, storestate saved)
{
    savednoticewaiting = saved == storestate::writing;
    if (saved == storestate::ondisk)
    {
        gxgfx.createtextbox("    Game Saved    ", -1, statesteps::flipy(gxgfx, 12, 202),
                            TEXTCOL_GRAY.r, TEXTCOL_GRAY.g, TEXTCOL_GRAY.b);
        gxgfx.textboxtimer(25);
    }
    else if (saved == storestate::failed)
    {
        hosttrace("save: the game save was not written; no notice shown");
    }
}

void gameclass::savednoticeonceondisk(gxgraphicsclass& gxgfx)
{
    if (savednoticewaiting)
    {
        savednotice(gxgfx, quickcookie->state());
    }
}

void gameclass::loadquick(mapclass& map, entityclass& obj, musicclass& music)
{
    quickcookie = &host().stores->open("qopple_quicksave");
    readsave({*this, map, obj, music}, *quickcookie, savestate[0], false);
}

void gameclass::loadtele(mapclass& map, entityclass& obj, musicclass& music)
{
    telecookie = &host().stores->open("qopple_telesave");
    readsave({*this, map, obj, music}, *telecookie, savestate[1], false);
}

void gameclass::customloadquick(int n, mapclass& map, entityclass& obj, musicclass& music)
{
    if (!validlevel(customcookie, n))
    {
        return;
    }
    customcookie[n] = &host().stores->open("qopple_custom_" + std::to_string(n));
    readsave({*this, map, obj, music}, *customcookie[n], savestate[2], true);
}

void gameclass::telegotoship()
{
    telecookie->setint("savex", 104);
    telecookie->setint("savey", 129);
    telecookie->setint("saverx", 102);
    telecookie->setint("savery", 111);
    telecookie->setint("savegc", 0);
    telecookie->setint("savedir", 1);
    telecookie->setint("savepoint", 0);
    telecookie->setint("currentsong", 4);
    telecookie->setint("companion", 0);
    telecookie->setbool("finalmode", false);
    telecookie->setbool("finalstretch", false);
}

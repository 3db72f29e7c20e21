// The settings and unlocks store: everything that outlives a saved game.
#include "game/gameclass.h"

#include "game/gameconstants.h"
#include "game/storedvalues.h"
#include "graphics/gxgraphicsclass.h"
#include "host/hostconstants.h"
#include "host/hostservices.h"
#include "world/mapclass.h"

namespace
{
// The best results of a time trial, -1 for none. A trial's time counts its minutes and seconds
// only, so it stays below an hour; trinkets and deaths are as many as a save can hold.
constexpr keyrange TRIALTIME{-1, 59 * 60 + 59};
constexpr keyrange TRIALTRINKETS{-1, HELD.hi};
constexpr keyrange DEATHS{-1, COUNT.hi};
constexpr keyrange RANK{-1, 3};
// 30 is normal speed, 24, 18 and 12 the slower ones; a store without the key reads 0, which the
// first title press mends.
constexpr keyrange SPEED{0, 30};
constexpr keyrange TROPHIES{0, 6};
constexpr keyrange SCALING{0, 4};
constexpr keyrange CONTROLSTYLE{0, 2};
constexpr keyrange PERCENT{0, 100};
// 0 until set, then a display height; start-up fits it to the display it finds, so one from a
// larger display is kept, but nothing beyond the largest window the host opens.
constexpr keyrange PICTUREHEIGHT{0, HOST_WINDOWMAXSIDE};

// The arrays of the store, each with what a new store holds and the values of its entries.
template <typename F> void eacharray(gameclass& g, F f)
{
    f("unlock", g.unlock, g.temp_unlock, std::vector<bool>(NUM_UNLOCKS, false), SWITCH);
    f("unlocknotify", g.unlocknotify, g.temp_unlocknotify, std::vector<bool>(NUM_UNLOCKS, false),
      SWITCH);
    f("besttimes", g.besttimes, g.temp_besttimes, std::vector<int>(NUM_TRIALS, -1), TRIALTIME);
    f("besttrinkets", g.besttrinkets, g.temp_besttrinkets, std::vector<int>(NUM_TRIALS, -1),
      TRIALTRINKETS);
    f("bestlives", g.bestlives, g.temp_bestlives, std::vector<int>(NUM_TRIALS, -1), DEATHS);
    f("bestrank", g.bestrank, g.temp_bestrank, std::vector<int>(NUM_TRIALS, -1), RANK);
}

// The scalar keys of the store in the order they are written, each with what a new store holds
// and, for numbers, the values the game can give it.
template <typename F> void eachsetting(gameclass& g, mapclass& map, gxgraphicsclass& gxgfx, F f)
{
    f("bestgamedeaths", g.bestgamedeaths, -1, DEATHS);
    f("stattrinkets", g.stat_trinkets, 0, HELD);
    f("fullscreen", g.fullscreen, false);
    f("screenshakes", g.noflashingmode, false);
    f("backgrounds", g.colourblindmode, false);
    f("flipmode", gxgfx.setflipmode, false);
    f("invincibility", map.invincibility, false);
    f("slowdown", g.slowdown, 30, SPEED);
    f("swnbestrank", g.swnbestrank, 0, TROPHIES);
    f("swnrecord", g.swnrecord, 0, COUNT);
    f("advanced_mode", g.advanced_mode, false);
    f("advanced_smoothing", g.advanced_smoothing, true);
    f("advanced_scaling", g.advanced_scaling, 0, SCALING);
    f("controlstyle", g.controlstyle, 1, CONTROLSTYLE);
    f("controlsensitivity", g.controlsensitivity, 50, PERCENT);
    f("showcontroltutorial", g.showcontroltutorial, 0, SWITCH);
    f("ouyazoom_fix", gxgfx.ouyazoom, 0, PICTUREHEIGHT);
}

// A stored array comes back at its stored length, through its staging array. One that is
// missing or too short (a damaged file) is filled up from a new store's, so that no reader ever
// indexes past its end; one with an entry the game cannot give is a new store's whole.
template <typename T>
void readarray(loadgaps& gaps, const std::string& key, std::vector<T>& live,
               std::vector<T>& staging, const std::vector<T>& newstore, keyrange range)
{
    const std::vector<int> stored = gaps.store.getintarray(key);
    if (gaps.inrange(key, stored, range))
    {
        staging.assign(stored.begin(), stored.end());
        gaps.fillup(key, staging, newstore);
    }
    else
    {
        staging = newstore;
    }
    live = staging;
}

// Numbers and truth values alike, so that a truth value stored as 2 is not taken. A missing key
// reads as 0 or false, which start-up relies on.
template <typename T>
void readsetting(loadgaps& gaps, const std::string& key, T& v, T newstore, keyrange range)
{
    const int stored = gaps.store.getint(key);
    v = gaps.inrange(key, stored, range) ? static_cast<T>(stored) : newstore;
}
} // namespace

void gameclass::loadstats(mapclass& map, gxgraphicsclass& gxgfx)
{
    statcookie = &host().stores->open("qopple_unlock");
    hoststore& s = *statcookie;
    if (!s.has("stattrinkets"))
    {
        savestats(map, gxgfx);
        return;
    }
    loadgaps gaps(s);
    eacharray(*this, [&](const char* key, auto& live, auto& staging, const auto& newstore,
                         keyrange range) { readarray(gaps, key, live, staging, newstore, range); });
    eachsetting(*this, map, gxgfx,
                [&](const char* key, auto& v, auto newstore, keyrange range = SWITCH)
                { readsetting(gaps, key, v, newstore, range); });
    gaps.trace();
    s.close();
}

void gameclass::savestats(mapclass& map, gxgraphicsclass& gxgfx)
{
    statcookie = &host().stores->open("qopple_unlock");
    hoststore& s = *statcookie;
    eacharray(*this,
              [&](const char* key, auto& live, auto& staging, const auto&, keyrange)
              {
                  staging = live;
                  write(s, key, staging);
              });
    eachsetting(*this, map, gxgfx,
                [&](const char* key, auto& v, auto, keyrange = SWITCH) { write(s, key, v); });
    s.flush();
    s.close();
}

void gameclass::deletestats(mapclass& map, gxgraphicsclass& gxgfx)
{
    std::fill(unlock.begin(), unlock.end(), false);
    std::fill(unlocknotify.begin(), unlocknotify.end(), false);
    for (std::vector<int>* best : {&besttimes, &besttrinkets, &bestlives, &bestrank})
    {
        std::fill(best->begin(), best->end(), -1);
    }
    gxgfx.setflipmode = false;
    stat_trinkets = 0;
    controlstyle = 1;
    controlsensitivity = 50;
    savestats(map, gxgfx);
}

void gameclass::unlocknum(int t, mapclass& map, gxgraphicsclass& gxgfx)
{
    if (t >= 0 && t < int(unlock.size()))
    {
        unlock[t] = true;
    }
    savestats(map, gxgfx);
}

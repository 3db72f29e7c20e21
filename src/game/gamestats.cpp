// The settings and unlocks store: everything that outlives a saved game.
#include "game/gameclass.h"

#include "graphics/gxgraphicsclass.h"
#include "host/hostservices.h"
#include "host/hosttrace.h"
#include "world/mapclass.h"

namespace
{
// A stored array comes back at its stored length. One that is missing or too short (a damaged
// file) is filled up with the defaults, so that no reader ever indexes past its end.
template <typename T>
void readarray(const hoststore& s, const char* key, std::vector<T> stored, T fallback,
               std::vector<T>& staging, std::vector<T>& live)
{
    const size_t needed = live.size();
    if (stored.size() < needed)
    {
        hosttrace(std::string(s.name) + ": " + key + " holds " + std::to_string(stored.size()) +
                  " entries, " + std::to_string(needed) + " expected; the rest take defaults");
        stored.resize(needed, fallback);
    }
    staging = std::move(stored);
    live = staging;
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
    readarray(s, "unlock", s.getboolarray("unlock"), false, temp_unlock, unlock);
    readarray(s, "unlocknotify", s.getboolarray("unlocknotify"), false, temp_unlocknotify,
              unlocknotify);
    readarray(s, "besttimes", s.getintarray("besttimes"), -1, temp_besttimes, besttimes);
    readarray(s, "besttrinkets", s.getintarray("besttrinkets"), -1, temp_besttrinkets,
              besttrinkets);
    readarray(s, "bestlives", s.getintarray("bestlives"), -1, temp_bestlives, bestlives);
    readarray(s, "bestrank", s.getintarray("bestrank"), -1, temp_bestrank, bestrank);
    bestgamedeaths = s.getint("bestgamedeaths");
    stat_trinkets = s.getint("stattrinkets");
    fullscreen = s.getbool("fullscreen");
    noflashingmode = s.getbool("screenshakes");
    colourblindmode = s.getbool("backgrounds");
    gxgfx.setflipmode = s.getbool("flipmode");
    map.invincibility = s.getbool("invincibility");
    slowdown = s.getint("slowdown");
    swnbestrank = s.getint("swnbestrank");
    swnrecord = s.getint("swnrecord");
    advanced_mode = s.getbool("advanced_mode");
    advanced_smoothing = s.getbool("advanced_smoothing");
    advanced_scaling = s.getint("advanced_scaling");
    controlstyle = s.getint("controlstyle");
    controlsensitivity = s.getint("controlsensitivity");
    showcontroltutorial = s.getint("showcontroltutorial");
    gxgfx.ouyazoom = s.getint("ouyazoom_fix");
    s.close();
}

void gameclass::savestats(mapclass& map, gxgraphicsclass& gxgfx)
{
    statcookie = &host().stores->open("qopple_unlock");
    hoststore& s = *statcookie;
    temp_unlock = unlock;
    temp_unlocknotify = unlocknotify;
    temp_besttimes = besttimes;
    temp_besttrinkets = besttrinkets;
    temp_bestlives = bestlives;
    temp_bestrank = bestrank;
    s.setboolarray("unlock", temp_unlock);
    s.setboolarray("unlocknotify", temp_unlocknotify);
    s.setintarray("besttimes", temp_besttimes);
    s.setintarray("besttrinkets", temp_besttrinkets);
    s.setintarray("bestlives", temp_bestlives);
    s.setintarray("bestrank", temp_bestrank);
    s.setint("bestgamedeaths", bestgamedeaths);
    s.setint("stattrinkets", stat_trinkets);
    s.setbool("fullscreen", fullscreen);
    s.setbool("screenshakes", noflashingmode);
    s.setbool("backgrounds", colourblindmode);
    s.setbool("flipmode", gxgfx.setflipmode);
    s.setbool("invincibility", map.invincibility);
    s.setint("slowdown", slowdown);
    s.setint("swnbestrank", swnbestrank);
    s.setint("swnrecord", swnrecord);
    s.setbool("advanced_mode", advanced_mode);
    s.setbool("advanced_smoothing", advanced_smoothing);
    s.setint("advanced_scaling", advanced_scaling);
    s.setint("controlstyle", controlstyle);
    s.setint("controlsensitivity", controlsensitivity);
    s.setint("showcontroltutorial", showcontroltutorial);
    s.setint("ouyazoom_fix", gxgfx.ouyazoom);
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

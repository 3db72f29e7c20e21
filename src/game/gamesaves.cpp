// The save stores: the game save, the teleporter save and one store per shipped player level.
#include "game/gameclass.h"

#include "host/hostservices.h"
#include "playerlevels/editor.h"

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
    quickcookie->clear();
}

void gameclass::deletetele()
{
    telesummary = "";
    telecookieexists = false;
    telecookie->clear();
}

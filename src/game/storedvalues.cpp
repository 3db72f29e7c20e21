// What the save and settings loaders share.
#include "game/storedvalues.h"

#include "host/hosttrace.h"

#include <algorithm>

bool loadgaps::inrange(const std::string& key, int v, keyrange range)
{
    if (range.holds(v))
    {
        return true;
    }
    outofrange += " " + key + "=" + std::to_string(v);
    return false;
}

bool loadgaps::inrange(const std::string& key, const std::vector<int>& values, keyrange range)
{
    const auto bad =
        std::find_if(values.begin(), values.end(), [range](int v) { return !range.holds(v); });
    if (bad == values.end())
    {
        return true;
    }
    outofrange +=
        " " + key + "[" + std::to_string(bad - values.begin()) + "]=" + std::to_string(*bad);
    return false;
}

void loadgaps::trace() const
{
    if (!missing.empty())
    {
        hosttrace("save: " + store.name + " lacks" + missing + "; the new game's values stay");
    }
    if (!outofrange.empty())
    {
        hosttrace("save: " + store.name + " has out-of-range" + outofrange +
                  "; the new game's values stay");
    }
    if (!shortarrays.empty())
    {
        hosttrace("save: " + store.name + " has short" + shortarrays +
                  "; the new game's values fill them");
    }
}

void write(hoststore& s, const std::string& key, int v)
{
    s.setint(key, v);
}
void write(hoststore& s, const std::string& key, bool v)
{
    s.setbool(key, v);
}
void write(hoststore& s, const std::string& key, const std::string& v)
{
    s.settext(key, v);
}
void write(hoststore& s, const std::string& key, const std::vector<int>& v)
{
    s.setintarray(key, v);
}
void write(hoststore& s, const std::string& key, const std::vector<bool>& v)
{
    s.setboolarray(key, v);
}

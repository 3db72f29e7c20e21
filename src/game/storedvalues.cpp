// What the save and settings loaders share.
#include "game/storedvalues.h"

#include "host/hosttrace.h"

#include <algorithm>

// The key is kept twice: as text for the trace line and as a list entry that can be compared with
// the whole group.
void loadgaps::lacks(const std::string& key)
{
    missing += " " + key;
    lackedkeys.push_back(key);
}

bool loadgaps::inrange(const std::string& key, int v, keyrange range)
{
    if (range.holds(v))
    {
        return true;
    }
    // A slowdown stored as 45 against 0 to 30 adds " slowdown=45", and the false result makes
    // readsetting take the new store's 30.
    outofrange += " " + key + "=" + std::to_string(v);
    rejectedkeys.push_back(key);
    return false;
}

bool loadgaps::inrange(const std::string& key, const std::vector<int>& values, keyrange range)
{
    // The search stops at the first bad entry, so a key is noted once however many are bad: 3, -1,
    // 2000 for besttrinkets adds " besttrinkets[2]=2000". An empty array passes and is left to
    // fillup.
    const auto bad =
        std::find_if(values.begin(), values.end(), [range](int v) { return !range.holds(v); });
    if (bad == values.end())
    {
        return true;
    }
    outofrange +=
        " " + key + "[" + std::to_string(bad - values.begin()) + "]=" + std::to_string(*bad);
    rejectedkeys.push_back(key);
    return false;
}

namespace
{
bool anyof(const std::vector<std::string>& keys, const std::vector<std::string>& group)
{
    // An empty list on either side gives false, so a load that names no whole group never has a
    // broken one.
    return std::find_first_of(keys.begin(), keys.end(), group.begin(), group.end()) != keys.end();
}
} // namespace

bool loadgaps::wholegroupbroken() const
{
    return anyof(lackedkeys, wholegroup) || anyof(rejectedkeys, wholegroup);
}

void loadgaps::trace() const
{
    // Each line is judged by its own keys, so the group is named only where one of its keys is
    // listed.
    const auto stay = [this](const std::vector<std::string>& keys)
    {
        const bool whole = anyof(keys, wholegroup);
        return "; the new game's values stay" + (whole ? ", for " + wholegroupname : "");
    };
    if (!missing.empty())
    {
        hosttrace("save: " + store.name + " lacks" + missing + stay(lackedkeys));
    }
    if (!outofrange.empty())
    {
        hosttrace("save: " + store.name + " has out-of-range" + outofrange + stay(rejectedkeys));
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
// Pass a std::string, not a bare literal: a pointer converts to bool first and would pick the
// overload above.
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

// What the save and settings loaders share: the values the game can give a stored number, and
// the one trace line each per load that names what a store lacked, held short or out of range.
#pragma once

#include "host/hoststore.h"

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

// Whether the store holds the key in a form the field can take: numbers and truth values stand
// for each other, texts only for texts.
template <typename T> bool holds(const hoststore& s, const std::string& key)
{
    const auto it = s.data.find(key);
    if (it == s.data.end())
    {
        return false;
    }
    if constexpr (std::is_same_v<T, std::string>)
    {
        return std::holds_alternative<std::string>(it->second);
    }
    else
    {
        return std::holds_alternative<int>(it->second) || std::holds_alternative<bool>(it->second);
    }
}

// The values the game itself can give a key. A stored number outside them (an edited or damaged
// file) would reach the room, movement, clock and menu arithmetic, so it is not taken.
struct keyrange
{
    int lo = INT_MIN;
    int hi = INT_MAX;

    bool holds(int v) const { return v >= lo && v <= hi; }
};

// Off or on.
constexpr keyrange SWITCH{0, 1};
// Well past any play, yet far enough from the integer limit that counting on cannot overflow.
constexpr keyrange COUNT{0, 1000000000};
// Trinkets and crew members held: far more than any level has.
constexpr keyrange HELD{0, 1000};

// What a load found missing, short or out of range, told in one trace line each at its end.
struct loadgaps
{
    const hoststore& store;
    std::string missing;
    std::string shortarrays;
    std::string outofrange;
    // The keys behind missing and outofrange.
    std::vector<std::string> lackedkeys;
    std::vector<std::string> rejectedkeys;
    // Keys that are taken all together or not at all, and what the trace calls them.
    std::vector<std::string> wholegroup;
    std::string wholegroupname;

    explicit loadgaps(const hoststore& s) : store(s) {}

    // Notes a key the store lacks or holds in the wrong kind.
    void lacks(const std::string& key);
    // Notes a number outside its range; true when it is inside.
    bool inrange(const std::string& key, int v, keyrange range);
    // Notes the first entry outside the range; true when every entry is inside.
    bool inrange(const std::string& key, const std::vector<int>& values, keyrange range);

    // Fills a stored array shorter than the fallback with the fallback's later elements.
    template <typename T> void fillup(const std::string& key, T& stored, const T& fallback)
    {
        if (stored.size() < fallback.size())
        {
            shortarrays += " " + key;
            stored.insert(stored.end(), fallback.begin() + stored.size(), fallback.end());
        }
    }

    // Whether any key of the whole group was not taken, so that none of them may be.
    bool wholegroupbroken() const;

    void trace() const;
};

void write(hoststore& s, const std::string& key, int v);
void write(hoststore& s, const std::string& key, bool v);
void write(hoststore& s, const std::string& key, const std::string& v);
void write(hoststore& s, const std::string& key, const std::vector<int>& v);
void write(hoststore& s, const std::string& key, const std::vector<bool>& v);

// The player-level score store: one completion score per shipped player level, kept as two
// separator-ended texts so that the stored form never changes.
#include "game/gameclass.h"

#include "game/gameconstants.h"
#include "host/hostservices.h"

#include <algorithm>
#include <charconv>

namespace
{
constexpr int SLOTS = LEVELSTATS_SLOTS;
constexpr int MAXSTORED = 199;

// Every separator ends a piece, and the text after the last one is a piece too.
std::vector<std::string> splitat(const std::string& text, char separator)
{
    std::vector<std::string> pieces(1);
    for (char c : text)
    {
        if (c == separator)
        {
            pieces.emplace_back();
        }
        else
        {
            pieces.back() += c;
        }
    }
    return pieces;
}

// An empty or damaged piece reads as 0.
int decimal(const std::string& piece)
{
    int value = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return value;
}
} // namespace

int gameclass::customlevelstatsindex(const std::string& clevel) const
{
    for (int n = 0; n < numcustomlevelstats; n++)
    {
        if (customlevelstats[n] == clevel)
        {
            return n;
        }
    }
    return -1;
}

int gameclass::customlevelscoreof(const std::string& clevel) const
{
    const int n = customlevelstatsindex(clevel);
    return n < 0 ? LEVELSCORE_UNPLAYED : customlevelscore[n];
}

void gameclass::loadcustomlevelstats()
{
    levelstatscookie = &host().stores->open("qopple_levelstats");
    const hoststore& s = *levelstatscookie;
    // The game never stores a negative count; a damaged one means no entries.
    numcustomlevelstats = std::max(0, s.getint("num"));
    customlevelstatsloaded = true;
    if (numcustomlevelstats == 0)
    {
        return;
    }
    numcustomlevelstats = std::min(numcustomlevelstats, MAXSTORED);
    const std::vector<std::string> scores = splitat(s.gettext("customlevelscore"), ',');
    for (int k = 0; k < int(scores.size()) && k < SLOTS; k++)
    {
        customlevelscore[k] = decimal(scores[k]);
    }
    const std::vector<std::string> names = splitat(s.gettext("customlevelstats"), '|');
    for (int k = 0; k < int(names.size()) && k < SLOTS; k++)
    {
        customlevelstats[k] = names[k];
    }
}

void gameclass::savecustomlevelstats()
{
    levelstatscookie = &host().stores->open("qopple_levelstats");
    hoststore& s = *levelstatscookie;
    numcustomlevelstats = std::min(numcustomlevelstats, MAXSTORED);
    std::string scores;
    std::string names;
    for (int n = 0; n < numcustomlevelstats; n++)
    {
        scores += std::to_string(customlevelscore[n]) + ",";
        names += customlevelstats[n] + "|";
    }
    s.setint("num", numcustomlevelstats);
    s.settext("customlevelscore", scores);
    s.settext("customlevelstats", names);
    s.flush();
    s.close();
}

void gameclass::updatecustomlevelstats(const std::string& clevel, int cscore)
{
    const int n = customlevelstatsindex(clevel);
    if (n >= 0)
    {
        customlevelscore[n] = cscore;
    }
    else if (numcustomlevelstats < SLOTS)
    {
        customlevelstats[numcustomlevelstats] = clevel;
        customlevelscore[numcustomlevelstats] = cscore;
        numcustomlevelstats++;
    }
    savecustomlevelstats();
}

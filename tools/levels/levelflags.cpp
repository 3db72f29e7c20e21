/*
 * Reads a level's script lines once, collecting by script the flags set and tested and the jumps
 * made. The jumps are then followed until the sets stop growing, so the lookups afterwards are
 * plain finds in finished maps.
 */
#include "levels/levelflags.h"

#include "script/scripttokens.h"

#include <algorithm>

namespace
{
const std::string BLOCK_PREFIX = "custom_";

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return s;
}
} // namespace

levelflags::levelflags(const std::vector<std::string>& lines)
{
    std::map<std::string, std::set<std::string>> jumps;
    std::vector<std::string> words;
    std::string tempword;
    std::string current;
    for (const std::string& line : lines)
    {
        // A head makes both entries even if its script touches no flag, so the maps hold each
        // script of the level. Lines before the first head belong to no script and are skipped.
        if (!line.empty() && line.back() == ':')
        {
            current = line.substr(0, line.size() - 1);
            sets[current];
            tests[current];
            continue;
        }
        if (current.empty())
        {
            continue;
        }
        // Starts each line from five empty words, so that nothing of the line before is left in
        // them.
        words.assign(5, std::string());
        tokenizeline(line, words, tempword);
        const std::string w = lower(words[0]);
        if (w == "flag" && lower(words[2]) == "on")
        {
            sets[current].insert(scriptnumber(words[1]));
        }
        if (w == "ifflag")
        {
            tests[current].insert(scriptnumber(words[1]));
        }
        // Scripts count rooms from 1, the set from 0: warpdir(3,2,1) adds (2,1).
        if (w == "warpdir")
        {
            rewarped.insert({scriptnumber(words[1]) - 1, scriptnumber(words[2]) - 1});
        }
        // Which word names the script jumped to; 0 for a command that is no such jump.
        const size_t named = w == "ifwarp"                                                 ? 4
                             : w == "ifflag" || w == "iftrinkets" || w == "iftrinketsless" ? 2
                                                                                           : 0;
        if (named > 0)
        {
            jumps[current].insert(lower(words[named]));
        }
    }
    // Through the jumps, until nothing more is added.
    for (bool grew = true; grew;)
    {
        // If a jumps to b, b to c, and c sets flag 5, the first pass gives 5 to b, the second to
        // a, and the third adds nothing. Scripts that jump in a circle end too, as sets only grow
        // and the flags are finite.
        grew = false;
        for (const auto& [from, to] : jumps)
        {
            for (const std::string& t : to)
            {
                for (auto* of : {&sets, &tests})
                {
                    const auto there = of->find(t);
                    if (there == of->end())
                    {
                        continue;
                    }
                    std::set<int>& mine = (*of)[from];
                    const size_t before = mine.size();
                    mine.insert(there->second.begin(), there->second.end());
                    grew = grew || mine.size() != before;
                }
            }
        }
    }
}

bool levelflags::anyset() const
{
    return std::any_of(sets.begin(), sets.end(), [](const auto& s) { return !s.second.empty(); });
}

const std::set<int>& levelflags::setby(const std::string& script) const
{
    // Static, so that the reference returned for an unknown script stays valid.
    static const std::set<int> none;
    const auto s = sets.find(script);
    return s == sets.end() ? none : s->second;
}

const std::set<int>& levelflags::testedby(const std::string& script) const
{
    static const std::set<int> none;
    const auto s = tests.find(script);
    return s == tests.end() ? none : s->second;
}

std::string levelflags::ofblock(const std::string& blockscript)
{
    // The block script custom_door gives door; a name without the prefix comes back as it is.
    return blockscript.rfind(BLOCK_PREFIX, 0) == 0 ? blockscript.substr(BLOCK_PREFIX.size())
                                                   : blockscript;
}

// What a level's scripts do with the story flags: the flags each script sets and tests, with
// the scripts it jumps to, so that a press or a box can be told apart from one that changes
// nothing, and a room's changes from the flags they wait on.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class levelflags
{
public:
    // From the level's script lines, heads ("name:") and commands as the document holds them.
    explicit levelflags(const std::vector<std::string>& lines);

    // By script, the flags it may set on (flag(N,on)) and test (ifflag(N,name)), itself or by
    // the scripts it jumps to.
    std::map<std::string, std::set<int>> sets;
    std::map<std::string, std::set<int>> tests;
    // The rooms (x, y, from 0) whose wrap some script sets (warpdir(X,Y,D)).
    std::set<std::pair<int, int>> rewarped;

    // Whether any script sets a flag.
    bool anyset() const;
    // The same for one script, empty for one the level does not hold.
    const std::set<int>& setby(const std::string& script) const;
    const std::set<int>& testedby(const std::string& script) const;

    // A block's script is its object's with the converter's prefix.
    static std::string ofblock(const std::string& blockscript);
};

// Small shared helpers: the glow pulse, number words and time texts.
#pragma once

#include <string>
#include <vector>

class helpclass
{
public:
    int glow = 0;
    int glowdir = 0;
    int slowsine = 0;
    std::vector<int> splitseconds;
    std::vector<double> sine;
    std::vector<double> cosine;
    int temp = 0;
    int temp2 = 0;
    std::string tempstring;

    void init();
    void updateglow();
    std::string number(int t) const;
    std::string twodigits(int t) const;
    std::string timestring(int t);
};

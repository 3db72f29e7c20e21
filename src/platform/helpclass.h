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

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("glow", &helpclass::glow);
        v("glowdir", &helpclass::glowdir);
        v("slowsine", &helpclass::slowsine);
        v("temp", &helpclass::temp);
        v("temp2", &helpclass::temp2);
        v("tempstring", &helpclass::tempstring);
    }
};

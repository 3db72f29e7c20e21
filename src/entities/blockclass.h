// An invisible rectangle that stops, hurts, triggers or offers an activity.
#pragma once

#include "host/surface.h"

#include <string>

class blockclass
{
public:
    bool active = false;
    ::rect rect;
    int type = 0;
    int trigger = 0;
    int xp = 0;
    int yp = 0;
    int wp = 0;
    int hp = 0;
    std::string script;
    std::string prompt;
    int r = 0;
    int g = 0;
    int b = 0;

    void clear();
    void rectset(int xi, int yi, int wi, int hi);

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("active", &blockclass::active);
        v("type", &blockclass::type);
        v("trigger", &blockclass::trigger);
        v("xp", &blockclass::xp);
        v("yp", &blockclass::yp);
        v("wp", &blockclass::wp);
        v("hp", &blockclass::hp);
        v("script", &blockclass::script);
        v("prompt", &blockclass::prompt);
        v("r", &blockclass::r);
        v("g", &blockclass::g);
        v("b", &blockclass::b);
        v("rect.x", &blockclass::rect, &::rect::x);
        v("rect.y", &blockclass::rect, &::rect::y);
        v("rect.w", &blockclass::rect, &::rect::w);
        v("rect.h", &blockclass::rect, &::rect::h);
    }
};

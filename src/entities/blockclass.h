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
};

// The rules of a level's scripts: every terminal and script box runs a script the level holds,
// every name a script jumps to is one, each head is given once and holds no capital or blank
// (a jump lower-cases its target), every box has the lines it asks for, at most five of at most
// 35 characters (a longer line would not stay on screen) and none ending in ':' (the end of a
// script), a script that shows a box jumps only to another that does (else the scene the
// converter wraps it in never closes), and every flag a script waits on is set by a script that
// a terminal or box runs (else what waits on it never happens).
#pragma once

#include "levels/levelchecklevel.h"
#include "levels/levelcheckreport.h"

class levelcheckscripts
{
public:
    static constexpr int MOST_BOX_LINES = 5;
    static constexpr int MOST_BOX_CHARACTERS = 35;

    static void check(const checkedlevel& l, levelcheckreport& r);
};

// Small steps the event state machine's families share: once-only story flags, grey boxes,
// boxes of several lines and the heights that keep a box in place in flip mode.
#pragma once

#include "entities/entityclass.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"

#include <initializer_list>
#include <string>

namespace statesteps
{
// True the first time: the flag is then set, so the next call says false.
inline bool firsttime(entityclass& obj, int flag)
{
    if (obj.flags[flag] != 0)
    {
        return false;
    }
    obj.flags[flag] = 1;
    return true;
}

// The height of a box: its own in normal mode, the one that keeps its place upside down else.
inline int flipy(const gxgraphicsclass& gxgfx, int normal, int flipped)
{
    return gxgfx.flipmode ? flipped : normal;
}

// One box of the lines at (x, y) in colour c; x -1 centres it on its first line.
inline void box(gxgraphicsclass& gxgfx, std::initializer_list<std::string> lines, int x, int y,
                rgbcolour c)
{
    bool first = true;
    for (const std::string& line : lines)
    {
        if (first)
        {
            gxgfx.createtextbox(line, x, y, c.r, c.g, c.b);
            first = false;
        }
        else
        {
            gxgfx.addline(line);
        }
    }
}

// A box of the lines centred on the screen's width.
inline void centredbox(gxgraphicsclass& gxgfx, std::initializer_list<std::string> lines, int y,
                       rgbcolour c)
{
    box(gxgfx, lines, 0, y, c);
    gxgfx.textboxcenterx();
}

// A grey hint centred on its first line that fades by itself after timer frames.
inline void hint(gxgraphicsclass& gxgfx, std::initializer_list<std::string> lines, int y, int timer)
{
    box(gxgfx, lines, -1, y, TEXTCOL_GRAY);
    gxgfx.textboxtimer(timer);
}
} // namespace statesteps

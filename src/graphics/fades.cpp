// The fade to and from black, the cutscene bars, and the engine's two rectangle setters.
#include "graphics/gxgraphicsclass.h"

#include <algorithm>

namespace
{
constexpr int FADESTEP = 24;
// Wide enough for the slowest bar: one starting at -88 reaches 328 at this width, past the
// 320-pixel screen.
constexpr int FADEFULL = 416;
constexpr int BARHEIGHT = 16;
constexpr int CUTSCENESTEP = 25;
constexpr int CUTSCENEFULL = 360;
} // namespace

// madrect is one shared scratch rectangle, so it must be set again before each fill.
void gxgraphicsclass::setmadrect(int x, int y, int w, int h)
{
    madrect = {x, y, w, h};
}

void gxgraphicsclass::setwarprect(int a, int b, int c, int d)
{
    warprect = {a, b, c, d};
}

// Moves the fade on by one step per call. The start modes only set up the bars; movement begins
// with the next call. FADE_BLACK and FADE_NONE hold until another mode is set from outside.
void gxgraphicsclass::processfade()
{
    switch (fademode)
    {
    case FADE_OUT_START:
        for (int& offset : fadebars)
        {
            offset = -8 * int(random01() * 12);
        }
        fadeamount = 0;
        fademode = FADE_OUT;
        break;
    case FADE_OUT:
        fadeamount += FADESTEP;
        // Steps of 24 pass 416 on the 18th call, at 432.
        if (fadeamount > FADEFULL)
        {
            fademode = FADE_BLACK;
        }
        break;
    case FADE_IN_START:
        for (int& offset : fadebars)
        {
            offset = 320 + 8 * int(random01() * 12);
        }
        fadeamount = FADEFULL;
        fademode = FADE_IN;
        break;
    case FADE_IN:
        fadeamount -= FADESTEP;
        if (fadeamount <= 0)
        {
            fademode = FADE_NONE;
        }
        break;
    default:
        break;
    }
}

// The start modes draw nothing, so processfade must have moved them on before black can show.
void gxgraphicsclass::drawfade()
{
    switch (fademode)
    {
    case FADE_BLACK:
        backbuffer.fillall(0);
        break;
    case FADE_OUT:
        for (int bar = 0; bar < int(fadebars.size()); bar++)
        {
            setmadrect(fadebars[bar], BARHEIGHT * bar, fadeamount, BARHEIGHT);
            backbuffer.fill(madrect, 0);
        }
        break;
    case FADE_IN:
        // Each bar reaches past the right edge; only its left end moves.
        for (int bar = 0; bar < int(fadebars.size()); bar++)
        {
            // The leftmost start is 320 - 416 = -96, and 500 pixels from there still reach 404.
            setmadrect(fadebars[bar] - fadeamount, BARHEIGHT * bar, 500, BARHEIGHT);
            backbuffer.fill(madrect, 0);
        }
        break;
    default:
        break;
    }
}

void gxgraphicsclass::cutscenebars()
{
    if (showcutscenebars)
    {
        // The cap matters on the 15th call, when 350 + 25 would overshoot 360.
        cutscenebarspos = std::min(cutscenebarspos + CUTSCENESTEP, CUTSCENEFULL);
    }
    else if (cutscenebarspos > 0)
    {
        cutscenebarspos -= CUTSCENESTEP;
    }
    else
    {
        return;
    }
    // The top bar grows from the left edge, the bottom one from the right.
    setmadrect(0, 0, cutscenebarspos, BARHEIGHT);
    backbuffer.fill(madrect, 0);
    // The left end starts beyond the screen, so the bottom bar first shows once the position
    // exceeds 40: at 50 it begins at x 310.
    setmadrect(CUTSCENEFULL - cutscenebarspos, 240 - BARHEIGHT, cutscenebarspos, BARHEIGHT);
    backbuffer.fill(madrect, 0);
}

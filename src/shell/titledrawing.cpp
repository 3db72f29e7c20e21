/*
 * Draws the pieces the title and ending screens share and closes their frames: drawdebugandfade
 * comes first, then flashandpresent puts the finished picture out.
 */
#include "shell/titledrawing.h"

#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"

#include <algorithm>

namespace
{
constexpr int LOGO_SPRITE = 23;
} // namespace

namespace titledrawing
{
int channel(double value)
{
    // Truncation comes before the clamp: 131.9 gives 131 and -3.5 gives 0. The value must fit an
    // int.
    return std::clamp(int(value), 0, 255);
}

void drawlogo(gxgraphicsclass& gxgfx, int y, int r, int g, int b)
{
    for (int n = 0; n < 6; n++)
    {
        gxgfx.drawsprite(64 + 32 * n, y, LOGO_SPRITE, r, g, b);
    }
}

void drawdebugandfade(gxgraphicsclass& gxgfx, const gameclass& game)
{
    if (game.test)
    {
        gxgfx.print(5, 5, game.teststring, 196, 196, 255, false);
    }
    gxgfx.drawfade();
}

void flashandpresent(gxgraphicsclass& gxgfx, gameclass& game)
{
    if (game.flashlight > 0 && !game.noflashingmode)
    {
        game.flashlight--;
        gxgfx.flashlight();
    }
    // The shake replaces the plain render, so one of the two runs each frame.
    if (game.screenshake > 0 && !game.noflashingmode)
    {
        game.screenshake--;
        gxgfx.screenshake();
    }
    else
    {
        gxgfx.render();
    }
}
} // namespace titledrawing

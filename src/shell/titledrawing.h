// Drawing shared by the title screen and the two ending screens: the pulsing text colour,
// the logo, and the common end of every frame (debug line, fade, flash, presentation).
#pragma once

class gameclass;
class gxgraphicsclass;

namespace titledrawing
{
// A colour channel as the screens keep it: truncated toward zero, then held to 0..255.
int channel(double value);

// The six logo sprites side by side, 32 pixels apart, from x 64.
void drawlogo(gxgraphicsclass& gxgfx, int y, int r, int g, int b);

// The debug line while the record asks for it, then the fade.
void drawdebugandfade(gxgraphicsclass& gxgfx, const gameclass& game);

// Flash and shake count down only on frames that show them, so with screen effects off they
// wait for the effects to come back on.
void flashandpresent(gxgraphicsclass& gxgfx, gameclass& game);
} // namespace titledrawing

// Colour packing, the colour-code table behind setcol and the tinted cell draws.
#include "graphics/gxgraphicsclass.h"

#include "graphics/colourcodes.h"
#include "platform/helpclass.h"

#include <array>

namespace
{
// The steady colours whose faded forms are codes 30 to 35, 38 and 39.
struct steadycolour
{
    // The lookup key: setcol compares it with the code it was given. The three channels after it
    // are the full-strength colour, before fading.
    int code;
    double r;
    double g;
    double b;
};

// Rows hold the unfaded channels, and setcol passes them through RGBf. COL_FADED_CREW_RED, stored
// as 255, 70, 70, comes out as 127, 66, 66. A new row also needs its own case label in setcol,
// otherwise the code falls to the default and turns white.
constexpr std::array<steadycolour, 8> FADEDCOLOURS{{{COL_FADED_CREW_CYAN, 160, 200, 220},
                                                    {COL_FADED_CREW_PURPLE, 220, 120, 210},
                                                    {COL_FADED_CREW_YELLOW, 220, 210, 120},
                                                    {COL_FADED_CREW_RED, 255, 70, 70},
                                                    {COL_FADED_CREW_GREEN, 120, 220, 120},
                                                    {COL_FADED_CREW_BLUE, 75, 75, 255},
                                                    {COL_FADED_GREY, 196, 196, 196},
                                                    {COL_FADED_BROWN, 128, 64, 10}}};

// The position in this list is the crew number that crewcolour and drawcrewman take, so changing
// the order recolours the crew.
constexpr std::array<int, 6> CREWCOLOURS{COL_CREW_CYAN, COL_CREW_PURPLE, COL_CREW_YELLOW,
                                         COL_CREW_RED,  COL_CREW_GREEN,  COL_CREW_BLUE};

// Squeezes a channel into a dim middle band: 0 becomes 42.67 and 255 becomes 127.67, which RGB
// then cuts to 42 and 127. Black is therefore lifted to dark grey as well.
double fade(double c)
{
    return (c + 128) / 3;
}
} // namespace

uint32_t gxgraphicsclass::RGB(double r, double g, double b) const
{
    // Fractions are cut off, not rounded, and nothing is clamped. Each channel must lie in 0 to
    // 255 after the cut: a green of 256 would spill into red, and a blue of -1 would set every
    // bit.
    return uint32_t((int(r) << 16) | (int(g) << 8) | int(b));
}

uint32_t gxgraphicsclass::RGBA(double r, double g, double b) const
{
    // Adding works like setting the top byte only because RGB leaves that byte zero for channels
    // in range.
    return RGB(r, g, b) + 0xFF000000u;
}

uint32_t gxgraphicsclass::RGBf(double r, double g, double b) const
{
    return RGB(fade(r), fade(g), fade(b));
}

void gxgraphicsclass::setcolreal(uint32_t t)
{
    // Drops the top byte, so a value built by RGBA leaves ct in the same 24-bit form that RGB
    // gives.
    ct = t & 0xFFFFFFu;
}

int gxgraphicsclass::crewcolour(int t) const
{
    // Takes a crew number from 0 to 5, not a colour code. Any other number gives cyan, whereas
    // drawcrewman draws nothing for it.
    return t >= 0 && t < int(CREWCOLOURS.size()) ? CREWCOLOURS[t] : COL_CREW_CYAN;
}

// One of four colour families, chosen afresh at every use; temp keeps the family draw.
void gxgraphicsclass::setrandompick()
{
    // For draws from 0 up to 1 this gives 0 to 149, so the reddish, greenish, bluish and pale
    // families get 33, 33, 34 and 50 of the 150 values. A draw of 0.5 gives 75, a bluish colour.
    temp = int(150 * random01());
    if (temp < 33)
    {
        // Red and green are drawn into locals first because C++ leaves the evaluation order of
        // call arguments open. With one draw left in the call, each channel gets a fixed place in
        // the random sequence.
        const double r = 255 - 64 * random01();
        const double g = 64 + 64 * random01();
        ct = RGB(r, g, 64 + 64 * random01());
    }
    else if (temp < 66)
    {
        const double r = 64 + 64 * random01();
        const double g = 255 - 64 * random01();
        ct = RGB(r, g, 64 + 64 * random01());
    }
    else if (temp < 100)
    {
        const double r = 64 + 64 * random01();
        const double g = 64 + 64 * random01();
        ct = RGB(r, g, 255 - 64 * random01());
    }
    else
    {
        const double r = 164 + 64 * random01();
        const double g = 164 + 64 * random01();
        ct = RGB(r, g, 255 - 64 * random01());
    }
}

// All trinkets of one frame share a colour; the frame loop asks for a new one each frame.
void gxgraphicsclass::settrinketcolour()
{
    // The flag makes the first call draw the colour and later ones reuse it, so COL_TRINKET and
    // COL_FADED_TRINKET agree until the flag is cleared.
    if (!trinketcolset)
    {
        trinketr = int(200 - 64 * random01());
        trinketg = int(200 - 128 * random01());
        trinketb = int(164 + 60 * random01());
        trinketcolset = true;
    }
}

// The result is left in ct, where drawtinted picks it up, so this has to run before the draw it is
// meant for. Many codes draw random terms, and two calls with the same code can give different
// colours.
void gxgraphicsclass::setcol(int t, helpclass& help)
{
    // Held as a double so that terms such as glow / 8 keep their fraction until RGB cuts it. RGB
    // does not clamp, so glow must stay low enough for the darkest channels: at 122 the 60 - glow
    // / 2 of COL_RED would already be -1.
    const double glow = help.glow;
    // Channels of one colour are written in order, so each random term is its own draw.
    const auto set = [this](double r, double g, double b) { ct = RGB(r, g, b); };
    switch (t)
    {
    case COL_CREW_CYAN:
        set(160 - glow / 2 - 20 * random01(), 200 - glow / 2, 220 - glow);
        break;
    case COL_RED_FLICKER:
        set(196 - 64 * random01(), 10, 10);
        break;
    case COL_ORANGE_PULSE:
        set(225 - glow / 2, 75, 30);
        break;
    case COL_TRINKET:
        settrinketcolour();
        set(trinketr, trinketg, trinketb);
        break;
    case COL_GREY_PULSE:
        // One draw shared by the three channels keeps the flicker a neutral grey. With glow 40 and
        // a draw of 0.5, temp is 24 and each channel is 104.
        temp = int(glow / 2 + 8 * random01());
        set(80 + temp, 80 + temp, 80 + temp);
        break;
    case COL_PALE_BLUE:
    case COL_TELEPORTER_ACTIVE:
    {
        const double r = 164 + 64 * random01();
        const double g = 164 + 64 * random01();
        set(r, g, 255 - 64 * random01());
        break;
    }
    case COL_RED:
        set(250 - glow / 2, 60 - glow / 2, 60 - glow / 2);
        break;
    case COL_GREEN:
    {
        const double r = 100 - glow / 2 - 30 * random01();
        set(r, 250 - glow / 2, 100 - glow / 2 - 30 * random01());
        break;
    }
    case COL_PINK:
        set(250 - glow / 2, 20, 128 - glow / 2 + 30 * random01());
        break;
    case COL_YELLOW:
        set(250 - glow / 2, 250 - glow / 2, 20);
        break;
    case COL_WHITE_FLICKER:
    {
        const double r = 255 - 64 * random01();
        const double g = 255 - 64 * random01();
        set(r, g, 255 - 64 * random01());
        break;
    }
    case COL_CYAN:
        set(20, 250 - glow / 2, 250 - glow / 2);
        break;
    case COL_BLUE:
        set(90 - glow / 2, 90 - glow / 2, 250 - glow / 2);
        break;
    case COL_CREW_GREEN:
        set(120 - glow / 4 - 20 * random01(), 220 - glow / 4, 120 - glow / 4);
        break;
    case COL_CREW_YELLOW:
        set(220 - glow / 4 - 20 * random01(), 210 - glow / 4, 120 - glow / 4);
        break;
    case COL_CREW_RED:
        set(255 - glow / 8, 70 - glow / 4, 70 - glow / 4);
        break;
    case COL_CREW_BLUE:
        set(75, 75, 255 - glow / 4 - 20 * random01());
        break;
    case COL_ORANGE:
        set(250 - glow / 2, 130 - glow / 2, 20);
        break;
    case COL_GREY:
        set(130 - glow / 2, 130 - glow / 2, 130 - glow / 2);
        break;
    case COL_DARK_GREY:
        set(60 - glow / 8, 60 - glow / 8, 60 - glow / 8);
        break;
    case COL_CREW_PURPLE:
        set(220 - glow / 4 - 20 * random01(), 120 - glow / 4, 210 - glow / 4);
        break;
    case COL_LIGHT_GREY:
        set(180 - glow / 2, 180 - glow / 2, 180 - glow / 2);
        break;
    case COL_NEAR_WHITE:
        set(230 - glow / 2, 230 - glow / 2, 230 - glow / 2);
        break;
    case COL_WHITE_SPARKLE:
    {
        const double r = 255 - glow / 2 - 40 * random01();
        const double g = 255 - glow / 2 - 40 * random01();
        set(r, g, 255 - glow / 2 - 40 * random01());
        break;
    }
    case COL_FADED_CREW_CYAN:
    case COL_FADED_CREW_PURPLE:
    case COL_FADED_CREW_YELLOW:
    case COL_FADED_CREW_RED:
    case COL_FADED_CREW_GREEN:
    case COL_FADED_CREW_BLUE:
    case COL_FADED_GREY:
    case COL_FADED_BROWN:
        // Codes in the table are unique, so at most one row matches and the loop needs no early
        // exit. COL_FADED_GREY finds 196 and yields (196 + 128) / 3 = 108 per channel.
        for (const steadycolour& c : FADEDCOLOURS)
        {
            if (c.code == t)
            {
                ct = RGBf(c.r, c.g, c.b);
            }
        }
        break;
    case COL_BROWN:
        set(180, 120, 20);
        break;
    case COL_FADED_TRINKET:
        // Has to come before the channels are read, since it may be the first trinket use of the
        // frame and so the one that fills them.
        settrinketcolour();
        ct = RGBf(trinketr, trinketg, trinketb);
        break;
    case COL_FADED_RANDOM:
        setrandompick();
        // setrandompick leaves a packed colour in ct, so it is split into channels, faded and
        // packed again. 0xFF4040 becomes 127, 64, 64.
        ct = RGBf((ct >> 16) & 0xFF, (ct >> 8) & 0xFF, ct & 0xFF);
        break;
    case COL_TELEPORTER_IDLE:
        temp = int(glow / 2 + 8 * random01());
        set(42 + temp, 42 + temp, 42 + temp);
        break;
    case COL_RANDOM:
        setrandompick();
        break;
    // An unknown code gives plain white instead of keeping the tint of the previous draw.
    default:
        set(255, 255, 255);
        break;
    }
}

void gxgraphicsclass::drawsprite(int x, int y, int t, int r, int g, int b)
{
    ct = RGB(r, g, b);
    drawtinted(sprites, t, x, y);
}

void gxgraphicsclass::drawspritesetcol(int x, int y, int t, int c, helpclass& help)
{
    setcol(c, help);
    drawtinted(sprites, t, x, y);
}

void gxgraphicsclass::drawcoloredtile(int x, int y, int t, int r, int g, int b)
{
    ct = RGB(r, g, b);
    drawtinted(tiles, t, x, y);
}

// A flickering yellow whatever colour is asked for: coins always look like coins.
void gxgraphicsclass::drawhuetile(int x, int y, int t, int)
{
    // Red and green get separate draws, each taking off up to 32, so the yellow shifts slightly in
    // hue as well as in brightness.
    const double r = 250 - 32 * random01();
    ct = RGB(r, 250 - 32 * random01(), 10);
    drawtinted(tiles, t, x, y);
}

// Crew figures always come from the upright sheet; flip mode picks its upside-down cells.
void gxgraphicsclass::drawcrewman(int x, int y, int t, bool act, helpclass& help, bool noshift)
{
    // An inactive figure uses a fixed cell and ignores t, so even a crew number out of range is
    // drawn here. It stands 8 pixels further left unless noshift is set.
    if (!act)
    {
        setcol(COL_DARK_GREY, help);
        drawtinted(sprites, flipmode ? 14 : 12, noshift ? x : x - 8, y);
    }
    else if (t >= 0 && t < int(CREWCOLOURS.size()))
    {
        setcol(CREWCOLOURS[t], help);
        // The upside-down cells lie six places after the upright ones, and crewframe picks the
        // walking step in both. noshift has no effect on an active figure.
        drawtinted(sprites, flipmode ? crewframe + 6 : crewframe, x, y);
    }
}

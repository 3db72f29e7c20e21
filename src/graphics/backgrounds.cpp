// Room backgrounds by mode, and the scrolling tower backdrop behind the tower, the title menus
// and the credits.
#include "graphics/gxgraphicsclass.h"

#include "world/mapclass.h"
#include "world/worldconstants.h"

#include <array>
#include <cmath>

namespace
{
constexpr int BOXESSHOWN = 18;
constexpr int BLOCKSIZE = 16;
constexpr int SCROLLSTEP = 3;
constexpr int BACKDROPWRAP = 960;

// A hue of the box field as levels 0 to 16 per channel: the fill is the level times the fill
// factor, the box frame eight times the level times the box's factor (16 where the level is 0).
struct huelevels
{
    int r;
    int g;
    int b;
};

constexpr std::array<huelevels, 6> BOXHUES{{{0, 16, 16},  // cyan
                                            {16, 0, 0},   // red
                                            {16, 0, 16},  // purple
                                            {0, 0, 16},   // blue
                                            {16, 16, 0},  // yellow
                                            {0, 16, 0}}}; // green

// The cycling hue: even phases hold a colour, odd phases blend to the next over s frames.
huelevels cyclinghue(int phase, int s)
{
    switch (phase)
    {
    case 0:
        return {0, 16, 16};
    case 1:
        return {0, s + 1, 16};
    case 2:
        return {0, 0, 16};
    case 3:
        return {16 - s, 0, 16};
    case 4:
        return {16, 0, 16};
    case 5:
        return {16, 0, s + 1};
    case 6:
        return {16, 0, 0};
    case 7:
        return {16, 16 - s, 0};
    case 8:
        return {16, 16, 0};
    case 9:
        return {s + 1, 16, 0};
    case 10:
        return {0, 16, 0};
    default:
        return {0, 16, 16 - s};
    }
}

struct tunnelcolours
{
    std::array<int, 3> back;
    std::array<int, 3> front;
};

constexpr std::array<tunnelcolours, 7> TUNNELCOLOURS{{{{10, 16, 14}, {16, 34, 33}},
                                                      {{17, 9, 11}, {34, 16, 17}},
                                                      {{15, 10, 16}, {34, 16, 34}},
                                                      {{10, 11, 16}, {16, 16, 34}},
                                                      {{16, 13, 10}, {34, 30, 16}},
                                                      {{13, 16, 10}, {20, 34, 16}},
                                                      {{10, 10, 10}, {18, 18, 18}}}};

int framechannel(int level, double f)
{
    return level == 0 ? 16 : int(8 * level * f);
}

// Stars and boxes keep real positions; they show at the pixel they stand in.
rect pixelrect(const rectd& r)
{
    return {int(std::floor(r.x)), int(std::floor(r.y)), int(r.w), int(r.h)};
}
} // namespace

void gxgraphicsclass::drawbackground(int t, mapclass& map)
{
    switch (t)
    {
    case BACKGROUND_STARS:
        drawstars(false);
        break;
    case BACKGROUND_BOXES:
        drawboxfield();
        break;
    case BACKGROUND_SCROLL_LEFT:
        drawscrollingblocks(false);
        break;
    case BACKGROUND_SCROLL_UP:
        drawscrollingblocks(true);
        break;
    case BACKGROUND_TUNNEL:
        drawtunnel();
        break;
    case BACKGROUND_STARS_UP:
        drawstars(true);
        break;
    case BACKGROUND_TOWER_A:
        drawtowerstill(map, t, 200, 15);
        break;
    case BACKGROUND_TOWER_B:
        drawtowerstill(map, t, 200, 10);
        break;
    case BACKGROUND_TOWER_C:
        drawtowerstill(map, t, 600, 0);
        break;
    default:
        backbuffer.fillall(0);
        break;
    }
}

// Each star is drawn where it stands, then moves; one that has left re-enters on the far side.
void gxgraphicsclass::drawstars(bool upwards)
{
    backbuffer.fillall(0);
    const int dimspeed = upwards ? 8 : 6;
    for (size_t n = 0; n < stars.size(); n++)
    {
        rectd& star = stars[n];
        int& speed = starsspeed[n];
        backbuffer.fill(pixelrect(star), speed <= dimspeed ? RGB(34, 34, 34) : RGB(85, 85, 85));
        if (upwards)
        {
            star.y -= speed;
            if (star.y < -10)
            {
                star.y += 260;
                star.x = random01() * 320;
                speed = 5 + int(random01() * 5);
            }
        }
        else
        {
            star.x -= speed;
            if (star.x < -10)
            {
                star.x += 340;
                star.y = random01() * 240;
                speed = 4 + int(random01() * 4);
            }
        }
    }
}

void gxgraphicsclass::drawboxfield()
{
    const bool cycling = rcol == 6;
    if (cycling)
    {
        spcoldel--;
        if (spcoldel <= 0)
        {
            spcoldel = 15;
            spcol = (spcol + 1) % 12;
        }
    }
    const bool known = rcol >= 0 && rcol <= 6;
    const huelevels hue = cycling ? cyclinghue(spcol, spcoldel)
                          : known ? BOXHUES[rcol]
                                  : huelevels{};
    // The fill takes its brightness from the first box.
    const double fillfactor = backboxint[0];
    if (known)
    {
        bcol2 = RGB(hue.r * fillfactor, hue.g * fillfactor, hue.b * fillfactor);
    }
    backbuffer.fillall(bcol2);

    for (int n = 0; n < BOXESSHOWN; n++)
    {
        rectd& box = backboxes[n];
        if (known)
        {
            const double f = backboxint[n];
            bcol = RGB(framechannel(hue.r, f), framechannel(hue.g, f), framechannel(hue.b, f));
        }
        backboxrect = pixelrect(box);
        backbuffer.fill(backboxrect, bcol);
        backbuffer.fill(
            {backboxrect.x + 1, backboxrect.y + 1, backboxrect.w - 2, backboxrect.h - 2}, bcol2);
        box.x += backboxvx[n];
        box.y += backboxvy[n];
        if (box.x < -40)
        {
            box.x = 320;
            box.y = random01() * 240;
        }
        if (box.x > 320)
        {
            box.x = -32;
            box.y = random01() * 240;
        }
        if (box.y < -40)
        {
            box.y = 240;
            box.x = random01() * 320;
        }
        if (box.y > 260)
        {
            box.y = -32;
            box.x = random01() * 320;
        }
    }
}

void gxgraphicsclass::drawblock(int base, int x, int y)
{
    drawtowertile(x, y, base + 40);
    drawtowertile(x + 8, y, base + 41);
    drawtowertile(x, y + 8, base + 80);
    drawtowertile(x + 8, y + 8, base + 81);
}

// The pattern lives in the tower buffer: once drawn whole, each frame moves it and adds the
// one strip of blocks that comes into view.
void gxgraphicsclass::drawscrollingblocks(bool upwards)
{
    const int base = (upwards ? 760 : 680) + 3 * rcol;
    backoffset += SCROLLSTEP;
    if (backoffset >= BLOCKSIZE)
    {
        backoffset -= BLOCKSIZE;
    }
    if (backgrounddrawn)
    {
        if (upwards)
        {
            towerbuffer.scroll(0, -SCROLLSTEP);
            for (int n = 0; n <= 20; n++)
            {
                drawblock(base, BLOCKSIZE * n, 237 - backoffset);
            }
        }
        else
        {
            towerbuffer.scroll(-SCROLLSTEP, 0);
            for (int n = 0; n <= 14; n++)
            {
                drawblock(base, 317 - backoffset, BLOCKSIZE * n);
            }
        }
    }
    else
    {
        backoffset = 0;
        towerbuffer.fillall(0);
        for (int row = 0; row <= 14; row++)
        {
            for (int column = 0; column <= 20; column++)
            {
                drawblock(base, BLOCKSIZE * column, BLOCKSIZE * row);
            }
        }
        backgrounddrawn = true;
    }
    backbuffer.copyfrom(towerbuffer, 0, 0);
}

void gxgraphicsclass::drawtunnel()
{
    if (rcol >= 0 && rcol < int(TUNNELCOLOURS.size()))
    {
        const tunnelcolours& c = TUNNELCOLOURS[rcol];
        warpbcol = RGB(c.back[0], c.back[1], c.back[2]);
        warpfcol = RGB(c.front[0], c.front[1], c.front[2]);
    }
    backoffset++;
    if (backoffset >= BLOCKSIZE)
    {
        backoffset -= BLOCKSIZE;
        warpskip = 1 - warpskip;
    }
    // Each square shows only as the ring around the next smaller one, so only the rings are
    // filled: the same picture as filling every square whole, largest first, without the
    // overdraw.
    for (int n = 10; n >= 0; n--)
    {
        const int h = BLOCKSIZE * n + backoffset;
        const int inner = n > 0 ? h - BLOCKSIZE : 0;
        const uint32_t colour = n % 2 == warpskip ? warpbcol : warpfcol;
        setwarprect(160 - h, 120 - h, 2 * h, 2 * h);
        fillring(warprect, h - inner, colour);
    }
}

// A square frame of the given thickness along the inside of r.
void gxgraphicsclass::fillring(const rect& r, int thickness, uint32_t colour)
{
    if (2 * thickness >= r.w)
    {
        backbuffer.fill(r, colour);
        return;
    }
    backbuffer.fill({r.x, r.y, r.w, thickness}, colour);
    backbuffer.fill({r.x, r.y + r.h - thickness, r.w, thickness}, colour);
    backbuffer.fill({r.x, r.y + thickness, thickness, r.h - 2 * thickness}, colour);
    backbuffer.fill({r.x + r.w - thickness, r.y + thickness, thickness, r.h - 2 * thickness},
                    colour);
}

// The still views never change (the tower sheet is never tinted and the backdrop rows are
// fixed), so their 1,200 tiles are laid once into a cache and the cache is blended over the
// back buffer: the cells do not overlap, so the pixels are those of the 1,200 single draws.
void gxgraphicsclass::drawtowerstill(mapclass& map, int mode, int offset, int colourrow)
{
    if (stillbuffermode != mode)
    {
        stillbuffer.fillall(0);
        for (int row = 0; row < 30; row++)
        {
            for (int column = 0; column < 40; column++)
            {
                const int t = map.tower.backat(column, row, offset) + colourrow * TOWERSHEETCOLUMNS;
                if (t >= 0 && t < int(tiles3.size()))
                {
                    stillbuffer.copyfrom(tiles3[t], 8 * column, 8 * row);
                }
            }
        }
        stillbuffermode = mode;
    }
    backbuffer.copyfrom(stillbuffer, 0, 0);
}

// The backdrop is drawn whole only when asked; otherwise the buffer moves with the view and
// only its top row is drawn again. It is the picture's first layer: it covers the whole back
// buffer, black wherever it leaves a pixel clear, so nothing need be cleared under it.
void gxgraphicsclass::drawbackdrop(mapclass& map, int rows)
{
    if (map.bypos < 0)
    {
        map.bypos += BACKDROPWRAP;
    }
    const int top = int(map.bypos);
    const double within = std::fmod(double(map.bypos), 8.0);
    if (map.tdrawback)
    {
        for (int row = 0; row < rows; row++)
        {
            for (int column = 0; column < 40; column++)
            {
                drawtowertile3(8 * column, int(8 * row - within),
                               map.tower.backat(column, row, top), map.colstate);
            }
        }
        map.tdrawback = false;
    }
    else
    {
        towerbuffer.scroll(0, -map.bscroll);
        for (int column = 0; column < 40; column++)
        {
            drawtowertile3(8 * column, int(-within), map.tower.backat(column, 0, top),
                           map.colstate);
        }
    }
    backbuffer.coverwith(towerbuffer, 0);
}

void gxgraphicsclass::drawtowerbackground(mapclass& map)
{
    if (map.scrolldir == 1)
    {
        map.tdrawback = true;
    }
    drawbackdrop(map, 30);
}

void gxgraphicsclass::drawtowerbackgroundsolo(mapclass& map)
{
    drawbackdrop(map, 31);
}

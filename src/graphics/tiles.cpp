// The plain 8x8 tile blits every world drawing rests on, and plain rectangles.
#include "graphics/gxgraphicsclass.h"

namespace
{
// A tile number outside the sheet, negative ones included, draws nothing, so callers need no range
// check of their own.
void blit(surface& target, std::vector<surface>& sheet, int t, int x, int y, bool blend = false)
{
    if (t >= 0 && t < int(sheet.size()))
    {
        target.copyfrom(sheet[t], x, y, blend);
    }
}
} // namespace

void gxgraphicsclass::drawtile(int x, int y, int t)
{
    blit(backbuffer, tiles, t, x, y);
}

void gxgraphicsclass::drawtile3(int x, int y, int t, int off)
{
    // Each step of off moves one sheet row of TOWERSHEETCOLUMNS tiles on, which picks the same
    // tile in another colour state. A t past the last column would run into the next row.
    blit(backbuffer, tiles3, t + off * TOWERSHEETCOLUMNS, x, y);
}

void gxgraphicsclass::drawforetile(int x, int y, int t)
{
    blit(frontbuffer, tiles, t, x, y);
}

void gxgraphicsclass::drawforetile2(int x, int y, int t)
{
    blit(frontbuffer, tiles2, t, x, y);
}

void gxgraphicsclass::drawforetile3(int x, int y, int t, int off)
{
    blit(frontbuffer, tiles3, t + off * TOWERSHEETCOLUMNS, x, y);
}

// The scrolling backgrounds lay their blocks over what the buffer already holds.
void gxgraphicsclass::drawtowertile(int x, int y, int t)
{
    blit(towerbuffer, tiles2, t, x, y, true);
}

// Copies without blending, unlike drawtowertile.
void gxgraphicsclass::drawtowertile3(int x, int y, int t, int off)
{
    blit(towerbuffer, tiles3, t + off * TOWERSHEETCOLUMNS, x, y);
}

void gxgraphicsclass::drawrect(int x, int y, int w, int h, int r, int g, int b)
{
    const uint32_t colour = RGB(r, g, b);
    backbuffer.fill({x, y, w, 1}, colour);
    backbuffer.fill({x, y, 1, h}, colour);
    // The far sides sit at w - 1 and h - 1, so the outline stays inside the rectangle: a width of
    // 4 covers columns x to x + 3.
    backbuffer.fill({x + w - 1, y, 1, h}, colour);
    backbuffer.fill({x, y + h - 1, w, 1}, colour);
}

void gxgraphicsclass::drawfillrect(int x, int y, int w, int h, int r, int g, int b)
{
    backbuffer.fill({x, y, w, h}, RGB(r, g, b));
}

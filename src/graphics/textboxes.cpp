// The pool of text boxes: opening and shaping the newest box, the per-frame step and drawing,
// and the framed panels that screens draw without a record.
#include "graphics/gxgraphicsclass.h"

#include "graphics/colourcodes.h"
#include "graphics/fonttext.h"
#include "platform/helpclass.h"

namespace
{
// Tile numbers for drawcoloredtile, one per corner and edge. There is none for the inside, which
// callers fill with a dark colour before the frame is drawn.
enum
{
    FRAME_TOPLEFT = 40,
    FRAME_TOP = 41,
    FRAME_TOPRIGHT = 42,
    FRAME_LEFT = 43,
    FRAME_RIGHT = 44,
    FRAME_BOTTOMLEFT = 45,
    FRAME_BOTTOM = 46,
    FRAME_BOTTOMRIGHT = 47
};

enum
{
    PICTURE_LEVELCOMPLETE = 0,
    PICTURE_GAMECOMPLETE = 4,
    PICTURE_FLIPLEVELCOMPLETE = 5,
    PICTURE_FLIPGAMECOMPLETE = 6
};

// These rows do two jobs: drawboxpictures compares a box's yp with them to recognise a banner box,
// and then draws the picture at the one that fits flipmode.
constexpr int BANNERY = 12;
constexpr int FLIPBANNERY = 180;
constexpr int FACECHANNEL = 175;
constexpr int BANNERCHANNEL = 165;
constexpr int FACESPRITE = 0;
constexpr int FLIPFACESPRITE = 6;
} // namespace

// Gives the record that the shaping calls change. The refusal flag stays as the last createtextbox
// left it, so shaping calls belong after the createtextbox they are meant for.
textboxclass& gxgraphicsclass::currentbox()
{
    return textboxrefused ? refusedbox : textbox[m];
}

void gxgraphicsclass::createtextbox(const std::string& t, int xp, int yp, int r, int g, int b)
{
    // A full pool refuses the box, and the calls that shape it go to a record nobody draws.
    textboxrefused = ntextbox >= MAXTEXTBOXES;
    if (!textboxrefused)
    {
        // The index is taken before the count rises: with three boxes open, m becomes 3 and
        // ntextbox 4.
        m = ntextbox;
        ntextbox++;
    }
    textboxclass& box = currentbox();
    // A slot may still hold an earlier box, because textboxcleanup only lowers the count.
    box.clear();
    box.line[0] = t;
    // An xp of -1 asks for centring on a 320-pixel picture, counting 8 pixels a character and 8
    // for each side of the frame. Ten characters give 152 - 40 = 112, and a 96-pixel box then
    // leaves 112 on the right as well. Only this first line is measured, so a longer line added
    // later needs textboxcenterx.
    box.xp = xp == -1 ? 152 - 4 * charcount(t) : xp;
    box.yp = yp;
    box.initcol(r, g, b);
    box.resize();
}

void gxgraphicsclass::addline(const std::string& t)
{
    currentbox().addline(t);
}

void gxgraphicsclass::textboxcenterx()
{
    currentbox().centerx();
}

void gxgraphicsclass::textboxcentery()
{
    currentbox().centery();
}

void gxgraphicsclass::textboxcenter()
{
    currentbox().centerx();
    currentbox().centery();
}

void gxgraphicsclass::textboxadjust()
{
    currentbox().adjust();
}

int gxgraphicsclass::textboxwidth()
{
    return currentbox().w;
}

// Sets the left edge outright and leaves yp alone, whereas textboxmove shifts both from where they
// are.
void gxgraphicsclass::textboxmoveto(int xo)
{
    currentbox().xp = xo;
}

void gxgraphicsclass::textboxmove(int xo, int yo)
{
    currentbox().xp += xo;
    currentbox().yp += yo;
}

void gxgraphicsclass::textboxtimer(int t)
{
    currentbox().timer = t;
}

void gxgraphicsclass::textboxremove()
{
    for (int n = 0; n < ntextbox; n++)
    {
        textbox[n].remove();
    }
}

void gxgraphicsclass::textboxremovefast()
{
    for (int n = 0; n < ntextbox; n++)
    {
        textbox[n].removefast();
    }
}

// Spares only the box at m. A refused createtextbox does not change m, so after one the last
// accepted box is the one spared.
void gxgraphicsclass::textboxactive()
{
    for (int n = 0; n < ntextbox; n++)
    {
        if (n != m)
        {
            textbox[n].remove();
        }
    }
}

void gxgraphicsclass::textboxcleanup()
{
    // Trims from the end only, so the boxes that stay keep their index. With active, inactive,
    // active nothing goes; once the third is inactive too, the count drops from 3 to 1.
    while (ntextbox > 0 && !textbox[ntextbox - 1].active)
    {
        ntextbox--;
    }
}

void gxgraphicsclass::drawgui(helpclass& help)
{
    // Cleaning up comes before the step, so a box that turns inactive in update below stays in the
    // count until the next call, and the active test keeps it from being drawn meanwhile.
    textboxcleanup();
    for (int n = 0; n < ntextbox; n++)
    {
        textboxclass& box = textbox[n];
        box.update();
        if (box.active)
        {
            drawbox(box, help);
        }
    }
}

// In flip mode the lines go bottom up, so they read top down once the picture is mirrored.
void gxgraphicsclass::printboxlines(const textboxclass& box, int r, int g, int b)
{
    for (int j = 0; j < box.numlines; j++)
    {
        // Both ways use the same rows. Three lines lie at yp + 8, + 16 and + 24 upright, and at yp
        // + 24, + 16 and + 8 in flip mode.
        const int y = flipmode ? box.yp + 8 * box.numlines - 8 * j : box.yp + 8 + 8 * j;
        print(box.xp + 8, y, box.line[j], r, g, b);
    }
}

void gxgraphicsclass::drawbox(textboxclass& box, helpclass& help)
{
    // This exact colour means text alone: the early return skips the fill, the frame and the
    // pictures, and the blue part of the text follows help.glow.
    if (box.r == TEXTBOX_PLAIN.r && box.g == TEXTBOX_PLAIN.g && box.b == TEXTBOX_PLAIN.b)
    {
        printboxlines(box, 196, 196, 255 - help.glow);
        return;
    }
    backbuffer.fill(box.textrect, RGB(box.r / 6, box.g / 6, box.b / 6));
    // The two extra cells each way are the border: three lines of text make a frame five cells
    // high.
    drawcellframe(box.xp, box.yp, box.lw + 2, box.numlines + 2, box.r, box.g, box.b);
    printboxlines(box, box.r, box.g, box.b);
    drawboxpictures(box, help);
}

// Banners and crew faces are asked for by colours one step off the dialogue colours; they
// match only once a box has faded fully in.
void gxgraphicsclass::drawboxpictures(const textboxclass& box, helpclass& help)
{
    if (box.yp == BANNERY || box.yp == FLIPBANNERY)
    {
        // Red is tested before green, so a box with both at 165 gets the level picture.
        if (box.r == BANNERCHANNEL)
        {
            drawimage(flipmode ? PICTURE_FLIPLEVELCOMPLETE : PICTURE_LEVELCOMPLETE, 0,
                      flipmode ? FLIPBANNERY : BANNERY, true);
        }
        else if (box.g == BANNERCHANNEL)
        {
            drawimage(flipmode ? PICTURE_FLIPGAMECOMPLETE : PICTURE_GAMECOMPLETE, 0,
                      flipmode ? FLIPBANNERY : BANNERY, true);
        }
    }

    int face = -1;
    // Pairs must be tested before single channels, or the plain red test would catch them first.
    // Red and green at 175 give purple, red and blue give red, red alone gives green; all three at
    // 175 stop at purple.
    if (box.r == FACECHANNEL && box.g == FACECHANNEL)
    {
        face = COL_CREW_PURPLE;
    }
    else if (box.r == FACECHANNEL && box.b == FACECHANNEL)
    {
        face = COL_CREW_RED;
    }
    else if (box.r == FACECHANNEL)
    {
        face = COL_CREW_GREEN;
    }
    else if (box.g == FACECHANNEL)
    {
        face = COL_CREW_YELLOW;
    }
    else if (box.b == FACECHANNEL)
    {
        face = COL_CREW_BLUE;
    }
    if (face >= 0)
    {
        // The face has a fixed place on the screen and does not follow the box, so a box that
        // shows one has to be positioned around it.
        drawspritesetcol(74, flipmode ? 116 : 100, flipmode ? FLIPFACESPRITE : FACESPRITE, face,
                         help);
    }
}

// Here w and h are pixels, unlike the cell counts of drawcellframe. The far corners start 8 short
// of the size, so that they end exactly on its edge.
void gxgraphicsclass::drawframecorners(int x, int y, int w, int h, int r, int g, int b)
{
    drawcoloredtile(x, y, FRAME_TOPLEFT, r, g, b);
    drawcoloredtile(x + w - 8, y, FRAME_TOPRIGHT, r, g, b);
    drawcoloredtile(x, y + h - 8, FRAME_BOTTOMLEFT, r, g, b);
    drawcoloredtile(x + w - 8, y + h - 8, FRAME_BOTTOMRIGHT, r, g, b);
}

// A frame of whole cells, corners included in the counts.
void gxgraphicsclass::drawcellframe(int x, int y, int w, int h, int r, int g, int b)
{
    drawframecorners(x, y, 8 * w, 8 * h, r, g, b);
    // The corners take two of the w cells. With w = 5 the edge tiles start at x + 8, + 16 and +
    // 24, and the right corner at x + 32.
    for (int k = 0; k < w - 2; k++)
    {
        drawcoloredtile(x + 8 + 8 * k, y, FRAME_TOP, r, g, b);
        drawcoloredtile(x + 8 + 8 * k, y + 8 * h - 8, FRAME_BOTTOM, r, g, b);
    }
    for (int k = 0; k < h - 2; k++)
    {
        drawcoloredtile(x, y + 8 + 8 * k, FRAME_LEFT, r, g, b);
        drawcoloredtile(x + 8 * w - 8, y + 8 + 8 * k, FRAME_RIGHT, r, g, b);
    }
}

void gxgraphicsclass::drawtextbox(int x, int y, int w, int h, int r, int g, int b)
{
    backbuffer.fill({x, y, 8 * w, 8 * h}, RGB(r / 6, g / 6, b / 6));
    drawcellframe(x, y, w, h, r, g, b);
}

// A frame of any pixel size: the edge runs are shifted back by xo and yo to meet the corners,
// and closeends adds two more edge tiles at each far end for sizes that are no multiple of 8.
void gxgraphicsclass::drawpixelpanel(int x, int y, int w, int h, int w2, int h2, int r, int g,
                                     int b, int xo, int yo, bool closeends)
{
    backbuffer.fill({x, y, w, h}, RGB(r / 6, g / 6, b / 6));
    // The run's length comes from w2, not from w, so the caller must choose w2 and xo to suit the
    // pixel width.
    for (int k = 0; k < w2 - 2; k++)
    {
        drawcoloredtile(x + 8 - xo + 8 * k, y, FRAME_TOP, r, g, b);
        drawcoloredtile(x + 8 - xo + 8 * k, y + h - 8, FRAME_BOTTOM, r, g, b);
    }
    if (closeends)
    {
        // With w = 100, w2 = 12 and xo = 0 the run ends before x + 88 while the corner starts at x
        // + 92. Tiles at x + 76 and x + 84 cover the gap, overlapping the run.
        for (int back : {16, 24})
        {
            drawcoloredtile(x + w - back, y, FRAME_TOP, r, g, b);
            drawcoloredtile(x + w - back, y + h - 8, FRAME_BOTTOM, r, g, b);
        }
    }
    for (int k = 0; k < h2 - 2; k++)
    {
        drawcoloredtile(x, y + 8 - yo + 8 * k, FRAME_LEFT, r, g, b);
        drawcoloredtile(x + w - 8, y + 8 - yo + 8 * k, FRAME_RIGHT, r, g, b);
    }
    if (closeends)
    {
        for (int back : {16, 24})
        {
            drawcoloredtile(x, y + h - back, FRAME_LEFT, r, g, b);
            drawcoloredtile(x + w - 8, y + h - back, FRAME_RIGHT, r, g, b);
        }
    }
    // Corners come last here, because shifted edge tiles can reach into their cells and must end
    // up underneath.
    drawframecorners(x, y, w, h, r, g, b);
}

void gxgraphicsclass::drawpixeltextbox(int x, int y, int w, int h, int w2, int h2, int r, int g,
                                       int b, int xo, int yo)
{
    drawpixelpanel(x, y, w, h, w2, h2, r, g, b, xo, yo, false);
}

void gxgraphicsclass::drawcustompixeltextbox(int x, int y, int w, int h, int w2, int h2, int r,
                                             int g, int b, int xo, int yo)
{
    drawpixelpanel(x, y, w, h, w2, h2, r, g, b, xo, yo, true);
}

// The engine's set-up, the end-of-frame presents, and the cutting of the sheets handed over at
// start-up.
#include "graphics/gxgraphicsclass.h"

#include "host/hostservices.h"
#include "platform/device.h"

#include <utility>

namespace
{
// Each of the fifty boxes of the background: sideways or up-down, speed by the same rule.
int boxspeed()
{
    // For draws from 0 up to 1 this gives whole numbers from -9 to 9.
    int s = int(9 - host().random->next() * 19);
    if (s > -6 && s < 6)
    {
        // Slow speeds of either sign, and zero, become +6, so no box stands still. After the
        // scaling below, speeds run from 9 to 13 in size: -7 gives -10 and 6 gives 9.
        s = 6;
    }
    return int(s * 1.5);
}
} // namespace

double gxgraphicsclass::random01()
{
    return host().random->next();
}

// Resets the drawing state and allocates the buffers, but leaves the cut sheets and picture lists
// alone. It calls random01 many times, so the host's random source must be in place first.
void gxgraphicsclass::init()
{
    tiles_rect = {0, 0, 8, 8};
    sprites_rect = {0, 0, 32, 32};
    bfont_rect = {0, 0, 8, 8};
    footerrect = {0, 230, 320, 10};
    prect = {0, 0, 4, 4};
    tele_rect = {0, 0, 96, 96};

    ct = 0xFFFFFF;

    trinketcolset = false;
    showcutscenebars = false;
    cutscenebarspos = 0;
    flipmode = false;
    setflipmode = false;

    // The loop below appends, so without clearing, a second init would add another fifty stars and
    // boxes.
    stars.clear();
    starsspeed.clear();
    backboxes.clear();
    backboxvx.clear();
    backboxvy.clear();
    backboxint.clear();
    for (int n = 0; n < 50; n++)
    {
        rectd star;
        star.w = 2;
        star.h = 2;
        star.x = random01() * 320;
        star.y = random01() * 240;
        stars.push_back(star);
        starsspeed.push_back(int(4 + random01() * 4));

        rectd box;
        if (random01() * 100 > 50)
        {
            backboxvx.push_back(boxspeed());
            // The zero for the other axis keeps both speed lists as long as backboxes, so one
            // index fits all the box lists.
            backboxvy.push_back(0);
            box.w = 32;
            box.h = 12;
        }
        else
        {
            backboxvy.push_back(boxspeed());
            backboxvx.push_back(0);
            box.w = 12;
            box.h = 32;
        }
        box.x = random01() * 320;
        box.y = random01() * 240;
        backboxes.push_back(box);
        // Spreads the values from 0.5 up to 1: a draw of 0.5 gives 0.75.
        backboxint.push_back(0.5 + random01() * 100 / 200);
    }

    backboxrect = {};
    backoffset = 0;
    backgrounddrawn = false;
    warpskip = 0;
    warpfcol = 0;
    warpbcol = 0;
    warprect = {0, 0, 0, 0};
    spcol = 0;
    spcoldel = 0;
    crewframe = 0;
    crewframedelay = 4;
    menuoffset = 0;
    resumegamemode = false;

    textbox.assign(TEXTBOXPOOL, textboxclass());
    textboxrefused = false;
    ntextbox = 0;

    // Fifteen bars of 16 pixels each cover the 240-pixel height in drawfade.
    fadebars.assign(15, 0);
    fadeamount = 0;
    fademode = 0;

    bigbuffer = surface(320, 32, true);
    towerbuffer = surface(320, 240, true);
    frontbuffer = surface(320, 240, true);
    menubuffer = surface(320, 240, false);
    // Back and screen buffers are both opaque and equal in size, which is what lets render swap
    // their pixels instead of copying.
    backbuffer = surface(320, 240, false);
    screenbuffer = surface(320, 240, false);
    temptile = surface(8, 8, false);
    stillbuffer = surface(320, 240, true);
    stillbuffermode = -1;
    tempsprite = surface(32, 32, false);
    screen = screenview();

    buttonslot.assign(4, BUTTON_BLANK);
    initbuttonpositions();
}

void gxgraphicsclass::initbuttonpositions()
{
    // The touch buttons are never shown; their slots still follow the display's size.
    const int size = device::yres / 6;
    // Slots 0 and 1 sit side by side at the bottom left, 2 at the bottom right and 3 at the top
    // right. With a height of 480 each is 80 pixels square.
    buttonrect[0] = {0, device::yres - size, size, size};
    buttonrect[1] = {size, device::yres - size, size, size};
    buttonrect[2] = {device::xres - size, device::yres - size, size, size};
    buttonrect[3] = {device::xres - size, 0, size, size};
}

void gxgraphicsclass::drawmirrored(const surface& src, int dx, int dy)
{
    screenbuffer.copyflipped(src, {0, 0, src.w, src.h}, dx, dy);
}

void gxgraphicsclass::render()
{
    if (flipmode)
    {
        drawmirrored(backbuffer, 0, 0);
    }
    else if (backbuffer.w == screenbuffer.w && backbuffer.h == screenbuffer.h &&
             !backbuffer.transparent && !screenbuffer.transparent)
    {
        // An opaque picture copied whole onto one of its size is that picture: hand its pixels
        // over instead, and clear what comes back as the next frame's back buffer.
        std::swap(screenbuffer.pixels, backbuffer.pixels);
    }
    else
    {
        screenbuffer.copyfrom(backbuffer, 0, 0);
    }
    // Needed after the swap too, because the back buffer then holds the picture shown before.
    backbuffer.fillall(0);
}

void gxgraphicsclass::screenshake()
{
    // For draws from 0 up to 1 the shift runs from -4 to 2. Cutting towards zero makes 0 the
    // likeliest result, as everything between -1 and 1 ends there.
    const int dx = int(random01() * 7 - 4);
    const int dy = int(random01() * 7 - 4);
    if (flipmode)
    {
        drawmirrored(backbuffer, dx, dy);
    }
    else
    {
        // The unshifted copy goes first to fill the edge strips that the shifted one leaves
        // uncovered.
        screenbuffer.copyfrom(backbuffer, 0, 0);
        screenbuffer.copyfrom(backbuffer, dx, dy);
    }
    backbuffer.fillall(0);
}

void gxgraphicsclass::menuoffrender()
{
    // The menu goes underneath and shows wherever the shifted picture does not reach: with
    // menuoffset 100, in the top 100 rows.
    screenbuffer.copyfrom(menubuffer, 0, 0);
    if (flipmode)
    {
        drawmirrored(backbuffer, 0, menuoffset);
    }
    else
    {
        screenbuffer.copyfrom(backbuffer, 0, menuoffset);
    }
    backbuffer.fillall(0);
}

void gxgraphicsclass::flashlight()
{
    // Paints over whatever the frame has drawn so far.
    backbuffer.fillall(0xBBBBBB);
}

// Cells are appended row by row, so a cell's number is row * columns + column. In the 12-column
// sprite sheet, row 1 column 2 is cell 14. Existing cells stay in place, so cutting a sheet twice
// puts the second set behind the first.
void gxgraphicsclass::cutsheet(const surface& from, int cellw, int cellh, int columns, int rows,
                               std::vector<surface>& into)
{
    for (int row = 0; row < rows; row++)
    {
        for (int column = 0; column < columns; column++)
        {
            surface cell(cellw, cellh, true);
            cell.copyfrom(from, {column * cellw, row * cellh, cellw, cellh}, 0, 0);
            // Must follow the copy, since drawtinted draws only the area found here.
            cell.findvisible();
            into.push_back(std::move(cell));
        }
    }
}

// Keeps the order, so a cell and its mirror image share a number. The two lists must be different
// ones, because appending to the list being walked would break the loop.
void gxgraphicsclass::mirrorcells(const std::vector<surface>& from, std::vector<surface>& into)
{
    for (const surface& cell : from)
    {
        surface mirrored(cell.w, cell.h, true);
        mirrored.copyflipped(cell, {0, 0, cell.w, cell.h}, 0, 0);
        mirrored.findvisible();
        into.push_back(std::move(mirrored));
    }
}

void gxgraphicsclass::maketilearray()
{
    // The make functions all cut from the one shared buffer, so the matching sheet has to be in it
    // before each call.
    cutsheet(buffer, 8, 8, 40, 30, tiles);
}
void gxgraphicsclass::maketile2array()
{
    cutsheet(buffer, 8, 8, 40, 30, tiles2);
}
void gxgraphicsclass::maketile3array()
{
    cutsheet(buffer, 8, 8, 30, 30, tiles3);
}
void gxgraphicsclass::makespritearray()
{
    cutsheet(buffer, 32, 32, 12, 16, sprites);
}
void gxgraphicsclass::makeflipspritearray()
{
    cutsheet(buffer, 32, 32, 12, 16, flipsprites);
}
void gxgraphicsclass::maketelearray()
{
    cutsheet(buffer, 96, 96, 10, 1, tele);
}
void gxgraphicsclass::makeentcolourarray()
{
    cutsheet(buffer, 8, 8, 12, 60, entcolours);
}

void gxgraphicsclass::makebfont()
{
    cutsheet(buffer, 8, 8, 16, 16, bfont);
    // Works from the glyphs just cut, so the upright font has to come first.
    mirrorcells(bfont, flipbfont);
    bfontlen.clear();
    for (int code = 0; code < 256; code++)
    {
        // One width per code from 0 to 255: 65 gets 8, while control codes such as 10 and
        // everything from 128 up get 6.
        bfontlen.push_back(code >= 32 && code <= 127 ? 8 : 6);
    }
}

void gxgraphicsclass::makebfontmask()
{
    cutsheet(buffer, 9, 9, 16, 16, bfontmask);
    mirrorcells(bfontmask, flipbfontmask);
}

void gxgraphicsclass::addimage()
{
    // Pictures are numbered in the order they are added, and drawimage picks them by that number.
    images.push_back(buffer);
}
void gxgraphicsclass::addplayerlevelimage()
{
    playerlevelimages.push_back(buffer);
}
void gxgraphicsclass::addmobileimage()
{
    mobileimages.push_back(buffer);
}
void gxgraphicsclass::addbutton()
{
    buttonimages.push_back(buffer);
}

// Gives nullptr for a number outside the sheet, which the callers treat as nothing to draw. The
// pointer goes into the vector, so it must not be kept while the sheet grows.
surface* gxgraphicsclass::cellat(std::vector<surface>& sheet, int t)
{
    return t >= 0 && t < int(sheet.size()) ? &sheet[t] : nullptr;
}

void gxgraphicsclass::drawtinted(std::vector<surface>& sheet, int t, int x, int y)
{
    if (surface* cell = cellat(sheet, t))
    {
        // Only the part that shows: the clear pixels around a figure change nothing on the
        // opaque back buffer, and no later draw reads their colour.
        const rect& shown = cell->visible;
        // The tint is written into the stored cell itself, so each draw recolours first and ct
        // must already hold the wanted colour.
        cell->recolour(shown, ct);
        // The trimmed part is moved by its own offset, so the figure lands where the whole cell
        // would have put it.
        backbuffer.copyfrom(*cell, shown, x + shown.x, y + shown.y);
    }
}

void gxgraphicsclass::drawimage(int t, int x, int y, bool cent)
{
    const surface* picture = cellat(images, t);
    if (picture == nullptr)
    {
        return;
    }
    if (cent)
    {
        // Centring replaces the x passed in: a picture 200 wide starts at 60 on the 320-pixel
        // screen.
        x = 160 - picture->w / 2;
    }
    backbuffer.copyfrom(*picture, x, y);
}

void gxgraphicsclass::drawimagecol(int t, int x, int y, int r, int g, int b, bool cent)
{
    surface* picture = cellat(images, t);
    if (picture == nullptr)
    {
        return;
    }
    ct = RGB(r, g, b);
    // Recolours the stored picture, not a copy, so a later plain drawimage of the same number
    // shows this tint.
    picture->recolour({0, 0, picture->w, picture->h}, ct);
    drawimage(t, x, y, cent);
}

void gxgraphicsclass::drawplayerlevelimage(int t, int x, int y)
{
    if (const surface* preview = cellat(playerlevelimages, t))
    {
        backbuffer.copyfrom(*preview, x, y);
    }
}

void gxgraphicsclass::drawpartimage(int t, int xp, int yp, int wp, int hp)
{
    if (const surface* picture = cellat(images, t))
    {
        // The part is measured from the picture's top left corner, so wp and hp only choose how
        // much of it shows.
        backbuffer.copyfrom(*picture, {0, 0, wp, hp}, xp, yp);
    }
}

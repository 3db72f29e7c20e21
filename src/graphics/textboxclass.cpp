// The text-box record: sizing, centring and the fade and timer step of one box.
#include "graphics/textboxclass.h"

#include "graphics/fonttext.h"

// Keeps one box's lines, geometry and fade together. A box is cleared, given a target colour,
// filled and placed; then each update moves the brightness tl and scales the target colour by it.
// The phase tm is 0 while brightening, 1 while holding and 2 while dimming, after which active
// turns false. Methods that change lines or position finish with resize, so textrect stays in
// step.
void textboxclass::clear()
{
    for (iter = 0; iter < TEXTBOXLINES; iter++)
    {
        line[iter].clear();
    }
    textrect = {0, 0, 0, 0};
    xp = 0;
    yp = 0;
    w = 0;
    h = 0;
    lw = 0;
    tl = 0;
    tm = 0;
    timer = 0;
    numlines = 1;
    active = true;
}

void textboxclass::initcol(int rr, int gg, int bb)
{
    tr = rr;
    tg = gg;
    tb = bb;
    r = 0;
    g = 0;
    b = 0;
    // Fading starts from half brightness, while the drawn colour stays black until the first
    // update.
    tl = 0.5;
}

void textboxclass::setcol(int rr, int gg, int bb)
{
    r = rr;
    g = gg;
    b = bb;
}

// Adds a border cell on each side: a longest line of 5 characters gives w = 56, and one line gives
// h = 24.
void textboxclass::resize()
{
    max = 0;
    for (iter = 0; iter < numlines; iter++)
    {
        const int chars = charcount(line[iter]);
        if (chars > max)
        {
            max = chars;
        }
    }
    lw = max;
    w = (lw + 2) * 8;
    h = (numlines + 2) * 8;
    textrect = {xp, yp, w, h};
}

void textboxclass::centerx()
{
    resize();
    xp = 160 - w / 2;
    // The first resize supplied w; this one carries the new position into textrect.
    resize();
}

void textboxclass::centery()
{
    resize();
    yp = 120 - h / 2;
    resize();
}

void textboxclass::adjust()
{
    resize();
    if (xp < 10)
    {
        xp = 10;
    }
    if (yp < 10)
    {
        yp = 10;
    }
    // Checked after the left limit, so it wins for a box wider than 300: with w 320, xp ends at
    // -10.
    if (xp + w > 310)
    {
        xp = 310 - w;
    }
    if (yp + h > 230)
    {
        yp = 230 - h;
    }
    resize();
}

void textboxclass::addline(const std::string& t)
{
    // A full box keeps its twelve lines; anything said after them is dropped.
    if (numlines >= TEXTBOXLINES)
    {
        return;
    }
    line[numlines] = t;
    numlines++;
    resize();
}

void textboxclass::showfaded()
{
    setcol(int(tr * tl), int(tg * tl), int(tb * tl));
}

void textboxclass::update()
{
    if (tm == 0)
    {
        tl += 0.1;
        if (tl >= 1)
        {
            tl = 1;
            tm = 1;
        }
        showfaded();
    }
    else if (tm == 2)
    {
        tl -= 0.1;
        if (tl <= 0.5)
        {
            tl = 0.5;
            active = false;
        }
        showfaded();
    }
    if (timer > 0)
    {
        // When this reaches 0 the dimming starts with the next update, as the phase was already
        // handled above.
        timer--;
        if (timer == 0)
        {
            tm = 2;
        }
    }
}

void textboxclass::remove()
{
    tm = 2;
    // Already below the 0.5 limit, so the next update closes the box at once, whereas an expired
    // timer dims it gradually from its current brightness.
    tl = 0.4;
}

void textboxclass::removefast()
{
    remove();
}

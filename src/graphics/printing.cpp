// The bitmap font: text widths, the plain, outlined and enlarged printers and the crew names.
#include "graphics/gxgraphicsclass.h"

#include "graphics/fonttext.h"

#include <algorithm>
#include <array>

namespace
{
// A character with no glyph of its own (beyond the 256) prints as this, at a narrow advance.
constexpr int MISSINGGLYPH = '?';
// Used whenever a code lies past the end of bfontlen, in measuring as well as in printing, so both
// agree on the width.
constexpr int NARROWADVANCE = 6;

struct crewline
{
    const char* text;
    int r;
    int g;
    int b;
};

// Indexed by crew number. CREWSTATUS must keep the same order, or a name would be paired with
// another member's colour.
constexpr std::array<crewline, 6> CREWNAMES{{{"Vozovada", 16, 240, 240},
                                             {"Zovare", 240, 16, 240},
                                             {"Zezuredez", 240, 240, 16},
                                             {"Riravuvod", 240, 16, 16},
                                             {"Rovazidod", 16, 240, 16},
                                             {"Roroveru", 16, 16, 240}}};

constexpr std::array<crewline, 6> CREWSTATUS{{{"(that's you!)", 12, 140, 140},
                                              {"Rescued!", 140, 12, 140},
                                              {"Rescued!", 140, 140, 12},
                                              {"Rescued!", 140, 12, 12},
                                              {"Rescued!", 12, 140, 12},
                                              {"Rescued!", 12, 12, 140}}};

const crewline* crewentry(const std::array<crewline, 6>& table, int t)
{
    // Null for a number outside the table, which the printers below take as nothing to draw.
    return t >= 0 && t < int(table.size()) ? &table[t] : nullptr;
}
} // namespace

surface* gxgraphicsclass::glyphfor(int code)
{
    if (code < 0 || code > 255)
    {
        code = MISSINGGLYPH;
    }
    // Glyph and advance are looked up separately: a code of 300 shows the question mark but keeps
    // its own advance.
    return cellat(flipmode ? flipbfont : bfont, code);
}

int gxgraphicsclass::advance(int code) const
{
    if (code < 0 || code >= int(bfontlen.size()))
    {
        return NARROWADVANCE;
    }
    return bfontlen[code];
}

int gxgraphicsclass::len(std::string_view t) const
{
    int width = 0;
    // The loop has no step of its own, as nextcharcode moves at past the bytes of the character it
    // read.
    for (size_t at = 0; at < t.size();)
    {
        width += advance(nextcharcode(t, at));
    }
    return width;
}

bool gxgraphicsclass::onscreen(int t) const
{
    return t >= -40 && t <= 280;
}

void gxgraphicsclass::settint(int r, int g, int b)
{
    // Channels are limited before packing, so computed colours may overshoot: 300 becomes 255 and
    // -5 becomes 0.
    ct = RGB(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// Draws every glyph of t tinted into target and returns the pen: how far the text reached.
int gxgraphicsclass::printglyphs(surface& target, int x, int y, std::string_view t)
{
    bfontpos = 0;
    for (size_t at = 0; at < t.size();)
    {
        cur = nextcharcode(t, at);
        if (surface* glyph = glyphfor(cur))
        {
            // Recolours the stored glyph itself, so this has to come before each copy; otherwise
            // the text would show the tint of an earlier print.
            glyph->recolour({0, 0, glyph->w, glyph->h}, ct);
            target.copyfrom(*glyph, x + bfontpos, y);
        }
        // Stands outside the test so that a character without a glyph still takes up its width, as
        // len() counts it.
        bfontpos += advance(cur);
    }
    return bfontpos;
}

void gxgraphicsclass::print(int x, int y, std::string_view t, int r, int g, int b, bool cen)
{
    settint(r, g, b);
    if (cen)
    {
        // Centres on column 160: a text 50 pixels wide starts at 135.
        x = 160 - len(t) / 2;
    }
    printglyphs(backbuffer, x, y, t);
}

void gxgraphicsclass::printoff(int x, int y, std::string_view t, int r, int g, int b, bool cen)
{
    // The start is worked out here and cen is not passed on, because print would replace x.
    print(cen ? 160 - len(t) / 2 + x : x, y, t, r, g, b);
}

void gxgraphicsclass::rprint(int x, int y, std::string_view t, int r, int g, int b, bool cen)
{
    // A text 60 pixels wide with cen set starts at 248 and ends at 308.
    print((cen ? 308 : x) - len(t), y, t, r, g, b);
}

void gxgraphicsclass::bprint(int x, int y, std::string_view t, int r, int g, int b, bool cen)
{
    // A centred text ignores x, so its side copies are offset from the centred start.
    print(x, y - 1, t, 0, 0, 0, cen);
    printoff(cen ? -1 : x - 1, y, t, 0, 0, 0, cen);
    printoff(cen ? 1 : x + 1, y, t, 0, 0, 0, cen);
    print(x, y + 1, t, 0, 0, 0, cen);
    // The coloured text goes last so that it covers the overlapping black copies.
    print(x, y, t, r, g, b, cen);
}

// The strip column at which an enlarged text starts, before its own right alignment.
int gxgraphicsclass::bigstart(int x, std::string_view t, bool cen, int sc) const
{
    if (cen)
    {
        // The middle of the strip is 160 / sc, so that scaling brings it back to column 160: 80,
        // 53.33 and 40. Other scales are not centred and fall through to the plain start.
        switch (sc)
        {
        case 2:
            return 80 - len(t) / 2;
        case 3:
            // The length is halved as an integer and the difference then cut: width 31 gives 53.33
            // - 15, so column 38.
            return int(53.333333333333336 - len(t) / 2);
        case 4:
            return 40 - len(t) / 2;
        default:
            break;
        }
    }
    // The test keeps a scale of 0 from dividing by zero.
    return sc != 0 ? x / sc : x;
}

// Enlarges the part of the strip the text covers; the rest of it is transparent anyway.
void gxgraphicsclass::drawbigstrip(int x, int y, int pen, int sc)
{
    // Clips to the strip: a start of -10 with a pen of 60 leaves columns 0 to 49. A text wholly
    // outside gives an empty span and is skipped.
    const int from = std::max(x, 0);
    const int to = std::min(x + pen, bigbuffer.w);
    if (from < to)
    {
        backbuffer.copyscaled(bigbuffer, {from, 0, to - from, 8}, sc, from * sc, y);
    }
}

void gxgraphicsclass::bigprint(int x, int y, std::string_view t, int r, int g, int b, bool cen,
                               int sc)
{
    settint(r, g, b);
    // Clears the text of the previous call, which would otherwise be enlarged along with this one.
    bigbuffer.fillall(0);
    x = bigstart(x, t, cen, sc);
    drawbigstrip(x, y, printglyphs(bigbuffer, x, 0, t), sc);
}

void gxgraphicsclass::bigrprint(int x, int y, std::string_view t, int r, int g, int b, bool cen,
                                int sc)
{
    settint(r, g, b);
    bigbuffer.fillall(0);
    // The length is subtracted in strip columns, before scaling. With x 300, sc 2 and a width of
    // 50 the start is 150 - 50 = 100, so the text covers screen columns 200 to 299.
    x = cen ? bigstart(x, t, cen, sc) : bigstart(x, t, false, sc) - len(t);
    drawbigstrip(x, y, printglyphs(bigbuffer, x, 0, t), sc);
    // Leaves the character count in the shared i, which is visited state; dropping this line would
    // change it.
    i = charcount(t);
}

void gxgraphicsclass::printcrewname(int x, int y, int t)
{
    if (const crewline* name = crewentry(CREWNAMES, t))
    {
        print(x, y, name->text, name->r, name->g, name->b);
    }
}

void gxgraphicsclass::printcrewnamestatus(int x, int y, int t)
{
    if (const crewline* status = crewentry(CREWSTATUS, t))
    {
        print(x, y, status->text, status->r, status->g, status->b);
    }
}

void gxgraphicsclass::printcrewnamedark(int x, int y, int t)
{
    if (const crewline* name = crewentry(CREWNAMES, t))
    {
        print(x, y, name->text, 128, 128, 128);
    }
}

void gxgraphicsclass::drawmobilebutton(gameclass&, int x, int y, int w, int h, std::string_view t,
                                       int r, int g, int b, int xoff, int yoff)
{
    x += xoff;
    y += yoff;
    backbuffer.fill({x + 4, y + 4, w, h}, RGB(int(r * 0.25), int(g * 0.25), int(b * 0.25)));
    backbuffer.fill({x, y, w, h}, RGB(r, g, b));
    backbuffer.fill({x + 2, y + 2, w - 4, h - 4}, RGB(int(r * 0.75), int(g * 0.75), int(b * 0.75)));
    // Centres by 8 pixels per character, not by len(): five characters on a button 100 wide start
    // 50 - 20 = 30 pixels in.
    print(x + w / 2 - 4 * charcount(t), y + 9, t, 255, 255, 255);
}

// Entity drawing: every entity of the room by its draw style, the wrap copies and edge arrows,
// the gravity lines with their colour clock, and the trophy banner.
#include "graphics/gxgraphicsclass.h"

#include "entities/entityclass.h"
#include "platform/helpclass.h"
#include "world/mapclass.h"

#include <array>

namespace
{
struct rgb
{
    int r, g, b;
};

// The cycle a ready gravity line runs through, one step every third frame.
constexpr std::array<rgb, 10> LINECOLOURS = {{
    {180, 180, 180},
    {195, 215, 215},
    {215, 215, 195},
    {154, 180, 180},
    {204, 225, 176},
    {185, 205, 176},
    {154, 154, 154},
    {195, 215, 185},
    {185, 225, 195},
    {215, 215, 215},
}};
constexpr rgb SPENTLINE = {96, 96, 96};

constexpr int ARROW_RIGHTWARD_TILE = 1167;
constexpr int ARROW_LEFTWARD_TILE = 1166;
constexpr int ELEPHANT_PICTURE = 3;
constexpr int SIXFOLD = 6;

struct banner
{
    int type;
    const char* top;
    const char* bottom; // nullptr: a one-line banner
};

constexpr const char* TRIAL_LINE = "Obtain a Q Rank in this Time Trial";

constexpr std::array<banner, 19> BANNERS = {{
    {1, "SPACE STATION 1 MASTERED", TRIAL_LINE},
    {2, "LABORATORY MASTERED", TRIAL_LINE},
    {3, "THE TOWER MASTERED", TRIAL_LINE},
    {4, "SPACE STATION 2 MASTERED", TRIAL_LINE},
    {5, "WARP ZONE MASTERED", TRIAL_LINE},
    {6, "FINAL LEVEL MASTERED", TRIAL_LINE},
    {7, "GAME COMPLETE", "Complete the game"},
    {8, "FLIP MODE COMPLETE", "Complete the game in flip mode"},
    {20, "MASTER OF THE UNIVERSE", "Complete the game in no death mode"},
    {9, "Win with less than 50 deaths", nullptr},
    {10, "Win with less than 100 deaths", nullptr},
    {11, "Win with less than 250 deaths", nullptr},
    {12, "Win with less than 500 deaths", nullptr},
    {13, "Last 5 seconds on the Vuvov Evazoriro", nullptr},
    {14, "Last 10 seconds on the Vuvov Evazoriro", nullptr},
    {15, "Last 15 seconds on the Vuvov Evazoriro", nullptr},
    {16, "Last 20 seconds on the Vuvov Evazoriro", nullptr},
    {17, "Last 30 seconds on the Vuvov Evazoriro", nullptr},
    {18, "Last 1 minute on the Vuvov Evazoriro", nullptr},
}};
} // namespace

void gxgraphicsclass::drawentities(mapclass& map, entityclass& obj, helpclass& help)
{
    if (linedelay <= 0)
    {
        linestate = (linestate + 1) % int(LINECOLOURS.size());
        linedelay = 2;
    }
    else
    {
        linedelay--;
    }
    // Lower slots are drawn last, so they lie on top.
    for (int t = obj.nentity - 1; t >= 0; t--)
    {
        const entclass& e = obj.entities[t];
        if (e.active && !e.invis)
        {
            drawentity(t, obj, map, help);
        }
    }
}

void gxgraphicsclass::drawentity(int t, entityclass& obj, mapclass& map, helpclass& help)
{
    const entclass& e = obj.entities[t];
    const int x = int(e.xp);
    const int y = int(e.yp);
    std::vector<surface>& sheet = flipmode ? flipsprites : sprites;
    switch (e.size)
    {
    case DRAW_SPRITE:
        setcol(e.colour, help);
        drawentitysprite(sheet, e.drawframe, x, y, map, true);
        break;
    case DRAW_PLATFORM4:
        drawplatform(e, x, y, 4, map);
        break;
    case DRAW_PLATFORM8:
        drawplatform(e, x, y, 8, map);
        break;
    case DRAW_TELEPORTER:
        drawtele(x, y, e.drawframe, e.colour, help);
        break;
    case DRAW_SPRITE2X2:
        setcol(e.colour, help);
        drawtinted(sheet, e.drawframe, x, y);
        drawtinted(sheet, e.drawframe + 1, x + 32, y);
        drawtinted(sheet, e.drawframe + 12, x, y + 32);
        drawtinted(sheet, e.drawframe + 13, x + 32, y + 32);
        break;
    case DRAW_SPRITE2X1:
        setcol(e.colour, help);
        drawtinted(sheet, e.drawframe, x, y);
        drawtinted(sheet, e.drawframe + 1, x + 32, y);
        break;
    case DRAW_IMAGE:
        setcol(e.colour, help);
        drawtinted(images, ELEPHANT_PICTURE, x, y);
        break;
    case DRAW_SPRITE_ARROWS:
        setcol(e.colour, help);
        drawentitysprite(sheet, e.drawframe, x, y, map, false);
        drawedgearrow(e, x, y, help);
        break;
    case DRAW_SPRITE6X:
        setcol(e.colour, help);
        drawsprite6x(sheet, e.drawframe, x, y);
        break;
    default:
        drawplainentity(t, x, y, obj, help);
        break;
    }
}

// The draw styles that look the same in a room and in the tower: tiles, particles and lines.
void gxgraphicsclass::drawplainentity(int t, int x, int y, entityclass& obj, helpclass& help)
{
    const entclass& e = obj.entities[t];
    switch (e.size)
    {
    case DRAW_TILE:
        drawtile(x, y, e.drawframe);
        break;
    case DRAW_PARTICLE:
        drawparticle(e, x, y, help);
        break;
    case DRAW_HUETILE:
        drawhuetile(x, y, e.tile, e.colour);
        break;
    case DRAW_HLINE:
    case DRAW_VLINE:
        drawgravitylineat(t, x, y, obj);
        break;
    default:
        break;
    }
}

// A sprite in the current tint; in a wrapping room a figure near the edge also shows at the
// far side (left-right wins in a room that wraps both ways).
void gxgraphicsclass::drawentitysprite(std::vector<surface>& sheet, int frame, int x, int y,
                                       mapclass& map, bool wrapcopies)
{
    drawtinted(sheet, frame, x, y);
    if (!wrapcopies)
    {
        return;
    }
    if (map.warpx)
    {
        if (x < 0)
        {
            drawtinted(sheet, frame, x + 320, y);
        }
        if (x > 300)
        {
            drawtinted(sheet, frame, x - 320, y);
        }
    }
    else if (map.warpy)
    {
        if (y < 0)
        {
            drawtinted(sheet, frame, x, y + 230);
        }
        if (y > 210)
        {
            drawtinted(sheet, frame, x, y - 230);
        }
    }
}

// An enemy still outside the screen and coming in shows an arrow at the edge; the further out
// it is, the further in the arrow stands.
void gxgraphicsclass::drawedgearrow(const entclass& e, int x, int y, helpclass& help)
{
    if (x < -20 && e.vx > 0)
    {
        setcol(COL_WHITE_SPARKLE, help);
        drawtinted(tiles, ARROW_RIGHTWARD_TILE, x >= -100 ? 5 : int(-x / 10) - 5, y + 4);
    }
    else if (x > 340 && e.vx < 0)
    {
        setcol(COL_WHITE_SPARKLE, help);
        drawtinted(tiles, ARROW_LEFTWARD_TILE, x <= 420 ? 310 : 320 - int((x - 320) / 10), y + 4);
    }
}

void gxgraphicsclass::drawplatform(const entclass& e, int x, int y, int count, mapclass& map)
{
    std::vector<surface>& sheet = map.custommode ? entcolours : tiles;
    if (e.drawframe < 0 || e.drawframe >= int(sheet.size()))
    {
        return;
    }
    for (int k = 0; k < count; k++)
    {
        backbuffer.copyfrom(sheet[e.drawframe], x + 8 * k, y);
    }
}

// A gravity line from its corner at (x, y), across or down as its draw style says.
void gxgraphicsclass::drawgravitylineat(int t, int x, int y, entityclass& obj)
{
    const entclass& e = obj.entities[t];
    line_rect = e.size == DRAW_HLINE ? rect{x, y, e.w, 1} : rect{x, y, 1, e.h};
    drawgravityline(t, obj);
}

void gxgraphicsclass::drawparticle(const entclass& e, int x, int y, helpclass& help)
{
    if (e.colour == COL_RED_FLICKER)
    {
        drawfillrect(x, y, 4, 4, int(196 - random01() * 64), 10, 10);
    }
    else if (e.colour == COL_ORANGE_PULSE)
    {
        const double glow = help.glow;
        drawfillrect(x, y, 4, 4, int(160 - glow / 2 - random01() * 20), int(200 - glow / 2),
                     int(220 - glow));
    }
}

// Enlarged six times, without smoothing, through the small transparent strip.
void gxgraphicsclass::drawsprite6x(std::vector<surface>& sheet, int frame, int x, int y)
{
    surface* cell = cellat(sheet, frame);
    if (cell == nullptr)
    {
        return;
    }
    bigbuffer.fillall(0);
    cell->recolour({0, 0, cell->w, cell->h}, ct);
    bigbuffer.copyfrom(*cell, 0, 0);
    backbuffer.copyscaled(bigbuffer, {0, 0, cell->w, cell->h}, SIXFOLD, x, y);
}

void gxgraphicsclass::drawgravityline(int t, entityclass& obj)
{
    const rgb c = obj.entities[t].life == 0 ? LINECOLOURS[linestate] : SPENTLINE;
    drawfillrect(line_rect.x, line_rect.y, line_rect.w, line_rect.h, c.r, c.g, c.b);
}

void gxgraphicsclass::drawtrophytext(entityclass& obj, helpclass& help)
{
    const int shown = obj.trophytext;
    int r = 196;
    int g = 196;
    int b = 255 - help.glow;
    if (shown < 15)
    {
        r = g = int(196.0 * shown / 15);
        b = int((255.0 - help.glow) * shown / 15);
    }
    for (const banner& line : BANNERS)
    {
        if (line.type != obj.trophytype)
        {
            continue;
        }
        if (line.bottom == nullptr)
        {
            print(0, 11, line.top, r, g, b, true);
        }
        else
        {
            print(0, 6, line.top, r, g, b, true);
            print(0, 16, line.bottom, r, g, b, true);
        }
    }
}

// The graphics engine: every drawing surface, the cut sheets and pictures, the font, tint,
// text boxes, fades and backgrounds, and the presentation of each frame.
#pragma once

#include "graphics/graphicsconstants.h"
#include "graphics/textboxclass.h"
#include "host/surface.h"
#include "platform/fieldrange.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One long-lived object keeps the surfaces, cut cells, tint and counters that the drawing methods
// share. Text goes through settint, which sets ct, then printglyphs, which recolours stored glyphs
// and copies them to backbuffer, or to bigbuffer first when it is to be enlarged. Room tiles are
// composed once into frontbuffer and copied to backbuffer on each draw until foregrounddrawn is
// cleared. Methods pass results through members such as ct, bfontpos and tempstring, so the order
// of calls matters. The fields() list at the end of the public part names the members that make up
// the kept state.
class entclass;
class entityclass;
class gameclass;
class helpclass;
class mapclass;
class entityclass;

// A rectangle with real coordinates (stars and background boxes move by fractions).
struct rectd
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// The displayed view of the screen buffer: where and how large the platform shows it.
struct screenview
{
    double x = 0;
    double y = 0;
    double width = 320;
    double height = 240;
    // Unlike the four numbers above, this flag is absent from fields(), so changing it does not
    // alter the visited state.
    bool smoothing = true;
};

// The methods are not reentrant: a print overwrites ct, bfontpos and cur, so a caller that needs
// its own tint after printing has to set it again. Adding a member that play depends on also means
// adding it to fields().
class gxgraphicsclass
{
public:
    // Surfaces.
    surface backbuffer;
    surface screenbuffer;
    surface menubuffer;
    // Holds the composed room layer between frames. Its content is current while foregrounddrawn
    // is true; anything else drawn into it would show up in the room until the next composition.
    surface frontbuffer;
    surface towerbuffer;
    // Strip for enlarged text: the big printers clear it, print at normal size on its top row,
    // then scale up rows 0 to 7 of the columns the text covers.
    surface bigbuffer;
    surface buffer;
    surface temptile;
    surface tempsprite;
    screenview screen;

    // Sheets and pictures.
    std::vector<surface> tiles;
    // The sheets are kept as one surface per cell, so a tile or frame number is a plain index into
    // its vector.
    std::vector<surface> tiles2;
    std::vector<surface> tiles3;
    std::vector<surface> sprites;
    std::vector<surface> flipsprites;
    // Glyphs indexed by character code. Printing recolours them in place, so a stored glyph keeps
    // the tint of its last use and must be recoloured before it is copied again.
    std::vector<surface> bfont;
    // Takes the place of bfont while flipmode is set. It needs the same order of codes, as both
    // share the widths in bfontlen.
    std::vector<surface> flipbfont;
    std::vector<surface> bfontmask;
    std::vector<surface> flipbfontmask;
    // Teleporter frames. Frame 0 doubles as the dark backing that drawtele lays under the chosen
    // frame.
    std::vector<surface> tele;
    std::vector<surface> entcolours;
    std::vector<surface> images;
    std::vector<surface> playerlevelimages;
    std::vector<surface> mobileimages;
    std::vector<surface> buttonimages;
    // Pixels the pen moves for each character code. It is separate from the width of the glyph
    // surface, and a code past its end moves the pen by a fixed narrow step.
    std::vector<int> bfontlen;

    // Flags and presentation.
    bool flipmode = false;
    bool setflipmode = false;
    int menuoffset = 0;
    bool resumegamemode = false;
    // Sets the height of a level card: 2 * 26 + 5 gives 57 pixels, which with its shadow fits the
    // 65 pixel spacing of the cards. A larger value has to be weighed against that spacing.
    int b_size = 26;
    int b_gap = 40;
    // Covers rows 230 to 239 over the full width of 320, the bottom edge of a 240 row picture.
    rect footerrect{0, 230, 320, 10};
    double screensizemultiplier = 1;
    int ouyazoom = 0;
    uint32_t ct = 0xFFFFFF; // the current tint
    bool trinketcolset = false;
    int trinketr = 0;
    int trinketg = 0;
    int trinketb = 0;

    // Cell rectangles.
    rect tiles_rect{0, 0, 8, 8};
    rect sprites_rect{0, 0, 32, 32};
    rect bfont_rect{0, 0, 8, 8};
    rect bfontmask_rect{0, 0, 9, 9};
    rect tele_rect{0, 0, 96, 96};
    rect prect{0, 0, 4, 4};

    // Text boxes.
    std::vector<textboxclass> textbox;
    // Visited with the range 0 to MAXTEXTBOXES, both ends included, so a full pool is a valid
    // value.
    int ntextbox = 0;

    // Fades and cutscene bars.
    int fademode = 0;
    int fadeamount = 0;
    std::vector<int> fadebars;
    bool showcutscenebars = false;
    int cutscenebarspos = 0;

    // Backgrounds.
    std::vector<rectd> stars;
    std::vector<int> starsspeed;
    std::vector<rectd> backboxes;
    std::vector<int> backboxvx;
    std::vector<int> backboxvy;
    std::vector<double> backboxint;
    rect backboxrect;
    int backoffset = 0;
    int bcol = 0;
    int bcol2 = 0;
    int rcol = 0;
    int spcol = 0;
    int spcoldel = 0;
    int warpskip = 0;
    int warpfcol = 0;
    int warpbcol = 0;
    rect warprect;
    bool backgrounddrawn = false;
    // Cache of the still tower view of modes 7 to 9, and which of them it holds (-1: none).
    surface stillbuffer;
    int stillbuffermode = -1;

    // Room, entity and crew drawing.
    bool foregrounddrawn = false;
    int linestate = 0;
    int linedelay = 0;
    int crewframe = 0;
    int crewframedelay = 4;

    // Touch overlay state: kept, never shown.
    std::vector<int> buttonslot = std::vector<int>(4, BUTTON_BLANK);
    std::vector<rect> buttonrect = std::vector<rect>(4);

    // Shared scratch of the engine's methods.
    int i = 0;
    // Some methods declare locals called i, j or k that hide these members; composeroomlayer and
    // drawlevelcard do so. Removing such a declaration would still compile but would start
    // changing visited state.
    int j = 0;
    int k = 0;
    int m = 0;
    int temp = 0;
    int temp2 = 0;
    int temp3 = 0;
    // Holds the bracketed caption that drawmenu builds for the selected row. It is visited by
    // fields(), so the text left here after drawing counts as state.
    std::string tempstring;
    rect trect;
    rect madrect;
    rect line_rect;

    // Pen of the printers.
    int bfontpos = 0;
    // Code of the character printed last. Like bfontpos it is left out of fields(), since
    // printglyphs sets both afresh.
    int cur = 0;

    void init();
    void render();
    void screenshake();
    void menuoffrender();
    void flashlight();

    // Hand-over at start-up: each takes what it needs out of buffer.
    void maketilearray();
    void maketile2array();
    void maketile3array();
    void makespritearray();
    void makeflipspritearray();
    void makebfont();
    void makebfontmask();
    void maketelearray();
    void makeentcolourarray();
    void addimage();
    void addplayerlevelimage();
    void addmobileimage();
    void addbutton();

    // Fades and cutscene bars.
    void processfade();
    void drawfade();
    void cutscenebars();
    void setmadrect(int x, int y, int w, int h);
    void setwarprect(int a, int b, int c, int d);

    // Pictures.
    void drawimage(int t, int x, int y, bool cent = false);
    void drawimagecol(int t, int x, int y, int r, int g, int b, bool cent = false);
    void drawplayerlevelimage(int t, int x, int y);
    void drawpartimage(int t, int xp, int yp, int wp, int hp);

    // Printing. Texts are UTF-8; each character is one glyph of the 256.
    void print(int x, int y, std::string_view t, int r, int g, int b, bool cen = false);
    // With cen set, x is an offset from the centred start, whereas print ignores x in that case.
    void printoff(int x, int y, std::string_view t, int r, int g, int b, bool cen = false);
    // Here x is the right edge of the text. With cen set the edge is fixed at 308 and x is
    // ignored.
    void rprint(int x, int y, std::string_view t, int r, int g, int b, bool cen = false);
    // Outlined text: it costs five prints, and the outline reaches one pixel beyond the text on
    // each side.
    void bprint(int x, int y, std::string_view t, int r, int g, int b, bool cen = false);
    // x and y are screen pixels, but x is divided by sc to find a strip column, so the text starts
    // on a multiple of sc. With sc 2, x 101 starts at 100.
    void bigprint(int x, int y, std::string_view t, int r, int g, int b, bool cen = false,
                  int sc = 2);
    // Without cen, x is the right edge in screen pixels. With cen the text is placed just as
    // bigprint places it.
    void bigrprint(int x, int y, std::string_view t, int r, int g, int b, bool cen = false,
                   int sc = 2);
    // Width in pixels at normal size, summed from the advances. Multiply by sc for enlarged text;
    // for a number of characters use charcount instead.
    int len(std::string_view t) const;
    // Accepts -40 to 280 inclusive, so something partly beyond the top or bottom of the 240 rows
    // still counts.
    bool onscreen(int t) const;
    // The three crew printers take an index from 0 to 5 and draw nothing for another number.
    void printcrewname(int x, int y, int t);
    void printcrewnamestatus(int x, int y, int t);
    void printcrewnamedark(int x, int y, int t);
    // The default offsets shift the whole button, so one asked for at 100, 100 has its corner at
    // 92, 90. Pass zeros to place it exactly.
    void drawmobilebutton(gameclass& game, int x, int y, int w, int h, std::string_view t, int r,
                          int g, int b, int xoff = -8, int yoff = -10);

    // Colours and tinted cells.
    uint32_t RGB(double r, double g, double b) const;
    uint32_t RGBA(double r, double g, double b) const;
    uint32_t RGBf(double r, double g, double b) const;
    void setcol(int t, helpclass& help);
    void setcolreal(uint32_t t);
    int crewcolour(int t) const;
    void drawspritesetcol(int x, int y, int t, int c, helpclass& help);
    void drawcoloredtile(int x, int y, int t, int r, int g, int b);
    void drawhuetile(int x, int y, int t, int c);
    void drawsprite(int x, int y, int t, int r, int g, int b);
    void drawcrewman(int x, int y, int t, bool act, helpclass& help, bool noshift = false);

    // Tiles and rectangles.
    void drawtile(int x, int y, int t);
    void drawtile3(int x, int y, int t, int off);
    void drawforetile(int x, int y, int t);
    void drawforetile2(int x, int y, int t);
    void drawforetile3(int x, int y, int t, int off);
    void drawtowertile(int x, int y, int t);
    void drawtowertile3(int x, int y, int t, int off);
    void drawrect(int x, int y, int w, int h, int r, int g, int b);
    void drawfillrect(int x, int y, int w, int h, int r, int g, int b);

    // Text boxes: every shaping call acts on the box opened last.
    void createtextbox(const std::string& t, int xp, int yp, int r = 255, int g = 255, int b = 255);
    void addline(const std::string& t);
    void textboxcenterx();
    void textboxcentery();
    void textboxcenter();
    void textboxadjust();
    int textboxwidth();
    void textboxmoveto(int xo);
    void textboxmove(int xo, int yo);
    void textboxtimer(int t);
    void textboxremove();
    void textboxremovefast();
    void textboxactive();
    void textboxcleanup();
    void drawgui(helpclass& help);

    // Framed panels.
    void drawtextbox(int x, int y, int w, int h, int r, int g, int b);
    void drawpixeltextbox(int x, int y, int w, int h, int w2, int h2, int r, int g, int b,
                          int xo = 0, int yo = 0);
    void drawcustompixeltextbox(int x, int y, int w, int h, int w2, int h2, int r, int g, int b,
                                int xo = 0, int yo = 0);

    // Menus.
    void drawmenu(gameclass& game, int cr, int cg, int cb, helpclass& help, int division = 30);

    // Backgrounds.
    void drawbackground(int t, mapclass& map);
    void drawtowerbackground(mapclass& map);
    void drawtowerbackgroundsolo(mapclass& map);

    void initbuttonpositions();
    void drawbutton(gameclass&, helpclass&) {}

    // Shaping calls after a refused createtextbox land here, so no open box is touched.
    textboxclass refusedbox;
    bool textboxrefused = false;

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        // A plain entry pairs a name with a pointer to the member, so the visitor can reach that
        // field in an object it holds. The name is a separate string and does not follow when a
        // member is renamed.
        v("flipmode", &gxgraphicsclass::flipmode);
        v("setflipmode", &gxgraphicsclass::setflipmode);
        v("menuoffset", &gxgraphicsclass::menuoffset);
        v("resumegamemode", &gxgraphicsclass::resumegamemode);
        v("b_size", &gxgraphicsclass::b_size);
        v("b_gap", &gxgraphicsclass::b_gap);
        v("screensizemultiplier", &gxgraphicsclass::screensizemultiplier);
        v("ouyazoom", &gxgraphicsclass::ouyazoom);
        v("trinketcolset", &gxgraphicsclass::trinketcolset);
        v("trinketr", &gxgraphicsclass::trinketr);
        v("trinketg", &gxgraphicsclass::trinketg);
        v("trinketb", &gxgraphicsclass::trinketb);
        // The only entry here that carries a range; a new upper limit on the pool has to reach
        // this line through MAXTEXTBOXES.
        v("ntextbox", &gxgraphicsclass::ntextbox, fieldrange{0, MAXTEXTBOXES});
        v("fademode", &gxgraphicsclass::fademode);
        v("fadeamount", &gxgraphicsclass::fadeamount);
        v("showcutscenebars", &gxgraphicsclass::showcutscenebars);
        v("cutscenebarspos", &gxgraphicsclass::cutscenebarspos);
        v("backoffset", &gxgraphicsclass::backoffset);
        v("bcol", &gxgraphicsclass::bcol);
        v("bcol2", &gxgraphicsclass::bcol2);
        v("rcol", &gxgraphicsclass::rcol);
        v("spcol", &gxgraphicsclass::spcol);
        v("spcoldel", &gxgraphicsclass::spcoldel);
        v("warpskip", &gxgraphicsclass::warpskip);
        v("warpfcol", &gxgraphicsclass::warpfcol);
        v("warpbcol", &gxgraphicsclass::warpbcol);
        v("backgrounddrawn", &gxgraphicsclass::backgrounddrawn);
        v("foregrounddrawn", &gxgraphicsclass::foregrounddrawn);
        v("linestate", &gxgraphicsclass::linestate);
        v("linedelay", &gxgraphicsclass::linedelay);
        v("crewframe", &gxgraphicsclass::crewframe);
        v("crewframedelay", &gxgraphicsclass::crewframedelay);
        // Scratch members are visited too, so a drawing method that leaves another value in one of
        // them changes the state even when the picture is the same.
        v("i", &gxgraphicsclass::i);
        v("j", &gxgraphicsclass::j);
        v("k", &gxgraphicsclass::k);
        v("m", &gxgraphicsclass::m);
        v("temp", &gxgraphicsclass::temp);
        v("temp2", &gxgraphicsclass::temp2);
        v("temp3", &gxgraphicsclass::temp3);
        v("tempstring", &gxgraphicsclass::tempstring);
        // A nested field takes two member pointers: first the struct inside the engine, then the
        // field inside that struct.
        v("screen.x", &gxgraphicsclass::screen, &screenview::x);
        v("screen.y", &gxgraphicsclass::screen, &screenview::y);
        v("screen.width", &gxgraphicsclass::screen, &screenview::width);
        v("screen.height", &gxgraphicsclass::screen, &screenview::height);
        // The backgrounds' moving stars and boxes, which draw on the random source as they go:
        // digested and kept, too many to trace.
        v.cells("stars", &gxgraphicsclass::stars);
        // Whole vectors go through cells() rather than the plain call. The three background box
        // vectors and the star speeds are listed beside the rectangles they belong to.
        v.cells("starsspeed", &gxgraphicsclass::starsspeed);
        v.cells("backboxes", &gxgraphicsclass::backboxes);
        v.cells("backboxvx", &gxgraphicsclass::backboxvx);
        v.cells("backboxvy", &gxgraphicsclass::backboxvy);
        v.cells("backboxint", &gxgraphicsclass::backboxint);
    }

private:
    static double random01();
    static void cutsheet(const surface& from, int cellw, int cellh, int columns, int rows,
                         std::vector<surface>& into);
    static void mirrorcells(const std::vector<surface>& from, std::vector<surface>& into);
    void drawmirrored(const surface& src, int dx, int dy);

    // Recolour a stored cell with the current tint and copy it onto the back buffer.
    void drawtinted(std::vector<surface>& sheet, int t, int x, int y);
    // The result can be null, so callers test it before drawing.
    static surface* cellat(std::vector<surface>& sheet, int t);

    // Chooses between the two fonts on each call, so a change of flipmode takes effect with the
    // next character.
    surface* glyphfor(int code);
    int advance(int code) const;
    void settint(int r, int g, int b);
    // Uses ct as it stands, so settint has to run first. It writes to the target it is given,
    // which lets the plain and the enlarged printers share it.
    int printglyphs(surface& target, int x, int y, std::string_view t);
    int bigstart(int x, std::string_view t, bool cen, int sc) const;
    // pen is the width printglyphs returned and x the strip column it started from; other values
    // would cut the text or scale empty columns.
    void drawbigstrip(int x, int y, int pen, int sc);

    void setrandompick();
    void settrinketcolour();

    textboxclass& currentbox();
    void drawbox(textboxclass& box, helpclass& help);
    void printboxlines(const textboxclass& box, int r, int g, int b);
    void drawboxpictures(const textboxclass& box, helpclass& help);
    void drawframecorners(int x, int y, int w, int h, int r, int g, int b);
    void drawcellframe(int x, int y, int w, int h, int r, int g, int b);
    void drawpixelpanel(int x, int y, int w, int h, int w2, int h2, int r, int g, int b, int xo,
                        int yo, bool closeends);

    // Called from drawmenu once the option is known to have a caption. It reads the caption
    // directly, so another caller must make the same check first.
    void drawlevelcard(gameclass& game, int option, int cr, int cg, int cb);

    void drawstars(bool upwards);
    void drawboxfield();
    void drawscrollingblocks(bool upwards);
    void drawblock(int base, int x, int y);
    void drawtunnel();
    void drawtowerstill(mapclass& map, int mode, int offset, int colourrow);
    void fillring(const rect& r, int thickness, uint32_t colour);
    void drawbackdrop(mapclass& map, int rows);

    // Entity drawing
public:
    void drawentities(mapclass& map, entityclass& obj, helpclass& help);
    void drawgravityline(int t, entityclass& obj);
    void drawgravitylineat(int t, int x, int y, entityclass& obj);
    void drawplainentity(int t, int x, int y, entityclass& obj, helpclass& help);
    void drawtrophytext(entityclass& obj, helpclass& help);

private:
    void drawentity(int t, entityclass& obj, mapclass& map, helpclass& help);
    void drawentitysprite(std::vector<surface>& sheet, int frame, int x, int y, mapclass& map,
                          bool wrapcopies);
    void drawedgearrow(const entclass& e, int x, int y, helpclass& help);
    void drawplatform(const entclass& e, int x, int y, int count, mapclass& map);
    void drawparticle(const entclass& e, int x, int y, helpclass& help);
    void drawsprite6x(std::vector<surface>& sheet, int frame, int x, int y);

    // Room and tower drawing
public:
    void drawmap(mapclass& map);
    void drawfinalmap(mapclass& map);
    void drawtele(int x, int y, int t, int c, helpclass& help);
    void drawtowermap(mapclass& map);
    void drawtowermap_nobackground(mapclass& map);
    void drawtowerspikes(mapclass& map);
    void drawtowerentities(mapclass& map, entityclass& obj, helpclass& help);

private:
    // final selects the tile numbers of map.finalat in place of the room's own, and leaves the
    // tower tileset undrawn.
    void composeroomlayer(mapclass& map, bool final);
    void drawtowertiles(mapclass& map, int lasttile);
    void drawtowerentity(const mapclass& map, int t, entityclass& obj, helpclass& help);
};

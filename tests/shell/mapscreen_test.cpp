// What the pause and teleporter screens show: the header, each page's texts, the quit button,
// the minimap panel's cells, cursor, icons and "NO SIGNAL", the player-level panel, and the
// chooser's blinking icon.
#include "game/eventstates.h"
#include "game/playconstants.h"
#include "graphics/graphicsconstants.h"
#include "pausefixture.h"
#include "playerlevels/editor.h"

using namespace menutest;

namespace
{
constexpr uint32_t WHITE = 0xFFFFFF;

// One frame per character: '.' no cursor, 'W' the white outlines, 'C' the cyan inset one.
char cursorseen(const pausetest& t, int x, int y, int offset)
{
    // Two points tell the states apart: the cell's corner and the point two pixels in. White at
    // both means both white outlines are there, while the cyan cursor is looked for at the inner
    // point alone.
    if (t.shown(x, y + offset) == WHITE && t.shown(x + 2, y + 2 + offset) == WHITE)
    {
        return 'W';
    }
    const uint32_t inset = t.shown(x + 2, y + 2 + offset);
    // The cyan varies in brightness, so only its red part is compared exactly and its blue part
    // needs just to exceed 150.
    const bool cyan = (inset >> 16) == 16 && (inset & 0xFF) > 150;
    return cyan ? 'C' : '.';
}
} // namespace

TEST_F(pausetest, thepagesshowtheirexacttexts)
{
    struct textcase
    {
        int page;
        std::string text;
        int x; // -1: centred
        int y;
        int r, g, b; // b -1: the bright heading colour, 255 less the glow
    };
    const textcase cases[] = {
        {MAPPAGE_CREW, "Vozovada", 56, 34, 16, 240, 240},
        {MAPPAGE_CREW, "(that's you!)", 56, 44, 12, 140, 140},
        {MAPPAGE_CREW, "Zovare", 56, 98, 128, 128, 128},
        {MAPPAGE_CREW, "Missing...", 56, 108, 64, 64, 64},
        {MAPPAGE_CREW, "Riravuvod", 216, 34, 240, 16, 16},
        {MAPPAGE_CREW, "Rescued!", 216, 44, 140, 12, 12},
        {MAPPAGE_CREW, "[CREW]", 96, 220, 196, 196, -1},
        {MAPPAGE_STATS, "[Trinkets found]", -1, 48, 196, 196, -1},
        {MAPPAGE_STATS, "Some out of Twenty", -1, 60, 96, 96, 96},
        {MAPPAGE_STATS, "[Number of Deaths]", -1, 98, 196, 196, -1},
        {MAPPAGE_STATS, "17", -1, 110, 96, 96, 96},
        {MAPPAGE_STATS, "MAP", 28, 220, 64, 64, 64},
        {MAPPAGE_QUIT, "Press O to quit to main menu.", -1, 80, 146, 146, 180},
        {MAPPAGE_QUIT, "(Note: The game is autosaved", -1, 130, 146, 146, 180},
        {MAPPAGE_QUIT, "at every checkpoint.)", -1, 140, 146, 146, 180},
        {MAPPAGE_QUITCONFIRM, "Do you want to quit? You will", -1, 70, 196, 196, -1},
        {MAPPAGE_QUITCONFIRM, "[ QUIT ]", -1, 220, 196, 196, -1},
        {MAPPAGE_ZUVIRIDOZQUIT, "the secret laboratory?", -1, 80, 196, 196, -1},
        {MAPPAGE_ZUVIRIDOZQUIT, "[ ZUVIRIDOZ ]", -1, 220, 196, 196, -1},
    };
    openpause();
    // One crew member is marked as found and reads "Rescued!", while Zovare stays "Missing...", so
    // both forms are on the page.
    game.crewstats[3] = true;
    // With 22 found, more than the twenty of the total, the page reads "Some out of Twenty".
    game.trinkets = 22;
    game.deathcounts = 17;
    for (const textcase& c : cases)
    {
        game.menupage = c.page;
        run.step();
        // The glow is read after the step, so the expected blue belongs to the frame just drawn: a
        // glow of 30 gives 225.
        const int b = c.b < 0 ? 255 - m.help.glow : c.b;
        const bool seen = c.x < 0 ? showscentred(c.text, c.y, c.r, c.g, b)
                                  : showsat(c.text, c.x, c.y, c.r, c.g, b);
        EXPECT_TRUE(seen) << c.page << " " << c.text;
    }
}

TEST_F(pausetest, thequitquestionkeepsitsshortformwhileaquitisunderway)
{
    openpause();
    game.menupage = MAPPAGE_QUITCONFIRM;
    for (bool kludge : {false, true})
    {
        game.menukludge = kludge;
        run.step();
        // Compared with the flag itself, so the short question has to be absent in the first round
        // as well as present in the second.
        EXPECT_EQ(showscentred("Return to main menu?", 76, 196, 196, 255 - m.help.glow), kludge);
    }
}

TEST_F(pausetest, theheadernamestheshiptheworldorduringafadetheroom)
{
    struct headercase
    {
        int roomx, roomy;
        std::string header;
    };
    for (const headercase& c :
         {headercase{103, 111, "The Ship"}, headercase{110, 110, "Dimension QOPPLE"}})
    {
        play(corridor(), 100, FLOOR_Y, c.roomx, c.roomy);
        settle();
        pad(MAPBUTTON, 1);
        // The button is held while the screen opens, and the header is looked for only then. It is
        // released below so that the next case begins with a new press.
        run.run(12);
        EXPECT_TRUE(showscentred(c.header, 2, 196, 196, 255 - m.help.glow)) << c.header;
        pad(MAPBUTTON, 0);
        run.step();
    }
    map.roomname = "A Quiet Corner";
    m.gxgfx.fademode = FADE_IN;
    m.gxgfx.fadeamount = 400;
    run.step();
    // During the fade the header's name is the room's own. It is checked in the map's field and
    // not in the picture.
    EXPECT_EQ(map.glitchname, "A Quiet Corner");
}

TEST_F(pausetest, thequitbuttonisdimmerthreeframesineight)
{
    openpause();
    game.menupage = MAPPAGE_QUITCONFIRM;
    int dim = 0;
    for (int n = 0; n < 8; n++)
    {
        run.step();
        const bool isdim = shown(133, 101) == 0x41B9CF;
        // Remainders 5, 6 and 7 are the dim ones, so any eight frames in a row hold three of them.
        EXPECT_EQ(isdim, m.help.slowsine % 8 > 4);
        EXPECT_TRUE(isdim || shown(133, 101) == 0x4EDEF8);
        dim += isdim;
    }
    EXPECT_EQ(dim, 3);
}

TEST_F(pausetest, thecursorhidesthenblinkswhitethencyan)
{
    // Room 105,100 is the sixth cell of the top row, so its corner lies at 40 + 12 * 5 = 100
    // across and 21 down.
    play(corridor(), 100, FLOOR_Y, 105, 100);
    settle();
    pad(MAPBUTTON, 1);
    std::string seen;
    for (int n = 0; n < 85; n++)
    {
        run.step();
        seen += cursorseen(*this, 40 + 12 * 5, 21, m.gxgfx.menuoffset);
    }
    // The pieces add up to the 85 frames: 11 hidden, 31 of white blinking, 13 cyan, 15 without a
    // cursor and 15 cyan.
    EXPECT_EQ(seen, std::string(11, '.') + "WWW....WWWW....WWWW....WWWW...." +
                        std::string(13, 'C') + std::string(15, '.') + std::string(15, 'C'));
}

TEST_F(pausetest, aroomscellliesatitsplaceandthetowercursorcoversthecolumn)
{
    struct cellcase
    {
        int rx, ry;
        int x, y, w, h;
    };
    // A cell's corner is 40 + 12 * (rx - 100), 21 + 9 * (ry - 100): room 107,112 gives 124,129.
    // Column 109 is the tower, whose cursor starts at the top whatever the row and is 20 * 9 = 180
    // high.
    const cellcase cases[] = {{100, 100, 40, 21, 12, 9},
                              {119, 119, 268, 192, 12, 9},
                              {107, 112, 124, 129, 12, 9},
                              {109, 113, 148, 21, 12, 180}};
    openpause();
    for (const cellcase& c : cases)
    {
        game.roomx = c.rx;
        game.roomy = c.ry;
        // Put back for each case, because drawing a frame moves the cursor's timing on. These
        // values show the white cursor at once.
        map.cursorstate = 1;
        map.cursordelay = 0;
        run.step();
        EXPECT_EQ(shown(c.x, c.y), WHITE) << c.rx << "," << c.ry;
        EXPECT_EQ(shown(c.x + c.w - 1, c.y + c.h - 1), WHITE);
        // The lower left corner of the inner outline. The three checks below make sure that the
        // pixels just outside the cell, and the gap between the outlines, are not white.
        EXPECT_EQ(shown(c.x + 2, c.y + c.h - 3), WHITE);
        EXPECT_NE(shown(c.x - 1, c.y - 1), WHITE);
        EXPECT_NE(shown(c.x + c.w, c.y + c.h), WHITE);
        EXPECT_NE(shown(c.x + 1, c.y + 1), WHITE);
    }
}

TEST_F(pausetest, iconsshowtheteleportersandtrinketsthescriptsaskfor)
{
    openpause();
    map.explored.assign(map.explored.size(), 1);
    const point unexplored = map.teleporters[4];
    const point explored = map.teleporters[6];
    // The explored cells are stored row by row, twenty to a row.
    map.explored[unexplored.x + 20 * unexplored.y] = 0;
    map.showteleporters = false;
    map.showtargets = true;
    map.showtrinkets = true;
    obj.collect[0] = 1;
    const point collected = map.shinytrinkets[0];
    const point waiting = map.shinytrinkets[1];
    // Both trinkets lie in unexplored cells, so whether they have been collected is all that
    // separates them.
    map.explored[collected.x + 20 * collected.y] = 0;
    map.explored[waiting.x + 20 * waiting.y] = 0;
    for (bool flipped : {false, true})
    {
        m.gxgfx.flipmode = flipped;
        run.step();
        // The flip form is three tiles further on: 1126 becomes 1129 and 1086 becomes 1089.
        const int turn = flipped ? 3 : 0;
        // Flip mode draws each icon's flip form, and the picture is presented mirrored.
        auto at = [&](const point& p, int tile)
        {
            const int y = 22 + 9 * p.y;
            // An icon sits three pixels right of its cell's corner and one below it, hence 43 and
            // 22 in place of 40 and 21.
            return showstile(tile + turn, 43 + 12 * p.x, y, flipped);
        };
        EXPECT_TRUE(at(unexplored, 1126)) << flipped;
        EXPECT_FALSE(at(explored, 1127));
        EXPECT_FALSE(at(explored, 1126));
        EXPECT_TRUE(at(waiting, 1086));
        EXPECT_FALSE(at(collected, 1086));
    }
}

TEST_F(pausetest, theplayerlevelpanelisdrawnwherethelevelssizeputsit)
{
    struct levelcase
    {
        int width, height, zoom, xoff, yoff;
    };
    // The map is centred in a panel of 240 by 180, with cells of 12 by 9 times the zoom. Six by
    // three at zoom 2 is 144 by 54, leaving (240 - 144) / 2 = 48 and (180 - 54) / 2 = 63. For
    // fifteen rows at zoom 1 the 45 left over halve to 22, rounded down.
    const levelcase cases[] = {{1, 1, 4, 96, 72}, {6, 3, 2, 48, 63}, {20, 15, 1, 0, 22}};
    openpause();
    map.custommode = true;
    map.customshowmm = true;
    game.roomx = 100;
    game.roomy = 100;
    for (const levelcase& c : cases)
    {
        editor::mapwidth = c.width;
        editor::mapheight = c.height;
        // The zoom and offsets are worked out here, so this has to follow each change of size and
        // come before the frame is drawn.
        editor::generatecustomminimap(m.gxgfx, map);
        EXPECT_EQ(map.customzoom, c.zoom) << c.width << "x" << c.height;
        EXPECT_EQ(map.custommmxoff, c.xoff);
        EXPECT_EQ(map.custommmyoff, c.yoff);
        map.cursorstate = 1;
        map.cursordelay = 0;
        run.step();
        const int x = 40 + c.xoff;
        const int y = 21 + c.yoff;
        EXPECT_EQ(shown(x, y), WHITE) << c.width << "x" << c.height;
        // The cursor grows with the zoom: at 4 it covers 48 by 36 pixels.
        EXPECT_EQ(shown(x + 12 * c.zoom - 1, y + 9 * c.zoom - 1), WHITE);
        EXPECT_NE(shown(x + 12 * c.zoom, y + 9 * c.zoom), WHITE);
        // The frame's corner sits five pixels out.
        EXPECT_NE(shown(x - 5, y - 5), 0x0A181A) << c.width;
        EXPECT_EQ(shown(x - 6, y - 6), 0x0A181A);
    }
}

TEST_F(pausetest, nosignalinthefinalareaandwithalevelsmaphidden)
{
    openpause();
    struct signalcase
    {
        bool finalmode;
        bool custommode;
    };
    for (const signalcase c : {signalcase{true, false}, signalcase{false, true}})
    {
        map.finalmode = c.finalmode;
        map.custommode = c.custommode;
        map.customshowmm = false;
        const int delay = map.cursordelay;
        run.step();
        EXPECT_TRUE(showscentred("NO SIGNAL", 107, 245, 245, 245));
        // The cursor's timing stands still while there is no map to draw it on.
        EXPECT_EQ(map.cursordelay, delay);
    }
}

TEST_F(pausetest, thechosenteleporterblinkssevenframesinsixteen)
{
    openchooser(8, {8});
    const point& cell = map.teleporters[8];
    int lit = 0;
    for (int n = 0; n < 16; n++)
    {
        run.step();
        // The icon is up while slowsine leaves 9 to 15 when divided by 16, seven frames of the
        // sixteen.
        lit += showstile(1128, 43 + 12 * cell.x, 22 + 9 * cell.y);
    }
    EXPECT_EQ(lit, 7);
}

TEST_F(pausetest, thechooserframesitschoiceandascriptsmapviewshowsnochooser)
{
    openchooser(8, {8, 10});
    const point& chosen = map.teleporters[10];
    const int x = 40 + 12 * chosen.x;
    const int y = 21 + 9 * chosen.y;
    // The frames' brightness changes from one picture to the next, so each test fixes one colour
    // part at 16 and gives another only a lower limit.
    auto red = [&](uint32_t c) { return (c >> 16) > 100 && ((c >> 8) & 0xFF) == 16; };
    auto cyan = [&](uint32_t c) { return (c >> 16) == 16 && (c & 0xFF) > 100; };
    tap(RIGHT);
    ASSERT_EQ(game.teleport_to_teleporter, 10);
    for (bool chooser : {true, false})
    {
        game.useteleporter = chooser;
        // The room indicator stays on every frame, the tower's over the whole column.
        for (int roomx : {game.roomx, 109})
        {
            const int oldx = game.roomx;
            game.roomx = roomx;
            for (int n = 0; n < 3; n++)
            {
                run.step();
                const int rx = 40 + 12 * (roomx - 100) + 2;
                // In the tower the sampled row is 198, near the foot of the 180-pixel column,
                // which shows that the indicator reaches all the way down. Elsewhere it is two
                // pixels into the cell.
                const int ry = roomx == 109 ? 23 + 175 : 21 + 9 * (game.roomy - 100) + 2;
                EXPECT_TRUE(cyan(shown(rx, ry))) << roomx;
            }
            // The room is put back because the second round, without the chooser, reads it again.
            game.roomx = oldx;
        }
        // The inner frame lies under the chosen icon: look while the icon blinks off.
        while (m.help.slowsine % 16 > 8)
        {
            run.step();
        }
        // The choice has two red frames, one pixel and three pixels into the cell. Both have to
        // go, along with the prompt, when only a script's view of the map is shown.
        EXPECT_EQ(red(shown(x + 1, y + 1)), chooser);
        EXPECT_EQ(red(shown(x + 3, y + 3)), chooser);
        EXPECT_EQ(showscentred("Press Y to Teleport", 222, 220 - m.help.glow, 220 - m.help.glow,
                               255 - m.help.glow / 2),
                  chooser);
    }
}

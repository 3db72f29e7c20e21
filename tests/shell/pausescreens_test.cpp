// The pause screen and the teleporter chooser, frame by frame: the slide, the pages and their
// buttons, the ship warp, the quit and the leave, and the chooser's choice and travel.
#include "entities/entityconstants.h"
#include "game/eventstates.h"
#include "game/playconstants.h"
#include "graphics/colourcodes.h"
#include "graphics/graphicsconstants.h"
#include "pausefixture.h"

using namespace menutest;

namespace
{
// Records the offset after each frame, so the first entry is the position once one frame has run
// and not the starting one.
std::vector<int> offsets(pausetest& t, int frames)
{
    std::vector<int> out;
    for (int n = 0; n < frames; n++)
    {
        t.run.step();
        out.push_back(t.m.gxgfx.menuoffset);
    }
    return out;
}
} // namespace

TEST_F(pausetest, theslideopensandclosesin10frames)
{
    struct slidecase
    {
        int extrarow;
        std::vector<int> opening;
        std::vector<int> closing;
    };
    // The slide moves 25 a frame and is cut off at its end. With no extra row it starts from 240:
    // 215, 190 and so on to 15, then 0 instead of -10. With the extra row the far end is 230, so
    // closing goes from 225 to 230 instead of 250.
    const slidecase cases[] = {{0,
                                {215, 190, 165, 140, 115, 90, 65, 40, 15, 0},
                                {25, 50, 75, 100, 125, 150, 175, 200, 225, 240}},
                               {1,
                                {205, 180, 155, 130, 105, 80, 55, 30, 5, 0},
                                {25, 50, 75, 100, 125, 150, 175, 200, 225, 230}}};
    for (const slidecase& c : cases)
    {
        play(corridor(), 100, FLOOR_Y);
        settle();
        map.extrarow = c.extrarow;
        pad(MAPBUTTON, 1);
        EXPECT_EQ(offsets(*this, 10), c.opening) << c.extrarow;
        // Held through the opening, the button does not close the screen.
        run.run(3);
        EXPECT_EQ(m.gxgfx.menuoffset, 0);
        EXPECT_FALSE(m.gxgfx.resumegamemode);
        // The button needs one frame released before a new press counts, since the press that
        // opened the screen is still being held.
        pad(MAPBUTTON, 0);
        run.step();
        pad(MAPBUTTON, 1);
        std::vector<int> closing;
        std::vector<int> modes;
        // The mode is noted beside the offset on each frame, to pin down the exact frame on which
        // play returns.
        for (int n = 0; n < 10; n++)
        {
            run.step();
            closing.push_back(m.gxgfx.menuoffset);
            modes.push_back(game.gamestate);
        }
        EXPECT_EQ(closing, c.closing) << c.extrarow;
        // Play returns on the frame that shows the end value, and the held button stays held.
        EXPECT_EQ(modes[8], MAPMODE);
        EXPECT_EQ(modes[9], GAMEMODE);
        EXPECT_TRUE(game.mapheld);
        // One more frame in play with the button still down: if the hold were forgotten, this
        // frame would open the pause screen again.
        run.step();
        EXPECT_EQ(game.gamestate, GAMEMODE);
        pad(MAPBUTTON, 0);
        run.step();
    }
}

TEST_F(pausetest, directionsturnthefourpagesasaringandholdonthequestions)
{
    struct turncase
    {
        int from;
        const char* direction;
        int to;
    };
    // The ring runs map, crew, stats, quit and back to map. Down turns the same way as right and
    // up the same way as left. The two question pages lie outside the ring and stay where they
    // are.
    const turncase cases[] = {{MAPPAGE_QUIT, RIGHT, MAPPAGE_MAP},
                              {MAPPAGE_MAP, LEFT, MAPPAGE_QUIT},
                              {MAPPAGE_MAP, DOWN, MAPPAGE_CREW},
                              {MAPPAGE_STATS, UP, MAPPAGE_CREW},
                              {MAPPAGE_QUITCONFIRM, LEFT, MAPPAGE_QUITCONFIRM},
                              {MAPPAGE_QUITCONFIRM, RIGHT, MAPPAGE_QUITCONFIRM},
                              {MAPPAGE_ZUVIRIDOZQUIT, LEFT, MAPPAGE_ZUVIRIDOZQUIT},
                              {MAPPAGE_ZUVIRIDOZQUIT, RIGHT, MAPPAGE_ZUVIRIDOZQUIT}};
    openpause();
    for (const turncase& c : cases)
    {
        game.menupage = c.from;
        tap(c.direction);
        EXPECT_EQ(game.menupage, c.to) << c.from << " " << c.direction;
    }
    // Turning pages, even onto or off the quit page, must not start a fade.
    EXPECT_EQ(m.gxgfx.fademode, FADE_NONE);
}

TEST_F(pausetest, themapbuttonreturnstoplayfromeverypage)
{
    for (int page : {MAPPAGE_MAP, MAPPAGE_CREW, MAPPAGE_STATS, MAPPAGE_QUIT, MAPPAGE_QUITCONFIRM,
                     MAPPAGE_ZUVIRIDOZQUIT})
    {
        openpause();
        // Set directly, so the question pages can be tested without confirming anything. The page
        // must be unchanged after the press, which only closes the screen.
        game.menupage = page;
        tap(MAPBUTTON);
        EXPECT_TRUE(m.gxgfx.resumegamemode) << page;
        EXPECT_EQ(game.menupage, page);
        run.run(10);
        EXPECT_EQ(game.gamestate, GAMEMODE) << page;
    }
}

TEST_F(pausetest, apressheldwhilethescreenrisesistakenonlyafteritsrelease)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    pad(MAPBUTTON, 1);
    run.step();
    pad(MAPBUTTON, 0);
    pad(RIGHT, 1);
    // The screen is fully up after 10 frames counting the first, so right stays held for 6 frames
    // more. None of them may turn the page, since the press began during the slide.
    run.run(15);
    EXPECT_EQ(game.menupage, MAPPAGE_MAP);
    pad(RIGHT, 0);
    run.step();
    tap(RIGHT);
    EXPECT_EQ(game.menupage, MAPPAGE_CREW);
}

TEST_F(pausetest, rightwithactiononthemappagewarpstotheshiponcethegameiscomplete)
{
    openpause();
    obj.flags[FLAG_GAME_COMPLETE] = 1;
    // Both controls go down on the same frame. Without the completion flag or in the refused
    // places, the same press merely turns to the crew page.
    tap2(RIGHT, ACTION);
    EXPECT_TRUE(m.gxgfx.resumegamemode);
    EXPECT_EQ(game.state, STATE_TELEPORT_OUT);
    EXPECT_EQ(game.teleport_to_x, 2);
    EXPECT_EQ(game.teleport_to_y, 11);
    EXPECT_FALSE(game.hascontrol);
    EXPECT_EQ(player().colour, COL_RANDOM);
}

TEST_F(pausetest, theshipwarpisrefusedinthesecretlabandinaplayerlevel)
{
    struct refusedcase
    {
        bool secretlab;
        bool playerlevel;
    };
    // One condition is set at a time, which shows that each of them is enough to refuse the warp.
    for (const refusedcase c : {refusedcase{true, false}, refusedcase{false, true}})
    {
        openpause();
        obj.flags[FLAG_GAME_COMPLETE] = 1;
        game.insecretlab = c.secretlab;
        map.custommode = c.playerlevel;
        // Kept from before the press, because an unchanged state is what proves that no teleport
        // began.
        const int state = game.state;
        tap2(RIGHT, ACTION);
        EXPECT_EQ(game.menupage, MAPPAGE_CREW);
        EXPECT_FALSE(m.gxgfx.resumegamemode) << c.secretlab;
        EXPECT_EQ(game.state, state);
        // The same game serves both cases, so the conditions are put back before the next one
        // starts.
        game.insecretlab = false;
        map.custommode = false;
    }
}

TEST_F(pausetest, adirectionwithactionmovesthepagefirstsonothingisconfirmed)
{
    struct pressedcase
    {
        int page;
        const char* direction;
        int landson;
    };
    const pressedcase cases[] = {{MAPPAGE_MAP, LEFT, MAPPAGE_QUIT},
                                 {MAPPAGE_QUITCONFIRM, LEFT, MAPPAGE_QUITCONFIRM},
                                 {MAPPAGE_QUITCONFIRM, RIGHT, MAPPAGE_QUITCONFIRM},
                                 {MAPPAGE_ZUVIRIDOZQUIT, LEFT, MAPPAGE_ZUVIRIDOZQUIT},
                                 {MAPPAGE_ZUVIRIDOZQUIT, RIGHT, MAPPAGE_ZUVIRIDOZQUIT}};
    openpause();
    // Serves as a tell-tale: confirming the leave question clears it, so it must still be set
    // after each press.
    game.swnmode = true;
    for (const pressedcase& c : cases)
    {
        game.menupage = c.page;
        // Left from the map lands on the quit page on the very frame that action is pressed, yet
        // no quit begins. On the question pages the direction moves nothing, but it still keeps
        // action from confirming.
        tap2(c.direction, ACTION);
        EXPECT_EQ(game.menupage, c.landson) << c.page;
        EXPECT_EQ(m.gxgfx.fademode, FADE_NONE) << c.page;
        EXPECT_TRUE(game.swnmode);
    }
}

TEST_F(pausetest, oncealeavefadesthemapbuttonwaitsandthescreenclosesatblack)
{
    openpause();
    game.menupage = MAPPAGE_ZUVIRIDOZQUIT;
    game.swnmode = true;
    tap(ACTION);
    // The mode ends on the confirming press itself, before the fade has run; the page stays put
    // meanwhile.
    EXPECT_FALSE(game.swnmode);
    EXPECT_NE(m.gxgfx.fademode, FADE_NONE);
    EXPECT_EQ(game.menupage, MAPPAGE_ZUVIRIDOZQUIT);
    tap(MAPBUTTON);
    EXPECT_FALSE(m.gxgfx.resumegamemode);
    EXPECT_EQ(game.gamestate, MAPMODE);
    int frames = 0;
    // The limit of 60 frames turns a fade that never ends into a failed check below instead of a
    // test that hangs.
    while (m.gxgfx.fademode != FADE_BLACK && frames++ < 60)
    {
        run.step();
    }
    // Made once the screen is black and just before the frame that closes it, so the count of zero
    // afterwards shows that the closing frame clears the room's blocks.
    obj.createblock(BLOCK, 0, 0, 8, 8);
    run.step();
    EXPECT_TRUE(m.gxgfx.resumegamemode);
    EXPECT_EQ(game.state, STATE_QUIT_TO_LAB);
    EXPECT_EQ(obj.nblocks, 0);
    EXPECT_EQ(m.gxgfx.menubuffer.get(160, 120) & 0xFFFFFF, 0u);
    // The frame above was the first of the ten that close the screen, so nine are left.
    run.run(9);
    EXPECT_EQ(game.gamestate, GAMEMODE);
}

TEST_F(pausetest, onceaquitfadespagesstillturnbutthemapbuttonandtheshipwarpwait)
{
    openpause();
    game.menupage = MAPPAGE_QUIT;
    tap(ACTION);
    EXPECT_NE(m.gxgfx.fademode, FADE_NONE);
    // Set so that only the running fade can be what holds the warp back.
    obj.flags[FLAG_GAME_COMPLETE] = 1;
    tap(RIGHT);
    EXPECT_EQ(game.menupage, MAPPAGE_MAP);
    // While the quit fades, right with action falls back to a plain page turn from map to crew.
    tap2(RIGHT, ACTION);
    EXPECT_EQ(game.menupage, MAPPAGE_CREW);
    EXPECT_NE(game.state, STATE_TELEPORT_OUT);
    tap(MAPBUTTON);
    EXPECT_FALSE(m.gxgfx.resumegamemode);
    for (int n = 0; n < 60 && game.state != STATE_QUIT_TO_TITLE; n++)
    {
        run.step();
    }
    EXPECT_EQ(game.state, STATE_QUIT_TO_TITLE);
    EXPECT_EQ(m.gxgfx.fademode, FADE_BLACK);
    EXPECT_TRUE(m.gxgfx.resumegamemode);
    EXPECT_FALSE(game.quitfading);
}

TEST_F(pausetest, withonlythecurrentteleporterexploredleftandrightkeeptheselection)
{
    // The search goes round and comes back to the current teleporter, the only one it may stop on.
    openchooser(5, {5});
    for (const char* direction : {LEFT, RIGHT, UP, DOWN})
    {
        tap(direction);
        EXPECT_EQ(game.teleport_to_teleporter, 5) << direction;
    }
}

TEST_F(pausetest, leftandrightskipunexploredteleportersandwrap)
{
    // Left from 0 wraps to 15 and right from 15 wraps to 0. The next right passes over 1, 2 and 3,
    // which are unexplored, and stops at 4.
    openchooser(0, {0, 4, 15});
    tap(LEFT);
    EXPECT_EQ(game.teleport_to_teleporter, 15);
    tap(RIGHT);
    EXPECT_EQ(game.teleport_to_teleporter, 0);
    tap(RIGHT);
    EXPECT_EQ(game.teleport_to_teleporter, 4);
    // Up and down are not read here.
    tap(DOWN);
    EXPECT_EQ(game.teleport_to_teleporter, 4);
}

TEST_F(pausetest, withnoteleporterexploredthesearchstopsafteronepass)
{
    openchooser(3, {3});
    // Cleared only after the chooser is open, so not even the current teleporter counts as
    // explored. A search that waited for an explored one would go round without end.
    map.explored.assign(map.explored.size(), 0);
    tap(LEFT);
    EXPECT_EQ(game.teleport_to_teleporter, 3);
    tap(RIGHT);
    EXPECT_EQ(game.teleport_to_teleporter, 3);
}

TEST_F(pausetest, themapbuttonatthecurrentteleporteronlycloses)
{
    openchooser(2, {2, 6});
    // The press that opened the chooser was let go; one held through the opening waits too.
    EXPECT_FALSE(m.gxgfx.resumegamemode);
    const int state = game.state;
    tap(MAPBUTTON);
    EXPECT_TRUE(m.gxgfx.resumegamemode);
    EXPECT_EQ(game.state, state);
    EXPECT_TRUE(game.hascontrol);
}

TEST_F(pausetest, themapbuttonheldthroughtheopeningdoesnothinguntilpressedagain)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    const point& here = map.teleporters[7];
    // Room numbers are the map cell plus 100. Standing in the teleporter's room with it active and
    // ready is what makes the map button open the chooser instead of the pause screen.
    game.roomx = here.x + 100;
    game.roomy = here.y + 100;
    game.activetele = true;
    game.readytotele = 255;
    pad(MAPBUTTON, 1);
    run.run(15);
    EXPECT_EQ(game.gamestate, TELEPORTERMODE);
    EXPECT_FALSE(m.gxgfx.resumegamemode);
    pad(MAPBUTTON, 0);
    run.step();
    pad(MAPBUTTON, 1);
    run.step();
    EXPECT_TRUE(m.gxgfx.resumegamemode);
}

TEST_F(pausetest, choosinganotherteleportertravelsandmarksthedeparture)
{
    struct travelcase
    {
        bool teleporterinroom;
    };
    for (const travelcase c : {travelcase{true}, travelcase{false}})
    {
        openchooser(1, {1, 9});
        // Stays -1 when the room has no teleporter entity. Travel must work then too, and the
        // checks that index the entities with it are skipped.
        int tele = -1;
        if (c.teleporterinroom)
        {
            obj.createentity(game, 100, 100, ENTITY_TELEPORTER);
            tele = obj.getteleporter();
            ASSERT_GT(tele, -1);
        }
        tap(RIGHT);
        ASSERT_EQ(game.teleport_to_teleporter, 9);
        tap(MAPBUTTON);
        EXPECT_TRUE(m.gxgfx.resumegamemode);
        EXPECT_EQ(game.state, STATE_TELEPORT_OUT);
        // The destination is given as a map cell, without the 100 that is added for room numbers.
        EXPECT_EQ(game.teleport_to_x, map.teleporters[9].x);
        EXPECT_EQ(game.teleport_to_y, map.teleporters[9].y);
        EXPECT_FALSE(game.activetele);
        EXPECT_FALSE(game.hascontrol);
        EXPECT_EQ(player().colour, COL_RANDOM);
        if (c.teleporterinroom)
        {
            EXPECT_EQ(obj.entities[tele].tile, 6);
            EXPECT_EQ(obj.entities[tele].colour, COL_RANDOM);
        }
        // The slide still has to finish and return to play while the teleport is under way.
        run.run(10);
        EXPECT_EQ(game.gamestate, GAMEMODE) << c.teleporterinroom;
    }
}

TEST_F(pausetest, theactionbuttononlyholdsthechooserspresses)
{
    openchooser(1, {1, 9});
    pad(ACTION, 1);
    // Action goes down a frame before left, so left arrives while the hold is already on and is
    // ignored.
    run.step();
    pad(LEFT, 1);
    run.step();
    EXPECT_EQ(game.teleport_to_teleporter, 1);
    EXPECT_FALSE(m.gxgfx.resumegamemode);
    EXPECT_TRUE(game.jumpheld);
}

TEST_F(pausetest, aquitfromatimetrialkeepsitsquestionuntilblackthenreachesthetitle)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    // Set before the screen opens, because it decides the page: in a time trial the screen comes
    // up on the quit question and not on the map.
    game.intimetrial = true;
    tap(MAPBUTTON);
    run.run(10);
    ASSERT_EQ(game.menupage, MAPPAGE_QUITCONFIRM);
    // Only one frame runs before the words are checked, as the fade would soon cover them. The
    // blue part follows the current glow, so it is computed and not fixed.
    pad(ACTION, 1);
    run.step();
    pad(ACTION, 0);
    EXPECT_FALSE(game.intimetrial);
    // The fade's bars soon cover the words; what keeps them is the quit's own switch.
    EXPECT_TRUE(showscentred("Return to main menu?", 76, 196, 196, 255 - m.help.glow));
    int frames = 0;
    while (m.gxgfx.fademode != FADE_BLACK && frames++ < 60)
    {
        // Checked before each step, so the switch is seen on every frame from the press until
        // black, not just at the end.
        EXPECT_TRUE(game.menukludge) << frames;
        run.step();
    }
    for (int n = 0; n < 60 && game.state != STATE_QUIT_TO_TITLE; n++)
    {
        run.step();
    }
    EXPECT_EQ(game.state, STATE_QUIT_TO_TITLE);
    EXPECT_FALSE(game.menukludge);
    // The quit state comes first and the title mode only after it, so each is awaited in its own
    // bounded loop.
    for (int n = 0; n < 60 && game.gamestate != TITLEMODE; n++)
    {
        run.step();
    }
    EXPECT_EQ(game.gamestate, TITLEMODE);
    EXPECT_EQ(game.currentmenuname, "mainmenu");
    EXPECT_FALSE(m.gxgfx.flipmode);
}

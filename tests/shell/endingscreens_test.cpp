// The end credits and the ending picture through the real game: how long each takes left
// alone, what a press does, and the way back to the title with its continue page.
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "menutestsupport.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>

using namespace menutest;

namespace
{
constexpr int CREDITS_END = -1650;

// The game as the ending script leaves it: the credits at their start, no fade running.
void rollcredits(titlefixture& f)
{
    f.run->run(15); // the first press's shake and flash are over
    f.game().gamestate = gamemodes::GAMECOMPLETE;
    f.game().creditposition = 0;
    f.main().gxgfx.fademode = FADE_NONE;
}

void showending(titlefixture& f)
{
    f.run->run(15);
    gameclass& g = f.game();
    g.gamestate = gamemodes::GAMECOMPLETE2;
    g.creditposx = 0;
    g.creditposy = 0;
    g.creditposdelay = 0;
    f.main().gxgfx.fademode = FADE_NONE;
}

// Steps until the frame that ends with the screen black; the next frame's logic switches.
int untilblack(headlessgame& run, const gxgraphicsclass& gxgfx)
{
    int frames = 0;
    while (gxgfx.fademode != FADE_BLACK && frames < 100)
    {
        run.step();
        frames++;
    }
    return frames;
}

// The rows of the presented picture holding anything but black.
std::pair<int, int> litrows(const surface& shown)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < shown.h; y++)
    {
        for (int x = 0; x < shown.w; x++)
        {
            if ((shown.get(x, y) & 0xFFFFFF) != 0)
            {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}
} // namespace

TEST(endingscreens, thecreditsleftalonestopafter1650framesandwaitforapress)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    Main& m = f.main();
    g.colourblindmode = true; // the text alone on black
    rollcredits(f);
    const int bypos = m.map.bypos;

    run.run(1649);
    EXPECT_EQ(g.creditposition, -1649);
    EXPECT_EQ(m.map.bypos, bypos + 1649);
    EXPECT_EQ(m.map.bscroll, 1);
    run.step();
    EXPECT_EQ(g.creditposition, CREDITS_END);
    EXPECT_EQ(m.map.bscroll, 0);
    run.run(200);
    EXPECT_EQ(g.creditposition, CREDITS_END);
    EXPECT_EQ(m.map.bypos, bypos + 1649);
    EXPECT_EQ(m.gxgfx.fademode, FADE_NONE);
    EXPECT_EQ(g.gamestate, gamemodes::GAMECOMPLETE);
    // Only the closing line is left, its top at 110, twice the font's height.
    EXPECT_EQ(litrows(m.gxgfx.screenbuffer), std::make_pair(110, 125));

    // A press at the end fades out; at black the ending picture fades in, without the bars.
    m.gxgfx.showcutscenebars = true;
    m.gxgfx.cutscenebarspos = 360;
    tap(run, ACTION);
    EXPECT_NE(m.gxgfx.fademode, FADE_NONE);
    untilblack(run, m.gxgfx);
    EXPECT_EQ(g.gamestate, gamemodes::GAMECOMPLETE);
    run.step();
    EXPECT_EQ(g.gamestate, gamemodes::GAMECOMPLETE2);
    EXPECT_FALSE(m.gxgfx.showcutscenebars);
    EXPECT_EQ(m.gxgfx.cutscenebarspos, 0);
    EXPECT_TRUE(m.gxgfx.fademode == FADE_IN_START || m.gxgfx.fademode == FADE_IN);
}

TEST(endingscreens, heldactionscrollssevenaframeandthemapbuttonleavesatanypoint)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    Main& m = f.main();
    rollcredits(f);
    const int bypos = m.map.bypos;
    run.schedule({run.frame, ACTION, 1});
    run.run(10);
    EXPECT_EQ(g.creditposition, -70);
    EXPECT_EQ(m.map.bypos, bypos + 70);
    // Holding on past the end starts the fade by itself.
    run.run(240);
    EXPECT_EQ(g.creditposition, CREDITS_END);
    EXPECT_NE(m.gxgfx.fademode, FADE_NONE);

    titlefixture early;
    rollcredits(early);
    early.run->run(100);
    tap(*early.run, MAPBUTTON);
    EXPECT_EQ(early.main().gxgfx.fademode, FADE_OUT);
    EXPECT_GT(early.game().creditposition, CREDITS_END);
}

TEST(endingscreens, theendingpictureshowsafter1230framesandapressonlyhelpsuntilthen)
{
    titlefixture f;
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    Main& m = f.main();
    showending(f);
    run.run(1229);
    EXPECT_EQ(g.creditposy, 29);
    run.step();
    EXPECT_EQ(g.creditposy, 30);
    run.run(100);
    EXPECT_EQ(g.creditposy, 30);
    EXPECT_EQ(m.gxgfx.fademode, FADE_NONE);

    // Before the end an action press adds a step and nothing else.
    titlefixture pressed;
    showending(pressed);
    pressed.run->run(41 * 3);
    const int x = pressed.game().creditposx;
    tap(*pressed.run, ACTION);
    EXPECT_EQ(pressed.game().creditposx, x + 3);
    EXPECT_EQ(pressed.main().gxgfx.fademode, FADE_NONE);
}

TEST(endingscreens, thecellsafterthecursorstaycovered)
{
    titlefixture f;
    gameclass& g = f.game();
    Main& m = f.main();
    showending(f);
    g.creditposx = 4;
    g.creditposy = 2;
    f.run->step(); // the logic moves the cursor to column 5 before the frame is drawn
    const surface& shown = m.gxgfx.screenbuffer;
    const surface& picture = m.gxgfx.images[10];
    auto cellshows = [&](int i, int j)
    {
        for (int y = 8 * j; y < 8 * j + 8; y++)
        {
            for (int x = 8 * i; x < 8 * i + 8; x++)
            {
                if ((shown.get(x, y) & 0xFFFFFF) != (picture.get(x, y) & 0xFFFFFF))
                {
                    return false;
                }
            }
        }
        return true;
    };
    auto cellblack = [&](int i, int j)
    {
        for (int y = 8 * j; y < 8 * j + 8; y++)
        {
            for (int x = 8 * i; x < 8 * i + 8; x++)
            {
                if ((shown.get(x, y) & 0xFFFFFF) != 0)
                {
                    return false;
                }
            }
        }
        return true;
    };
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{39, 0}, {39, 1}, {0, 2}, {5, 2}})
    {
        EXPECT_TRUE(cellshows(i, j)) << i << "," << j;
    }
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{6, 2}, {39, 2}, {0, 3}, {20, 29}})
    {
        EXPECT_TRUE(cellblack(i, j)) << i << "," << j;
    }
}

TEST(endingscreens, leavingtheendingsavesthegameandopensthecontinuepage)
{
    titlefixture f(true, [](hoststores& stores) { putsave(stores, "qopple_quicksave"); });
    headlessgame& run = *f.run;
    gameclass& g = f.game();
    Main& m = f.main();
    showending(f);
    g.creditposy = 30;
    g.savex = 212;
    g.trinkets = 19;
    m.music.play(SONG_MAINTHEME);
    run.run(5);
    m.map.colstate = 3;
    tap(run, ACTION);
    EXPECT_EQ(m.gxgfx.fademode, FADE_OUT);
    EXPECT_GT(m.music.musicfade, 0);
    untilblack(run, m.gxgfx);
    const int frame = run.frame;
    run.step();
    EXPECT_EQ(g.gamestate, gamemodes::TITLEMODE);
    EXPECT_EQ(g.currentmenuname, "gamecompletecontinue");
    EXPECT_EQ(m.map.colstate, 15); // reset to 10 and stepped once
    EXPECT_EQ(soundsat(run, frame), (std::vector<std::string>{"gamesaved"}));
    EXPECT_TRUE(m.gxgfx.fademode == FADE_IN_START || m.gxgfx.fademode == FADE_IN);
    // The game save now holds the finished game; the teleporter save a start on the ship.
    hoststore& quick = run.host.stores.open("qopple_quicksave");
    EXPECT_EQ(quick.getint("savex"), 212);
    EXPECT_EQ(quick.getint("trinkets"), 19);
    EXPECT_EQ(g.quicksummary, quick.gettext("summary"));
    hoststore& tele = run.host.stores.open("qopple_telesave");
    EXPECT_EQ(std::vector<int>({tele.getint("saverx"), tele.getint("savery"), tele.getint("savex"),
                                tele.getint("savey")}),
              (std::vector<int>{102, 111, 104, 129}));
    // The page takes presses once the fade-in is over.
    run.run(30);
    tap(run, ACTION);
    EXPECT_EQ(g.currentmenuname, "play");
    tap(run, ACTION); // continue: the finished game
    EXPECT_EQ(g.mainmenu, STARTMODE_LOADQUICK);
}

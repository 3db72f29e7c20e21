// Drawing a frame allocates nothing: every drawing operation of the engine, and the game
// screen as a whole, run while the global allocator counts. This file replaces operator new for
// the whole test binary, so further allocation checks belong here too.
#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphicstestsupport.h"
#include "shell/playfixture.h"

#include <cstdlib>
#include <new>

namespace
{
bool counting = false;
long allocations = 0;
} // namespace

void* operator new(std::size_t size)
{
    if (counting)
    {
        allocations++;
    }
    if (void* p = std::malloc(size != 0 ? size : 1))
    {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
// How many allocations f makes.
template <typename F> long allocationcount(F&& f)
{
    allocations = 0;
    counting = true;
    f();
    counting = false;
    return allocations;
}

class allocation : public enginetest
{
protected:
    void SetUp() override
    {
        gameclass& game = *m.game;
        game.menuoptions = {"start game", "options", "0"};
        game.menuoptions_alt = {"", "", "3"};
        game.menuoptionsactive = {true, false, true};
        game.menuoptionslayout = {MENU_LAYOUT_BUTTON, MENU_LAYOUT_BUTTON, MENU_LAYOUT_LEVELCARD};
        game.nummenuoptions = 3;
        game.currentmenuoption = 0;

        gfx.createtextbox("Vozovada, is that you?", -1, 88, TEXTBOX_FACE_RED.r, TEXTBOX_FACE_RED.g,
                          TEXTBOX_FACE_RED.b);
        gfx.addline("");
        gfx.textboxcenterx();
        gfx.createtextbox("", -1, 12, TEXTBOX_LEVELCOMPLETE.r, TEXTBOX_LEVELCOMPLETE.g,
                          TEXTBOX_LEVELCOMPLETE.b);
        gfx.addline(std::string(35, ' '));
        gfx.textboxcenterx();
        gfx.createtextbox("statistics", 10, 200, 0, 0, 0);
        gfx.showcutscenebars = true;
    }

    // Every drawing the screens ask of the engine, once each, ending with the presents.
    void busyframe(int background)
    {
        gfx.drawbackground(background, m.map);
        gfx.drawtowerbackground(m.map);
        gfx.drawtowerbackgroundsolo(m.map);
        gfx.print(10, 10, "- Press O to advance text -", 220, 220, 255, true);
        gfx.bprint(10, 20, "Outlined \xE2\x82\xAC", 255, 255, 255, true);
        gfx.bigprint(10, 30, "BIG", 255, 0, 0, true, 3);
        gfx.bigrprint(300, 60, "12:34", 255, 255, 255, false, 2);
        gfx.printcrewname(10, 100, 2);
        gfx.printcrewnamestatus(10, 110, 2);
        gfx.printcrewnamedark(10, 120, 3);
        gfx.drawmobilebutton(*m.game, 140, 110, 48, gfx.b_size, "QUIT", 65, 185, 207);
        gfx.drawmenu(*m.game, 200, 100, 40, help, 15);
        gfx.drawtextbox(16, 4, 36, 3, 100, 100, 100);
        gfx.drawcustompixeltextbox(35, 16, 251, 190, 31, 23, 65, 185, 207, 4, 0);
        gfx.drawpartimage(12, 40, 21, 100, 80);
        gfx.drawimagecol(8, 0, 100, 120, 90, 60, true);
        gfx.drawspritesetcol(30, 30, 22, 3, help);
        gfx.drawhuetile(50, 50, 48, 0);
        gfx.drawcrewman(60, 60, 1, true, help);
        gfx.cutscenebars();
        gfx.drawgui(help);
        gfx.fademode = FADE_OUT;
        gfx.fadeamount = 200;
        gfx.drawfade();
        gfx.processfade();
        gfx.flashlight();
        gfx.screenshake();
        gfx.menuoffrender();
        gfx.render();
    }
};
} // namespace

TEST_F(allocation, drawingaframeallocatesnothing)
{
    // The counter itself works.
    static int* volatile kept = nullptr;
    EXPECT_EQ(allocationcount([] { kept = new int(1); }), 1);
    delete kept;

    for (int background = 0; background <= 9; background++)
    {
        m.gxgfx.backgrounddrawn = false;
        m.map.tdrawback = true;
        busyframe(background); // the first frame may size the scratch text once
        EXPECT_EQ(allocationcount([&] { busyframe(background); }), 0)
            << "background " << background;
        gfx.flipmode = !gfx.flipmode;
        EXPECT_EQ(allocationcount([&] { busyframe(background); }), 0)
            << "background " << background << " in flip mode";
    }
}

TEST(allocationinplay, drawingaframeofplayallocatesnothing)
{
    playsession s;
    s.play(corridor(), 100, playsession::FLOOR_Y);
    s.run.run(30);
    s.m.gxgfx.createtextbox("Is anyone there?", -1, 50, TEXTBOX_FACE_RED.r, TEXTBOX_FACE_RED.g,
                            TEXTBOX_FACE_RED.b);
    s.m.gxgfx.showcutscenebars = true;
    for (int background = 0; background <= 9; background++)
    {
        s.map.background = background;
        s.m.gxgfx.backgrounddrawn = false;
        s.run.run(2);
        EXPECT_EQ(allocationcount(
                      [&] { s.m.gamerender(*s.m.key, s.m.gxgfx, s.game, s.map, s.obj, s.m.help); }),
                  0)
            << "background " << background;
    }
}

namespace
{
// One whole frame as the runner steps it, with only the game's own part counted: the test host
// delivers input and logs sounds as text around it.
long countedframe(playsession& s)
{
    s.run.host.audio.frame = s.run.frame;
    s.run.host.pollevents();
    const long made = allocationcount([&] { s.m.mainloop(); });
    s.run.host.endframe();
    s.run.frame++;
    return made;
}

// Walks right and back and counts what steady frames allocate; nobody dies meanwhile.
long walkandcount(playsession& s, int frames)
{
    long made = 0;
    for (int n = 0; n < frames; n++)
    {
        s.pad("BUTTON_22", n < frames / 2 ? 1 : 0);
        s.pad("BUTTON_21", n < frames / 2 ? 0 : 1);
        made += countedframe(s);
        EXPECT_EQ(s.game.deathseq, -1) << "frame " << n;
    }
    return made;
}
} // namespace

TEST(allocationinplay, steadyframesofplayinaroomandinthetowerallocatenothing)
{
    playsession s;
    s.play(corridor(), 100, playsession::FLOOR_Y);
    for (int n = 0; n < 4; n++)
    {
        // Kept to the upper half, above the player's head.
        s.obj.createentity(s.game, 40 + 60 * n, 40, ENTITY_ENEMY, n % 4, 3, 0, 16, 320, 120);
    }
    s.obj.createentity(s.game, 60, 130, ENTITY_MOVING_PLATFORM, 0, 2, 0, 16, 320, 150);
    // Past the song's fade-in, whose volume steps the test host writes into its log.
    s.run.run(100);
    EXPECT_EQ(walkandcount(s, 60), 0) << "in a room";

    // At the tower's foot, with the view climbing.
    s.play(corridor(), 120, 40, 108, 109);
    s.map.gotoroom(109, 109, s.m.gxgfx, s.game, s.obj, s.m.music);
    ASSERT_TRUE(s.map.towermode);
    // The change to the tower's song would fade over the frames counted, and the test host logs
    // every volume step as text; without a song the view climbs alone.
    s.m.music.haltdasmusik();
    s.m.music.nicefade = 0;
    s.m.music.musicfade = 0;
    s.m.music.musicfadein = 0;
    s.run.run(10);
    EXPECT_EQ(walkandcount(s, 40), 0) << "in the tower";
}

TEST(allocationinplay, framesinwhichascriptwaitsallocatenothing)
{
    playsession s;
    s.play(corridor(), 100, playsession::FLOOR_Y);
    s.run.run(100);
    s.m.script.library.addfixture("wait",
                                  {"cutscene()", "untilbars()", "delay(20)", "text(red,10,10,1)",
                                   "Hello there.", "speak_active", "endtext"});
    s.m.script.load("wait");
    s.run.run(2);
    long made = 0;
    for (int n = 0; n < 10; n++) // retrying untilbars
    {
        made += countedframe(s);
    }
    s.run.run(5);                // the bars are in; the delay starts
    for (int n = 0; n < 10; n++) // the delay
    {
        made += countedframe(s);
    }
    s.run.run(10); // the box opens and waits
    ASSERT_TRUE(s.game.pausescript);
    for (int n = 0; n < 10; n++) // the speech pause
    {
        made += countedframe(s);
    }
    EXPECT_EQ(made, 0);
}

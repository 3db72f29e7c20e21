// The bar fade frame by frame, in the engine and in the running game, and the cutscene bars.
#include "graphics/graphicsconstants.h"
#include "graphicstestsupport.h"
#include "harness/traceregistry.h"

namespace
{
class fades : public enginetest
{
protected:
    // Where the black of bar i ends (fade-out) or starts (fade-in) on its first row, the rest
    // of the row being white: -1 when the row has no black, 320 when it is all black.
    int blackedge(int bar, bool fromleft)
    {
        const int y = 16 * bar;
        if (fromleft)
        {
            int x = 0;
            while (x < 320 && at(x, y) == 0)
            {
                x++;
            }
            return x;
        }
        int x = 0;
        while (x < 320 && at(x, y) != 0)
        {
            x++;
        }
        return x;
    }

    // One frame of the fade: the logic step, then the drawing over a white picture.
    void fadeframe()
    {
        gfx.processfade();
        clearback(0xFFFFFF);
        gfx.drawfade();
    }
};
} // namespace

TEST_F(fades, afadeoutgrowsthebars24pixelsaframeandisblackatframe18)
{
    gfx.fademode = FADE_OUT_START;
    for (int k = 0; k <= 18; k++)
    {
        fadeframe();
        if (k < 18)
        {
            ASSERT_EQ(gfx.fademode, FADE_OUT) << k;
            ASSERT_EQ(gfx.fadeamount, 24 * k);
            for (int bar = 0; bar < 15; bar++)
            {
                const int offset = gfx.fadebars[bar];
                ASSERT_TRUE(offset <= 0 && offset >= -88 && offset % 8 == 0);
                ASSERT_EQ(blackedge(bar, true), std::clamp(offset + 24 * k, 0, 320))
                    << "frame " << k << " bar " << bar;
            }
        }
    }
    EXPECT_EQ(gfx.fademode, FADE_BLACK);
    EXPECT_EQ(litcount({0, 0, 320, 240}), 0);
}

TEST_F(fades, afadeinrecedesfrom416andendsafter18frames)
{
    gfx.fademode = FADE_IN_START;
    std::vector<int> amounts;
    for (int k = 0; k < 18; k++)
    {
        fadeframe();
        amounts.push_back(gfx.fadeamount);
        ASSERT_EQ(gfx.fademode, FADE_IN);
        for (int bar = 0; bar < 15; bar++)
        {
            const int offset = gfx.fadebars[bar];
            ASSERT_TRUE(offset >= 320 && offset <= 408 && offset % 8 == 0);
            ASSERT_EQ(blackedge(bar, false), std::clamp(offset - gfx.fadeamount, 0, 320))
                << "frame " << k << " bar " << bar;
        }
        if (k == 0)
        {
            EXPECT_EQ(litcount({0, 0, 320, 240}, 0), 0); // fully black on its first frame
        }
    }
    EXPECT_EQ(amounts[0], 416);
    EXPECT_EQ(amounts[1], 392);
    EXPECT_EQ(amounts[17], 8);
    fadeframe();
    EXPECT_EQ(gfx.fademode, FADE_NONE);
    EXPECT_EQ(litcount({0, 0, 320, 240}, 0xFFFFFF), 0);
}

TEST_F(fades, arequestduringafaderestartsfromitsownstart)
{
    gfx.fademode = FADE_OUT_START;
    for (int k = 0; k < 5; k++)
    {
        fadeframe();
    }
    gfx.fademode = FADE_IN_START;
    fadeframe();
    EXPECT_EQ(gfx.fademode, FADE_IN);
    EXPECT_EQ(gfx.fadeamount, 416);
    EXPECT_EQ(litcount({0, 0, 320, 240}, 0), 0);
}

TEST_F(fades, thegamesfadeblacksoutthetitleandclearsagain)
{
    // A request written between frames is taken by the next frame's logic (frame 0 of the
    // fade), so the n-th frame after the request draws the bars of frame n - 1.
    run.run(5);
    m.gxgfx.fademode = FADE_OUT_START;
    for (int n = 1; n <= 18; n++)
    {
        run.step();
        ASSERT_EQ(m.gxgfx.fademode, FADE_OUT) << "frame " << n;
        ASSERT_EQ(m.gxgfx.fadeamount, 24 * (n - 1)) << "frame " << n;
    }
    run.step();
    EXPECT_EQ(m.gxgfx.fademode, FADE_BLACK);
    for (uint32_t pixel : m.gxgfx.screenbuffer.pixels)
    {
        ASSERT_EQ(pixel & 0xFFFFFF, 0u);
    }

    m.gxgfx.fademode = FADE_IN_START;
    for (int n = 1; n <= 18; n++)
    {
        run.step();
        ASSERT_EQ(m.gxgfx.fademode, FADE_IN) << "frame " << n;
        ASSERT_EQ(m.gxgfx.fadeamount, 416 - 24 * (n - 1)) << "frame " << n;
    }
    run.step();
    EXPECT_EQ(m.gxgfx.fademode, FADE_NONE);
    EXPECT_EQ(m.gxgfx.fadeamount, -16);
}

TEST_F(fades, cutscenebarsslideby25andstopat360)
{
    auto step = [&]
    {
        clearback(0xFFFFFF);
        gfx.cutscenebars();
        return gfx.cutscenebarspos;
    };
    gfx.showcutscenebars = true;
    gfx.cutscenebarspos = 320;
    EXPECT_EQ(step(), 345);
    EXPECT_EQ(step(), 360);
    EXPECT_EQ(step(), 360);
    EXPECT_EQ(litcount({0, 0, 320, 16}, 0), 0);
    EXPECT_EQ(litcount({0, 224, 320, 16}, 0), 0);
    EXPECT_EQ(litcount({0, 16, 320, 208}, 0xFFFFFF), 0);

    gfx.showcutscenebars = false;
    std::vector<int> out;
    for (int n = 0; n < 16; n++)
    {
        out.push_back(step());
    }
    EXPECT_EQ(out[0], 335);
    EXPECT_EQ(out[14], -15);
    EXPECT_EQ(out[15], -15);
    EXPECT_EQ(litcount({0, 0, 320, 240}, 0xFFFFFF), 0);

    // Part way: the top bar from the left edge, the bottom one ending 40 pixels past the right.
    gfx.showcutscenebars = true;
    gfx.cutscenebarspos = 75;
    step();
    EXPECT_EQ(at(99, 0), 0u);
    EXPECT_EQ(at(100, 0), 0xFFFFFFu);
    EXPECT_EQ(at(259, 239), 0xFFFFFFu);
    EXPECT_EQ(at(260, 239), 0u);

    // Hiding from 320 takes 13 frames and ends at -5; showing again starts from there.
    gfx.showcutscenebars = false;
    gfx.cutscenebarspos = 320;
    for (int n = 0; n < 13; n++)
    {
        step();
    }
    EXPECT_EQ(gfx.cutscenebarspos, -5);
    gfx.showcutscenebars = true;
    EXPECT_EQ(step(), 20);
}

TEST_F(fades, rectanglesetters)
{
    gfx.setmadrect(1, 2, 3, 4);
    EXPECT_EQ(gfx.madrect.x + gfx.madrect.y + gfx.madrect.w + gfx.madrect.h, 10);
    gfx.setwarprect(5, 6, 7, 8);
    EXPECT_EQ(gfx.warprect.x, 5);
    EXPECT_EQ(gfx.warprect.y, 6);
    EXPECT_EQ(gfx.warprect.w, 7);
    EXPECT_EQ(gfx.warprect.h, 8);
}

TEST_F(fades, therunnertracesandsetsthefadeandboxfields)
{
    const traceregistry& reg = gametraceregistry();
    auto field = [&](const std::string& name)
    {
        traceregistry::binding b;
        EXPECT_EQ(reg.resolve(name, b), std::nullopt) << name;
        EXPECT_EQ(reg.checkindex(m, b), std::nullopt) << name;
        return b;
    };
    ASSERT_TRUE(reg.set(m, field("gfx.fademode"), "2"));
    ASSERT_TRUE(reg.set(m, field("gfx.showcutscenebars"), "1"));
    ASSERT_TRUE(reg.set(m, field("gfx.cutscenebarspos"), "320"));
    gfx.createtextbox("hello", -1, 50);
    run.step();
    run.step();
    EXPECT_EQ(reg.get(m, field("gfx.fademode")), "3");
    EXPECT_EQ(reg.get(m, field("gfx.fadeamount")), "24");
    EXPECT_EQ(reg.get(m, field("textbox[0].xp")), "132");
    EXPECT_EQ(reg.get(m, field("textbox[0].numlines")), "1");
    EXPECT_EQ(reg.get(m, field("gfx.showcutscenebars")), "1");
    EXPECT_EQ(reg.get(m, field("textbox[29].active")), "0");
}

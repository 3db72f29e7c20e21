// Room backgrounds by mode, frame by frame: where stars and boxes re-enter, the colours of the
// box field and the tunnel, the cached scrolling patterns, the still tower views and the tower
// backdrop.
#include "graphicstestsupport.h"
#include "world/worldconstants.h"

#include <optional>

namespace
{
class backgrounds : public enginetest
{
protected:
    mapclass& map = m.map;

    void draw(int mode)
    {
        clearback(0x123456);
        gfx.drawbackground(mode, map);
    }

    // Put star 0 where one frame of the mode moves it to the given place, the others far away.
    void placestar(double x, double y, int speed)
    {
        for (rectd& star : gfx.stars)
        {
            star.x = 100;
            star.y = 100;
        }
        gfx.stars[0].x = x;
        gfx.stars[0].y = y;
        gfx.starsspeed[0] = speed;
    }

    static uint32_t pack(double r, double g, double b)
    {
        return uint32_t((int(r) << 16) | (int(g) << 8) | int(b));
    }
};
} // namespace

TEST_F(backgrounds, starsaredrawnwheretheystandandreenteronthefarside)
{
    // Sideways: drawn before the move, dim up to speed 6; -11 is past the edge, -10 is not.
    placestar(-5, 50, 6);
    gfx.stars[1] = {30, 60, 2, 2};
    gfx.starsspeed[1] = 7;
    gfx.stars[2] = {40.5, 70.5, 2, 2};
    gfx.starsspeed[2] = 6;
    draw(BACKGROUND_STARS);
    EXPECT_EQ(at(30, 60), 0x555555u);
    EXPECT_EQ(at(31, 61), 0x555555u);
    EXPECT_EQ(at(41, 71), 0x222222u);
    EXPECT_EQ(litcount({0, 0, 320, 240}), 12); // the two, and the parked ones on one spot
    EXPECT_EQ(at(100, 20), 0u);
    EXPECT_DOUBLE_EQ(gfx.stars[0].x, 329);
    EXPECT_GE(gfx.starsspeed[0], 4);
    EXPECT_LE(gfx.starsspeed[0], 7);
    placestar(-4, 50, 6);
    draw(BACKGROUND_STARS);
    EXPECT_DOUBLE_EQ(gfx.stars[0].x, -10);
    EXPECT_DOUBLE_EQ(gfx.stars[0].y, 50);

    // Upwards: dim up to speed 8, so a sideways star of speed 7 stays dim here.
    placestar(40, -4, 8);
    gfx.stars[1] = {30, 60, 2, 2};
    gfx.starsspeed[1] = 7;
    draw(BACKGROUND_STARS_UP);
    EXPECT_EQ(at(30, 60), 0x222222u);
    EXPECT_DOUBLE_EQ(gfx.stars[0].y, 248);
    EXPECT_GE(gfx.starsspeed[0], 5);
    EXPECT_LE(gfx.starsspeed[0], 9);
}

TEST_F(backgrounds, boxesmovestraightandreenterattheiredges)
{
    // A coordinate given as nullopt is a fresh random value inside the screen.
    struct boxcase
    {
        rectd start;
        int vx, vy;
        std::optional<double> wantx, wanty;
    };
    const std::vector<boxcase> cases = {
        {{313, 50, 32, 12}, 10, 0, -32, std::nullopt},
        {{-31, 50, 32, 12}, -10, 0, 320, std::nullopt},
        {{100, 250, 12, 32}, 0, 12, std::nullopt, -32},
        {{100, -30, 12, 32}, 0, -12, std::nullopt, 240},
        {{100, 100, 32, 12}, 9, 0, 109, 100},
    };
    gfx.rcol = 1;
    for (const boxcase& c : cases)
    {
        gfx.backboxes[0] = c.start;
        gfx.backboxvx[0] = c.vx;
        gfx.backboxvy[0] = c.vy;
        draw(BACKGROUND_BOXES);
        const rectd& box = gfx.backboxes[0];
        if (c.wantx)
        {
            EXPECT_DOUBLE_EQ(box.x, *c.wantx);
        }
        else
        {
            EXPECT_TRUE(box.x >= 0 && box.x < 320) << box.x;
        }
        if (c.wanty)
        {
            EXPECT_DOUBLE_EQ(box.y, *c.wanty);
        }
        else
        {
            EXPECT_TRUE(box.y >= 0 && box.y < 240) << box.y;
        }
    }
}

TEST_F(backgrounds, boxesarehollowframesinthehueofrcol)
{
    gfx.rcol = 1; // red
    gfx.backboxes[0] = {100, 100, 32, 12};
    gfx.backboxvx[0] = 9;
    gfx.backboxvy[0] = 0;
    for (int n = 1; n < 50; n++)
    {
        gfx.backboxes[n] = {-1000, -1000, 1, 1};
        gfx.backboxvx[n] = 0;
        gfx.backboxvy[n] = 0;
    }
    const double f = gfx.backboxint[0];
    draw(BACKGROUND_BOXES);
    const uint32_t fill = pack(16 * f, 0, 0);
    EXPECT_EQ(gfx.bcol2, fill);
    EXPECT_EQ(at(0, 0), fill);
    EXPECT_EQ(at(100, 100), pack(128 * f, 16, 16));
    EXPECT_EQ(at(131, 111), pack(128 * f, 16, 16));
    EXPECT_EQ(at(101, 101), fill);
    EXPECT_EQ(at(132, 100), fill);

    // A colour selector outside the hues keeps the last colours: the frame colour is the one
    // the last box of the field got.
    gfx.rcol = 9;
    draw(BACKGROUND_BOXES);
    EXPECT_EQ(gfx.bcol2, fill);
    EXPECT_EQ(at(109, 100), pack(128 * gfx.backboxint[17], 16, 16));
}

TEST_F(backgrounds, thecyclinghueentersphaseoneonitsfirstframe)
{
    gfx.rcol = 6;
    gfx.spcol = 0;
    gfx.spcoldel = 0;
    draw(BACKGROUND_BOXES);
    EXPECT_EQ(gfx.spcol, 1);
    EXPECT_EQ(gfx.spcoldel, 15);
    const double f = gfx.backboxint[0];
    // With s = 15 the blend still shows the cyan it starts from.
    EXPECT_EQ(gfx.bcol2, pack(0, 16 * f, 16 * f));
    EXPECT_EQ(gfx.bcol, pack(16, 128 * gfx.backboxint[17], 128 * gfx.backboxint[17]));

    // Fifteen frames a phase, twelve phases, then round again.
    std::vector<int> phases;
    for (int n = 0; n < 180; n++)
    {
        draw(BACKGROUND_BOXES);
        if (n % 15 == 0)
        {
            phases.push_back(gfx.spcol);
        }
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
    EXPECT_EQ(gfx.spcol, 1);

    // Another hue leaves the cycle where it stands.
    gfx.rcol = 3;
    draw(BACKGROUND_BOXES);
    EXPECT_EQ(gfx.spcol, 1);
    EXPECT_EQ(gfx.bcol2, pack(0, 0, 16 * gfx.backboxint[0]));
}

TEST_F(backgrounds, scrollingpatternsaredrawnwholeonceandthenmovebythreepixels)
{
    struct scrollcase
    {
        int mode;
        int dx, dy;
    };
    for (const scrollcase& c :
         {scrollcase{BACKGROUND_SCROLL_LEFT, -3, 0}, scrollcase{BACKGROUND_SCROLL_UP, 0, -3}})
    {
        gfx.rcol = 2;
        gfx.backoffset = 7;
        gfx.backgrounddrawn = false;
        draw(c.mode);
        EXPECT_EQ(gfx.backoffset, 0);
        EXPECT_TRUE(gfx.backgrounddrawn);
        const std::vector<uint32_t> first = snapshot();
        // The whole pattern repeats every block.
        EXPECT_EQ(at(5, 5), at(5 + 16 * 7, 5 + 16 * 5));

        const surface before = gfx.towerbuffer;
        draw(c.mode);
        EXPECT_EQ(gfx.backoffset, 3);
        // Moved by three pixels, with the new strip of blocks at 317 - 3 (or 237 - 3) laid over.
        surface want = before;
        want.scroll(c.dx, c.dy);
        const int base = (c.mode == BACKGROUND_SCROLL_UP ? 760 : 680) + 3 * gfx.rcol;
        for (int n = 0; n <= (c.dx != 0 ? 14 : 20); n++)
        {
            const int x = c.dx != 0 ? 314 : 16 * n;
            const int y = c.dx != 0 ? 16 * n : 234;
            for (int piece : {40, 41, 80, 81})
            {
                want.copyfrom(gfx.tiles2[base + piece], x + 8 * (piece % 40 == 1),
                              y + 8 * (piece >= 80), true);
            }
        }
        EXPECT_EQ(gfx.towerbuffer.pixels, want.pixels) << "mode " << c.mode;
        for (int y = 0; y < 234; y++)
        {
            for (int x = 0; x < 314; x++)
            {
                ASSERT_EQ(gfx.backbuffer.get(x, y), first[(y - c.dy) * 320 + (x - c.dx)])
                    << "mode " << c.mode << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(backgrounds, thetunnelsquaresgrowandkeeptheirlastcolours)
{
    // The picture is that of every square filled whole, largest first.
    auto nested = [&](uint32_t back, uint32_t front)
    {
        surface want(320, 240, false);
        for (int n = 10; n >= 0; n--)
        {
            const int h = 16 * n + gfx.backoffset;
            want.fill({160 - h, 120 - h, 2 * h, 2 * h}, n % 2 == gfx.warpskip ? back : front);
        }
        return want.pixels;
    };
    gfx.rcol = 2;
    gfx.backoffset = 13;
    gfx.warpskip = 0;
    const uint32_t back = pack(15, 10, 16), front = pack(34, 16, 34);
    std::vector<int> skips;
    for (int n = 0; n < 5; n++)
    {
        draw(BACKGROUND_TUNNEL);
        ASSERT_EQ(gfx.backbuffer.pixels, nested(back, front)) << "frame " << n;
        skips.push_back(gfx.backoffset * 10 + gfx.warpskip);
    }
    // 14, 15, then the wrap to 0 switches the parity.
    EXPECT_EQ(skips, (std::vector<int>{140, 150, 1, 11, 21}));
    EXPECT_EQ(at(160, 120), front); // the innermost square, parity 0 against skip 1

    gfx.rcol = 9;
    draw(BACKGROUND_TUNNEL);
    EXPECT_EQ(gfx.warpbcol, back);
    EXPECT_EQ(gfx.warpfcol, front);
    EXPECT_EQ(gfx.backbuffer.pixels, nested(back, front));
}

TEST_F(backgrounds, thestilltowerviewsarethetowerbackdropinafixedcolourrow)
{
    struct stillcase
    {
        int mode;
        int offset;
        int colourrow;
    };
    const std::vector<stillcase> cases = {
        {BACKGROUND_TOWER_A, 200, 15}, {BACKGROUND_TOWER_B, 200, 10}, {BACKGROUND_TOWER_C, 600, 0}};
    for (const stillcase& c : cases)
    {
        clearback(0x123456);
        for (int j = 0; j < 30; j++)
        {
            for (int i = 0; i < 40; i++)
            {
                gfx.drawtile3(8 * i, 8 * j, map.tower.backat(i, j, c.offset), c.colourrow);
            }
        }
        const std::vector<uint32_t> want = snapshot();
        for (int n = 0; n < 3; n++)
        {
            map.colstate = 7 * n; // the tower's own colour does not matter
            draw(c.mode);
            ASSERT_EQ(snapshot(), want) << "mode " << c.mode << " frame " << n;
        }
    }
}

TEST_F(backgrounds, unlistedmodesandmodezeroareblack)
{
    for (int mode : {0, 10, 12, -1})
    {
        draw(mode);
        EXPECT_EQ(litcount({0, 0, 320, 240}), 0) << mode;
    }
}

TEST_F(backgrounds, thetowerbackdropwrapsitspositionandredrawswhenthevieweddescends)
{
    map.bypos = -6;
    map.tdrawback = true;
    map.scrolldir = 0;
    clearback();
    gfx.drawtowerbackground(map);
    EXPECT_DOUBLE_EQ(map.bypos, 954);
    EXPECT_FALSE(map.tdrawback);
    const std::vector<uint32_t> whole = snapshot();

    // The same position drawn afresh, as the first minitower does every frame.
    map.scrolldir = 1;
    gfx.towerbuffer.fillall(0);
    clearback();
    gfx.drawtowerbackground(map);
    EXPECT_EQ(snapshot(), whole);
    EXPECT_FALSE(map.tdrawback);

    // Scrolling: the buffer moves with the view and only the top row is drawn again, which
    // gives the whole picture of the new position while the view moves down.
    map.scrolldir = 0;
    map.bscroll = -1;
    map.bypos -= 1;
    clearback();
    gfx.drawtowerbackground(map);
    const std::vector<uint32_t> scrolled = snapshot();
    map.tdrawback = true;
    clearback();
    gfx.drawtowerbackground(map);
    for (int y = 0; y < 230; y++)
    {
        for (int x = 0; x < 320; x++)
        {
            ASSERT_EQ(scrolled[y * 320 + x], gfx.backbuffer.pixels[y * 320 + x]) << x << "," << y;
        }
    }

    // The title's backdrop draws one more row, down to the bottom edge.
    map.tdrawback = true;
    gfx.towerbuffer.fillall(0);
    clearback();
    gfx.drawtowerbackgroundsolo(map);
    EXPECT_GT(litcount({0, 236, 320, 4}), 0);
}

// Entity drawing into the back buffer: draw order, wrap copies, edge arrows, the enlarged sprite,
// gravity-line colours and the trophy banner. Sheet cells are replaced by plain squares so the
// pixels say exactly what was drawn where.
#include "entitytestsupport.h"

#include "graphics/gxgraphicsclass.h"

#include <algorithm>

// Places a few entities by hand, draws them and checks single pixels of the back buffer. SetUp
// runs the room fixture's own set-up first, then resets the glow, flip and wrap settings that
// change colours or positions, so a test switches on just what it needs. sprite() overrides the
// frame and colour that creation gave, which makes cell 0 the picture shown. draw() clears the
// buffer first, so a pixel read through at() comes from the latest call. The table-driven tests
// also empty the entity store before each row.
class entitydrawing : public entityroom
{
protected:
    void SetUp() override
    {
        entityroom::SetUp();
        m.help.glow = 0;
        gx.flipmode = false;
        map.warpx = false;
        map.warpy = false;
        map.custommode = false;
        square(gx.sprites, 0, 32);
        square(gx.flipsprites, 0, 32);
        square(gx.tiles, 1166, 8);
        square(gx.tiles, 1167, 8);
    }

    // Cell n of a sheet made one opaque square of the given size at its top-left.
    static void square(std::vector<surface>& sheet, int n, int size)
    {
        const int cell = sheet[n].w;
        sheet[n] = surface(cell, cell, true);
        sheet[n].fill({0, 0, size, size}, 0xFFFFFFFF);
    }

    int sprite(double x, double y, int colour)
    {
        const int k = create(x, y, ENTITY_TERMINAL);
        ent(k).drawframe = 0;
        ent(k).colour = colour;
        return k;
    }

    uint32_t at(int x, int y) const { return gx.backbuffer.get(x, y) & 0xFFFFFF; }

    void draw()
    {
        gx.backbuffer.fillall(0);
        gx.drawentities(map, obj, m.help);
    }

    gxgraphicsclass& gx = m.gxgfx;
    static constexpr uint32_t BROWN = 0xB47814; // 180, 120, 20
    static constexpr uint32_t CYAN = 0x14FAFA;  // 20, 250, 250 with no glow
};

TEST_F(entitydrawing, onlyactivevisibleentitiesdrawandlowerslotslieontop)
{
    // Slot 0 covers 10 to 41 on both axes and slot 1 covers 20 to 51, so (25, 25) lies in both
    // squares and (50, 50) in slot 1 alone.
    const int top = sprite(10, 10, COL_BROWN);
    sprite(20, 20, COL_CYAN);
    const int hidden = sprite(100, 100, COL_CYAN);
    const int gone = sprite(150, 100, COL_CYAN);
    ent(hidden).invis = true;
    ent(gone).active = false;
    draw();
    EXPECT_EQ(at(25, 25), BROWN); // slot 0 over slot 1
    EXPECT_EQ(at(50, 50), CYAN);
    EXPECT_EQ(at(110, 110), 0u);
    EXPECT_EQ(at(160, 110), 0u);
    (void)top;

    // A frame outside its sheet, past the end or below the start, draws nothing.
    for (int size : {DRAW_SPRITE, DRAW_TILE})
    {
        for (int frame : {100000, -1, -33})
        {
            ent(top).size = size;
            ent(top).drawframe = frame;
            draw();
            // (15, 15) lies in slot 0's square but before slot 1's start at 20, so black there
            // means that slot 0 drew nothing, although slot 1 still draws.
            EXPECT_EQ(at(15, 15), 0u) << size << " " << frame;
        }
    }
}

TEST_F(entitydrawing, wrappingroomsshowacopyattheotheredge)
{
    struct row
    {
        bool warpx, warpy;
        double x, y;
        int copyx, copyy; // a pixel of the copy, or -1 for none
    };
    // A copy lies one span away, 320 across or 230 down: 305 - 320 = -15, -12 + 320 = 308, 220 -
    // 230 = -10. The pixel named for a copy lies inside the 32-pixel square at that place.
    const row rows[] = {
        {true, false, 305, 100, 0, 110},   // copy at x -15
        {true, false, -12, 100, 310, 110}, // copy at x 308
        {false, true, 100, 220, 110, 0},   // copy at y -10
        {true, true, 100, -5, -1, -1},     // both ways: left-right copies only
        {false, false, 305, 100, -1, -1},
    };
    for (const row& r : rows)
    {
        obj.init();
        map.warpx = r.warpx;
        map.warpy = r.warpy;
        sprite(r.x, r.y, COL_BROWN);
        draw();
        if (r.copyx >= 0)
        {
            EXPECT_EQ(at(r.copyx, r.copyy), BROWN) << r.x << "," << r.y;
        }
        else
        {
            // With both flags set, a vertical copy of y -5 would start at 225 and cover (110,
            // 230); with neither set, a sideways copy of x 305 would cover (0, 110).
            EXPECT_EQ(at(110, 230), 0u) << r.x << "," << r.y;
            EXPECT_EQ(at(0, 110), 0u) << r.x << "," << r.y;
        }
    }
}

TEST_F(entitydrawing, anincomingzuviridozenemyshowsanarrowattheedge)
{
    struct row
    {
        double x, vx;
        int arrowx; // -1: no arrow
    };
    const row rows[] = {{-50, 7, 5},    {-300, 7, 25},  {-50, -7, -1},
                        {500, -7, 302}, {380, -7, 310}, {380, 7, -1}};
    for (const row& r : rows)
    {
        obj.init();
        const int k = create(r.x, 100, ENTITY_ZUVIRIDOZ_ENEMY, r.vx > 0 ? 0 : 1);
        ent(k).vx = r.vx;
        ent(k).drawframe = 0;
        draw();
        int found = -1;
        for (int x = 0; x < 320 && found < 0; x++)
        {
            // The enemy's own square is off screen in each row (-50 + 32 is still below 0), so the
            // first lit pixel at y 104 is the arrow's left edge.
            found = at(x, 104) != 0 ? x : -1;
        }
        EXPECT_EQ(found, r.arrowx) << r.x << " " << r.vx;
    }
}

TEST_F(entitydrawing, spritesenlargesixfoldandcomefromtheflipsheetinflipmode)
{
    const int k = sprite(50, 20, COL_BROWN);
    ent(k).size = DRAW_SPRITE6X;
    gx.sprites[0] = surface(32, 32, true);
    // At six times the size, source pixel (1, 1) fills x 56 to 61 and y 26 to 31, since 50 + 6 =
    // 56. (55, 25) and (62, 32) belong to its unlit neighbours.
    gx.sprites[0].set(1, 1, 0xFFFFFFFF);
    draw();
    EXPECT_EQ(at(56, 26), BROWN);
    EXPECT_EQ(at(61, 31), BROWN);
    EXPECT_EQ(at(62, 32), 0u);
    EXPECT_EQ(at(55, 25), 0u);

    ent(k).size = DRAW_SPRITE;
    gx.flipsprites[0] = surface(32, 32, true);
    gx.flipsprites[0].set(30, 30, 0xFFFFFFFF);
    gx.flipmode = true;
    draw();
    EXPECT_EQ(at(51, 21), 0u);
    EXPECT_EQ(at(80, 50), BROWN);
}

TEST_F(entitydrawing, gravitylinescyclewhilereadyandgreywhilespent)
{
    const int line = create(0, 100, ENTITY_GRAVITY_LINE_HORIZONTAL, 320);
    // The drawing call itself advances the cycle, so both counters start at 0 to fix which colour
    // the first of the seven calls shows.
    gx.linestate = 0;
    gx.linedelay = 0;
    std::vector<uint32_t> colours;
    for (int k = 0; k < 7; k++)
    {
        draw();
        colours.push_back(at(160, 100));
    }
    // linestate 1 for three calls, then 2, then 3.
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xC3D7D7, 0xC3D7D7, 0xC3D7D7, 0xD7D7C3, 0xD7D7C3,
                                              0xD7D7C3, 0x9AB4B4}));
    EXPECT_EQ(at(160, 101), 0u);
    ent(line).life = 3;
    draw();
    EXPECT_EQ(at(319, 100), 0x606060u);

    // A vertical line of its length.
    obj.init();
    create(40, 10, ENTITY_GRAVITY_LINE_VERTICAL, 50);
    draw();
    EXPECT_NE(at(40, 59), 0u);
    EXPECT_EQ(at(40, 60), 0u);
    EXPECT_EQ(at(41, 30), 0u);
}

TEST_F(entitydrawing, thetrophybannerdimsbelowfifteenandshowsnothingfortrophy19)
{
    // Gives the distinct colours of the top 30 rows in scan order, so a one-entry result proves
    // that everything drawn there has the same colour.
    auto banner = [this](int type, int timer)
    {
        gx.backbuffer.fillall(0);
        obj.trophytype = type;
        obj.trophytext = timer;
        gx.drawtrophytext(obj, m.help);
        std::vector<uint32_t> seen;
        for (int y = 0; y < 30; y++)
        {
            for (int x = 0; x < 320; x++)
            {
                if (at(x, y) != 0 && std::find(seen.begin(), seen.end(), at(x, y)) == seen.end())
                {
                    seen.push_back(at(x, y));
                }
            }
        }
        return seen;
    };
    EXPECT_EQ(banner(9, 30), (std::vector<uint32_t>{0xC4C4FF}));
    // Below 15 each channel is scaled by timer / 15: 196 * 7 / 15 gives 91 and 255 * 7 / 15 gives
    // 119.
    EXPECT_EQ(banner(9, 7), (std::vector<uint32_t>{0x5B5B77})); // 91, 91, 119
    EXPECT_TRUE(banner(19, 30).empty());
    EXPECT_TRUE(banner(0, 30).empty());
    EXPECT_FALSE(banner(20, 30).empty());
}

TEST_F(entitydrawing, platformstilesandparticles)
{
    square(gx.tiles, 30, 8);
    // The two sheets get squares of different sizes, 8 and 4 pixels, so column 5 of a tile tells
    // them apart: lit from tiles, black from entcolours.
    square(gx.entcolours, 30, 4);
    const int platform = create(64, 64, ENTITY_DISAPPEARING_PLATFORM, 30);
    ent(platform).drawframe = 30;
    draw();
    EXPECT_NE(at(64 + 31, 64), 0u); // four tiles side by side
    EXPECT_EQ(at(64 + 32, 64), 0u);
    map.custommode = true; // player levels colour platforms from their own sheet
    draw();
    EXPECT_NE(at(64 + 3, 64), 0u);
    EXPECT_EQ(at(64 + 5, 64), 0u);

    obj.init();
    const int red = create(10, 10, ENTITY_PARTICLE_RED, 0, 0);
    const int none = create(40, 10, ENTITY_PARTICLE_RED, 0, 0);
    ent(none).colour = 0;
    draw();
    EXPECT_EQ(at(13, 13) & 0x00FFFF, 0x0A0Au);
    EXPECT_GE(at(13, 13) >> 16, 132u);
    EXPECT_EQ(at(14, 14), 0u);
    EXPECT_EQ(at(41, 11), 0u);
    (void)red;
}

// The text-box pool: sizing and shaping, the pool limit, fades and timers, and what a box
// draws (frame, lines, banners, crew faces) frame by frame.
#include "graphics/graphicsconstants.h"
#include "graphicstestsupport.h"

namespace
{
class textboxes : public enginetest
{
protected:
    // One drawn frame of the boxes alone, on black.
    void drawframe()
    {
        clearback();
        gfx.drawgui(help);
    }

    // How many frames in a row the box in slot 0 shows its fill, from now on.
    int framesshown(int limit = 100)
    {
        const textboxclass& box = gfx.textbox[0];
        const int x = box.xp + box.w / 2;
        const int y = box.yp + box.h - 4;
        int frames = 0;
        for (int n = 0; n < limit; n++)
        {
            drawframe();
            if (at(x, y) == 0)
            {
                break;
            }
            frames++;
        }
        return frames;
    }

    void openboxes(int count)
    {
        for (int n = 0; n < count; n++)
        {
            gfx.createtextbox("box", 10, 10 + n, 174, 174, 174);
        }
    }
};

bool samebox(const textboxclass& a, const textboxclass& b)
{
    return a.xp == b.xp && a.yp == b.yp && a.w == b.w && a.h == b.h && a.lw == b.lw &&
           a.numlines == b.numlines && a.timer == b.timer && a.tm == b.tm && a.tl == b.tl &&
           a.line == b.line && a.textrect.x == b.textrect.x && a.textrect.w == b.textrect.w;
}
} // namespace

TEST_F(textboxes, acentredboxtakesitsplaceandsizefromitsfirstline)
{
    gfx.createtextbox("hello", -1, 50);
    const textboxclass& box = gfx.textbox[gfx.m];
    EXPECT_EQ(gfx.ntextbox, 1);
    EXPECT_EQ(box.xp, 132);
    EXPECT_EQ(box.w, 56);
    EXPECT_EQ(box.h, 24);
    EXPECT_EQ(box.tr, 255);
    EXPECT_EQ(box.tg, 255);
    EXPECT_EQ(box.tb, 255);
    EXPECT_TRUE(box.active);
    EXPECT_EQ(box.tm, 0);
    EXPECT_DOUBLE_EQ(box.tl, 0.5);

    // Later lines widen it but leave the left edge until the caller centres it again.
    gfx.addline("a much longer line");
    EXPECT_EQ(box.xp, 132);
    EXPECT_EQ(box.w, 160);
    EXPECT_EQ(box.h, 32);
    gfx.textboxcenterx();
    EXPECT_EQ(box.xp, 80);
    gfx.textboxcentery();
    EXPECT_EQ(box.yp, 104);
    EXPECT_EQ(gfx.textboxwidth(), 160);
}

TEST_F(textboxes, adjustkeepsaboxinsidethemargins)
{
    struct adjustcase
    {
        int x, y;
        std::string line;
        int lines;
        int wantx, wanty;
    };
    const std::vector<adjustcase> cases = {
        {0, 0, "ab", 1, 10, 10},
        {300, 50, "abcd", 1, 262, 50},              // 48 wide
        {100, 220, "ab", 3, 100, 190},              // 40 high
        {20, 20, std::string(40, 'x'), 1, -26, 20}, // wider than the margins: right edge at 310
    };
    for (const adjustcase& c : cases)
    {
        gfx.createtextbox(c.line, c.x, c.y);
        for (int n = 1; n < c.lines; n++)
        {
            gfx.addline("ab");
        }
        gfx.textboxadjust();
        EXPECT_EQ(gfx.textbox[gfx.m].xp, c.wantx) << c.x << "," << c.y;
        EXPECT_EQ(gfx.textbox[gfx.m].yp, c.wanty) << c.x << "," << c.y;
    }
}

TEST_F(textboxes, arefusedtwentyfirstboxleaveseveryopenboxasitwas)
{
    openboxes(20);
    EXPECT_EQ(gfx.ntextbox, 20);
    EXPECT_EQ(gfx.m, 19);
    const std::vector<textboxclass> before = gfx.textbox;

    gfx.createtextbox("one too many", 40, 40);
    gfx.addline("and its second line");
    gfx.textboxcenterx();
    gfx.textboxcentery();
    gfx.textboxcenter();
    gfx.textboxadjust();
    gfx.textboxtimer(50);
    gfx.textboxmoveto(3);
    gfx.textboxmove(5, 5);
    EXPECT_GT(gfx.textboxwidth(), 0);

    EXPECT_EQ(gfx.ntextbox, 20);
    EXPECT_EQ(gfx.m, 19);
    for (int n = 0; n < TEXTBOXPOOL; n++)
    {
        EXPECT_TRUE(samebox(gfx.textbox[n], before[n])) << "slot " << n;
    }

    // The refused box is never drawn: the frame shows the twenty boxes and nothing at (3, y).
    drawframe();
    EXPECT_EQ(at(4, 120), 0u);

    // Once there is room again, shaping reaches the new box.
    gfx.textboxremove();
    drawframe();
    drawframe();
    EXPECT_EQ(gfx.ntextbox, 0);
    gfx.createtextbox("room again", 40, 40);
    gfx.textboxtimer(7);
    EXPECT_EQ(gfx.textbox[0].timer, 7);
}

TEST_F(textboxes, afullboxkeepsitstwelvelinesanddropsthenext)
{
    gfx.createtextbox("line 0", 10, 10);
    for (int n = 1; n < 12; n++)
    {
        gfx.addline("line " + std::to_string(n));
    }
    const textboxclass& box = gfx.textbox[0];
    EXPECT_EQ(box.numlines, 12);
    EXPECT_EQ(box.h, 112);
    gfx.addline("a thirteenth line that is longer than the others");
    gfx.addline("and a fourteenth");
    EXPECT_EQ(box.numlines, 12);
    EXPECT_EQ(box.h, 112);
    EXPECT_EQ(box.w, 72); // sized by "line 10" and "line 11", not by the dropped lines
    EXPECT_EQ(box.line[0], "line 0");
    EXPECT_EQ(box.line[11], "line 11");

    // All twelve lines and the bottom edge of the frame are drawn.
    for (int n = 0; n < 6; n++)
    {
        drawframe();
    }
    EXPECT_GT(litcount({box.xp + 8, box.yp + 8 + 8 * 11, 48, 8}, at(box.xp + 30, box.yp + 8)), 0);
    EXPECT_NE(at(box.xp + box.w / 2, box.yp + box.h - 4), 0u);
}

TEST_F(textboxes, fadesinoversixframesandoutoverfive)
{
    gfx.createtextbox("grey", 10, 10, 174, 174, 174);
    std::vector<int> shown;
    for (int n = 0; n < 7; n++)
    {
        drawframe();
        shown.push_back(gfx.textbox[0].r);
    }
    EXPECT_EQ(shown, (std::vector<int>{104, 121, 139, 156, 173, 174, 174}));
    EXPECT_EQ(gfx.textbox[0].tm, 1);

    gfx.textbox[0].tm = 2;
    shown.clear();
    for (int n = 0; n < 6; n++)
    {
        drawframe();
        shown.push_back(gfx.textbox[0].active ? gfx.textbox[0].r : -1);
    }
    EXPECT_EQ(shown, (std::vector<int>{156, 139, 121, 104, 87, -1}));
}

TEST_F(textboxes, aboxwithatimerof25isdrawnon30frames)
{
    gfx.createtextbox("Game Saved", -1, 12, 174, 174, 174);
    gfx.textboxtimer(25);
    EXPECT_EQ(framesshown(), 30);
    EXPECT_FALSE(gfx.textbox[0].active);
}

TEST_F(textboxes, removalclosesboxesatthenextframewithnofading)
{
    openboxes(3);
    drawframe();
    gfx.textboxremove();
    EXPECT_EQ(framesshown(), 0);
    for (int n = 0; n < 3; n++)
    {
        EXPECT_FALSE(gfx.textbox[n].active);
    }
    EXPECT_EQ(gfx.ntextbox, 3); // counted until the next clean-up
    drawframe();
    EXPECT_EQ(gfx.ntextbox, 0);
}

TEST_F(textboxes, textboxactivespareonlythenewestbox)
{
    openboxes(3);
    gfx.textboxactive();
    drawframe();
    EXPECT_FALSE(gfx.textbox[0].active);
    EXPECT_FALSE(gfx.textbox[1].active);
    EXPECT_TRUE(gfx.textbox[2].active);
}

TEST_F(textboxes, aclosedslotstayscountedwhileoneaboveitisopen)
{
    openboxes(2);
    gfx.textbox[0].remove();
    drawframe();
    drawframe();
    EXPECT_EQ(gfx.ntextbox, 2);
    gfx.textbox[1].remove();
    drawframe();
    EXPECT_EQ(gfx.ntextbox, 2);
    drawframe();
    EXPECT_EQ(gfx.ntextbox, 0);
}

TEST_F(textboxes, aplainboxprintsitslinesinapulsingbluewhitewithnoframe)
{
    gfx.createtextbox("STATS", 40, 40, 0, 0, 0);
    help.glow = 40;
    drawframe();
    // No fill and no frame tiles: only glyph pixels, all in the one colour.
    EXPECT_EQ(at(40, 40), 0u);
    EXPECT_EQ(colours({40, 40, 56, 24}), (std::vector<uint32_t>{0xC4C4D7}));
}

TEST_F(textboxes, framefillandlinestakethefadingcolour)
{
    gfx.createtextbox("ab", 16, 16, 174, 174, 174);
    drawframe();
    // First frame at 0.6: shown 104, the fill a sixth of it.
    EXPECT_EQ(at(16 + 2, 16 + 1), 0x686868u);  // solid pixel of the top-left corner tile
    EXPECT_EQ(at(16 + 12, 16 + 4), 0x111111u); // fill showing through the top edge tile
    EXPECT_EQ(colours({24, 24, 16, 8}, 0x111111), (std::vector<uint32_t>{0x686868}));
}

TEST_F(textboxes, flipmodeprintsthelinesbottomup)
{
    gfx.flipmode = true;
    for (int line = 0; line < 3; line++)
    {
        gfx.textboxremove();
        drawframe();
        gfx.createtextbox(line == 0 ? "X" : "", 40, 100, 0, 0, 0);
        gfx.addline(line == 1 ? "X" : "");
        gfx.addline(line == 2 ? "X" : "");
        drawframe();
        const int row = 124 - 8 * line;
        EXPECT_GT(litcount({48, row, 8, 8}), 0) << "line " << line;
        EXPECT_EQ(litcount({0, 0, 320, row}) + litcount({0, row + 8, 320, 240 - row - 8}), 0)
            << "line " << line;
    }
}

TEST_F(textboxes, thelevelcompletebannershowsfromthesixthframeandgoeswiththebox)
{
    const surface& banner = gfx.images[0];
    const int left = 160 - banner.w / 2;
    auto bannershown = [&]
    {
        for (int y = 0; y < banner.h; y++)
        {
            for (int x = 0; x < banner.w; x++)
            {
                const uint32_t p = banner.get(x, y);
                if ((p >> 24) == 255 && at(left + x, 12 + y) != rgbof(p))
                {
                    return false;
                }
            }
        }
        return true;
    };
    gfx.createtextbox("", -1, 12, 165, 165, 255);
    gfx.addline(std::string(35, ' '));
    gfx.addline("");
    gfx.addline("");
    gfx.textboxcenterx();
    for (int n = 1; n <= 5; n++)
    {
        drawframe();
        EXPECT_FALSE(bannershown()) << "frame " << n;
    }
    drawframe();
    EXPECT_TRUE(bannershown());
    EXPECT_EQ(gfx.textbox[0].w, 296);
    EXPECT_EQ(gfx.textbox[0].h, 48);

    gfx.textboxremove();
    drawframe();
    EXPECT_EQ(litcount({0, 0, 320, 240}), 0);
}

TEST_F(textboxes, acrewfaceboxdrawsthefigureinthecrewcolour)
{
    struct facecase
    {
        rgbcolour target;
        uint32_t colour; // the crew colour at glow 0 where it has no random term
        bool flickers;
    };
    const std::vector<facecase> cases = {
        {TEXTBOX_FACE_RED, 0xFF4646, false}, {TEXTBOX_FACE_BLUE, 0, true},
        {TEXTBOX_FACE_PURPLE, 0, true},      {TEXTBOX_FACE_GREEN, 0, true},
        {TEXTBOX_FACE_YELLOW, 0, true},
    };
    help.glow = 0;
    const surface& figure = gfx.sprites[0];
    for (const facecase& c : cases)
    {
        gfx.textboxremove();
        drawframe();
        gfx.createtextbox("Rescued!", -1, 88, c.target.r, c.target.g, c.target.b);
        gfx.addline("");
        gfx.addline("");
        gfx.addline("");
        gfx.textboxcenterx();
        for (int n = 0; n < 6; n++)
        {
            drawframe();
        }
        // Every solid pixel of the figure shows one colour that is not the box's own.
        std::vector<uint32_t> seen;
        for (int y = 0; y < 32; y++)
        {
            for (int x = 0; x < 32; x++)
            {
                if ((figure.get(x, y) >> 24) == 255)
                {
                    const uint32_t p = at(74 + x, 100 + y);
                    if (std::find(seen.begin(), seen.end(), p) == seen.end())
                    {
                        seen.push_back(p);
                    }
                }
            }
        }
        ASSERT_EQ(seen.size(), 1u);
        if (!c.flickers)
        {
            EXPECT_EQ(seen[0], c.colour);
        }
        const uint32_t boxcolour = (c.target.r << 16) | (c.target.g << 8) | c.target.b;
        EXPECT_NE(seen[0], uint32_t(boxcolour));
    }
}

TEST_F(textboxes, aframetiletintstaysinthesheetforalaterplaindraw)
{
    clearback();
    gfx.drawcoloredtile(0, 0, 40, 10, 200, 30);
    clearback();
    gfx.drawtile(0, 0, 40);
    const std::vector<uint32_t> shown = colours({0, 0, 8, 8});
    ASSERT_FALSE(shown.empty());
    for (uint32_t c : shown)
    {
        // Fully solid pixels carry the tint exactly; soft edges blend it with black.
        const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
        EXPECT_LE(r, 10);
        EXPECT_LE(b, 30);
        EXPECT_GT(g, 0);
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), 0x0AC81Eu), shown.end());
}

TEST_F(textboxes, framedpanelsputtheircornersandedgeswheretheirsizesays)
{
    const int r = 65, g = 185, b = 207;
    const uint32_t frame = 0x41B9CF;
    const uint32_t fill = (65 / 6 << 16) | (185 / 6 << 8) | 207 / 6;
    clearback(0x123456);
    gfx.drawtextbox(40, 40, 2, 2, r, g, b);
    // Only four corner tiles over a 16 by 16 fill.
    EXPECT_EQ(at(39, 40), 0x123456u);
    EXPECT_EQ(at(56, 56), 0x123456u);
    EXPECT_EQ(at(42, 41), frame);
    EXPECT_EQ(at(48, 48), fill);

    // A pixel panel whose size is no multiple of 8 still closes: its top rule and its left
    // rule run unbroken from corner to corner.
    clearback();
    gfx.drawcustompixeltextbox(35, 16, 251, 190, 31, 23, r, g, b, 4, 0);
    for (int x = 37; x <= 35 + 251 - 3; x++)
    {
        ASSERT_EQ(at(x, 17), frame) << x;
    }
    for (int y = 18; y <= 16 + 190 - 3; y++)
    {
        ASSERT_EQ(at(36, y), frame) << y;
    }
}

TEST_F(textboxes, bannersandfacesfollowflipmodeandtheboxposition)
{
    // Whether the picture shows exactly (every solid pixel in its own colour) at (x, y).
    auto shows = [&](const surface& picture, int x, int y)
    {
        int solid = 0;
        for (int py = 0; py < picture.h; py++)
        {
            for (int px = 0; px < picture.w; px++)
            {
                const uint32_t p = picture.get(px, py);
                if ((p >> 24) == 255)
                {
                    solid++;
                    if (at(x + px, y + py) != rgbof(p))
                    {
                        return false;
                    }
                }
            }
        }
        return solid > 0;
    };
    struct bannercase
    {
        bool flip;
        int yp;
        rgbcolour colour;
        int picture; // -1: none
        int y;
    };
    const std::vector<bannercase> cases = {
        {false, 12, TEXTBOX_LEVELCOMPLETE, 0, 12},  {true, 180, TEXTBOX_LEVELCOMPLETE, 5, 180},
        {false, 12, TEXTBOX_GAMECOMPLETE, 4, 12},   {true, 180, TEXTBOX_GAMECOMPLETE, 6, 180},
        {false, 180, TEXTBOX_LEVELCOMPLETE, 0, 12}, {true, 12, TEXTBOX_GAMECOMPLETE, 6, 180},
        {false, 40, TEXTBOX_LEVELCOMPLETE, -1, 12},
    };
    for (const bannercase& c : cases)
    {
        gfx.flipmode = c.flip;
        gfx.textboxremove();
        drawframe();
        gfx.createtextbox("", -1, c.yp, c.colour.r, c.colour.g, c.colour.b);
        gfx.addline(std::string(35, ' '));
        gfx.textboxcenterx();
        for (int n = 0; n < 6; n++)
        {
            drawframe();
        }
        for (int picture : {0, 4, 5, 6})
        {
            const surface& banner = gfx.images[picture];
            EXPECT_EQ(shows(banner, 160 - banner.w / 2, c.y), picture == c.picture)
                << "flip " << c.flip << " yp " << c.yp << " picture " << picture;
        }
    }

    // In flip mode the crew figure is the upside-down one, lower down.
    gfx.flipmode = true;
    gfx.textboxremove();
    drawframe();
    help.glow = 0;
    gfx.createtextbox("Rescued!", -1, 104, TEXTBOX_FACE_RED.r, TEXTBOX_FACE_RED.g,
                      TEXTBOX_FACE_RED.b);
    for (int n = 0; n < 6; n++)
    {
        drawframe();
    }
    surface figure = gfx.sprites[6];
    figure.recolour({0, 0, 32, 32}, 0xFF4646);
    EXPECT_TRUE(shows(figure, 74, 116));
}

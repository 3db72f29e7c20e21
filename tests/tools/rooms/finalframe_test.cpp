// The final frame's rooms as the class builds them from their sources, and the final level's
// corridor played through the real game: its movers and its lines across a border.
#include "entities/entityconstants.h"
#include "shell/playfixture.h"
#include "world/tmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
struct classrow
{
    int x;
    int y;
    // The name as it must stand: "glitch" or "change" for the rooms named by a key, the name
    // column's first letters of the game's name; empty for a title of the room's own.
    std::string key;
    int rcol;
    bool warpx;
    bool warpy;
    int rows;
};

// Every final-frame room in the order the first pass and then the final stretch cross them, so
// that each is built right after another with other flags: the terminal room wraps both ways,
// the room after it not.
const classrow CLASS[] = {
    {46, 54, "", 6, false, true, 29},       {47, 54, "", 0, false, true, 29},
    {48, 54, "", 0, false, true, 29},       {49, 54, "", 0, false, true, 29},
    {50, 54, "change", 0, true, false, 29}, {50, 53, "change", 0, true, false, 29},
    {50, 52, "", 0, true, false, 29},       {50, 51, "", 0, false, true, 29},
    {49, 51, "glitch", 0, false, true, 29}, {48, 51, "glitch", 0, false, true, 29},
    {47, 51, "change", 0, false, true, 29}, {46, 51, "change", 0, false, true, 29},
    {45, 51, "change", 0, false, true, 29}, {44, 51, "", 0, false, true, 29},
    {43, 51, "", 0, false, true, 29},       {42, 51, "glitch", 0, false, true, 29},
    {41, 51, "", 0, true, false, 29},       {41, 52, "", 0, true, true, 29},
    {42, 52, "", 0, false, false, 29},      {43, 52, "", 0, false, false, 29},
    {44, 52, "", 0, false, false, 29},      {45, 52, "", 0, false, false, 29},
    {47, 52, "", 0, false, false, 29},      {48, 52, "", 0, false, false, 29},
    {52, 53, "", 0, false, false, 29},      {53, 53, "", 0, false, false, 29},
    {54, 53, "Q", 0, false, false, 29},     {54, 52, "QO", 0, false, false, 29},
    {54, 51, "QOP", 0, false, false, 29},   {54, 50, "QOPP", 0, false, false, 29},
    {54, 49, "QOPPL", 0, false, false, 29}, {54, 48, "QOPPLE", 0, false, false, 29},
};

// Each room entered through the room change; the rows counted from the index the class resets
// to, of which the map parses the first 29.
TEST(finalframe, theclassbuildseachroomwithitsnameandflags)
{
    headlessgame run("");
    Main& m = *run.game;
    std::set<std::string> titles;
    for (const classrow& r : CLASS)
    {
        const std::string where = std::to_string(r.x) + "," + std::to_string(r.y);
        gotoanyroom(m, r.x, r.y);
        const finalclass& c = m.map.finallevel;
        EXPECT_EQ(tmap::index, r.rows) << where;
        EXPECT_EQ(c.rcol, r.rcol) << where;
        EXPECT_EQ(c.warpx, r.warpx) << where;
        EXPECT_EQ(c.warpy, r.warpy) << where;
        if (!r.key.empty())
        {
            EXPECT_EQ(c.roomname, r.key) << where;
            continue;
        }
        // A title of its own: neither a key, nor the class's placeholder, nor another's.
        EXPECT_NE(c.roomname, "glitch") << where;
        EXPECT_NE(c.roomname, "change") << where;
        EXPECT_EQ(c.roomname.find("Untitled"), std::string::npos) << where;
        EXPECT_NE(c.roomname, "Outer Space") << where;
        EXPECT_TRUE(titles.insert(c.roomname).second) << where << " " << c.roomname;
    }
}

class finalcorridor : public testing::Test, public playsession
{
protected:
    // Play in a final-frame room, the final stretch on or off, with the player at (x, y).
    void enter(int x, int y, bool stretch, double px, double py)
    {
        game.nocutscenes = true;
        map.finalstretch = stretch;
        obj.flags[72] = stretch ? 1 : 0;
        map.invincibility = true;
        enterworldroom(m, x, y, px, py, 0);
    }

    void hold()
    {
        player().yp = 100;
        player().vy = 0;
    }

    // The first enemy the room made, in slot order.
    int firstenemy() const
    {
        for (int i = 0; i < obj.nentity; i++)
        {
            if (obj.entities[i].active && obj.entities[i].type == 1)
            {
                return i;
            }
        }
        return -1;
    }
};

// While the room wraps, the first falling weight of (44,51) falls 7 pixels a frame and is carried
// from the bottom to the top each time it passes y 226, never rising. The player is held in the
// air at the room's west side, out of the weights' way, so that it never leaves the room.
TEST_F(finalcorridor, whilethecorridorwrapstheweightsfallthroughit)
{
    enter(44, 51, false, 10, 100);
    const int e = firstenemy();
    ASSERT_GE(e, 0);
    ASSERT_EQ(obj.entities[e].xp, 88);
    int wraps = 0;
    for (int f = 0; f < 200; f++)
    {
        const double before = obj.entities[e].yp;
        hold();
        run.step();
        const double after = obj.entities[e].yp;
        const bool passed = before + 7 > 226;
        EXPECT_EQ(after, passed ? before + 7 - 232 : before + 7) << f;
        wraps += passed ? 1 : 0;
    }
    EXPECT_GE(wraps, 5);
}

// With the stretch on nothing wraps: the weight is set back on its bound, y 280 or -48, on the
// frame its box passes it, takes one more step of 7 and then comes back past it the other way.
TEST_F(finalcorridor, inthestretchtheweightsturnattheirbounds)
{
    enter(44, 51, true, 10, 100);
    const int e = firstenemy();
    ASSERT_GE(e, 0);
    std::vector<double> ys{obj.entities[e].yp};
    for (int f = 0; f < 200; f++)
    {
        hold();
        run.step();
        ys.push_back(obj.entities[e].yp);
    }
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 280 + 7);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), -48 - 7);
    int turns = 0;
    for (size_t k = 2; k < ys.size(); k++)
    {
        EXPECT_LE(std::abs(ys[k] - ys[k - 1]), 7) << k;
        if ((ys[k] - ys[k - 1]) * (ys[k - 1] - ys[k - 2]) < 0)
        {
            EXPECT_TRUE(ys[k] == 280 || ys[k] == -48) << k << " " << ys[k];
            turns++;
        }
    }
    EXPECT_GE(turns, 3);
}

// Falling across the line at y 148 of (47,51) just inside its left edge and going on left into
// (46,51): the line there, at the same height, takes the first one's pause, so gravity turns once.
TEST_F(finalcorridor, alinecrossedattheborderturnsgravityonce)
{
    enter(47, 51, false, 4, 118);
    pad("BUTTON_21", 1);
    int flips = 0;
    int gravity = game.gravitycontrol;
    bool crossed = false;
    for (int f = 0; f < 12; f++)
    {
        run.step();
        flips += game.gravitycontrol != gravity ? 1 : 0;
        gravity = game.gravitycontrol;
        crossed = crossed || game.roomx == 46;
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(game.roomx, 46);
    EXPECT_EQ(flips, 1);
}
} // namespace

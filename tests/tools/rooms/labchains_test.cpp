// The laboratory's chains of gravity lines: at every shared edge of a chain, a line that is in
// its used state as the player leaves one room hands that state to its piece in the room beside
// it, walking east and walking west, in the real game.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "shell/main.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// An edge of a chain: the room west of it and the height of the line that crosses it.
struct chainedge
{
    int x;
    int y;
    int height;
};

const chainedge EDGES[] = {
    {103, 116, 28},  {104, 116, 28},  {105, 116, 28},  {106, 116, 28},  {104, 117, 180},
    {105, 117, 180}, {106, 117, 180}, {103, 100, 60},  {104, 100, 60},  {105, 100, 60},
    {106, 100, 60},  {103, 100, 172}, {104, 100, 172}, {105, 100, 172}, {106, 100, 172},
    {101, 100, 84},  {102, 100, 84},  {101, 100, 148}, {102, 100, 148},
};

// The piece of the line at that height that reaches the room's east or west edge, or none.
entclass* edgepiece(entityclass& obj, int height, bool east)
{
    for (int i = 0; i < obj.nentity; i++)
    {
        entclass& e = obj.entities[i];
        const bool reaches = east ? e.xp + e.w >= 312 : e.xp <= 0;
        if (e.active && e.type == ETYPE_GRAVITY_LINE_HORIZONTAL && e.yp == height && reaches)
        {
            return &e;
        }
    }
    return nullptr;
}

std::string named(int x, int y, int height, bool east)
{
    std::ostringstream out;
    out << "(" << x << "," << y << ") at " << height << (east ? " going east" : " going west");
    return out.str();
}
} // namespace

TEST(labchains, ausedlinestaysusedacrosseveryedgeofachain)
{
    for (const chainedge& c : EDGES)
    {
        for (bool east : {true, false})
        {
            const std::string what = named(c.x, c.y, c.height, east);
            headlessgame game("");
            Main& m = *game.game;
            m.game->nocutscenes = true;
            // Clear of the lines, a step from the edge, in every room of the chains.
            enterworldroom(m, east ? c.x : c.x + 1, c.y, east ? 300 : -6, 100, 0);
            entclass* leaving = edgepiece(m.obj, c.height, east);
            ASSERT_NE(leaving, nullptr) << what;
            // Just touched, and kept so for longer than the walk to the edge takes.
            leaving->state = 1;
            leaving->onentity = 0;
            leaving->life = 100;
            game.press(east ? "BUTTON_22" : "BUTTON_21", 1);
            const int target = east ? c.x + 1 : c.x;
            for (int frame = 0; frame < 10 && m.game->roomx != target; frame++)
            {
                game.step();
            }
            ASSERT_EQ(m.game->roomx, target) << what;
            const entclass* arrived = edgepiece(m.obj, c.height, !east);
            ASSERT_NE(arrived, nullptr) << what;
            EXPECT_EQ(arrived->state, 1) << what;
            EXPECT_EQ(arrived->onentity, 0) << what;
            EXPECT_GT(arrived->life, 80) << what;
        }
    }
}

// The top of the final level in play, through the real room change: the room where the game ends
// is left only up or down.
#include "playfixture.h"

#include <algorithm>
#include <utility>

// (54,48) is open at both sides along its upper rows, but its two wall blocks stop the player 5
// pixels short of either edge, so walking out sideways never changes the room.
TEST(gameend, thelastroomcannotbeleftsideways)
{
    struct sidecase
    {
        const char* button;
        double x;
    };
    for (const sidecase& c : {sidecase{"BUTTON_21", 30}, sidecase{"BUTTON_22", 270}})
    {
        playsession s;
        // Below the end zone, in the rows the tiles leave open at both edges.
        enterworldroom(s.m, 54, 48, c.x, 125, 0);
        const entclass& player = s.obj.entities[s.obj.getplayer()];
        s.pad(c.button, 1);
        double left = 320;
        double right = 0;
        for (int n = 0; n < 10; n++)
        {
            s.run.step();
            ASSERT_EQ(std::make_pair(s.game.roomx, s.game.roomy), std::make_pair(54, 48))
                << c.button << " frame " << n;
            left = std::min(left, player.xp + player.cx);
            right = std::max(right, player.xp + player.cx + player.w);
        }
        // It got to the wall and stopped there.
        EXPECT_EQ(c.x < 160 ? left : right, c.x < 160 ? 5 : 315) << c.button;
    }
}

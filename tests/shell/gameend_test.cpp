// The last rooms of the final level in play, through the real room change: where the game ends
// and the vanishing floors before it.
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

// In the final stretch a death sends every vanishing platform of the room back through its
// return, not only those that gave way: on the spiked floors of (53,53) the player stands on the
// first one until it gives way, falls onto the spikes, and comes back to all ten returning, where
// without the stretch only the one that went does.
TEST(gameend, afterastretchdeatheveryvanishingplatformstandsagain)
{
    for (const bool stretch : {true, false})
    {
        playsession s;
        s.map.finalstretch = stretch;
        s.obj.flags[72] = stretch ? 1 : 0;
        enterworldroom(s.m, 53, 53, 2, 121, 0);
        auto count = [&s](int state)
        {
            int n = 0;
            for (int i = 0; i < s.obj.nentity; i++)
            {
                const entclass& e = s.obj.entities[i];
                n += e.active && e.type == ETYPE_DISAPPEARING_PLATFORM && e.state == state;
            }
            return n;
        };
        ASSERT_EQ(count(0), 10);
        for (int n = 0; n < 200 && s.game.deathcounts == 0; n++)
        {
            s.run.step();
        }
        ASSERT_EQ(s.game.deathcounts, 1) << "the first platform gave way under the player";
        for (int n = 0; n < 60 && !s.game.hascontrol; n++)
        {
            s.run.step();
        }
        ASSERT_TRUE(s.game.hascontrol);
        EXPECT_EQ(count(4), stretch ? 10 : 1) << stretch;
        // Back in place within a second and a half; the player's own one may be giving way again.
        for (int n = 0; n < 45 && count(0) < 9; n++)
        {
            s.run.step();
        }
        EXPECT_GE(count(0), 9) << stretch;
        EXPECT_EQ(count(3), 0) << stretch;
    }
}

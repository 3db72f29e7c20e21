// The dying and respawn blinks, the survival penalty and the small crew and record routines.
#include "shell/playfixture.h"

#include <algorithm>
#include <vector>

TEST_F(playtest, thedyingfigureblinksonitsownschedule)
{
    play(corridor(), 100, FLOOR_Y);
    std::string seen;
    for (int d = 30; d >= 1; d--)
    {
        game.deathseq = d;
        game.deathsequence(map, obj, m.music);
        seen += player().invis ? 'h' : 's';
    }
    // From 30 down to 1.
    EXPECT_EQ(seen, "hsssshsssshssshshshsshhhhhhhhs");
    EXPECT_EQ(player().colour, COL_RED_FLICKER);

    game.lifeseq = 10;
    game.savegc = 1;
    seen.clear();
    while (game.lifeseq > 0)
    {
        game.gravitycontrol = 0;
        game.lifesequence(obj);
        seen += player().invis ? 'h' : 's';
        seen += char('0' + game.gravitycontrol);
    }
    // Hidden at 10, 9, 8, 6 and 2; gravity held at the save point's while 10 to 6.
    EXPECT_EQ(seen, "h1h1h1s1h1s0s0s0h0s0");
}

TEST_F(playtest, thesurvivalpenaltygivestimebackuptothetopofitsband)
{
    struct penaltycase
    {
        int before;
        int after;
    };
    const penaltycase cases[] = {{1000, 1050}, {1045, 1050}, {140, 150}, {1790, 1800},
                                 {2000, 2100}, {2500, 2500}, {0, 150}};
    for (const penaltycase& c : cases)
    {
        game.swntimer = c.before;
        for (int n = 0; n < 30; n++)
        {
            game.swnpenalty();
        }
        EXPECT_EQ(game.swntimer, c.after) << c.before;
    }
}

TEST_F(playtest, thehardestroomkeepstheearlierroomonatie)
{
    play(corridor(), 100, FLOOR_Y);
    map.roomname = "First";
    game.currentroomdeaths = 3;
    game.hardestroomdeaths = 0;
    game.gethardestroom(map);
    EXPECT_EQ(game.hardestroom, "First");
    map.roomname = "Second";
    game.gethardestroom(map);
    EXPECT_EQ(game.hardestroom, "First");
    game.currentroomdeaths = 4;
    game.gethardestroom(map);
    EXPECT_EQ(game.hardestroom, "Second");
    EXPECT_EQ(game.hardestroomdeaths, 4);
}

TEST_F(playtest, crewcountsandthemissingcrewmember)
{
    game.crewstats = {true, false, false, false, false, false};
    EXPECT_EQ(game.crewrescued(), 1);
    EXPECT_NE(game.unrescued(), "you");
    game.crewstats = {true, false, true, true, true, true};
    EXPECT_EQ(game.crewrescued(), 5);
    for (int n = 0; n < 10; n++)
    {
        EXPECT_EQ(game.unrescued(), "you");
    }
}

TEST_F(playtest, theteleportercursorstartsonthisroomsteleporter)
{
    map.numteleporters = 3;
    map.teleporters.assign(3, point{});
    map.teleporters[1] = {4, 5};
    game.roomx = 104;
    game.roomy = 105;
    game.initteleportermode(map);
    EXPECT_EQ(game.teleport_to_teleporter, 1);
    game.roomx = 119;
    game.initteleportermode(map);
    EXPECT_EQ(game.teleport_to_teleporter, 0);
}

// A death in the final frame counts in the cell of its room; a room outside the grid of 20 by 20
// rooms from (41,48), such as the empty rooms above the end of the game, counts in none, where
// the cell's number alone would fall before the grid or on a cell of another row.
TEST_F(playtest, afinalframedeathcountsonlyinsidethegrid)
{
    struct deathcase
    {
        int rx;
        int ry;
        int cell; // -1: none
    };
    const deathcase cases[] = {{54, 48, 13}, {41, 48, 0},  {60, 67, 399}, {54, 47, -1},
                               {40, 52, -1}, {61, 50, -1}, {47, 68, -1}};
    for (const deathcase& c : cases)
    {
        play(corridor(), 100, FLOOR_Y, c.rx, c.ry);
        ASSERT_TRUE(map.finalmode);
        map.roomdeathsfinal.assign(map.roomdeathsfinal.size(), 0);
        map.roomdeaths.assign(map.roomdeaths.size(), 0);
        game.deathseq = 30;
        run.step();
        std::vector<int> expected(map.roomdeathsfinal.size(), 0);
        if (c.cell >= 0)
        {
            expected[c.cell] = 1;
        }
        EXPECT_EQ(map.roomdeathsfinal, expected) << c.rx << "," << c.ry;
        EXPECT_EQ(game.currentroomdeaths, c.cell >= 0 ? 1 : 0) << c.rx << "," << c.ry;
        EXPECT_EQ(std::count(map.roomdeaths.begin(), map.roomdeaths.end(), 0),
                  int(map.roomdeaths.size()))
            << c.rx << "," << c.ry;
    }
}

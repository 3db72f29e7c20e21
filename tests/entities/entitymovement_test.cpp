// Movement against the tile map, frame by frame in fixture rooms: friction, caps and gravity,
// the wall-retry loop, the two box forms, blocks, and platforms carrying the player.
#include "entitytestsupport.h"

#include <vector>

namespace
{
// The floor of the fixture rooms is tile row 20 (y 160); a player stands on it at yp 137.
constexpr int FLOOR_ROW = 20;
constexpr double STANDING_YP = 137;
} // namespace

class entitymovement : public entityroom
{
protected:
    void SetUp() override
    {
        entityroom::SetUp();
        wall(0, FLOOR_ROW, 39, FLOOR_ROW);
        p = create(100, STANDING_YP, ENTITY_PLAYER);
        frames(2); // settles on the floor with gravity pulling
    }

    // Frames with the player's controls holding a direction (what the game input does).
    std::vector<double> speeds(int n, double ax, double entclass::*speed)
    {
        std::vector<double> out;
        for (int k = 0; k < n; k++)
        {
            ent(p).ax = ax;
            frame();
            out.push_back(ent(p).*speed);
        }
        return out;
    }

    void clearfloor()
    {
        for (int x = 0; x < 40; x++)
        {
            map.settile(x, FLOOR_ROW, 0);
        }
    }

    int p = 0;
};

TEST_F(entitymovement, holdingrightrunsuptothecapandreleasingslowstoastop)
{
    const std::vector<double> hold = speeds(5, 3, &entclass::vx);
    const double expecthold[] = {1.9, 3.8, 5.7, 6, 6};
    for (int k = 0; k < 5; k++)
    {
        EXPECT_DOUBLE_EQ(hold[k], expecthold[k]) << k;
    }
    const std::vector<double> release = speeds(6, 0, &entclass::vx);
    const double expectrelease[] = {4.9, 3.8, 2.7, 1.6, 0, 0};
    for (int k = 0; k < 6; k++)
    {
        EXPECT_DOUBLE_EQ(release[k], expectrelease[k]) << k;
    }
    EXPECT_EQ(ent(p).yp, STANDING_YP); // the floor held it all along
}

TEST_F(entitymovement, fallingandflippingreachtheverticalcap)
{
    // From a standstill. (Standing, the wall test's last free retry leaves vy cycling through
    // 0.75, 0.5, 0.25 and 0, so a walk off a ledge starts from whichever of those it had.)
    clearfloor();
    ent(p).vy = 0;
    const std::vector<double> fall = speeds(5, 0, &entclass::vy);
    const double expectfall[] = {2.75, 5.5, 8.25, 10, 10};
    for (int k = 0; k < 5; k++)
    {
        EXPECT_DOUBLE_EQ(fall[k], expectfall[k]) << k;
    }

    // A flip from the floor, as the controls make it.
    wall(0, FLOOR_ROW, 39, FLOOR_ROW);
    ent(p).xp = 100;
    ent(p).yp = STANDING_YP;
    ent(p).vy = 0;
    frames(2);
    game.gravitycontrol = 1;
    ent(p).vy = -4;
    ent(p).ay = -3;
    const std::vector<double> flip = speeds(4, 0, &entclass::vy);
    const double expectflip[] = {-6.75, -9.5, -10, -10};
    for (int k = 0; k < 4; k++)
    {
        EXPECT_DOUBLE_EQ(flip[k], expectflip[k]) << k;
    }
}

TEST_F(entitymovement, afastfallendsflushonthefloorwithitsspeedshortened)
{
    ent(p).yp = 133.25; // box bottom 4 pixels above the floor
    ent(p).vy = 10;
    ent(p).ay = 3;
    frame();
    EXPECT_EQ(ent(p).yp, STANDING_YP);
    EXPECT_DOUBLE_EQ(ent(p).vy, 4);
    EXPECT_EQ(ent(p).onground, 2);
}

TEST_F(entitymovement, wallsshortenstopandturnmovers)
{
    // An enemy with speed 9 moves exactly 9 a frame, no friction, no cap.
    const int enemy = create(40, 40, ENTITY_ENEMY, BEHAVE_HORIZONTAL_RIGHT, 9);
    frame();
    EXPECT_EQ(ent(enemy).xp, 49);
    EXPECT_DOUBLE_EQ(ent(enemy).vx, 9);

    // A wall 3 pixels ahead: the move shortens to 3 and the bouncer turns back.
    wall(9, 5, 9, 7); // x 72..79
    ent(enemy).xp = 53;
    ent(enemy).vx = 9;
    frame();
    EXPECT_EQ(ent(enemy).xp, 56);
    EXPECT_DOUBLE_EQ(ent(enemy).vx, 3);
    EXPECT_EQ(ent(enemy).state, 1); // a shortened move that got through is not a wall
    frame();
    EXPECT_EQ(ent(enemy).xp, 56);
    EXPECT_DOUBLE_EQ(ent(enemy).vx, 0);
    EXPECT_EQ(ent(enemy).state, 2); // flush and blocked: its wall state turns it
    frame();
    EXPECT_DOUBLE_EQ(ent(enemy).vx, -9);
    EXPECT_EQ(ent(enemy).xp, 47);

    // A mover blocked at 0.7 stays and its speed becomes 0; with onwall 0 it keeps its state.
    ent(enemy).xp = 56.5;
    ent(enemy).vx = 0.7;
    ent(enemy).behave = BEHAVE_STILL;
    ent(enemy).state = 5;
    ent(enemy).onwall = 0;
    frame();
    EXPECT_EQ(ent(enemy).xp, 56.5);
    EXPECT_DOUBLE_EQ(ent(enemy).vx, 0);
    EXPECT_EQ(ent(enemy).state, 5);
}

TEST_F(entitymovement, thewalltesttruncatesthepositionbeforetheoffset)
{
    // A box from x -15 to -9 lies in grid column -1 (truncation, not rounding down), which
    // answers as column 0.
    const int enemy = create(-15.5, 40, ENTITY_ENEMY, BEHAVE_STILL, 0);
    ent(enemy).w = 7;
    wall(0, 5, 0, 7);
    EXPECT_FALSE(obj.testwallsx(enemy, map, int(ent(enemy).xp), 40));

    // With a fraction below zero the two box forms differ by one pixel: the wall form starts at
    // trunc(-0.5) + 1 = 1, the overlap form at trunc(-0.5 + 1) = 0.
    wall(0, 5, 0, 7);
    for (int y = 5; y <= 7; y++)
    {
        map.settile(0, y, 0);
    }
    ent(enemy).xp = -0.5;
    ent(enemy).cx = 1;
    obj.createblock(BLOCK, 0, 40, 1, 16); // pixel column 0 only
    EXPECT_TRUE(obj.testwallsx(enemy, map, int(ent(enemy).xp), 40));
    EXPECT_EQ(obj.temprect.x, 1);
    EXPECT_TRUE(entityclass::rectsoverlap(entityclass::entitybox(ent(enemy)), obj.blocks[0].rect));
}

TEST_F(entitymovement, blocksstoptheplayerandenemiesbutnotcrewmenoritems)
{
    obj.createblock(BLOCK, 0, 120, 320, 8);
    const int crew = create(200, 90, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_NONE);
    const int enemy = create(40, 90, ENTITY_ENEMY, BEHAVE_STILL, 0);
    ent(enemy).vy = 4;
    ent(p).yp = 90;
    frames(12);
    EXPECT_EQ(ent(p).yp + ent(p).cy + ent(p).h, 120);
    EXPECT_EQ(ent(enemy).yp + ent(enemy).h, 120);
    EXPECT_EQ(ent(crew).yp, STANDING_YP); // fell through the block onto the floor
}

TEST_F(entitymovement, onewayblocksstopbythedirectionoftheplayersownspeed)
{
    // Direction 0 is solid only to a downward move, direction 1 only to a move that is not.
    obj.createblock(DIRECTIONAL, 0, 120, 320, 8, 0);
    ent(p).yp = 90;
    frames(10);
    EXPECT_EQ(ent(p).yp, 97); // stopped on its top edge

    obj.removeallblocks();
    obj.createblock(DIRECTIONAL, 0, 120, 320, 8, 1);
    frames(10);
    EXPECT_EQ(ent(p).yp, STANDING_YP); // fell through onto the floor
    game.gravitycontrol = 1;
    frames(10);
    EXPECT_EQ(ent(p).yp, 126); // and cannot rise back through it
}

TEST_F(entitymovement, aconveyorcarriestheplayerandafadingplatformdoesnot)
{
    const int conveyor = create(96, 160 - 8, ENTITY_MOVING_PLATFORM, BEHAVE_CONVEYOR_RIGHT, 2);
    ent(p).xp = 100;
    ent(p).yp = 152 - 23;
    frames(2);
    const double before = ent(p).xp;
    frames(3);
    EXPECT_DOUBLE_EQ(ent(p).xp, before + 6);
    EXPECT_DOUBLE_EQ(obj.entitycollideplatformfloor(map, p), 2);

    ent(conveyor).active = false;
    obj.removeallblocks();
    create(96, 152, ENTITY_DISAPPEARING_PLATFORM);
    EXPECT_DOUBLE_EQ(obj.entitycollideplatformfloor(map, p), NO_PLATFORM);
}

TEST_F(entitymovement, averticalplatformliftsitsridertoitstopedge)
{
    clearfloor();
    const int lift =
        create(96, 150, ENTITY_MOVING_PLATFORM, BEHAVE_VERTICAL_UP, 2, 0, 40, 320, 240);
    ent(p).yp = 150 - 23;
    for (int k = 0; k < 5; k++)
    {
        frame();
        EXPECT_EQ(ent(p).yp + ent(p).cy + ent(p).h, ent(lift).yp) << k;
    }
    EXPECT_EQ(ent(lift).yp, 140);

    // Right after the fix the rider stands still on the platform with its floor contact.
    ent(lift).yp -= 2;
    ent(p).vy = 0.75;
    ent(p).onground = 0;
    obj.movingplatformfix(lift, map);
    EXPECT_EQ(ent(p).yp, 138 - 23);
    EXPECT_DOUBLE_EQ(ent(p).vy, 0);
    EXPECT_EQ(ent(p).onground, 1);
}

TEST_F(entitymovement, averticalplatformturnsbackratherthancrushitsrider)
{
    clearfloor();
    wall(0, 15, 39, 15); // y 120..127, right above the rider's head
    const int lift =
        create(96, 149, ENTITY_MOVING_PLATFORM, BEHAVE_VERTICAL_UP, 1, 0, 40, 320, 240);
    ent(p).yp = 126;
    frame();
    EXPECT_EQ(ent(lift).state, 3); // its wall state: turn to going down
    frame();
    EXPECT_DOUBLE_EQ(ent(lift).vy, 1);
    EXPECT_EQ(ent(p).yp, 126);
}

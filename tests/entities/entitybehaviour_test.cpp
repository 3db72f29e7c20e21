// Entity behaviour and animation, frame by frame: turrets, fading and crumbling platforms,
// touched items, gravity lines, crewmen, and the pictures each kind shows.
#include "entitytestsupport.h"

#include <algorithm>
#include <vector>

// Steps entities through a test room and compares what they show, where they stand and what they
// write into the game with exact values for each step. Where touching matters, a test runs whole
// frames, so a contact found in one frame is acted on in the next. Elsewhere it calls
// updateentities, animateentities or entitycollisioncheck directly, which leaves out the other
// parts of a frame. A test that builds a second scene calls obj.init() first. That empties the
// entity slots but leaves the game's own fields as they were, so those are set again by hand.
class entitybehaviour : public entityroom
{
protected:
    // The frames (1-based) in which a newly fired bullet of this behave shows up.
    std::vector<int> firedframes(int behave, int n)
    {
        std::vector<int> out;
        for (int f = 1; f <= n; f++)
        {
            frame();
            for (int i = 0; i < obj.nentity; i++)
            {
                // Counting a bullet once rests on it being in state 0 only at the end of the frame
                // that made it. Two new bullets in one frame would put that frame's number in the
                // list twice.
                if (ent(i).active && ent(i).behave == behave && ent(i).state == 0)
                {
                    out.push_back(f);
                }
            }
        }
        return out;
    }
};

TEST_F(entitybehaviour, turretsfireontheirfirststepthenevery14or18frames)
{
    // The player stands clear of both lines of fire, to the right near y 40 and upward near x 100,
    // so no hit disturbs the count.
    create(300, 200, ENTITY_PLAYER);
    // The room must be set before the turret is created, because creation picks the enemy's look
    // and behave from roomx and roomy.
    game.roomx = 114;
    game.roomy = 111;
    create(10, 40, ENTITY_ENEMY, 0, 0); // family 0 turret firing right
    // The gap is 14 frames: 1, 15, 29, 43. The next shot would come in frame 57, past the 45
    // watched.
    EXPECT_EQ(firedframes(BEHAVE_BULLET_X, 45), (std::vector<int>{1, 15, 29, 43}));

    obj.init();
    create(300, 200, ENTITY_PLAYER);
    game.roomx = 113;
    game.roomy = 110;
    create(100, 150, ENTITY_ENEMY, 0, 0); // family 1 turret firing upward
    // Here the gap is 18: 1, 19, 37, with the next shot due in frame 55.
    EXPECT_EQ(firedframes(BEHAVE_BULLET_Y, 40), (std::vector<int>{1, 19, 37}));
}

TEST_F(entitybehaviour, atouchedplatformfadesoverthirteenframesandreturnsafteradeath)
{
    // Tiles are 8 pixels, so row 25 is a floor at y 200, well below the platform, and the player
    // has room to fall.
    wall(0, 25, 39, 25);
    const int platform = create(96, 160, ENTITY_DISAPPEARING_PLATFORM, 30);
    // The player's box starts 2 below yp and is 21 high, so its bottom edge is 137 + 2 + 21 = 160,
    // the platform's top.
    const int p = create(100, 137, ENTITY_PLAYER); // standing on it
    std::vector<int> shown;
    for (int f = 1; f <= 14; f++)
    {
        frame();
        // A vanished platform keeps its slot and only turns invisible, because it can come back.
        // That is why invis is read here and not active.
        shown.push_back(ent(platform).invis ? -1 : ent(platform).drawframe);
    }
    // Touched in frame 1 (its box reaches a pixel above its block): T + 1 from frame 5, T + 2
    // from 8, T + 3 from 11, gone in 14.
    EXPECT_EQ(shown, (std::vector<int>{30, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33, 33, 33, -1}));
    frames(3);
    EXPECT_GT(ent(p).yp, 137); // the block went with it
    EXPECT_EQ(obj.nblocks, 0);

    // A death puts it back: state 4 by the game frame, then four steps home.
    ent(platform).state = 4;
    std::vector<int> back;
    for (int k = 0; k < 5; k++)
    {
        // Only the platform's own step runs. A whole frame could let the player touch it again and
        // start another fade.
        obj.updateentities(platform, m.help, game, m.music);
        // The tile is read because drawframe is refreshed by the animation step, which this loop
        // leaves out.
        back.push_back(ent(platform).tile);
    }
    // Steps one to four go 33, 32, 31, 30. The fifth shows that it stays at its first tile.
    EXPECT_EQ(back, (std::vector<int>{33, 32, 31, 30, 30}));
    EXPECT_EQ(ent(platform).state, 0);
    // With state 0 and onentity 1 the platform can be touched again, and its block is back in slot
    // 0 at the platform's own x.
    EXPECT_EQ(ent(platform).onentity, 1);
    EXPECT_FALSE(ent(platform).invis);
    EXPECT_EQ(obj.blocks[0].rect.x, 96);
}

TEST_F(entitybehaviour, acrumblingtilegoesonitsfourthstepwithitsblock)
{
    const int tile = create(104, 160, ENTITY_CRUMBLE_TILE);
    const int p = create(100, 137, ENTITY_PLAYER);
    std::vector<int> shown;
    for (int f = 1; f <= 6; f++)
    {
        frame();
        // Unlike the fading platform, a crumbled tile gives up its slot, so active tells when it
        // is gone.
        shown.push_back(ent(tile).active ? ent(tile).drawframe : -1);
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 10, 11, 12, 13, -1}));
    EXPECT_EQ(obj.nblocks, 0);
    // The block went in the last frame of the loop, so the fall shows only after one more.
    frame();
    EXPECT_GT(ent(p).yp, 137); // nothing holds the player up any more
}

TEST_F(entitybehaviour, toucheditemsactinthenextframe)
{
    const int p = create(100, 100, ENTITY_PLAYER);
    game.roomx = 110;
    game.roomy = 111;
    const int trinket = create(100, 105, ENTITY_TRINKET, 6);
    // The savepoint must match neither checkpoint number before they are created, since a match
    // would create that checkpoint already lit.
    game.savepoint = -1;
    const int first = create(0, 0, ENTITY_CHECKPOINT, 1, 3);
    const int second = create(100, 104, ENTITY_CHECKPOINT, 0, 4);
    // The far checkpoint is posed as the lit one: pale blue, and with onentity 0 so that it cannot
    // be touched. Lighting the other must undo both.
    ent(first).colour = COL_PALE_BLUE;
    ent(first).onentity = 0;
    // This flag lets only one save request through for each room visit, so it has to start
    // cleared.
    game.mobilequicksave_thisroom = false;
    game.trinkets = 0;
    game.stat_trinkets = 0;
    game.intimetrial = false;
    ent(p).gravity = false; // hold it in place over both

    frame();
    EXPECT_TRUE(ent(trinket).active); // touched, not yet collected
    EXPECT_EQ(ent(trinket).state, 1);
    frame();
    EXPECT_FALSE(ent(trinket).active);
    EXPECT_EQ(obj.collect[6], 1);
    EXPECT_EQ(game.trinkets, 1);
    EXPECT_EQ(game.stat_trinkets, 1);
    EXPECT_EQ(game.state, 1000);

    // The ceiling checkpoint lit, the other unlit; the respawn point and one save request.
    EXPECT_EQ(ent(second).colour, COL_PALE_BLUE);
    EXPECT_EQ(ent(first).colour, COL_GREY_PULSE);
    EXPECT_EQ(ent(first).onentity, 1);
    EXPECT_EQ(game.savepoint, 4);
    // The respawn point is worked out from the checkpoint at (100, 104): x 100 - 4 = 96 and y 104
    // - 1 = 103 for a ceiling one.
    EXPECT_EQ(game.savex, 96);
    EXPECT_EQ(game.savey, 103);
    EXPECT_EQ(game.savegc, 1);
    EXPECT_EQ(game.saverx, 110);
    EXPECT_TRUE(game.autoquicksave);
    // The request is cleared by hand, so that a second one would be noticed below.
    game.autoquicksave = false;
    // The player is nowhere near this checkpoint, so the touch is made by setting its state
    // directly.
    ent(first).state = 1;
    frame();
    EXPECT_FALSE(game.autoquicksave); // only the first touch of a room visit asks
    EXPECT_EQ(game.savepoint, 3);
    // A floor checkpoint puts the respawn point 8 above its own y, here 0 - 8, and gives normal
    // gravity.
    EXPECT_EQ(game.savey, -8);
    EXPECT_EQ(game.savegc, 0);
}

TEST_F(entitybehaviour, atimetrialtrinketcountsbutstartsnoevent)
{
    create(100, 100, ENTITY_PLAYER);
    const int trinket = create(100, 105, ENTITY_TRINKET, 2);
    game.intimetrial = true;
    game.trinkets = 0;
    game.stat_trinkets = 0;
    game.state = 0;
    // State 1 stands for a touch already found, so one update is enough to collect the trinket.
    ent(trinket).state = 1;
    obj.updateentities(trinket, m.help, game, m.music);
    EXPECT_EQ(game.trinkets, 1);
    // In a trial only the run's own count and the collect entry change. The lasting statistic and
    // the game state stay at 0.
    EXPECT_EQ(game.stat_trinkets, 0);
    EXPECT_EQ(game.state, 0);
    EXPECT_EQ(obj.collect[2], 1);
}

TEST_F(entitybehaviour, gravitylinesflipandstaydisarmedforfiveframes)
{
    // A player held across a horizontal line: it flips at once, then not for five frames.
    const int p = create(100, 90, ENTITY_PLAYER);
    // The player's box runs from y 92 to 112, so it lies across the line at y 100. Nothing here
    // moves the player, so the line stays crossed in every pass.
    const int line = create(0, 100, ENTITY_GRAVITY_LINE_HORIZONTAL, 320);
    ent(p).gravity = false;
    ent(p).oldyp = 90;
    game.totalflips = 0;
    std::vector<int> gravity;
    for (int f = 0; f <= 7; f++)
    {
        // The line's own step runs before the collision check, so its countdown has moved on by
        // the time the crossing is tested again.
        obj.updateentities(line, m.help, game, m.music);
        obj.entitycollisioncheck(m.gxgfx, game, map, m.music);
        gravity.push_back(game.gravitycontrol);
        if (f == 0)
        {
            EXPECT_DOUBLE_EQ(ent(p).vy, -1); // at least 1 away from the new floor
        }
    }
    // Pass 0 flips to 1, passes 1 to 5 are held, pass 6 flips back to 0 and pass 7 is held again.
    // That makes the two flips counted below.
    EXPECT_EQ(gravity, (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(game.totalflips, 2);
    EXPECT_DOUBLE_EQ(ent(p).vy, 1);

    // A vertical line flips in its own step after the crossing and gives at least 3 downward.
    obj.init();
    const int q = create(100, 100, ENTITY_PLAYER);
    const int vline = create(110, 0, ENTITY_GRAVITY_LINE_VERTICAL, 240);
    game.gravitycontrol = 1;
    ent(q).vy = 1;
    obj.entitycollisioncheck(m.gxgfx, game, map, m.music);
    EXPECT_EQ(ent(vline).state, 1);
    // The collision check only arms a vertical line, with state 1 and life 4. Gravity is still 1
    // until the line's own update.
    EXPECT_EQ(ent(vline).life, 4);
    EXPECT_EQ(game.gravitycontrol, 1);
    obj.updateentities(vline, m.help, game, m.music);
    EXPECT_EQ(game.gravitycontrol, 0);
    // A downward speed of 1 is raised to 3 by the flip.
    EXPECT_DOUBLE_EQ(ent(q).vy, 3);
    EXPECT_EQ(ent(vline).onentity, 3);
}

TEST_F(entitybehaviour, crewmenwaitthenwalkorfollowtheplayer)
{
    const int p = create(200, 137, ENTITY_PLAYER);
    wall(0, 20, 39, 20);
    const int walker = create(20, 137, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_DELAYEDWALK, 30);
    const int follower = create(100, 137, ENTITY_CREWMAN, COL_CREW_GREEN, 0, AI_FOLLOWPLAYER);
    // Without gravity the player stays put, so the follower has a fixed target at x 200.
    ent(p).gravity = false;
    frames(30);
    EXPECT_EQ(ent(walker).xp, 20); // stood for 30 steps
    frame();
    // The first walking frame moves it 1.9 pixels, from 20 to 21.9.
    EXPECT_DOUBLE_EQ(ent(walker).xp, 21.9); // walks right from the 31st
    EXPECT_EQ(ent(walker).dir, 1);
    // The follower came on until within 45 pixels, then friction stopped it.
    EXPECT_GT(ent(follower).xp, 155);
    EXPECT_LT(ent(follower).xp, 200);
    EXPECT_DOUBLE_EQ(ent(follower).vx, 0);
    EXPECT_EQ(ent(follower).dir, 1);
}

TEST_F(entitybehaviour, apanickingcrewmanpacesandwaitsthirtystepsateachend)
{
    create(0, 0, ENTITY_PLAYER);
    wall(0, 20, 39, 20);
    const int pacer = create(200, 137, ENTITY_CREWMAN, COL_CREW_BLUE, 0, AI_PANIC, 0);
    // Both extremes start outside the room, so the first frame replaces them.
    double leftmost = 1000;
    double rightmost = -1000;
    int waiting = 0;
    std::vector<int> phases;
    for (int f = 0; f < 220; f++)
    {
        frame();
        leftmost = std::min(leftmost, ent(pacer).xp);
        rightmost = std::max(rightmost, ent(pacer).xp);
        // A phase is recorded only when life changes, so the list holds the order of phases and
        // not their lengths.
        if (phases.empty() || phases.back() != ent(pacer).life)
        {
            phases.push_back(ent(pacer).life);
        }
        // Two entries mean that the second phase, life 1, is running, so each frame counted here
        // belongs to the first wait.
        waiting += phases.size() == 2 ? 1 : 0; // the first wait at the left end
    }
    // The loop must be long enough to reach five phases, since begin() + 5 would otherwise run
    // past the end. The order is left, wait, right, wait, left.
    EXPECT_EQ((std::vector<int>(phases.begin(), phases.begin() + 5)),
              (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(waiting, 30);
    EXPECT_LE(leftmost, 85);
    EXPECT_GT(leftmost, 40);
    EXPECT_GE(rightmost, 235);
}

TEST_F(entitybehaviour, theescortedcrewmatewaitsforthefloorandleavestotheright)
{
    const int p = create(200, 137, ENTITY_PLAYER);
    wall(0, 20, 39, 20);
    const int scm = create(100, 137, ENTITY_SUPERCREWMATE, COL_CREW_RED, 0, 0, 0);
    game.scmprogress = 0;
    // The crewmate is held back by the player's ground contact, which is set by hand because no
    // whole frame runs here to work it out.
    ent(p).onground = 0;
    ent(p).gravity = false;
    ent(p).yp = 60; // in the air
    obj.updateentities(scm, m.help, game, m.music);
    // It already faces the player on its right, but does not yet push off.
    EXPECT_EQ(ent(scm).ax, 0);
    EXPECT_EQ(ent(scm).dir, 1);
    ent(p).onground = 2;
    obj.updateentities(scm, m.help, game, m.music);
    EXPECT_EQ(ent(scm).ax, 3);

    // At x 310 it has reached the room's right side, so one step removes it and adds one to the
    // progress.
    ent(scm).xp = 310;
    obj.updateentities(scm, m.help, game, m.music);
    EXPECT_FALSE(ent(scm).active);
    EXPECT_EQ(game.scmprogress, 1);
}

TEST_F(entitybehaviour, moversanimatethroughtheircycles)
{
    struct row
    {
        int animate;
        std::vector<int> offsets; // one per frame
    };
    auto blocks = [](std::vector<int> steps, int period)
    {
        std::vector<int> out;
        for (int s : steps)
        {
            // Each step is repeated for the period: blocks({2, 0, 2}, 2) gives 2, 2, 0, 0, 2, 2.
            out.insert(out.end(), period, s);
        }
        return out;
    };
    // The looping lists start one step into the cycle, because the first call already advances the
    // picture. They run on past a full cycle, so the wrap is tested too.
    const row rows[] = {
        {ANIMATE_PINGPONG4, blocks({1, 2, 3, 2, 1, 0, 1}, 8)},
        {ANIMATE_LOOP4, blocks({1, 2, 3, 0, 1}, 8)},
        {ANIMATE_LOOP2_STEP2_FAST, blocks({2, 0, 2}, 2)},
        {ANIMATE_LOOP4_STEP2, blocks({2, 4, 6, 0, 2}, 4)},
        {ANIMATE_LOOP4_REVERSE_FAST, blocks({3, 2, 1, 0, 3}, 3)},
        {ANIMATE_STILL, blocks({0, 0}, 5)},
    };
    for (const row& r : rows)
    {
        // A new entity for each row starts its animation counters afresh.
        obj.init();
        const int k = create(40, 40, ENTITY_ENEMY, BEHAVE_STILL, 0);
        // Creation has already chosen an animation from the look, so the row's own must be set
        // afterwards.
        ent(k).animate = r.animate;
        std::vector<int> shown;
        for (size_t f = 0; f < r.offsets.size(); f++)
        {
            obj.animateentities(k, game, m.help);
            shown.push_back(ent(k).drawframe - ent(k).tile);
        }
        EXPECT_EQ(shown, r.offsets) << r.animate;
    }
}

TEST_F(entitybehaviour, aplayerspicturefollowsfacingcontactandgravity)
{
    const int p = create(100, 60, ENTITY_PLAYER);
    entclass& e = ent(p);
    struct row
    {
        int dir, onground, onroof, gravity, deathseq;
        double vx;
        int expect;
    };
    // The parts add up: facing left adds 3, flipped gravity 6 and being in the air 1, so left,
    // flipped and in the air gives 10. A death uses 12 instead of the gravity and contact parts,
    // so facing left gives 15. At a speed of 0.9 the player still stands.
    const row rows[] = {
        {1, 2, 0, 0, -1, 0, 0},  {0, 2, 0, 0, -1, 0, 3},  {0, 0, 0, 1, -1, 0, 10},
        {1, 0, 0, 0, -1, 0, 1},  {1, 0, 2, 1, -1, 0, 6},  {1, 2, 0, 0, -1, 0.9, 0},
        {0, 0, 0, 1, 20, 0, 15}, {1, 2, 0, 0, 20, 3, 12},
    };
    for (const row& r : rows)
    {
        e.dir = r.dir;
        e.onground = r.onground;
        e.onroof = r.onroof;
        e.vx = r.vx;
        // The walk counters are reset so that one row's steps do not carry over to the next.
        e.walkingframe = 0;
        e.framedelay = 5;
        game.gravitycontrol = r.gravity;
        game.deathseq = r.deathseq;
        obj.animateentities(p, game, m.help);
        EXPECT_EQ(e.drawframe, r.expect) << r.dir << r.onground << r.onroof << r.gravity;
    }

    // Walking alternates +1 and +2 every 4 frames; a crewman walks even below one pixel.
    game.deathseq = -1;
    game.gravitycontrol = 0;
    e.dir = 1;
    e.onground = 2;
    e.vx = 3;
    // A delay of 0 lets the first call change the picture, so the walk begins with 2 and turns to
    // 1 on the fifth call.
    e.framedelay = 0;
    std::vector<int> walk;
    for (int k = 0; k < 9; k++)
    {
        obj.animateentities(p, game, m.help);
        walk.push_back(e.drawframe);
    }
    EXPECT_EQ(walk, (std::vector<int>{2, 2, 2, 2, 1, 1, 1, 1, 2}));
    const int crew = create(0, 0, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_NONE);
    ent(crew).onground = 2;
    // The player stood still at this speed in the table above, while the crewman shows a walking
    // picture.
    ent(crew).vx = 0.9;
    ent(crew).dir = 1;
    obj.animateentities(crew, game, m.help);
    EXPECT_EQ(ent(crew).drawframe, 2);
    game.deathseq = 10;
    obj.animateentities(crew, game, m.help);
    EXPECT_EQ(ent(crew).drawframe, 12);
}

TEST_F(entitybehaviour, astatedelayskipsbehaviourandanimationbutnotmovement)
{
    const int k = create(40, 40, ENTITY_ENEMY, BEHAVE_STEP_RIGHT, 4);
    std::vector<double> xs;
    std::vector<int> pictures;
    for (int f = 0; f < 15; f++)
    {
        frame();
        xs.push_back(ent(k).xp);
        pictures.push_back(ent(k).drawframe);
    }
    // The enemy steps 4 pixels in frames 1, 8 and 15, which is once in seven.
    EXPECT_EQ(xs,
              (std::vector<double>{44, 44, 44, 44, 44, 44, 44, 48, 48, 48, 48, 48, 48, 48, 52}));
    // Only the frames that the delay lets through animate: once in seven. Until the first, the
    // enemy shows its own picture.
    EXPECT_EQ(pictures,
              (std::vector<int>{24, 24, 24, 24, 24, 24, 25, 25, 25, 25, 25, 25, 25, 25, 25}));
}

TEST_F(entitybehaviour, ateleporteractivatessavesandlightsonce)
{
    create(100, 100, ENTITY_PLAYER);
    game.roomx = 107;
    game.roomy = 103;
    game.intimetrial = false;
    game.nodeathmode = false;
    game.mobilequicksave_thisroom = false;
    game.activetele = false;
    // The teleporter's box is 96 by 96 from (96, 80), so the player at (100, 100) is inside it.
    const int tele = create(96, 80, ENTITY_TELEPORTER, 0, 5);
    const int checkpoint = create(0, 0, ENTITY_CHECKPOINT, 1, 2);
    ent(checkpoint).colour = COL_PALE_BLUE;
    ent(checkpoint).onentity = 0;
    frame(); // touched
    frame(); // acts
    EXPECT_EQ(ent(tele).tile, 2);
    EXPECT_EQ(ent(tele).colour, COL_TELEPORTER_ACTIVE);
    EXPECT_EQ(ent(tele).onentity, 0);
    EXPECT_EQ(game.state, 2000);
    EXPECT_TRUE(game.activetele);
    // The activity area reaches 32 pixels beyond the teleporter on both sides: x 96 - 32 = 64 and
    // width 96 + 64 = 160.
    EXPECT_EQ(game.teleblock.x, 64);
    EXPECT_EQ(game.teleblock.w, 160);
    EXPECT_EQ(game.savepoint, 5);
    // The respawn point lies 44 in from the teleporter's corner: 96 + 44 = 140 and 80 + 44 = 124.
    EXPECT_EQ(game.savex, 140);
    EXPECT_EQ(game.savey, 124);
    EXPECT_EQ(game.savegc, 0);
    EXPECT_TRUE(game.autoquicksave);
    EXPECT_EQ(ent(checkpoint).colour, COL_GREY_PULSE);

    // An arrival by teleporter lights it at once, without saving.
    game.state = 0;
    // State 2 is the arrival. The game state was cleared just before, so an event started by it
    // would show.
    ent(tele).state = 2;
    obj.updateentities(tele, m.help, game, m.music);
    EXPECT_EQ(ent(tele).tile, 6);
    EXPECT_EQ(ent(tele).colour, COL_RANDOM);
    EXPECT_EQ(game.state, 0);
}

TEST_F(entitybehaviour, awarptokentellsthegamewhichwaytowarp)
{
    struct row
    {
        double x;
        int xpos;
    };
    // Four x positions have a number of their own. 224.5 shows that a fraction does not spoil the
    // match, and 100 matches none, so the 9 set beforehand stays.
    const row rows[] = {{96, 1}, {40, 2}, {224.5, 3}, {168, 4}, {100, 9}};
    for (const row& r : rows)
    {
        obj.init();
        game.teleportxpos = 9;
        game.teleport = false;
        const int token = create(r.x, 50, ENTITY_WARP_TOKEN);
        ent(token).state = 1;
        obj.updateentities(token, m.help, game, m.music);
        EXPECT_EQ(game.teleportxpos, r.xpos) << r.x;
        EXPECT_TRUE(game.teleport);
        EXPECT_EQ(game.edteleportent, token);
        EXPECT_EQ(ent(token).onentity, 0);
    }
}

TEST_F(entitybehaviour, pushersbackoffandambushersenterfromtheplayersotherside)
{
    // A pusher runs into a wall, steps back by its speed and waits eight frames.
    create(300, 200, ENTITY_PLAYER);
    wall(20, 0, 20, 28); // x 160
    // The pusher is 16 wide, so it meets the wall at x 160 when its own x is 144.
    const int pusher = create(120, 40, ENTITY_ENEMY, BEHAVE_PUSH_X, 4);
    std::vector<double> xs;
    for (int f = 0; f < 20; f++)
    {
        frame();
        xs.push_back(ent(pusher).xp);
    }
    // Up to the wall, blocked, back 4, eight frames' pause, and again.
    EXPECT_EQ(xs, (std::vector<double>{124, 128, 132, 136, 140, 144, 144, 140, 140, 140,
                                       140, 140, 140, 140, 140, 140, 144, 144, 140, 140}));

    // An ambusher picks its row and side from the player.
    obj.init();
    const int p = create(200, 150, ENTITY_PLAYER);
    const int ambusher = create(0, 0, ENTITY_ENEMY, BEHAVE_AMBUSH, 5);
    // Only its own step runs, so the ambusher is seen exactly where it was placed, before any
    // movement.
    obj.updateentities(ambusher, m.help, game, m.music);
    EXPECT_EQ(ent(ambusher).tile, 120);
    // The row is 12 below the player's yp: 150 + 12 = 162. With the player at x 200 it enters from
    // the left, and with the player at x 100 from the right.
    EXPECT_EQ(ent(ambusher).yp, 162);
    EXPECT_EQ(ent(ambusher).xp, -64);
    EXPECT_DOUBLE_EQ(ent(ambusher).vx, 5);
    ent(p).xp = 100;
    ent(p).yp = 50;
    // State 0 makes it choose its row and side again.
    ent(ambusher).state = 0;
    obj.updateentities(ambusher, m.help, game, m.music);
    EXPECT_EQ(ent(ambusher).tile, 96);
    EXPECT_EQ(ent(ambusher).xp, 320);
    EXPECT_DOUBLE_EQ(ent(ambusher).vx, -5);
}

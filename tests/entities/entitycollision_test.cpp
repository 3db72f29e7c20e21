// The player's collision pass and the contact tests behind it: pixel-exact enemies, platforms
// giving way, touches, line crossings, the escorted crewman, the push-out, damage and triggers.
#include "entitytestsupport.h"

class entitycollision : public entityroom
{
protected:
    void SetUp() override
    {
        entityroom::SetUp();
        p = create(100, 100, ENTITY_PLAYER); // box 106..117 x 102..122
        ent(p).oldyp = ent(p).yp;
        ent(p).oldxp = ent(p).xp;
    }

    // Sprite n made of one opaque pixel at (x, y) of its cell.
    void dotsprite(std::vector<surface>& sheet, int n, int x, int y)
    {
        sheet[n] = surface(32, 32, true);
        sheet[n].set(x, y, 0xFFFFFFFF);
    }

    void pass() { obj.entitycollisioncheck(m.gxgfx, game, map, m.music); }

    int p = 0;
};

TEST_F(entitycollision, plainspritesneedasharedpixeltokill)
{
    const int enemy = create(110, 110, ENTITY_ENEMY, BEHAVE_STILL, 0);
    ent(p).drawframe = 0;
    ent(enemy).drawframe = 24;
    dotsprite(m.gxgfx.sprites, 0, 20, 20);      // at (120, 120)
    dotsprite(m.gxgfx.sprites, 24, 11, 11);     // at (121, 121): boxes overlap, pixels do not
    dotsprite(m.gxgfx.flipsprites, 24, 10, 10); // at (120, 120) in flip mode
    dotsprite(m.gxgfx.flipsprites, 0, 20, 20);
    pass();
    EXPECT_EQ(game.deathseq, -1);
    m.gxgfx.flipmode = true;
    pass();
    EXPECT_EQ(game.deathseq, 30);

    // Other draw styles kill on the box alone; a frame beyond the sheet hits nothing.
    game.deathseq = -1;
    m.gxgfx.flipmode = false;
    ent(enemy).size = DRAW_SPRITE2X2;
    pass();
    EXPECT_EQ(game.deathseq, 30);
    game.deathseq = -1;
    ent(enemy).size = DRAW_SPRITE;
    ent(enemy).drawframe = 5000;
    pass();
    EXPECT_EQ(game.deathseq, -1);
}

TEST_F(entitycollision, onepassdoesplatformsenemiesitemsandlinesinslotorder)
{
    const int enemy = create(104, 104, ENTITY_ENEMY, BEHAVE_STILL, 0);
    ent(enemy).size = DRAW_SPRITE2X1; // box hit, no pixel test
    const int platform = create(100, 118, ENTITY_MOVING_PLATFORM, BEHAVE_STILL, 0);
    const int line = create(0, 110, ENTITY_GRAVITY_LINE_HORIZONTAL, 320);
    const int terminal = create(104, 100, ENTITY_TERMINAL, 0);
    ASSERT_EQ(obj.nblocks, 1);
    pass();
    EXPECT_EQ(game.deathseq, 30);
    EXPECT_FALSE(obj.blocks[0].active); // the platform's block gave way
    EXPECT_EQ(ent(line).state, 0);      // no flip once dead
    EXPECT_EQ(game.gravitycontrol, 0);
    EXPECT_EQ(ent(terminal).state, 1); // still touched
    (void)platform;

    // With the invincibility setting the enemy does nothing and the line flips.
    game.deathseq = -1;
    map.invincibility = true;
    ent(terminal).state = 0;
    pass();
    EXPECT_EQ(game.deathseq, -1);
    EXPECT_EQ(game.gravitycontrol, 1);
    EXPECT_EQ(ent(line).life, 6);
    EXPECT_EQ(ent(terminal).state, 1);
}

TEST_F(entitycollision, litandinertthingsandcrewmenarenottouched)
{
    game.savepoint = 9;
    const int lit = create(104, 100, ENTITY_CHECKPOINT, 1, 9);
    const int inert = create(104, 100, ENTITY_TERMINAL_INERT, 0);
    const int crew = create(100, 100, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_FACE);
    pass();
    EXPECT_EQ(ent(lit).state, 0);
    EXPECT_EQ(ent(inert).state, 0);
    EXPECT_EQ(ent(crew).state, AI_FACE);
}

TEST_F(entitycollision, astuckplayerrisesthreepixelsagainstgravity)
{
    wall(13, 13, 14, 15); // x 104..119, y 104..127: inside the player's box
    ent(p).vx = 0;
    pass();
    EXPECT_EQ(ent(p).yp, 97);
    pass();
    EXPECT_EQ(ent(p).yp, 94);
    game.gravitycontrol = 1;
    pass();
    EXPECT_EQ(ent(p).yp, 97);

    // A one-way block is ignored by the push-out.
    wall(13, 13, 14, 15);
    for (int y = 13; y <= 15; y++)
    {
        map.settile(13, y, 0);
        map.settile(14, y, 0);
    }
    obj.createblock(DIRECTIONAL, 100, 90, 30, 40, 1);
    pass();
    EXPECT_EQ(ent(p).yp, 97);
    EXPECT_FALSE(obj.skipdirblocks);
}

TEST_F(entitycollision, damageandtriggersandtheiredges)
{
    obj.createblock(DAMAGE, 100, 123, 30, 8); // touching the box's bottom only
    obj.createblock(TRIGGER, 0, 0, 320, 240, 17);
    game.state = 0;
    game.statedelay = 5;
    pass();
    EXPECT_EQ(game.deathseq, -1);
    EXPECT_EQ(game.state, 17);
    EXPECT_EQ(game.statedelay, 0);
    EXPECT_EQ(obj.activetrigger, 17);

    ent(p).yp += 1;
    game.state = 0;
    pass();
    EXPECT_EQ(game.deathseq, 30);
    EXPECT_EQ(game.state, 17); // a trigger still fires in the frame of a death

    game.deathseq = -1;
    map.invincibility = true;
    pass();
    EXPECT_EQ(game.deathseq, -1);
}

TEST_F(entitycollision, theescortedcrewmateisharmedandlightscheckpointsonly)
{
    game.supercrewmate = true;
    game.scmhurt = false;
    game.savepoint = -1;
    const int scm = create(200, 100, ENTITY_SUPERCREWMATE, COL_CREW_RED, 0, 0, 0);
    const int checkpoint = create(204, 100, ENTITY_CHECKPOINT, 1, 3);
    const int terminal = create(204, 100, ENTITY_TERMINAL, 0);
    pass();
    EXPECT_EQ(ent(checkpoint).state, 1);
    EXPECT_EQ(ent(terminal).state, 0);
    EXPECT_FALSE(game.scmhurt);

    const int enemy = create(204, 104, ENTITY_ENEMY, BEHAVE_STILL, 0);
    ent(enemy).size = DRAW_SPRITE2X1;
    pass();
    EXPECT_TRUE(game.scmhurt);
    EXPECT_EQ(game.deathseq, 30);

    game.deathseq = -1;
    game.scmhurt = false;
    ent(enemy).active = false;
    obj.createblock(DAMAGE, 200, 90, 30, 40);
    pass();
    EXPECT_TRUE(game.scmhurt);
    EXPECT_EQ(game.deathseq, 30);
    (void)scm;
}

TEST_F(entitycollision, linecrossingscountanedgeonthelineaspastit)
{
    // Box bottom (yp + h, no offset) exactly on the line while standing still: crossed.
    const int line = create(0, 121, ENTITY_GRAVITY_LINE_HORIZONTAL, 320);
    EXPECT_TRUE(obj.entityhlinecollide(p, line));
    ent(line).yp = 122;
    EXPECT_FALSE(obj.entityhlinecollide(p, line));
    // Both edges above it last frame and both below it now: crossed between.
    ent(p).oldyp = 60;
    ent(line).yp = 90;
    EXPECT_TRUE(obj.entityhlinecollide(p, line));
    // Ranges that only touch still meet: the box's right edge at the line's left end.
    ent(line).xp = 118;
    EXPECT_TRUE(obj.entityhlinecollide(p, line));
    ent(line).xp = 118.5;
    EXPECT_FALSE(obj.entityhlinecollide(p, line));

    // Player-level warp lines: vertical by distance alone, horizontal only when moving toward.
    const int vwarp = create(300, 0, ENTITY_WARP_LINE_VERTICAL0, 240);
    ent(p).xp = 272; // right edge + 1 = 291
    ent(p).oldxp = 272;
    EXPECT_TRUE(obj.entitywarpvlinecollide(p, vwarp));
    ent(p).xp = ent(p).oldxp = 270;
    EXPECT_FALSE(obj.entitywarpvlinecollide(p, vwarp));
    const int hwarp = create(0, 200, ENTITY_WARP_LINE_HORIZONTAL2, 320);
    ent(p).yp = ent(p).oldyp = 180;
    ent(p).vy = -2;
    EXPECT_FALSE(obj.entitywarphlinecollide(p, hwarp));
    ent(p).vy = 2;
    EXPECT_TRUE(obj.entitywarphlinecollide(p, hwarp));
    obj.customwarplinecheck(p);
    EXPECT_TRUE(obj.customwarpmodehon);
    EXPECT_FALSE(obj.customwarpmodevon);
}

TEST_F(entitycollision, contactprobesreusethelastwalltestssettings)
{
    // A block under a crewman counts as floor for the render phase's probe, because the last
    // wall test was the player's, which tests blocks.
    const int crew = create(200, 100, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_NONE);
    obj.createblock(BLOCK, 200, 123, 30, 8);
    pass(); // the push-out leaves the player's settings
    EXPECT_TRUE(obj.skipblocks);
    EXPECT_TRUE(obj.entitycollidefloor(map, crew));
    obj.testwallsx(crew, map, 200, 100); // a crewman's own test skips blocks
    EXPECT_FALSE(obj.entitycollidefloor(map, crew));
}

TEST_F(entitycollision, towerspikesarefoundbythemiddlecolumnprobe)
{
    // A box from x 103 to 114 touches columns 12, 13 and 14; column 13 only through x + 6.
    ent(p).xp = 97;
    map.towermode = true;
    towerclass& tower = map.tower;
    for (int y = 10; y <= 17; y++)
    {
        for (int x = 10; x <= 16; x++)
        {
            tower.contents[x + tower.vmult[y]] = 0;
        }
    }
    EXPECT_FALSE(obj.checktowerspikes(p, map));
    tower.contents[13 + tower.vmult[12]] = TILE_TOWER_SPIKE_FIRST;
    EXPECT_TRUE(obj.checktowerspikes(p, map));
    map.invincibility = true;
    EXPECT_FALSE(obj.checktowerspikes(p, map));
    map.towermode = false;
}

// Entity creation: what each creation number makes, platforms and conveyors, the looks by
// room, trophies and player-level figures.
#include "entitytestsupport.h"

using entitycreation = entityroom;

// Each row is created alone in an emptied room, so a failure names its creation number and owes
// nothing to the entities before it.
TEST_F(entitycreation, eachcreationnumbermakesitskindruledrawstyleandbox)
{
    // The first three fields are what create is given. The rest are the values expected on the new
    // entity.
    struct row
    {
        int t;
        double vx, vy;
        int type, rule, size, tile, colour, cx, cy, w, h, onentity;
    };
    // What vx and vy mean depends on the number. For lines vx is the length, so 96 gives a box of
    // 96 by 1 and a vertical 40 gives 1 by 40. For a crewman it is the colour. Platforms and
    // crumbling tiles have cy -1 and h 10, so their box reaches a pixel above and below the
    // 8-pixel block and a player standing on top touches it.
    const row rows[] = {
        {ENTITY_PLAYER, 0, 0, 0, 0, 0, 0, 0, 6, 2, 12, 21, 0},
        {ENTITY_ENEMY, 0, 2, 1, 1, 0, 24, 8, 0, 0, 16, 16, 0},
        {ENTITY_DISAPPEARING_PLATFORM, 0, 0, 2, 3, 2, 2, 0, 0, -1, 32, 10, 1},
        {ENTITY_CRUMBLE_TILE, 0, 0, 3, 6, 1, 10, 0, 0, -1, 8, 10, 1},
        {ENTITY_TRINKET, 4, 0, 7, 3, 0, 22, 3, 0, 0, 16, 16, 1},
        {ENTITY_CHECKPOINT, 1, 7, 8, 3, 0, 21, 4, 0, 0, 16, 16, 1},
        {ENTITY_GRAVITY_LINE_HORIZONTAL, 96, 0, 9, 4, 5, 0, 0, 0, 0, 96, 1, 1},
        {ENTITY_GRAVITY_LINE_VERTICAL, 40, 0, 10, 5, 6, 0, 0, 0, 0, 1, 40, 1},
        {ENTITY_WARP_TOKEN, 3, 4, 11, 3, 0, 18, 10, 0, 0, 16, 16, 1},
        {ENTITY_TELEPORTER, 0, 0, 100, 3, 7, 1, 100, 0, 0, 96, 96, 1},
        {ENTITY_CREW_GREEN, 1, 0, 12, 6, 0, 144, 13, 6, 2, 12, 21, 0},
        {ENTITY_CREW_YELLOW_FLIPPED, 1, 0, 12, 7, 0, 150, 14, 6, 2, 12, 21, 0},
        {ENTITY_CREWMAN, 16, 1, 12, 6, 0, 144, 16, 6, 2, 12, 21, 0},
        {ENTITY_TERMINAL, 1, 0, 13, 3, 0, 17, 4, 0, 0, 16, 16, 1},
        {ENTITY_TERMINAL_INERT, 0, 0, 13, 3, 0, 16, 4, 0, 0, 16, 16, 0},
        {ENTITY_ZUVIRIDOZ_ENEMY, 1, 0, 23, 1, 12, 78, 21, 0, 0, 16, 16, 0},
        {ENTITY_WARP_TOKEN_INERT, 0, 0, 11, 3, 13, 18, 3, 0, 0, 16, 16, 0},
        {ENTITY_WARP_LINE_VERTICAL1, 50, 0, 52, 5, 6, 0, 0, 0, 0, 1, 50, 1},
        {ENTITY_WARP_LINE_HORIZONTAL2, 60, 0, 53, 7, 5, 0, 0, 0, 0, 60, 1, 1},
        {ENTITY_CUSTOM_CREWMAN, 2, 4, 55, 3, 0, 144, 13, 6, 2, 12, 21, 1},
    };
    // Checkpoint 7 is in the table as unlit. A savepoint of 7 would create it pale blue and with
    // onentity 0.
    game.savepoint = -1;
    for (const row& r : rows)
    {
        obj.init();
        const int k = create(40, 50, r.t, r.vx, r.vy);
        // After init the first entity takes slot 0. The test stops here if it does not, since the
        // checks below would then read the wrong one.
        ASSERT_EQ(k, 0);
        const entclass& e = ent(k);
        EXPECT_TRUE(e.active) << r.t;
        EXPECT_EQ(e.type, r.type) << r.t;
        EXPECT_EQ(e.rule, r.rule) << r.t;
        EXPECT_EQ(e.size, r.size) << r.t;
        EXPECT_EQ(e.tile, r.tile) << r.t;
        EXPECT_EQ(e.colour, r.colour) << r.t;
        EXPECT_EQ(e.cx, r.cx) << r.t;
        EXPECT_EQ(e.cy, r.cy) << r.t;
        EXPECT_EQ(e.w, r.w) << r.t;
        EXPECT_EQ(e.h, r.h) << r.t;
        EXPECT_EQ(e.onentity, r.onentity) << r.t;
        EXPECT_EQ(e.xp, 40) << r.t;
    }
}

TEST_F(entitycreation, platformsandcrumblingtilesbringtheirownblock)
{
    create(40.7, 50.2, ENTITY_DISAPPEARING_PLATFORM);
    create(80, 16, ENTITY_CRUMBLE_TILE);
    EXPECT_EQ(obj.nblocks, 2);
    // Block positions are whole pixels: 40.7 and 50.2 are cut to 40 and 50.
    EXPECT_EQ(obj.blocks[0].rect.x, 40);
    EXPECT_EQ(obj.blocks[0].rect.y, 50);
    EXPECT_EQ(obj.blocks[0].rect.w, 32);
    EXPECT_EQ(obj.blocks[0].rect.h, 8);
    EXPECT_EQ(obj.blocks[1].rect.w, 8);
}

TEST_F(entitycreation, awidebehaveisaconveyorofdoublewidthonanarrowblock)
{
    // Behave 10 is not kept. It is turned into the right-hand conveyor behave with twice the usual
    // width, and the speed 3 goes into para.
    const int k = create(64, 120, ENTITY_MOVING_PLATFORM, 10, 3);
    EXPECT_EQ(ent(k).behave, BEHAVE_CONVEYOR_RIGHT);
    EXPECT_EQ(ent(k).w, 64);
    EXPECT_EQ(ent(k).size, DRAW_PLATFORM8);
    EXPECT_EQ(ent(k).para, 3);
    EXPECT_TRUE(ent(k).isplatform);
    EXPECT_TRUE(obj.horplatforms);
    EXPECT_FALSE(obj.vertplatforms);
    // The block stays 32 wide although the entity is 64.
    EXPECT_EQ(obj.blocks[0].rect.w, 32);
}

TEST_F(entitycreation, platformtilesandswitchescomefromroomandbehave)
{
    struct row
    {
        int behave, customtile, roomtile;
        int p1, p2, p3, p4;
        int tile, animate;
        bool vert, hor;
    };
    // With no tile set, the bounds or the behave decide: 616 and 26 for two special sets of
    // bounds, 1 for a plain platform, 60 and 20 for conveyors. A room tile of 119 replaces the
    // plain one, and a player-level tile of 36 comes before both. Conveyors add to that tile: 36 +
    // 8 = 44 for behave 8 and 36 + 4 = 40 for behave 9.
    const row rows[] = {
        {0, 0, 0, 100, 70, 320, 160, 616, ANIMATE_STILL, true, false},
        {3, 0, 0, -96, -72, 400, 312, 26, ANIMATE_STILL, false, true},
        {2, 0, 0, 0, 0, 320, 240, 1, ANIMATE_STILL, false, true},
        {6, 0, 119, 0, 0, 320, 240, 119, ANIMATE_STILL, true, false},
        {15, 0, 0, 0, 0, 320, 240, 1, ANIMATE_STILL, false, true},
        {8, 0, 0, 0, 0, 320, 240, 60, ANIMATE_LOOP4_REVERSE_FAST, false, true},
        {9, 0, 0, 0, 0, 320, 240, 20, ANIMATE_LOOP4_FAST, false, true},
        {8, 36, 0, 0, 0, 320, 240, 44, ANIMATE_LOOP4_REVERSE_FAST, false, true},
        {9, 36, 0, 0, 0, 320, 240, 40, ANIMATE_LOOP4_FAST, false, true},
        {1, 36, 119, 0, 0, 320, 240, 36, ANIMATE_STILL, true, false},
    };
    for (const row& r : rows)
    {
        obj.init();
        // Both tiles are read during creation, so they are set before create, and again for each
        // row so that no earlier value is left over.
        obj.customplatformtile = r.customtile;
        obj.platformtile = r.roomtile;
        const int k = create(0, 0, ENTITY_MOVING_PLATFORM, r.behave, 2, r.p1, r.p2, r.p3, r.p4);
        EXPECT_EQ(ent(k).tile, r.tile) << r.behave;
        EXPECT_EQ(ent(k).animate, r.animate) << r.behave;
        // Behaves 0, 1 and 6 switch on the vertical flag, and the others in the table the
        // horizontal one.
        EXPECT_EQ(obj.vertplatforms, r.vert) << r.behave;
        EXPECT_EQ(obj.horplatforms, r.hor) << r.behave;
        EXPECT_EQ(ent(k).x1, r.p1) << r.behave;
    }
}

TEST_F(entitycreation, conveyorstaketheirtilefromthestationroom)
{
    struct row
    {
        int x, y, behave, tile;
    };
    // The first two rows give the ordinary conveyor tiles, 20 and 60. The other rooms have tiles
    // of their own.
    const row rows[] = {{112, 111, 9, 20},
                        {112, 111, 8, 60},
                        {114, 112, 9, 791},
                        {116, 109, 8, 751},
                        {110, 107, 9, 32}};
    for (const row& r : rows)
    {
        obj.init();
        // The room has to be in place before create, which looks it up once to choose the tile.
        game.roomx = r.x;
        game.roomy = r.y;
        EXPECT_EQ(ent(create(0, 0, ENTITY_MOVING_PLATFORM, r.behave, 2)).tile, r.tile)
            << r.x << "," << r.y;
    }
}

TEST_F(entitycreation, enemiestaketheirlookfromtheroom)
{
    struct row
    {
        int x, y;
        double xp, yp, speed;
        int tile, colour, animate, behave, w, h, size, para;
        double placedx, placedy;
        bool harmful;
    };
    // In the turret rooms the speed also picks the part: 0 makes the turret and 1 its bullet,
    // whose para is the signed speed, 9 or -6. Bullets are shifted from the given place to the
    // muzzle, so (10, 10) becomes (10, 20) in one room and (14, 6) in another. The last row is a
    // room without a look of its own and gets tile 24 with colour 8.
    const row rows[] = {
        // turret rooms: the family's look, then the room's colour
        {114, 111, 10, 10, 0, 60, 17, 2, BEHAVE_TURRET_X, 32, 32, 0, 0, 10, 10, true},
        {113, 111, 10, 10, 1, 63, 6, 100, BEHAVE_BULLET_X, 26, 10, 0, 9, 10, 20, true},
        {113, 109, 10, 10, 1, 76, 9, 100, BEHAVE_BULLET_Y, 32, 12, 0, -6, 14, 6, true},
        {113, 110, 10, 10, 0, 72, 11, 3, BEHAVE_TURRET_Y, 64, 40, 9, 0, 10, 10, true},
        {113, 107, 10, 10, 2, 96, 6, 4, 0, 64, 44, 9, 2, 10, 10, true},
        {113, 103, 10, 10, 2, 32, 7, 1, 0, 32, 16, 0, 2, 10, 10, true},
        // warp-zone rooms take the look their source gives every enemy there; the ones of
        // another look (made at y 96 in (117,103), at x 88 in (118,102)) say so on their own lines
        {117, 103, 10, 96, 2, 156, 8, 1, 0, 16, 16, 0, 2, 10, 96, true},
        {117, 103, 10, 48, 2, 156, 8, 1, 0, 16, 16, 0, 2, 10, 48, true},
        {118, 102, 88, 50, 2, 54, 12, 100, 0, 60, 16, 10, 2, 88, 50, true},
        {115, 102, 10, 10, 2, 100, 6, 1, 0, 32, 14, 0, 2, 10, 11, true},
        {44, 51, 10, 10, 2, 172, 7, 100, 0, 32, 32, 0, 2, 10, 10, true},
        {111, 109, 10, 10, 2, 0, 102, 0, 0, 464, 320, 11, 2, 10, 10, false},
        {105, 105, 10, 10, 2, 24, 8, 0, 0, 16, 16, 0, 2, 10, 10, true},
    };
    for (const row& r : rows)
    {
        obj.init();
        game.roomx = r.x;
        game.roomy = r.y;
        const entclass& e = ent(create(r.xp, r.yp, ENTITY_ENEMY, 0, r.speed));
        // The room is added to each message, because a bare number would not tell which row
        // failed.
        const std::string where = std::to_string(r.x) + "," + std::to_string(r.y);
        EXPECT_EQ(e.tile, r.tile) << where;
        EXPECT_EQ(e.colour, r.colour) << where;
        EXPECT_EQ(e.animate, r.animate) << where;
        EXPECT_EQ(e.behave, r.behave) << where;
        EXPECT_EQ(e.w, r.w) << where;
        EXPECT_EQ(e.h, r.h) << where;
        EXPECT_EQ(e.size, r.size) << where;
        EXPECT_EQ(e.para, r.para) << where;
        EXPECT_EQ(e.xp, r.placedx) << where;
        EXPECT_EQ(e.yp, r.placedy) << where;
        EXPECT_EQ(e.harmful, r.harmful) << where;
    }
}

TEST_F(entitycreation, collecteditemsandlitcheckpoints)
{
    // Trinket 4 counts as collected before anything is created, so the ordinary kind must not
    // appear.
    obj.collect[4] = 1;
    const int first = create(0, 0, ENTITY_TRINKET, 4);
    EXPECT_FALSE(ent(first).active);
    // The refused trinket left its slot inactive, and the next create takes it again. From here
    // on, first therefore means trinket 5.
    EXPECT_EQ(create(0, 0, ENTITY_TRINKET, 5), first); // the free slot is taken at once
    EXPECT_TRUE(ent(first).active);
    // The shown kind works the other way round: it appears for the collected 4 and not for the
    // uncollected 5.
    EXPECT_TRUE(ent(create(0, 0, ENTITY_TRINKET_SHOWN, 4)).active);
    EXPECT_FALSE(ent(create(0, 0, ENTITY_TRINKET_SHOWN, 5)).active);

    // A checkpoint whose number equals the savepoint is created lit, and with onentity 0 it cannot
    // be touched again.
    game.savepoint = 7;
    const int lit = create(0, 0, ENTITY_CHECKPOINT, 0, 7);
    EXPECT_EQ(ent(lit).colour, COL_PALE_BLUE);
    EXPECT_EQ(ent(lit).onentity, 0);
    // The tile follows the first argument, 0 here and 21 for a 1, whether lit or not.
    EXPECT_EQ(ent(lit).tile, 20);
    game.nodeathmode = true;
    // In this mode a checkpoint is not created at all, not even one with another number.
    EXPECT_FALSE(ent(create(0, 0, ENTITY_CHECKPOINT, 0, 8)).active);

    obj.customcollect[2] = 1;
    // The first argument is the crewman's own number, checked against customcollect. The second
    // picks the colour and the mood.
    EXPECT_FALSE(ent(create(0, 0, ENTITY_CUSTOM_CREWMAN, 2, 3)).active);
    obj.customcrewmoods[3] = 0;
    const int happy = create(0, 0, ENTITY_CUSTOM_CREWMAN, 1, 3);
    // Mood 0 gives the happy tile 0 in place of 144.
    EXPECT_EQ(ent(happy).tile, 0);
    EXPECT_EQ(ent(happy).colour, COL_CREW_RED);
}

TEST_F(entitycreation, crewmenandtheescortedcrewmatetaketheirmood)
{
    // After the colour come the mood, the AI state and, for this state, the way to face.
    const int facing = create(0, 0, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_FACE, 1);
    EXPECT_EQ(ent(facing).tile, 0);
    EXPECT_EQ(ent(facing).dir, 1);
    EXPECT_EQ(ent(facing).state, AI_FACE);
    EXPECT_TRUE(ent(facing).gravity);

    // With mood 2 the tile depends on the colour: blue gets 144 here and red gets 0. Mood 1 below
    // gives red 144.
    EXPECT_EQ(ent(create(0, 0, ENTITY_SUPERCREWMATE, COL_CREW_BLUE, 2)).tile, 144);
    EXPECT_EQ(ent(create(0, 0, ENTITY_SUPERCREWMATE, COL_CREW_RED, 2)).tile, 0);
    const int scm = create(0, 0, ENTITY_SUPERCREWMATE, COL_CREW_RED, 1, 0, 0);
    EXPECT_EQ(ent(scm).tile, 144);
    EXPECT_EQ(ent(scm).type, ETYPE_SUPERCREWMATE);
    EXPECT_EQ(ent(scm).x2, 5200);
}

TEST_F(entitycreation, trophieslightbythebestresults)
{
    struct row
    {
        int number, deaths, swnrank;
        bool trial, complete;
        int tile, colour;
    };
    // Tile 181 with colour 4 is the unlit look. The rows try both sides of a limit: 50 deaths
    // light number 9 and 51 do not. Deaths of -1 mean no result and must not pass as a low count.
    // The last row has every result at its best, and number 20 still stays unlit.
    const row rows[] = {
        {2, -1, 0, true, false, 187, 35},  {2, -1, 0, false, false, 181, 4},
        {7, -1, 0, false, true, 189, 37},  {9, 50, 0, false, false, 183, 40},
        {9, 51, 0, false, false, 181, 4},  {12, 500, 0, false, false, 183, 39},
        {10, -1, 0, false, false, 181, 4}, {15, -1, 3, false, false, 183, 39},
        {18, -1, 5, false, false, 181, 4}, {20, 0, 6, true, true, 181, 4},
    };
    for (const row& r : rows)
    {
        obj.init();
        // These results belong to the game and outlive obj.init(), so each row sets them all.
        game.bestgamedeaths = r.deaths;
        game.swnbestrank = r.swnrank;
        // The trial column fills all the best ranks alike, with 3 for a top result and 0 for none.
        std::fill(game.bestrank.begin(), game.bestrank.end(), r.trial ? 3 : 0);
        game.unlock[5] = r.complete;
        const entclass& e = ent(create(100, 150, ENTITY_TROPHY, 1, r.number));
        EXPECT_EQ(e.tile, r.tile) << r.number << " deaths " << r.deaths;
        EXPECT_EQ(e.colour, r.colour) << r.number << " deaths " << r.deaths;
        EXPECT_EQ(e.para, r.number);
    }
    game.unlock[20] = true;
    // This one is drawn six times as large, so it is moved up and to the left: 100 - 64 = 36 and
    // 150 - 128 = 22.
    const entclass& statue = ent(create(100, 150, ENTITY_TROPHY, 0, 19));
    EXPECT_EQ(statue.size, DRAW_SPRITE6X);
    EXPECT_EQ(statue.tile, 3);
    EXPECT_EQ(statue.xp, 36);
    EXPECT_EQ(statue.yp, 22);
}

TEST_F(entitycreation, playerlevelenemiesborrowalookandtakethecolourgroup)
{
    struct row
    {
        int kind, customtile, tile, animate, colour;
    };
    // The last two: the laboratory halls' looks, from their sources, in their own colours.
    const row rows[] = {
        {0, 12, 78, 1, 12}, {5, 24, 48, 5, 20},      {9, 36, 114, 5, 6},
        {12, 36, 78, 1, 6}, {3, 59 * 12, 164, 1, 6}, {8, 21 * 12, 112, 5, 17},
        {4, 0, 68, 1, 7},   {0, 0, 78, 1, 7},        {1, 0, 88, 1, 11},
    };
    for (const row& r : rows)
    {
        obj.init();
        // Creation reads the kind and the tile from obj and not from its arguments, so both must
        // be set first.
        obj.customenemy = r.kind;
        obj.customplatformtile = r.customtile;
        const entclass& e = ent(create(0, 0, ENTITY_CUSTOM_ENEMY, 2, 3, 0, 0, 320, 240));
        EXPECT_EQ(e.tile, r.tile) << r.kind;
        EXPECT_EQ(e.animate, r.animate) << r.kind;
        EXPECT_EQ(e.colour, r.colour) << r.kind;
        EXPECT_EQ(e.w, 16) << r.kind;
        // Whatever look it borrows, the enemy stays an ordinary harmful mover 16 pixels wide.
        EXPECT_EQ(e.type, ETYPE_MOVER) << r.kind;
        EXPECT_TRUE(e.harmful) << r.kind;
    }
}

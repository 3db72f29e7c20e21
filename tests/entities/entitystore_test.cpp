// The entity store: the slot rule, clean-up, full pools, records, blocks and activity zones.
#include "entitytestsupport.h"

using entitystore = entityroom;

TEST_F(entitystore, anewcreationreusesthelowestfreeslotbelowthecount)
{
    create(0, 0, ENTITY_PLAYER);
    create(10, 0, ENTITY_TERMINAL);
    create(20, 0, ENTITY_TERMINAL);
    ent(1).active = false;
    // Slot 1 is refilled and the count stays 3; the next creation finds no hole and goes on the
    // end as slot 3, raising the count to 4.
    EXPECT_EQ(create(30, 0, ENTITY_TERMINAL), 1);
    EXPECT_EQ(obj.nentity, 3);
    EXPECT_EQ(create(40, 0, ENTITY_TERMINAL), 3);
    EXPECT_EQ(obj.nentity, 4);
}

TEST_F(entitystore, areservedslotpushesthenextcreationabove)
{
    create(0, 0, ENTITY_PLAYER);
    // Marking the slot active is what reserves it, though nothing was created there: the next
    // creation passes slot 1 and takes 2. Once the flag is off, slot 1 is free again.
    ent(obj.nentity).active = true; // what one room builder does before its teleporter
    obj.nentity++;
    EXPECT_EQ(create(0, 0, ENTITY_TELEPORTER), 2);
    ent(1).active = false;
    EXPECT_EQ(create(0, 0, ENTITY_TERMINAL), 1);
}

TEST_F(entitystore, cleanupshrinksonlypasttrailinginactiveslots)
{
    for (int k = 0; k < 3; k++)
    {
        create(0, 0, ENTITY_TERMINAL);
    }
    ent(1).active = false;
    obj.cleanup();
    EXPECT_EQ(obj.nentity, 3); // a hole below an active slot stays
    // With slots 1 and 2 both inactive, the count drops from 3 to 1 in one call and stops there
    // because slot 0 is still active.
    ent(2).active = false;
    obj.cleanup();
    EXPECT_EQ(obj.nentity, 1);

    obj.createblock(BLOCK, 0, 0, 8, 8);
    obj.createblock(BLOCK, 8, 0, 8, 8);
    obj.removeblock(1);
    EXPECT_EQ(obj.nblocks, 2);
    obj.cleanup();
    EXPECT_EQ(obj.nblocks, 1);
}

TEST_F(entitystore, afullpoolrefusesthecreationandwritesnothingpastit)
{
    for (int k = 0; k < MAX_ENTITIES; k++)
    {
        ASSERT_EQ(create(0, 0, ENTITY_TERMINAL), k);
    }
    EXPECT_EQ(create(0, 0, ENTITY_TERMINAL), -1);
    EXPECT_EQ(create(0, 0, ENTITY_DISAPPEARING_PLATFORM), -1);
    EXPECT_EQ(obj.nentity, MAX_ENTITIES);
    EXPECT_EQ(int(obj.entities.size()), MAX_ENTITIES);

    obj.removeallblocks();
    for (int k = 0; k < MAX_BLOCKS + 5; k++)
    {
        // Each block's x is its own number, so the last slot still holding MAX_BLOCKS - 1 shows
        // that the five surplus calls did not overwrite it.
        obj.createblock(DAMAGE, k, 0, 1, 1);
    }
    EXPECT_EQ(obj.nblocks, MAX_BLOCKS);
    EXPECT_EQ(int(obj.blocks.size()), MAX_BLOCKS);
    EXPECT_EQ(obj.blocks[MAX_BLOCKS - 1].xp, MAX_BLOCKS - 1);

    for (int k = 0; k < MAX_LINECROSS + 3; k++)
    {
        obj.copylinecross(0);
    }
    EXPECT_EQ(obj.nlinecrosskludge, MAX_LINECROSS);
}

TEST_F(entitystore, clearkeepstheoldpositionandoutsidemendsonesidepercall)
{
    entclass e;
    e.oldxp = 7;
    e.oldyp = 9;
    e.xp = 50;
    e.harmful = true;
    e.clear();
    EXPECT_EQ(e.oldxp, 7);
    EXPECT_EQ(e.oldyp, 9);
    EXPECT_EQ(e.xp, 0);
    EXPECT_FALSE(e.harmful);
    EXPECT_EQ(e.x2, 320);
    EXPECT_EQ(e.w, 16);

    // Both coordinates start out of range. The first call mends x and returns true, the second
    // mends y, and the third finds nothing to mend, so one call does not promise a position inside
    // the bounds.
    e.x1 = 10;
    e.y1 = 10;
    e.xp = 0;
    e.yp = 0;
    EXPECT_TRUE(e.outside());
    EXPECT_EQ(e.xp, 10);
    EXPECT_EQ(e.yp, 0);
    EXPECT_TRUE(e.outside());
    EXPECT_EQ(e.yp, 10);
    EXPECT_FALSE(e.outside());
    e.xp = 310; // 310 + 16 > 320
    EXPECT_TRUE(e.outside());
    EXPECT_EQ(e.xp, 304);
}

TEST_F(entitystore, blockstruncatetowardzeroandtouchingedgesdonotoverlap)
{
    const int p = create(100, 100, ENTITY_PLAYER); // box 106..118 x 102..123
    obj.createblock(TRIGGER, int(12.9), int(7.2), 8, 8, 4);
    obj.createblock(TRIGGER, int(-0.5), 3, 8, 8, 4);
    EXPECT_EQ(obj.blocks[0].rect.x, 12);
    EXPECT_EQ(obj.blocks[0].rect.y, 7);
    EXPECT_EQ(obj.blocks[1].rect.x, 0);

    obj.createblock(TRIGGER, 106, 123, 12, 8, 8); // touching the box's bottom edge
    obj.createblock(TRIGGER, 110, 100, 0, 30, 9); // no width
    EXPECT_EQ(obj.checktrigger(), -1);
    // The player's box moves from 102..123 to 103..124 and now shares a row with the trigger at y
    // 123. The trigger without width still does not count, though its rows span the box.
    ent(p).yp += 1;
    EXPECT_EQ(obj.checktrigger(), 8);
    EXPECT_EQ(obj.activetrigger, 8);
}

TEST_F(entitystore, blocktestsanswernothinguntiltheroommadeablockofthatkind)
{
    const int p = create(100, 100, ENTITY_PLAYER);
    obj.createblock(BLOCK, 100, 100, 40, 40);
    obj.blocks[0].type = DAMAGE; // a damage area, but no damage block was ever made
    EXPECT_FALSE(obj.checkdamage());
    // This block lies far from the player. Creating it is what turns the damage test on, and the
    // hit then comes from block 0, so changing a type by hand is not enough in a room that made no
    // damage block.
    obj.createblock(DAMAGE, 0, 0, 1, 1);
    EXPECT_TRUE(obj.checkdamage());
    ent(p).rule = RULE_CREW; // the player slot must carry the player's rule
    EXPECT_FALSE(obj.checkdamage());
}

TEST_F(entitystore, removalsbypositionbytriggerandall)
{
    obj.createblock(ACTIVITY, 40, 16, 20, 16, ACTIVITY_TERMINAL_LAB_1);
    obj.createblock(TRIGGER, 40, 16, 8, 8, 8);
    obj.createblock(TRIGGER, 200, 16, 8, 8, 8);
    obj.createblock(TRIGGER, 200, 16, 8, 8, 9);
    obj.createblock(DAMAGE, 41, 16, 8, 8);
    // The match is on the exact corner and ignores the type: the zone and the trigger at (40, 16)
    // go, while the damage block at x 41 stays, though it overlaps them.
    obj.removeblockat(40, 16);
    EXPECT_FALSE(obj.blocks[0].active);
    EXPECT_FALSE(obj.blocks[1].active);
    EXPECT_TRUE(obj.blocks[4].active);
    obj.removetrigger(8);
    EXPECT_FALSE(obj.blocks[2].active);
    EXPECT_TRUE(obj.blocks[3].active);
    // Single removals leave the count at 5 and the other blocks at their indexes; removeallblocks
    // sets it to 0, so the next creation counts from the start.
    EXPECT_EQ(obj.nblocks, 5);
    obj.removeallblocks();
    EXPECT_EQ(obj.nblocks, 0);
    obj.createblock(BLOCK, 0, 0, 8, 8);
    EXPECT_EQ(obj.nblocks, 1);
}

TEST_F(entitystore, activityzonestaketheirpromptscriptandcolourbynumber)
{
    struct row
    {
        int number;
        const char* prompt;
        const char* script;
        int r, g, b;
    };
    // A jukebox number takes the title one below it, as the titles count from 0: jukebox 3 reads
    // JUKEBOX_TITLES[2].
    const row rows[] = {
        {ACTIVITY_EXPLODE, "Press Y to explode", "intro", 255, 130, 20},
        {ACTIVITY_TALK_PURPLE, "Press Y to talk to Zovare", "talkpurple", 255, 134, 255},
        {ACTIVITY_TALK_GREEN, "Press Y to talk to Rovazidod", "talkgreen", 144, 255, 144},
        {ACTIVITY_TALK_BLUE, "Press Y to talk to Roroveru", "talkblue", 95, 95, 255},
        {ACTIVITY_TERMINAL_OUTSIDE_6, "Press Y to activate terminal", "terminal_outside_6", 255,
         130, 20},
        {ACTIVITY_TERMINAL_RADIO, "Press Y to activate terminals", "terminal_radio", 255, 130, 20},
        {ACTIVITY_JUKE_3, JUKEBOX_TITLES[2], "terminal_juke3", 255, 130, 20},
        {ACTIVITY_JUKE_10, JUKEBOX_TITLES[9], "terminal_juke10", 255, 130, 20},
        {36, "", "", 0, 0, 0},
    };
    for (const row& r : rows)
    {
        obj.removeallblocks();
        obj.createblock(ACTIVITY, 0, 0, 20, 16, r.number);
        const blockclass& b = obj.blocks[0];
        EXPECT_EQ(b.prompt, r.prompt) << r.number;
        EXPECT_EQ(b.script, r.script) << r.number;
        EXPECT_EQ(b.r, r.r) << r.number;
        EXPECT_EQ(b.g, r.g) << r.number;
        EXPECT_EQ(b.b, r.b) << r.number;
        EXPECT_EQ(b.trigger, 0) << r.number;
    }
    const std::string third = JUKEBOX_TITLES[2];
    EXPECT_EQ(std::string(third.rbegin(), third.rend()), JUKEBOX_TITLES[9]);
}

TEST_F(entitystore, aplayerlevelterminalkeepsthescriptnamedwhenitwasmade)
{
    obj.customscript = "hello";
    obj.createblock(ACTIVITY, 0, 0, 20, 16, ACTIVITY_CUSTOM_TERMINAL);
    obj.customscript = "other";
    EXPECT_EQ(obj.blocks[0].script, "custom_hello");
    EXPECT_EQ(obj.blocks[0].prompt, "Press Y to activate terminal");
}

TEST_F(entitystore, thelowestoverlappingactivityzonewins)
{
    create(100, 100, ENTITY_PLAYER);
    obj.createblock(ACTIVITY, 90, 90, 40, 40, ACTIVITY_TALK_RED);
    obj.createblock(ACTIVITY, 90, 90, 40, 40, ACTIVITY_TALK_BLUE);
    EXPECT_EQ(obj.checkactivity(), 0);
    // The answer is the block's index, and the lowest one wins; with block 0 switched off, the
    // next overlapping zone, 1, is found.
    obj.removeblock(0);
    EXPECT_EQ(obj.checkactivity(), 1);
}

TEST_F(entitystore, colourwordsandthecrewtable)
{
    obj.createblock(ACTIVITY, 0, 0, 1, 1, 1);
    obj.setblockcolour(0, "Orange"); // words are compared exactly
    EXPECT_EQ(obj.blocks[0].r, 174);
    EXPECT_EQ(obj.blocks[0].g, 174);
    obj.setblockcolour(0, "white");
    EXPECT_EQ(obj.blocks[0].b, 244);
    const int crew[] = {0, 20, 14, 15, 13, 16};
    for (int k = 0; k < 6; k++)
    {
        EXPECT_EQ(obj.crewcolour(k), crew[k]);
    }
    // An index outside 0 to 5 gives 0, the same as crew index 0, so the result does not tell the
    // two apart.
    EXPECT_EQ(obj.crewcolour(6), 0);
    EXPECT_EQ(obj.crewcolour(-1), 0);
}

TEST_F(entitystore, lookupsanswertheirownnothingfound)
{
    EXPECT_EQ(obj.getplayer(), -1);
    // Nothing found is 0 here but -1 for the player, the companion and the teleporter. getcrewman
    // and getlineat also answer 0, which is a real slot too, so a caller cannot tell a miss from
    // slot 0.
    EXPECT_EQ(obj.getscm(), 0);
    EXPECT_EQ(obj.getcompanion(0), -1);
    EXPECT_EQ(obj.getteleporter(), -1);

    create(0, 0, ENTITY_PLAYER);
    create(0, 0, ENTITY_CRUMBLE_TILE);
    const int yellow = create(0, 0, ENTITY_CREWMAN, COL_CREW_YELLOW, 0, AI_FACE, 1);
    const int tele = create(0, 0, ENTITY_TELEPORTER);
    create(0, 52, ENTITY_GRAVITY_LINE_HORIZONTAL, 100);
    EXPECT_EQ(obj.getcompanion(0), 1); // the crumbling tile shares the crew rule
    EXPECT_EQ(obj.getcrewman(CREW_YELLOW), yellow);
    EXPECT_EQ(obj.getcrewman(COL_CREW_YELLOW), yellow);
    EXPECT_EQ(obj.getcrewman(CREW_PURPLE), 0);
    EXPECT_EQ(obj.getlineat(52), 4);
    EXPECT_EQ(obj.getlineat(53), 0);

    // The two lookups differ on inactive slots: getcrewman still finds the crewman by what is left
    // in the slot, while getteleporter skips the inactive one.
    ent(yellow).active = false;
    ent(tele).active = false;
    EXPECT_EQ(obj.getcrewman(CREW_YELLOW), yellow); // until the slot is reused
    EXPECT_EQ(obj.getteleporter(), -1);
}

TEST_F(entitystore, indexesoutsidethearrayschangenothing)
{
    obj.changeflag(12, 1);
    // Valid flags run from 0 to NUM_FLAGS - 1. The two calls outside that range are ignored and do
    // not grow the array.
    obj.changeflag(NUM_FLAGS, 1); // a player-level script may name any number
    obj.changeflag(-1, 1);
    EXPECT_EQ(obj.flags[12], 1);
    EXPECT_EQ(int(obj.flags.size()), NUM_FLAGS);
    obj.createblock(ACTIVITY, 0, 0, 8, 8, ACTIVITY_TALK_RED);
    obj.removeblock(MAX_BLOCKS);
    obj.removeblock(-1);
    obj.setblockcolour(MAX_BLOCKS, "red");
    EXPECT_TRUE(obj.blocks[0].active);
}

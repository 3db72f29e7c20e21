// Room changes: wrapping in each frame of rooms, the doors, the room songs, the event-state
// reset and the gravity lines that go on across an edge.
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "world/worldconstants.h"

// Sets up the current room, the mode flags and the entities, makes a room change, and reads what
// it left in game, map, obj and the music. Most tests go through gotoroom, and others enter by
// warpto, resetplayer or a direct loadlevel. The mode flags must be set before the call, because
// finalmode, custommode and intimetrial decide how the room wraps, which song is asked for and
// whether the event state is reset.
TEST_F(worldtest, theworldwrapsonbothaxes)
{
    struct wrapcase
    {
        int fromx, fromy, tox, toy, roomx, roomy, dir;
    };
    // Rooms run from 100 to 119 on both axes, so 99 becomes 119 and 120 becomes 100. The direction
    // follows the room asked for, not the wrapped one: 119 to 120 gives 1 although the room loaded
    // is 100. Vertical moves give 1 as well.
    const wrapcase cases[] = {{100, 105, 99, 105, 119, 105, 0},
                              {119, 119, 119, 120, 119, 100, 1},
                              {105, 100, 105, 99, 105, 119, 1},
                              {119, 103, 120, 103, 100, 103, 1}};
    for (const wrapcase& c : cases)
    {
        // The starting room matters, since roomchangedir comes from comparing it with the room
        // asked for.
        game.roomx = c.fromx;
        game.roomy = c.fromy;
        gotoroom(c.tox, c.toy);
        EXPECT_EQ(game.roomx, c.roomx);
        EXPECT_EQ(game.roomy, c.roomy);
        EXPECT_EQ(game.roomchangedir, c.dir);
        EXPECT_TRUE(game.roomchange);
        // The doors are numbered from the room asked for, before the wrap.
        EXPECT_EQ(game.door_left, (c.tox - 1) + 100 * c.toy);
        // In the first case, asked for (99,105), this is 100 + 10500 = 10600, while the room
        // loaded is (119,105).
        EXPECT_EQ(game.door_right, (c.tox + 1) + 100 * c.toy);
        EXPECT_EQ(game.door_up, c.tox + 100 * (c.toy - 1));
        EXPECT_EQ(game.door_down, c.tox + 100 * (c.toy + 1));
    }
}

TEST_F(worldtest, thefinalframedoesnotwrapandcountsitsowndeaths)
{
    map.finalmode = true;
    // Room (41,56) reads its deaths from slot 0 + 20 x 8 = 160.
    map.roomdeathsfinal[0 + 20 * 8] = 3;
    gotoroom(41, 56);
    EXPECT_EQ(game.currentroomdeaths, 3);
    EXPECT_EQ(map.finalx, 41);
    // One room further left the coordinates stay as asked, and the death count becomes 0 instead
    // of keeping the 3 of the room before.
    gotoroom(40, 56);
    EXPECT_EQ(game.roomx, 40);
    EXPECT_EQ(map.finalx, 40);
    EXPECT_EQ(map.finaly, 56);
    EXPECT_EQ(game.currentroomdeaths, 0);
    EXPECT_EQ(map.roomname, "Outer Space");
}

TEST_F(worldtest, aplayerlevelwrapsatitsownbounds)
{
    map.custommode = true;
    // Five rooms a side span 100 to 104, so asking for 105 gives 100 and asking for 99 gives 104.
    editor::mapwidth = 5;
    editor::mapheight = 5;
    // The count must still be 7 after both changes: a player level's rooms do not load a count of
    // their own.
    game.currentroomdeaths = 7;
    gotoroom(105, 102);
    EXPECT_EQ(game.roomx, 100);
    EXPECT_EQ(game.roomy, 102);
    gotoroom(102, 99);
    EXPECT_EQ(game.roomx, 102);
    EXPECT_EQ(game.roomy, 104);
    EXPECT_EQ(game.currentroomdeaths, 7);
}

TEST_F(worldtest, roomsongs)
{
    struct songcase
    {
        int x, y;
        bool timetrial, flipmode;
        int song;
    };
    // The first two rows share a room, and only the time trial turns its overworld song into the
    // main theme. A song of -1 marks rooms that leave the music as it is.
    const songcase cases[] = {{112, 114, true, false, SONG_MAINTHEME},
                              {112, 114, false, false, SONG_OVERWORLD},
                              {109, 112, false, true, SONG_TOWER_FLIPMODE},
                              {108, 109, false, false, SONG_TOWER},
                              {115, 102, false, false, SONG_WARPZONE},
                              {101, 117, false, false, SONG_LAB},
                              {111, 113, false, false, SONG_MAINTHEME},
                              {104, 112, false, false, SONG_OVERWORLD},
                              {113, 101, false, false, SONG_OVERWORLD},
                              {111, 101, false, false, -1},
                              {105, 105, false, false, -1}};
    for (const songcase& c : cases)
    {
        // Both are cleared so that no song or request from the row before can affect this one;
        // nicechange then stays -1 unless the room asks for a song.
        m.music.currentsong = -1;
        m.music.nicechange = -1;
        game.intimetrial = c.timetrial;
        m.gxgfx.setflipmode = c.flipmode;
        gotoroom(c.x, c.y);
        EXPECT_EQ(m.music.nicechange, c.song) << c.x << "," << c.y;
    }
    // In the final frame the level's own song is asked for even during a time trial.
    map.finalmode = true;
    m.music.nicechange = -1;
    game.intimetrial = true;
    gotoroom(46, 54);
    EXPECT_EQ(m.music.nicechange, SONG_FINALLEVEL);
}

TEST_F(worldtest, theeventstateisresetunlesstheradiocallwasanswered)
{
    // 7 is a marker: if it is still there after the change, the event state was left alone.
    game.state = 7;
    gotoroom(113, 104);
    EXPECT_EQ(game.state, ROOMSTATE_RADIO);
    gotoroom(113, 105);
    EXPECT_EQ(game.state, ROOMSTATE_IDLE);

    // Once the call is answered, the same room leaves the running state in place.
    obj.flags[STORYFLAG_RADIO_ANSWERED] = 1;
    game.state = 7;
    gotoroom(113, 104);
    EXPECT_EQ(game.state, 7);

    obj.flags[STORYFLAG_RADIO_ANSWERED] = 0;
    // A time trial keeps the state even with the call unanswered, and so does the final frame
    // below.
    game.intimetrial = true;
    gotoroom(113, 104);
    EXPECT_EQ(game.state, 7);

    game.intimetrial = false;
    map.finalmode = true;
    gotoroom(46, 54);
    EXPECT_EQ(game.state, 7);
}

TEST_F(worldtest, achangeleavesonlytheplayerandthenewroom)
{
    entclass& p = player();
    p.xp = 150;
    p.yp = 90;
    // Stale values that the change must replace with the position held on leaving, 150 and 90.
    p.oldxp = 3;
    p.oldyp = 4;
    obj.createentity(game, 40, 40, ENTITY_CHECKPOINT, 1, 99);
    obj.createblock(DAMAGE, 0, 0, 8, 8);
    game.activetele = true;
    game.readytotele = 20;
    game.mobilequicksave_thisroom = true;
    gotoroom(105, 105);
    EXPECT_EQ(activeentities(ETYPE_CHECKPOINT).size(), 0u);
    EXPECT_EQ(activeblocks(DAMAGE).size(), 0u);
    EXPECT_FALSE(obj.opt_usedamage);
    EXPECT_FALSE(game.activetele);
    EXPECT_EQ(game.readytotele, 0);
    EXPECT_FALSE(game.mobilequicksave_thisroom);
    ASSERT_GE(obj.getplayer(), 0);
    // The player is looked up again because the change clears other entities, so its slot is asked
    // for and not assumed.
    EXPECT_EQ(obj.entities[obj.getplayer()].oldxp, 150);
    EXPECT_EQ(obj.entities[obj.getplayer()].oldyp, 90);
}

TEST_F(worldtest, atmosttwentyedgelinesarekept)
{
    player();
    // All 25 lines start at x 0 and so touch the left edge, five more than can be kept. The count
    // must stop at MAX_LINECROSS.
    for (int i = 0; i < 25; i++)
    {
        obj.createentity(game, 0, 8 * i, ENTITY_GRAVITY_LINE_HORIZONTAL, 40);
    }
    gotoroom(105, 105);
    EXPECT_EQ(obj.nlinecrosskludge, MAX_LINECROSS);
}

TEST_F(worldtest, warpingplacesanentityonatile)
{
    entclass& p = player();
    game.teleport = true;
    game.gravitycontrol = 1;
    map.warpto(105, 106, obj.getplayer(), 12, 10, m.gxgfx, game, obj, m.music);
    const entclass& q = obj.entities[obj.getplayer()];
    EXPECT_EQ(game.roomx, 105);
    EXPECT_EQ(game.roomy, 106);
    // Tile (12,10) is pixel (96,80). The entity's height is taken off y, so its bottom edge, not
    // its top, lies on the tile's line.
    EXPECT_EQ(q.xp, 96);
    EXPECT_EQ(q.yp, 80 - p.h);
    EXPECT_FALSE(game.teleport);
    EXPECT_EQ(game.gravitycontrol, 0);
}

TEST_F(worldtest, respawninthesaveroomloadsnothing)
{
    gotoroom(105, 105);
    player();
    game.saverx = 105;
    game.savery = 105;
    game.savex = 40;
    game.savey = 50;
    game.savedir = 1;
    // Loading a room clears this flag, so finding it still set proves that the respawn only moved
    // the player. With another save room, further down, it is cleared.
    m.gxgfx.foregrounddrawn = true;
    map.resetplayer(m.gxgfx, game, obj, m.music);
    const entclass& p = obj.entities[obj.getplayer()];
    EXPECT_TRUE(m.gxgfx.foregrounddrawn);
    EXPECT_EQ(p.xp, 40);
    EXPECT_EQ(p.yp, 50);
    EXPECT_EQ(p.dir, 1);
    EXPECT_EQ(p.vx, 0);
    EXPECT_TRUE(p.invis);
    EXPECT_EQ(game.lifeseq, 10);
    // A deathseq of -1 means that no death is running.
    EXPECT_EQ(game.deathseq, -1);

    game.saverx = 106;
    map.resetplayer(m.gxgfx, game, obj, m.music);
    EXPECT_EQ(game.roomx, 106);
    EXPECT_FALSE(m.gxgfx.foregrounddrawn);
}

// The warp zone's last room holds the next slot while it makes its teleporter, so the companion
// made after the load takes that slot and is drawn in front; the hold never writes past the pool
// and frees only the slot it held.
TEST_F(worldtest, thewarpzonesendroomholdsaslotonlywhilethepoolhasone)
{
    struct poolcase
    {
        const char* name;
        int used;       // slots in use before the load, the player's in slot 0 among them
        int teleporter; // the slot the teleporter takes; -1 refused
        int next;       // the slot the next entity takes; -1 none
    };
    // In the normal case the hold takes slot 1, the teleporter slot 2, and the freed slot 1 goes
    // to the next entity. With one slot left the hold takes it, the teleporter is refused, and the
    // slot is free again afterwards. With a full pool there is nothing to hold or to free.
    const poolcase cases[] = {{"normal", 1, 2, 1},
                              {"full pool", MAX_ENTITIES, -1, -1},
                              {"one slot left", MAX_ENTITIES - 1, -1, MAX_ENTITIES - 1}};
    for (const poolcase& c : cases)
    {
        for (entclass& e : obj.entities)
        {
            e.active = false;
        }
        obj.nentity = 0;
        obj.createentity(game, 40, 40, ENTITY_PLAYER);
        for (int k = 1; k < c.used; k++)
        {
            // Each filler's x is its own slot number, which lets the check after the load tell
            // whether a slot was written over.
            obj.createentity(game, k, 0, ENTITY_TRINKET, 0);
        }
        // The level class is called directly, because gotoroom would clear the fillers first.
        map.warplevel.loadlevel(115, 100, game, obj);
        int teleporter = -1;
        for (int k = 0; k < obj.nentity; k++)
        {
            const entclass& e = obj.entities[k];
            // The teleporter is known by its position. The fillers stand at y 0, so none of them
            // can match.
            teleporter = e.active && e.xp == 112 && e.yp == 68 ? k : teleporter;
        }
        EXPECT_EQ(teleporter, c.teleporter) << c.name;
        EXPECT_EQ(obj.nentity, c.teleporter < 0 ? MAX_ENTITIES : 3) << c.name;
        // Every filler is still in use, with its own position: nothing was written over or freed.
        for (int k = 1; k < c.used; k++)
        {
            EXPECT_TRUE(obj.entities[k].active && obj.entities[k].xp == k) << c.name << " " << k;
        }
        EXPECT_EQ(obj.createentity(game, 0, 0, ENTITY_TRINKET, 0), c.next) << c.name;
    }
}

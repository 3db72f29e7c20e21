// Where each kind of game begins, and what the full reset before every start clears.
#include "game/gameconstants.h"
#include "shell/playfixture.h"

#include <functional>

// Runs the different ways into a game and checks the state they leave behind. The first test
// spoils a session's counters, calls one start per table row and compares the save point, gravity
// and direction with that row. The second follows the current song through a story start and a
// trial start. The third fills a running session with leftovers and calls hardreset directly,
// which separates what the reset clears by itself from what it leaves to the starts.
TEST(gamestarts, eachstartbeginsatitspointwithfreshcounters)
{
    struct startcase
    {
        const char* name;
        std::function<void(playsession&)> start;
        int x, y, rx, ry, gc, dir;
    };
    const std::vector<startcase> cases = {
        {"new game", [](playsession& s) { s.game.start(s.obj, s.m.music); }, 232, 113, 104, 110, 0,
         1},
        {"secret lab", [](playsession& s) { s.game.startspecial(0, s.obj, s.m.music); }, 104, 169,
         118, 106, 0, 1},
        {"intermission", [](playsession& s) { s.game.startspecial(1, s.obj, s.m.music); }, 80, 57,
         41, 56, 0, 0},
        {"special 2", [](playsession& s) { s.game.startspecial(2, s.obj, s.m.music); }, 232, 113,
         104, 110, 0, 1},
        {"station 2 trial", [](playsession& s) { s.game.starttrial(3, s.obj, s.m.music); }, 148, 38,
         112, 114, 1, 0},
        {"final trial", [](playsession& s) { s.game.starttrial(5, s.obj, s.m.music); }, 101, 113,
         46, 54, 0, 1},
        {"trial 6", [](playsession& s) { s.game.starttrial(6, s.obj, s.m.music); }, 232, 113, 104,
         110, 0, 1},
        {"player level",
         [](playsession& s)
         {
             // customstart takes its point from these fields, and their coordinates match no other
             // row. crewmates is set here, after the loop has zeroed it, so the later check for 0
             // shows that this path clears it. The expected 40, 50 also shows that customstart
             // replaces the point start gave, 232, 113.
             s.game.edsavex = 40;
             s.game.edsavey = 50;
             s.game.edsaverx = 101;
             s.game.edsavery = 102;
             s.game.edsavegc = 1;
             s.game.edsavedir = 0;
             s.game.crewmates = 3;
             s.game.start(s.obj, s.m.music);
             s.game.customstart(s.obj, s.m.music);
         },
         40, 50, 101, 102, 1, 0}};
    for (const startcase& c : cases)
    {
        SCOPED_TRACE(c.name);
        playsession s;
        gameclass& g = s.game;
        // The values up to jumpheld differ from those expected afterwards, so a start that left
        // one of them alone would fail.
        g.trinkets = 7;
        g.coins = 3;
        g.savepoint = 12;
        g.state = 50;
        g.deathseq = 4;
        g.lifeseq = 10;
        g.jumpheld = false;
        g.crewmates = 0;
        c.start(s);
        EXPECT_EQ(g.savex, c.x);
        EXPECT_EQ(g.savey, c.y);
        EXPECT_EQ(g.saverx, c.rx);
        EXPECT_EQ(g.savery, c.ry);
        EXPECT_EQ(g.savegc, c.gc);
        EXPECT_EQ(g.gravitycontrol, c.gc);
        EXPECT_EQ(g.savedir, c.dir);
        EXPECT_EQ(g.savepoint, 0);
        EXPECT_EQ(g.trinkets, 0);
        EXPECT_EQ(g.coins, 0);
        EXPECT_EQ(g.crewmates, 0);
        EXPECT_EQ(g.state, 0);
        EXPECT_EQ(g.deathseq, -1);
        EXPECT_EQ(g.lifeseq, 0);
        EXPECT_TRUE(g.jumpheld);
    }
}

TEST(gamestarts, onlythenewgamestartsthestorysongandonlywithcutscenes)
{
    for (const bool cutscenes : {true, false})
    {
        playsession s;
        // A known song plays first, so with cutscenes off the check can tell that start left the
        // music as it was.
        s.m.music.play(SONG_TITLE);
        s.game.nocutscenes = !cutscenes;
        s.game.start(s.obj, s.m.music);
        EXPECT_EQ(s.m.music.currentsong, cutscenes ? SONG_STORY : SONG_TITLE);
        // The trial starts in the same session, so the expected song is whichever one start left
        // playing.
        s.game.starttrial(0, s.obj, s.m.music);
        EXPECT_EQ(s.m.music.currentsong, cutscenes ? SONG_STORY : SONG_TITLE);
    }
}

TEST_F(playtest, thefullresetleavesnoplaymodesequencescriptorbox)
{
    play(corridor(), 100, FLOOR_Y);
    game.intimetrial = true;
    game.nodeathmode = true;
    game.inintermission = true;
    game.companion = 11;
    game.state = 3024;
    game.statedelay = 9;
    game.crewstats.assign(6, true);
    game.deathcounts = 12;
    game.minutes = 5;
    game.teleportscript = "gamecomplete";
    game.advancetext = true;
    game.pausescript = true;
    game.trinkets = 4;
    map.finalmode = true;
    map.roomdeaths[33] = 4;
    map.roomdeathsfinal[7] = 2;
    map.explored[5] = 1;
    m.gxgfx.flipmode = true;
    m.gxgfx.setflipmode = true;
    m.gxgfx.createtextbox("left over", 10, 10);
    obj.flags[40] = 1;
    obj.collect[3] = 1;
    player().tile = 144;
    m.script.load("intro");
    m.script.hardreset(*m.key, m.gxgfx, game, map, obj, m.help, m.music);
    EXPECT_FALSE(game.intimetrial || game.nodeathmode || game.inintermission);
    EXPECT_EQ(game.companion, 0);
    EXPECT_EQ(game.state, 0);
    EXPECT_EQ(game.statedelay, 0);
    // Six flags were set, yet the count falls to 1 and not to 0: a fresh game begins with one
    // already home.
    EXPECT_EQ(game.crewrescued(), 1);
    EXPECT_EQ(game.deathcounts, 0);
    EXPECT_EQ(game.minutes, 0);
    EXPECT_EQ(game.teleportscript, "");
    EXPECT_EQ(game.hardestroom, "Welcome Aboard");
    EXPECT_FALSE(map.finalmode);
    EXPECT_EQ(map.roomdeaths[33], 0);
    EXPECT_EQ(map.roomdeathsfinal[7], 0);
    EXPECT_EQ(map.explored[5], 0);
    EXPECT_FALSE(m.gxgfx.flipmode);
    // The reset doesn't drop the box at once, so slot 0 can still be read here.
    EXPECT_EQ(m.gxgfx.textbox[0].tm, 2) << "the box is on its way out";
    EXPECT_EQ(obj.flags[40], 0);
    EXPECT_EQ(obj.collect[3], 0);
    // Entities survive the reset, so player() still finds one, with its tile back from 144 to 0.
    EXPECT_EQ(player().tile, 0);
    EXPECT_FALSE(m.script.running);
    EXPECT_EQ(m.script.scriptname, "null");
    // Left alone: the text-box switches, the counters every start resets, the settings.
    EXPECT_TRUE(game.advancetext);
    EXPECT_TRUE(game.pausescript);
    EXPECT_EQ(game.trinkets, 4);
    EXPECT_TRUE(m.gxgfx.setflipmode);
    EXPECT_GT(obj.nentity, 0);
}

// Starting play from the title as a menu's choice does, mode by mode, and travelling between
// teleporters: where each start lands after its first frame, and what an arrival leaves.
#include "game/eventstates.h"
#include "host/hosttrace.h"
#include "playfixture.h"
#include "testsupport.h"

#include <filesystem>

namespace
{
// A booted game whose title starts mode t on frame 1, as the runner's --start-mode does.
class startsession : public playsession
{
public:
    explicit startsession(int t, const std::string& dir = "") : playsession(dir)
    {
        game.mainmenu = t;
        m.gxgfx.fademode = FADE_BLACK;
        run.step();
    }
};

// A spot to continue from: the save point at (x, y) of room (rx, ry), facing left.
struct savespot
{
    int rx;
    int ry;
    int x;
    int y;
    int savepoint;
};
const savespot TELESPOT = {112, 105, 150, 100, 11};
// The game save holds a checkpoint of the station, whose identities run past 400000.
const savespot QUICKSPOT = {114, 105, 200, 113, 441520};

// Plays a moment at the spot and writes the game save there, as a checkpoint does; for the
// teleporter save the file then takes that store's name (only the end of the game writes it).
void savein(const std::string& dir, const savespot& at, bool tele)
{
    playsession s(dir);
    enterworldroom(s.m, at.rx, at.ry, at.x, at.y, 0);
    s.run.run(3);
    gameclass& g = s.game;
    g.savepoint = at.savepoint;
    g.savedir = 0;
    g.trinkets = 3;
    ASSERT_EQ(g.savequick(s.map, s.obj, s.m.music, s.m.help), storestate::ondisk);
    if (tele)
    {
        std::filesystem::rename(dir + "/qopple_quicksave", dir + "/qopple_telesave");
    }
}
} // namespace

TEST(startmodes, everystartleavesthegameaplayablefirstframe)
{
    // Both saves are there, for the two continues.
    tempfolder dir;
    savein(dir.path, TELESPOT, true);
    savein(dir.path, QUICKSPOT, false);
    const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (const int t : modes)
    {
        SCOPED_TRACE(t);
        startsession s(t, dir.path);
        EXPECT_EQ(s.game.gamestate, gamemodes::GAMEMODE);
        EXPECT_EQ(s.game.state, 0);
        EXPECT_EQ(s.game.deathseq, -1);
        EXPECT_TRUE(s.game.jumpheld);
        EXPECT_EQ(s.m.script.laststartmode, t);
        EXPECT_GE(s.obj.getplayer(), 0);
        if (t != STARTMODE_LOADTELE && t != STARTMODE_LOADQUICK)
        {
            EXPECT_EQ(s.game.savepoint, 0);
            continue;
        }
        // A continue comes back where its save was made, with what it held, and fades in.
        const savespot& at = t == STARTMODE_LOADTELE ? TELESPOT : QUICKSPOT;
        EXPECT_EQ(s.game.savepoint, at.savepoint);
        EXPECT_EQ(s.game.roomx, at.rx);
        EXPECT_EQ(s.game.roomy, at.ry);
        EXPECT_EQ(s.player().xp, at.x);
        EXPECT_EQ(s.player().yp, at.y);
        EXPECT_EQ(s.player().dir, 1) << "the first game of a run makes the player facing right";
        EXPECT_EQ(s.game.savedir, 0);
        EXPECT_EQ(s.game.trinkets, 3);
        EXPECT_NE(s.m.gxgfx.fademode, FADE_BLACK);
    }
}

TEST(startmodes, continuinginthetowerputsthecameraontheplayer)
{
    tempfolder dir;
    {
        // Into the tower from the room at its foot, climbed a little way, and saved there.
        playsession s(dir.path);
        enterworldroom(s.m, 108, 109, 10, 40, 0);
        s.map.gotoroom(109, 109, s.m.gxgfx, s.game, s.obj, s.m.music);
        ASSERT_TRUE(s.map.towermode);
        s.run.run(20);
        s.game.savex = int(s.player().xp);
        s.game.savey = int(s.player().yp);
        s.game.saverx = 109;
        s.game.savery = 109;
        ASSERT_EQ(s.game.savequick(s.map, s.obj, s.m.music, s.m.help), storestate::ondisk);
    }
    startsession s(STARTMODE_LOADQUICK, dir.path);
    ASSERT_TRUE(s.map.towermode);
    EXPECT_EQ(s.game.roomx, 109);
    EXPECT_EQ(s.game.roomy, 109);
    EXPECT_EQ(s.player().yp, s.game.savey);
    // Camera mode 0 is the start of the scroll, which the first frame's tower logic begins.
    EXPECT_EQ(s.map.cameramode, TOWERCAM_SCROLL);
    EXPECT_EQ(s.map.colsuperstate, 0);
    // The player stands 120 pixels below the top of the view, the backdrop at half of that.
    EXPECT_EQ(s.map.ypos, s.player().yp - 120);
    EXPECT_EQ(s.map.bypos, s.map.ypos / 2);
}

TEST(startmodes, thenewgamewaitsblackfortheopeningscript)
{
    startsession s(STARTMODE_NEWGAME);
    EXPECT_EQ(s.game.roomx, 104);
    EXPECT_EQ(s.game.roomy, 110);
    EXPECT_EQ(s.player().xp, 232);
    EXPECT_EQ(s.player().yp, 113);
    EXPECT_EQ(s.player().dir, 1);
    EXPECT_EQ(s.m.music.currentsong, SONG_STORY);
    EXPECT_TRUE(s.m.gxgfx.showcutscenebars);
    EXPECT_GE(s.m.gxgfx.cutscenebarspos, 320);
    EXPECT_EQ(s.m.script.scriptname, "intro");
    EXPECT_TRUE(s.m.script.running);
    EXPECT_EQ(s.m.gxgfx.fademode, FADE_BLACK);
}

TEST(startmodes, thetrialshavetheirparsandtargets)
{
    const int table[6][2] = {{75, 2}, {165, 4}, {105, 2}, {200, 5}, {120, 1}, {135, 1}};
    for (int k = 0; k < 6; k++)
    {
        SCOPED_TRACE(k);
        startsession s(STARTMODE_TIMETRIAL + k);
        EXPECT_TRUE(s.game.intimetrial);
        EXPECT_TRUE(s.game.nocutscenes);
        EXPECT_EQ(s.game.timetriallevel, k);
        EXPECT_EQ(s.game.timetrialpar, table[k][0]);
        EXPECT_EQ(s.game.timetrialshinytarget, table[k][1]);
        EXPECT_NE(s.m.gxgfx.fademode, FADE_BLACK);
        if (k == TRIAL_STATION2)
        {
            EXPECT_EQ(s.game.roomx, 112);
            EXPECT_EQ(s.game.roomy, 114);
            EXPECT_EQ(s.game.savex, 148);
            EXPECT_EQ(s.game.savey, 38);
            EXPECT_EQ(s.game.gravitycontrol, 1);
            EXPECT_EQ(s.player().dir, 1) << "the first game of a run makes the player facing right";
        }
        if (k == TRIAL_FINAL)
        {
            EXPECT_TRUE(s.map.finalmode);
            EXPECT_EQ(s.map.finalx, 46);
            EXPECT_EQ(s.map.finaly, 54);
            EXPECT_EQ(s.game.roomx, 46);
            EXPECT_EQ(s.game.savex, 101);
            EXPECT_EQ(s.game.savey, 113);
        }
    }
}

TEST(startmodes, thesecretlabopenswitheverythingfound)
{
    startsession s(STARTMODE_SECRETLAB);
    EXPECT_EQ(s.game.trinkets, 20);
    for (int c : s.obj.collect)
    {
        EXPECT_EQ(c, 1);
    }
    for (int c : s.map.explored)
    {
        EXPECT_EQ(c, 1);
    }
    EXPECT_TRUE(s.game.insecretlab);
    EXPECT_TRUE(s.map.showteleporters);
    EXPECT_EQ(s.m.music.currentsong, SONG_SECRETLAB);
    EXPECT_EQ(s.game.roomx, 118);
    EXPECT_EQ(s.game.roomy, 106);
}

TEST(startmodes, theintermissionreplayshavetheirpartners)
{
    for (int t = 12; t <= 19; t++)
    {
        SCOPED_TRACE(t);
        startsession s(t);
        const int partner = t < 16 ? t - 10 : t - 14;
        EXPECT_EQ(s.game.lastsaved, partner);
        EXPECT_TRUE(s.game.crewstats[partner]);
        EXPECT_TRUE(s.game.inintermission);
        EXPECT_EQ(s.game.companion, t < 16 ? 11 : 0);
        EXPECT_EQ(s.game.supercrewmate, t < 16);
        EXPECT_TRUE(s.map.finalmode);
        EXPECT_EQ(s.game.roomx, 41);
        EXPECT_EQ(s.game.roomy, 56);
        EXPECT_EQ(s.game.savex, 80);
        EXPECT_EQ(s.game.savey, 57);
        EXPECT_EQ(s.game.savedir, 0);
        EXPECT_EQ(s.m.script.scriptname, t < 16 ? "intermission_1" : "intermission_2");
    }
}

TEST(startmodes, anunknownmodeorlevelstartsnothing)
{
    for (const int t : {-1, 24, 99, 101})
    {
        SCOPED_TRACE(t);
        startsession s(t);
        EXPECT_EQ(s.game.gamestate, gamemodes::TITLEMODE);
        EXPECT_EQ(s.m.script.laststartmode, t);
        EXPECT_FALSE(host().quitrequested);
    }
    // A player level outside the list: the title fades back in, with a trace line.
    std::vector<std::string> trace;
    sethosttracesink([&](const std::string& l) { trace.push_back(l); });
    for (const int t : {STARTMODE_PLAYERLEVEL, STARTMODE_PLAYERLEVEL_CONTINUE})
    {
        playsession s;
        s.game.playcustomlevel = 40;
        s.game.mainmenu = t;
        s.m.gxgfx.fademode = FADE_BLACK;
        s.run.step();
        EXPECT_EQ(s.game.gamestate, gamemodes::TITLEMODE);
        EXPECT_NE(s.m.gxgfx.fademode, FADE_BLACK);
    }
    sethosttracesink({});
    EXPECT_EQ(trace.size(), 2u);
}

TEST(startmodes, quittingwritesthesettingsonceandends)
{
    tempfolder dir;
    const std::string out = headlessoutput(
        "--start-mode 100 --frames 50 --trace game.gamestate --store-dir " + dir.path);
    EXPECT_EQ(out, "1 1\n") << "only frame 1 runs";
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/qopple_unlock"));
}

TEST(startmodes, thestartmodeoptionisoneofthestartchoices)
{
    EXPECT_EQ(headlessoutput("--start-mode 0 --room 110,110 --frames 1"), "exit 2");
    EXPECT_EQ(headlessoutput("--start-mode x --frames 1"), "exit 2");
    EXPECT_EQ(
        headlessoutput("--start-mode 0 --frames 1 --trace game.roomx,game.roomy,script.scriptname"),
        "1 104 110 \"intro\"\n");
}

TEST(teleporting, intothestationthearrivalsavesandsaysso)
{
    tempfolder dir;
    playsession s(dir.path);
    enterworldroom(s.m, 102, 111, 150, 100, 0);
    s.game.teleport_to_x = 18;
    s.game.teleport_to_y = 7;
    s.game.teleport_to_new_area = true;
    s.run.step();
    EXPECT_EQ(s.game.roomx, 118);
    EXPECT_EQ(s.game.roomy, 107);
    EXPECT_EQ(s.game.state, STATE_ARRIVE_FARLEFT);
    const int t = s.obj.getteleporter();
    ASSERT_GE(t, 0);
    EXPECT_EQ(s.game.savex, int(s.obj.entities[t].xp) + 44);
    EXPECT_EQ(s.game.savey, int(s.obj.entities[t].yp) + 44);
    EXPECT_EQ(s.game.saverx, 118);
    EXPECT_EQ(s.game.savepoint, s.obj.entities[t].para);
    ASSERT_EQ(s.m.gxgfx.ntextbox, 1);
    EXPECT_EQ(s.m.gxgfx.textbox[0].line[0], "    Game Saved    ");
    EXPECT_EQ(s.m.gxgfx.textbox[0].yp, 12);
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/qopple_quicksave"));
    // The box stands 25 frames and then fades.
    int shown = 1;
    while (s.m.gxgfx.ntextbox > 0 && s.m.gxgfx.textbox[0].tm != 2 && shown < 100)
    {
        s.run.step();
        shown++;
    }
    EXPECT_NEAR(shown, 25, 1);
}

// Journeys to the teleporters of the warp zone, of the far corner (117,117) and of the
// laboratory's (107,115) and (102,104): the player is set down at x 150, or 88 in the far
// corner, y 110, and the save point goes onto the teleporter there, its position plus 44 both
// ways.
TEST(teleporting, eachjourneysetstheplayerdownandsavesatitsteleporter)
{
    struct journey
    {
        int cellx;
        int celly;
        int x;
        int savex;
        int savey;
    };
    for (const journey& j : {journey{18, 1, 150, 104, 92}, journey{15, 0, 150, 156, 112},
                             journey{17, 17, 88, 156, 116}, journey{7, 15, 150, 136, 96},
                             journey{2, 4, 150, 120, 112}})
    {
        SCOPED_TRACE(j.cellx * 100 + j.celly);
        playsession s;
        enterworldroom(s.m, 102, 111, 150, 100, 0);
        s.game.teleport_to_x = j.cellx;
        s.game.teleport_to_y = j.celly;
        s.game.teleport_to_new_area = true;
        s.run.step();
        EXPECT_EQ(s.game.roomx, 100 + j.cellx);
        EXPECT_EQ(s.game.roomy, 100 + j.celly);
        EXPECT_DOUBLE_EQ(s.player().xp, j.x);
        EXPECT_DOUBLE_EQ(s.player().yp, 110);
        EXPECT_EQ(s.game.savex, j.savex);
        EXPECT_EQ(s.game.savey, j.savey);
        EXPECT_EQ(s.game.saverx, 100 + j.cellx);
        EXPECT_EQ(s.game.savery, 100 + j.celly);
    }
}

TEST(teleporting, asavethatfailsshowsnoboxandajourneywithoutaplayerstillarrives)
{
    for (const bool player : {true, false})
    {
        SCOPED_TRACE(player);
        // The stores live in memory only: no save reaches a disk.
        playsession s;
        enterworldroom(s.m, 102, 111, 150, 100, 0);
        s.game.savedir = 0;
        s.player().dir = 1;
        if (!player)
        {
            s.obj.nentity = 0;
        }
        std::vector<std::string> trace;
        sethosttracesink([&](const std::string& l) { trace.push_back(l); });
        s.game.teleport_to_x = 18;
        s.game.teleport_to_y = 7;
        s.game.teleport_to_new_area = true;
        s.run.step();
        sethosttracesink({});
        EXPECT_EQ(s.game.roomx, 118);
        EXPECT_EQ(s.game.roomy, 107);
        EXPECT_EQ(s.game.state, STATE_ARRIVE_FARLEFT);
        EXPECT_EQ(s.game.saverx, 118);
        EXPECT_EQ(s.m.gxgfx.ntextbox, 0);
        EXPECT_FALSE(trace.empty());
        // The save takes the player's facing; without a player it keeps the one it had.
        EXPECT_EQ(s.game.savedir, player ? 1 : 0);
    }
}

TEST(teleporting, ateleportscripttakesoverthearrivalattheship)
{
    tempfolder dir;
    playsession s(dir.path);
    enterworldroom(s.m, 113, 105, 150, 100, 0);
    s.game.teleport_to_x = 18;
    s.game.teleport_to_y = 7;
    s.game.teleportscript = "levelonecomplete";
    s.game.teleport_to_new_area = true;
    s.run.step();
    EXPECT_EQ(s.game.roomx, 102);
    EXPECT_EQ(s.game.roomy, 111);
    EXPECT_EQ(s.game.state, 0);
    EXPECT_EQ(s.m.script.scriptname, "levelonecomplete");
    EXPECT_EQ(s.game.teleportscript, "");
    EXPECT_EQ(s.m.gxgfx.ntextbox, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/qopple_quicksave"));
}

TEST(teleporting, aroomwithoutateleportersavesattheplayersplace)
{
    tempfolder dir;
    playsession s(dir.path);
    enterworldroom(s.m, 113, 105, 150, 100, 0);
    s.player().dir = 0;
    // The empty cell (101,107) has no room, so no teleporter.
    s.game.teleport_to_x = 1;
    s.game.teleport_to_y = 7;
    s.game.teleport_to_new_area = true;
    s.run.step();
    ASSERT_EQ(s.obj.getteleporter(), -1);
    EXPECT_EQ(s.game.roomx, 101);
    EXPECT_EQ(s.game.state, STATE_ARRIVE);
    EXPECT_EQ(s.game.savex, 150);
    EXPECT_EQ(s.game.savey, 110);
    EXPECT_EQ(s.game.savedir, 0);
    EXPECT_EQ(s.game.saverx, 101);
    // The arrival runs to its end and gives control back.
    s.run.run(45);
    EXPECT_EQ(s.game.state, 0);
    EXPECT_TRUE(s.game.hascontrol);
    EXPECT_FALSE(s.player().invis);
}

TEST(startmodes, anewgameplaysitsopeningandhandsthecontrolsover)
{
    // An opening of our own that fades in, puts the bars away and starts the move hint.
    playsession s;
    s.m.script.library.addfixture(
        "intro", {"fadein()", "untilfade()", "endcutscene()", "untilbars()", "gamestate(4)"});
    s.game.mainmenu = STARTMODE_NEWGAME;
    s.m.gxgfx.fademode = FADE_BLACK;
    int hint = -1;
    for (int n = 1; n <= 120 && hint < 0; n++)
    {
        s.run.step();
        for (int k = 0; k < s.m.gxgfx.ntextbox; k++)
        {
            if (s.m.gxgfx.textbox[k].line[0] == "  Press left and right to move  ")
            {
                hint = k;
            }
        }
    }
    ASSERT_GE(hint, 0);
    EXPECT_EQ(s.m.gxgfx.textbox[hint].yp, 195);
    EXPECT_GE(s.m.gxgfx.textbox[hint].timer, 58);
    EXPECT_FALSE(s.m.script.running);
    EXPECT_EQ(s.game.state, 0);
    // The player walks.
    const double x = s.player().xp;
    s.pad("BUTTON_22", 1);
    s.run.run(10);
    EXPECT_GT(s.player().xp, x + 10);
}

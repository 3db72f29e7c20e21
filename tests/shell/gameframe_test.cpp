// The core game frame and the player's controls, frame by frame in rooms of our own.
#include "game/playconstants.h"
#include "playfixture.h"

#include <cmath>

namespace
{
const char* const O = "BUTTON_96";
const char* const Y = "BUTTON_100";
const char* const RIGHT = "BUTTON_22";
} // namespace

TEST_F(playtest, afreshpressonthefloorflips)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    ASSERT_GT(player().onground, 0);
    const int flips = game.totalflips;
    const int from = run.frame;
    pad(O, 1);
    run.step();
    EXPECT_EQ(game.gravitycontrol, 1);
    EXPECT_EQ(game.totalflips, flips + 1);
    EXPECT_EQ(effectframes(SFX_JUMP, from), std::vector<int>{1});
    // Holding the button does not flip again on the ceiling.
    run.run(20);
    EXPECT_EQ(game.gravitycontrol, 1);
    EXPECT_EQ(game.totalflips, flips + 1);
    // A release and a new press flip back down.
    pad(O, 0);
    run.step();
    pad(O, 1);
    run.step();
    EXPECT_EQ(game.gravitycontrol, 0);
    EXPECT_EQ(game.totalflips, flips + 2);
}

TEST(playcontrols, apressheldfromtwoframesbeforelandingflipsonlanding)
{
    // Drops the player onto the floor with the action button pressed and released on the given
    // frames (0: never); gives the frame of the flip, -1 for none, and the frame after the one
    // whose render first counts the floor touched.
    struct outcome
    {
        int flipped = -1;
        int landing = -1;
    };
    auto drop = [](int pressat, int releaseat)
    {
        playsession s;
        s.play(corridor(), 100, 120);
        outcome o;
        for (int n = 1; n <= 60; n++)
        {
            if (n == pressat)
            {
                s.pad(O, 1);
            }
            if (n == releaseat)
            {
                s.pad(O, 0);
            }
            s.run.step();
            if (o.flipped < 0 && s.game.gravitycontrol == 1)
            {
                o.flipped = n;
            }
            if (o.landing < 0 && s.player().onground > 0)
            {
                o.landing = n + 1;
            }
        }
        return o;
    };
    const int landing = drop(0, 0).landing;
    ASSERT_GT(landing, 3);
    EXPECT_EQ(drop(landing - 2, 0).flipped, landing);
    EXPECT_EQ(drop(landing - 2, landing - 1).flipped, -1);
    // Three frames early the request has run out before the floor is reached.
    EXPECT_EQ(drop(landing - 5, 0).flipped, -1);
}

TEST_F(playtest, athreeframetapmovesthreeandahalftilesandstopsdead)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    const double start = player().xp;
    pad(RIGHT, 1);
    run.run(3);
    pad(RIGHT, 0);
    run.step();
    EXPECT_DOUBLE_EQ(player().vx, 0);
    run.run(5);
    EXPECT_NEAR(player().xp - start, 11.4, 1e-9);

    // A five-frame press slides on after the release.
    const double before = player().xp;
    pad(RIGHT, 1);
    run.run(5);
    pad(RIGHT, 0);
    run.step();
    EXPECT_GT(player().vx, 0);
    EXPECT_GT(player().xp - before, 11.4);
}

TEST_F(playtest, bothdirectionsheldacceleratesleft)
{
    play(corridor(), 160, FLOOR_Y);
    settle();
    pad(RIGHT, 1);
    pad("BUTTON_21", 1);
    run.run(3);
    EXPECT_LT(player().vx, 0);
    EXPECT_EQ(player().dir, 0);
    EXPECT_EQ(game.tapleft, 3);
    EXPECT_EQ(game.tapright, 3);
}

TEST_F(playtest, ahitcountsthedeathnextframeandrespawnsthirtyframeslater)
{
    // Spikes along the floor: the player falls onto them from the save point's left.
    play(bandedroom({{0, 1, 1}, {26, 26, 6}, {27, 29, 1}}), 100, 60);
    game.savex = 100;
    game.savey = 60;
    int hit = 0;
    for (int n = 1; n <= 60 && hit == 0; n++)
    {
        run.step();
        hit = game.deathseq == 30 ? n : 0;
    }
    ASSERT_GT(hit, 0);
    const int from = run.frame;
    EXPECT_EQ(game.deathcounts, 0);
    run.step(); // H + 1
    EXPECT_EQ(game.deathcounts, 1);
    EXPECT_EQ(game.currentroomdeaths, 1);
    EXPECT_EQ(effectframes(SFX_HURT, from), std::vector<int>{1});
    EXPECT_TRUE(player().invis);
    run.run(28); // H + 29
    EXPECT_EQ(game.deathseq, 1);
    run.step(); // H + 30
    EXPECT_EQ(game.deathseq, -1);
    EXPECT_EQ(game.lifeseq, 10);
    EXPECT_DOUBLE_EQ(player().xp, 100);
    EXPECT_DOUBLE_EQ(player().yp, 60);
    EXPECT_EQ(game.deathcounts, 1);
    // Control is back from the sixth frame after the respawn.
    run.run(5);
    EXPECT_EQ(game.lifeseq, 5);
}

TEST_F(playtest, nodeathmodefadestothetitlefromthe70thdyingframe)
{
    play(corridor(), 100, FLOOR_Y);
    game.nodeathmode = true;
    settle();
    game.deathseq = 30; // a hit in the frame before
    run.run(69);
    EXPECT_EQ(game.deathseq, 1);
    EXPECT_EQ(m.gxgfx.fademode, FADE_NONE);
    EXPECT_TRUE(player().invis);
    run.step();
    EXPECT_EQ(m.gxgfx.fademode, FADE_OUT);
    EXPECT_EQ(game.gameoverdelay, -10);
    EXPECT_EQ(game.deathcounts, 1);
    // Black at the end of the 18th frame after; the next frame's logic goes back to the title,
    // fading in on the game-over menu.
    run.run(18);
    EXPECT_EQ(m.gxgfx.fademode, FADE_BLACK);
    EXPECT_EQ(game.gamestate, GAMEMODE);
    run.step();
    EXPECT_EQ(game.gamestate, TITLEMODE);
    EXPECT_EQ(game.currentmenuname, "gameover");
    EXPECT_EQ(m.gxgfx.fademode, FADE_IN);
    EXPECT_EQ(m.obj.nentity, 0);
    EXPECT_FALSE(m.gxgfx.flipmode);
}

TEST_F(playtest, teleporterreadinessrisesinthezoneandfallsoutside)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    game.activetele = true;
    game.teleblock = {40, 120, 160, 160};
    std::vector<int> seen;
    for (int n = 0; n < 11; n++)
    {
        run.step();
        seen.push_back(game.readytotele);
    }
    EXPECT_EQ(seen[4], 125);
    EXPECT_EQ(seen[9], 250);
    EXPECT_EQ(seen[10], 255);
    game.teleblock = {200, 0, 10, 10};
    run.run(5);
    EXPECT_EQ(game.readytotele, 5);
    run.step();
    EXPECT_EQ(game.readytotele, 0);
}

TEST_F(playtest, themappressteleportsonlyastillplayer)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    game.activetele = true;
    game.readytotele = 255;
    game.teleblock = {40, 120, 160, 160};
    player().vx = 3; // moving: the press is used up, flag 73 is still set
    pad(Y, 1);
    run.step();
    EXPECT_EQ(game.gamestate, GAMEMODE);
    EXPECT_EQ(obj.flags[FLAG_TELEPORTED_UNFLIPPED], 1);
    pad(Y, 0);
    run.run(10);
    pad(Y, 1);
    run.step();
    EXPECT_EQ(game.gamestate, TELEPORTERMODE);
    EXPECT_TRUE(game.useteleporter);
    // The corridor uses its thirtieth row: the screen starts at 230 and its own frame moves it.
    EXPECT_EQ(m.gxgfx.menuoffset, 205);
}

TEST_F(playtest, themappressopensthepausescreenunlessafaderuns)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    m.gxgfx.fademode = FADE_OUT;
    pad(Y, 1);
    run.step();
    EXPECT_EQ(game.gamestate, GAMEMODE);
    EXPECT_TRUE(game.mapheld);
    pad(Y, 0);
    m.gxgfx.fademode = FADE_NONE;
    run.step();
    pad(Y, 1);
    run.step();
    EXPECT_EQ(game.gamestate, MAPMODE);
    EXPECT_EQ(game.menupage, MAPPAGE_MAP);
}

TEST_F(playtest, roomexitsshiftthepositionandenterthenextroom)
{
    struct exitcase
    {
        double x;
        double y;
        int dx;
        int dy;
        double newx;
        double newy;
    };
    const exitcase cases[] = {{100, 238, 0, 1, 100, -2},
                              {100, -3, 0, -1, 100, 237},
                              {-15, 100, -1, 0, 305, 100},
                              {308, 100, 1, 0, -12, 100},
                              {308, 238, 1, 1, -12, -2}}; // the corner: down, then right
    for (const exitcase& c : cases)
    {
        play(bandedroom({}), c.x, c.y);
        // The world stands still, so the exit tests see the position as placed.
        game.completestop = true;
        run.step();
        EXPECT_EQ(game.roomx, 110 + c.dx) << c.x << "," << c.y;
        EXPECT_EQ(game.roomy, 110 + c.dy) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(player().xp, c.newx);
        EXPECT_DOUBLE_EQ(player().yp, c.newy);
        game.completestop = false;
    }
}

TEST_F(playtest, aroomthatwrapsleftrightbringstheplayerbackinsteadofleaving)
{
    play(bandedroom({}), -11, 100);
    game.completestop = true;
    map.warpx = true;
    player().xp = -10;
    run.step();
    EXPECT_EQ(game.roomx, 110);
    EXPECT_DOUBLE_EQ(player().xp, 310);
    player().yp = 239;
    run.step();
    EXPECT_EQ(game.roomy, 111); // falling out of the bottom still leaves
    EXPECT_DOUBLE_EQ(player().yp, -1);
}

TEST_F(playtest, acheckpointsaverequestisskippedintimedandspecialplay)
{
    const char* const modes[] = {"none", "trial", "nodeath", "secretlab", "intermission"};
    for (const char* mode : modes)
    {
        play(corridor(), 100, FLOOR_Y);
        run.host.stores.open("qopple_quicksave").clear();
        game.intimetrial = std::string(mode) == "trial";
        game.nodeathmode = std::string(mode) == "nodeath";
        game.insecretlab = std::string(mode) == "secretlab";
        game.inintermission = std::string(mode) == "intermission";
        game.autoquicksave = true;
        run.step();
        EXPECT_FALSE(game.autoquicksave);
        EXPECT_EQ(run.host.stores.open("qopple_quicksave").has("savex"),
                  std::string(mode) == "none")
            << mode;
    }
}

TEST_F(playtest, thetimetrialcountdownbeepsthreetimesthengoes)
{
    play(corridor(), 100, FLOOR_Y);
    game.intimetrial = true;
    game.timetriallevel = TRIAL_LAB;
    game.timetrialcountdown = 150;
    game.timetrialpar = 75;
    const int from = run.frame;
    std::vector<bool> control;
    for (int n = 1; n <= 150; n++)
    {
        run.step();
        control.push_back(game.hascontrol);
    }
    EXPECT_EQ(effectframes(SFX_COUNTDOWN, from), (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(effectframes(SFX_GO, from), std::vector<int>{120});
    EXPECT_EQ(m.music.currentsong, SONG_LAB);
    EXPECT_FALSE(control[118]); // countdown 31
    EXPECT_TRUE(control[119]);  // countdown 30
    // The clock was held at zero through "Go!" and runs from the countdown's end.
    EXPECT_EQ(game.seconds, 0);
    EXPECT_EQ(game.frames, 1);
}

TEST_F(playtest, thetimetriallosesitsparoncewhentheclockpassesit)
{
    play(corridor(), 100, FLOOR_Y);
    game.intimetrial = true;
    game.timetrialpar = 75;
    game.minutes = 1;
    game.seconds = 15;
    game.frames = 29;
    const int from = run.frame;
    run.step();
    EXPECT_FALSE(game.timetrialparlost);
    run.step(); // the clock reached 1:16 in the last frame's tail
    EXPECT_TRUE(game.timetrialparlost);
    EXPECT_EQ(player().tile, 144);
    run.run(40);
    EXPECT_EQ(effectframes(SFX_HURT, from), std::vector<int>{2});
}

TEST_F(playtest, thealarmsoundsevery20frames)
{
    play(corridor(), 100, FLOOR_Y);
    game.alarmon = true;
    game.alarmdelay = 0;
    const int from = run.frame;
    run.run(45);
    EXPECT_EQ(effectframes(SFX_CRASHING, from), (std::vector<int>{1, 21, 41}));
}

TEST_F(playtest, besidetheelephanttheplayergetssadafter300frames)
{
    play(corridor(), 100, FLOOR_Y);
    obj.nearelephant = true;
    run.run(299);
    EXPECT_FALSE(obj.upsetmode);
    run.step();
    EXPECT_TRUE(obj.upsetmode);
    EXPECT_EQ(player().tile, 144);
    run.run(10);
    EXPECT_EQ(obj.upset, 301);
    obj.nearelephant = false;
    run.run(300);
    EXPECT_TRUE(obj.upsetmode);
    run.step();
    EXPECT_FALSE(obj.upsetmode);
    EXPECT_EQ(player().tile, 0);
}

TEST_F(playtest, arightwardconveyorcarriestheplayertwopixelsaframe)
{
    play(corridor(), 90, 193 - 8);
    // A wide conveyor of speed 2 on the floor under the player.
    obj.createentity(game, 96, 208, ENTITY_MOVING_PLATFORM, BEHAVE_WIDE_CONVEYOR_RIGHT, 2);
    run.run(2);
    const double before = player().xp;
    run.run(10);
    EXPECT_DOUBLE_EQ(player().xp - before, 20);
}

TEST_F(playtest, deathinthegaproombringsbackplatformsandclosesthegap)
{
    for (const int rx : {111, 112})
    {
        play(corridor(), 100, 193, rx, 107);
        const int gone = obj.createentity(game, 200, 100, ENTITY_DISAPPEARING_PLATFORM);
        obj.entities[gone].state = 3;
        const int mover = obj.createentity(game, 100, 60, ENTITY_ENEMY, 3, 0, 0, 0, 320, 240);
        game.deathseq = 30;
        map.settile(18, 9, 0);
        run.step();
        EXPECT_EQ(obj.entities[gone].state == 3, false);
        const bool gaproom = rx == 111;
        EXPECT_EQ(map.contents[18 + map.vmult[9]], gaproom ? 59 : 0) << rx;
        EXPECT_EQ(obj.entities[mover].xp >= 152, gaproom) << rx;
    }
}

TEST_F(playtest, thevuvovtrophycomesonceeverandtherecordsoundonceperdeath)
{
    play(corridor(), 100, 193);
    // The world stands still, so no wave touches the player.
    game.completestop = true;
    game.swnmode = true;
    game.swngame = SWN_SUPERZUVIRIDOZ;
    game.swntimer = 148;
    game.swnrecord = 0;
    int from = run.frame;
    run.run(3);
    EXPECT_EQ(game.swnrank, 1);
    EXPECT_EQ(game.swnbestrank, 1);
    EXPECT_EQ(effectframes(SFX_TROPHY, from), std::vector<int>{2});
    EXPECT_EQ(game.swnrecord, game.swntimer);

    // A death at the record: the trophy message is still showing, so no record sound.
    game.deathseq = 30;
    from = run.frame;
    run.run(30);
    EXPECT_TRUE(effectframes(SFX_NEWRECORD, from).empty());
    EXPECT_EQ(game.swntimer, 0); // the respawn restarts the run
    EXPECT_EQ(game.swnrank, 0);

    // Later runs reach the same rank in silence; a death at a record then plays its sound once.
    game.swntimer = 148;
    from = run.frame;
    run.run(3);
    EXPECT_EQ(game.swnrank, 1);
    EXPECT_TRUE(effectframes(SFX_TROPHY, from).empty());
    game.swnrecord = game.swntimer;
    game.deathseq = 30;
    from = run.frame;
    run.run(30);
    EXPECT_EQ(effectframes(SFX_NEWRECORD, from), std::vector<int>{1});
}

TEST_F(playtest, thesecondintermissionpartnerdropsinonlyonce)
{
    game.companion = 10;
    obj.flags[FLAG_INT2_PARTNER_DROPPED] = 0;
    play(corridor(), 100, 193, 45, 52);
    map.finalmode = true;
    game.roomchange = true;
    run.step();
    int c = obj.getcompanion(10);
    ASSERT_GE(c, 0);
    EXPECT_LT(obj.entities[c].yp, 0);
    EXPECT_EQ(obj.flags[FLAG_INT2_PARTNER_DROPPED], 1);
    obj.entities[c].active = false;
    obj.cleanup();
    game.roomchange = true;
    run.step();
    c = obj.getcompanion(10);
    ASSERT_GE(c, 0);
    EXPECT_DOUBLE_EQ(obj.entities[c].xp, 160);
    EXPECT_DOUBLE_EQ(obj.entities[c].yp, 177);
}

TEST_F(playtest, theactionbuttonadvancesatextandneverflipswiththesamepress)
{
    struct textcase
    {
        bool pausescript;
        int state;
        bool hascontrol;
    };
    const textcase cases[] = {{false, 11, true}, {true, 10, true}};
    for (const textcase& c : cases)
    {
        play(corridor(), 100, 193);
        settle();
        game.state = 10;
        game.statedelay = 100; // the machine waits, so only the press moves the state
        game.advancetext = true;
        game.pausescript = c.pausescript;
        game.hascontrol = !c.pausescript;
        pad(O, 1);
        run.step();
        EXPECT_EQ(game.state, c.state) << c.pausescript;
        EXPECT_FALSE(game.pausescript);
        EXPECT_EQ(game.hascontrol, c.hascontrol);
        EXPECT_EQ(game.gravitycontrol, 0);
        EXPECT_EQ(game.totalflips, 0);
        run.step(); // still held: nothing more
        EXPECT_EQ(game.state, c.state);
        pad(O, 0);
        run.step();
    }
}

// A token leads where its room's source says, found by the token touched (roomtokens_test.cpp
// touches every one); with none of the room's tokens touched the flag leads nowhere: the player
// stays, the flag stays set and nothing flashes.
TEST_F(playtest, awarptokenflagwithnotokentouchedleadsnowhere)
{
    play(corridor(), 100, 193, 116, 104);
    game.teleport = true;
    game.completestop = true;
    run.step();
    EXPECT_EQ(game.roomx, 116);
    EXPECT_EQ(game.roomy, 104);
    EXPECT_DOUBLE_EQ(player().xp, 100);
    EXPECT_TRUE(game.teleport);
    EXPECT_EQ(game.flashlight, 0);
    EXPECT_EQ(game.screenshake, 0);
}

TEST_F(playtest, thesurvivalgameslinesgrowandleave)
{
    play(corridor(), 100, 193);
    game.completestop = true;
    game.swnmode = true;
    game.swngame = SWN_SURVIVESTART;
    run.step();
    EXPECT_EQ(game.swngame, SWN_LINEGROW);
    const int line = obj.getlineat(52);
    ASSERT_NE(line, obj.getplayer());
    run.run(14);
    EXPECT_EQ(obj.entities[line].w, 332);
    EXPECT_EQ(game.swngame, SWN_SURVIVEINTRO);

    // Without a bottom line to slide away, the game still ends and the player stays as it was.
    const double w = player().w;
    const double x = player().xp;
    game.swngame = SWN_LINEEXIT;
    run.step();
    EXPECT_FALSE(game.swnmode);
    EXPECT_EQ(player().w, w);
    EXPECT_DOUBLE_EQ(player().xp, x);
}

TEST_F(playtest, touchingfloorandceilingatoncefliptwicewithgravitydown)
{
    struct bothcase
    {
        int gravity;
        int flips;
        int endgravity;
    };
    const bothcase cases[] = {{0, 2, 0}, {1, 1, 0}};
    for (const bothcase& c : cases)
    {
        play(corridor(), 100, 193);
        settle();
        game.gravitycontrol = c.gravity;
        player().onground = 2;
        player().onroof = 2;
        const int from = run.frame;
        const int before = game.totalflips;
        pad(O, 1);
        run.step();
        pad(O, 0);
        EXPECT_EQ(game.totalflips - before, c.flips) << c.gravity;
        EXPECT_EQ(game.gravitycontrol, c.endgravity);
        EXPECT_EQ(effectframes(SFX_JUMP2, from).size(), 1u);
        EXPECT_EQ(effectframes(SFX_JUMP, from).size(), c.gravity == 0 ? 1u : 0u);
        run.step();
    }
}

TEST_F(playtest, aroomwithnoentitiesatallplaysonandskipswhatneedsaplayer)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    obj.nentity = 0;
    ASSERT_EQ(obj.getplayer(), -1);
    pad(RIGHT, 1);
    pad(O, 1);
    run.run(5);
    pad(O, 0);
    pad(Y, 1);
    run.run(40);
    EXPECT_EQ(game.gamestate, GAMEMODE);
    EXPECT_EQ(game.gravitycontrol, 0) << "no one to flip";
    EXPECT_EQ(game.deathseq, -1) << "no one to die";
    EXPECT_EQ(obj.nentity, 0);
}

TEST_F(playtest, ateleportwithacompanionwhenneithercompanionnorteleporterisintheroom)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    game.companion = 6;
    game.activetele = true;
    game.readytotele = 255;
    game.teleblock = {0, 0, 320, 240};
    ASSERT_EQ(obj.getteleporter(), -1);
    pad(Y, 1);
    run.step();
    // The input's state runs in the same frame: the first flash is under way.
    EXPECT_EQ(game.state, STATE_TELEPORT_COMPANION + 1);
    EXPECT_FALSE(game.hascontrol);
    EXPECT_EQ(player().colour, COL_RANDOM) << "the player alone goes on to the departure";
    pad(Y, 0);
    run.run(60);
    EXPECT_EQ(game.gamestate, GAMEMODE);
}

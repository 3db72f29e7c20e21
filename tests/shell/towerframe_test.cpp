// The tower frame: the scrolling camera, its clamps, the edges of the view, the respawn seek and
// the sides.
#include "playfixture.h"
#include "world/worldconstants.h"

namespace
{
class towertest : public playtest
{
protected:
    // Into the tower from the room at its foot, as a walk through the side opening does.
    void enterfoot(double x = 10, double y = 40)
    {
        // The player starts in the corridor next door and then changes room, so the tower is set
        // up by the real room change and not by hand.
        play(corridor(), x, y, 108, 109);
        map.gotoroom(109, 109, m.gxgfx, game, obj, m.music);
        // The save point is moved to where the player stands after the change, in tower
        // coordinates, so that a respawn stays in this room.
        game.savex = int(player().xp);
        game.savey = int(player().yp);
        game.saverx = 109;
        game.savery = 109;
    }
};
} // namespace

TEST_F(towertest, thecamerastartsatthefootandclimbstwopixelsaframe)
{
    enterfoot();
    ASSERT_TRUE(map.towermode);
    EXPECT_DOUBLE_EQ(player().yp, 40 + TOWER_MAX_YPOS);
    EXPECT_DOUBLE_EQ(map.ypos, TOWER_MAX_YPOS);
    // The first frame only switches the camera to scrolling; the view starts to move on the
    // second.
    run.step();
    EXPECT_EQ(map.cameramode, TOWERCAM_SCROLL);
    EXPECT_DOUBLE_EQ(map.ypos, TOWER_MAX_YPOS);
    run.step();
    EXPECT_DOUBLE_EQ(map.ypos, TOWER_MAX_YPOS - 2);
    // The backdrop runs at half the view's position, so two pixels of climb move it by one.
    EXPECT_DOUBLE_EQ(map.bypos, TOWER_MAX_YPOS / 2 - 1);
    run.run(10);
    // Eleven frames have scrolled by now, the one above and these ten, at 2 pixels each.
    EXPECT_DOUBLE_EQ(map.ypos, TOWER_MAX_YPOS - 22);
}

TEST_F(towertest, theviewstopsatthetop)
{
    enterfoot();
    // Less than one step from the top, so an unclamped move would end at -1.
    map.ypos = 1;
    map.cameramode = TOWERCAM_SCROLL;
    player().yp = 100;
    run.step();
    EXPECT_DOUBLE_EQ(map.ypos, 0);
    EXPECT_DOUBLE_EQ(map.bypos, 0);
    run.step();
    EXPECT_DOUBLE_EQ(map.ypos, 0);
}

TEST_F(towertest, fallingbehindthebottomedgekillsandwarningspikesrise)
{
    enterfoot();
    settle();
    const double floor = player().yp;
    // The view climbs away from the standing player.
    int died = 0;
    for (int n = 1; n <= 200 && died == 0; n++)
    {
        run.step();
        // The sequence holds 30 only on the frame of the death and counts down afterwards, so it
        // has to be looked at after every step. The frame number also ends the loop.
        died = game.deathseq == 30 ? n : 0;
    }
    ASSERT_GT(died, 0);
    EXPECT_GE(player().yp - map.ypos, 208);
    EXPECT_EQ(map.spikelevelbottom, 8);
    // The player has not moved, so it was the climbing view that put them 208 pixels or more below
    // its top edge.
    EXPECT_DOUBLE_EQ(player().yp, floor);
    run.step();
    EXPECT_EQ(map.cameramode, TOWERCAM_HOLD);
    EXPECT_EQ(game.deathcounts, 1);
}

TEST_F(towertest, arespawninthesametowerroomseeksbacktotheplayer)
{
    enterfoot();
    settle();
    // Saved again because the player has dropped to the floor since entering.
    game.savey = int(player().yp);
    map.ypos -= 300; // the view has climbed far above the save point
    // The backdrop is kept at half the view's position, as the scrolling camera leaves it.
    map.bypos = map.ypos / 2;
    game.deathseq = 30;
    run.run(30); // frame R: the respawn
    ASSERT_EQ(game.deathseq, -1);
    ASSERT_EQ(game.lifeseq, 10);
    const double target = player().yp - 120;
    const double start = map.ypos;
    run.step(); // R + 1
    EXPECT_EQ(map.cameramode, TOWERCAM_SEEKSTART);
    run.step(); // R + 2
    EXPECT_EQ(map.cameramode, TOWERCAM_SEEK);
    // The distance is cut to a whole number before it is divided, and the division drops the rest.
    // For a distance of -187 the step is -18, so ten steps cover 180 pixels and the last 7 are
    // left to the snap.
    EXPECT_EQ(map.cameraseek, int(start - target) / 10);
    run.run(10); // R + 12: ten steps, never past the target
    EXPECT_LE(std::abs(map.ypos - target), std::abs(start - target));
    // The blink waits while the camera seeks, so its count must still be full here.
    EXPECT_EQ(game.lifeseq, 10);
    run.step(); // R + 13: the snap
    EXPECT_DOUBLE_EQ(map.ypos, target);
    EXPECT_EQ(map.cameramode, TOWERCAM_START);
    run.step(); // R + 14
    EXPECT_EQ(map.cameramode, TOWERCAM_SCROLL);
    run.run(2); // R + 16: the blink begins
    EXPECT_EQ(game.lifeseq, 9);
    run.run(9); // R + 25
    EXPECT_EQ(game.lifeseq, 0);
}

TEST_F(towertest, sideswrapinthemiddleandareexitsneartheends)
{
    struct sidecase
    {
        double ypos;
        double x;
        bool exits;
        double newx;
    };
    // From 500 to 5000 inclusive a side wraps; one pixel outside that range it is an exit. Both
    // shift the player by 320: -10 becomes 310 and 308 becomes -12. The last row is one pixel
    // short of the left exit, so nothing happens, although the middle of the tower would already
    // have wrapped at -10.
    const sidecase cases[] = {{500, -10, false, 310},
                              {5000, 311, false, -9},
                              {499, -15, true, 305},
                              {5001, 308, true, -12},
                              {499, -14, false, -14}};
    for (const sidecase& c : cases)
    {
        // Entered anew for each row, because a row that exits leaves the tower.
        enterfoot();
        map.ypos = c.ypos;
        // The held camera keeps the view at the row's height, which decides between wrapping and
        // leaving.
        map.cameramode = TOWERCAM_HOLD;
        player().xp = c.x;
        player().yp = c.ypos + 100;
        player().vx = 0;
        run.step();
        EXPECT_EQ(map.towermode, !c.exits) << c.ypos << " " << c.x;
        EXPECT_NEAR(player().xp, c.newx, 1e-9) << c.ypos << " " << c.x;
    }
}

TEST_F(towertest, aspikekillsonlywhilenofaderuns)
{
    enterfoot();
    map.invincibility = false;
    settle();
    // A spike cell in the corner of the standing player's box.
    const entclass& p = player();
    const int col = int(p.xp + p.cx) / 8;
    // The minus one picks the last pixel inside the box; without it a player standing on a cell's
    // edge would give the row of the floor below. Rows are 40 cells wide, so column 3 of row 5 is
    // cell 203.
    const int row = int(p.yp + p.cy + p.h - 1) / 8;
    map.tower.contents[col + row * 40] = TILE_TOWER_SPIKE_FIRST;
    // With the camera held, the view's edge cannot cause the death this test looks for.
    map.cameramode = TOWERCAM_HOLD;
    m.gxgfx.fademode = FADE_OUT;
    run.step();
    EXPECT_EQ(game.deathseq, -1);
    m.gxgfx.fademode = FADE_NONE;
    run.step();
    EXPECT_EQ(game.deathseq, 30);
}

TEST(towerclimb, thecommittedclimbreachesthetopexitwithoutadeath)
{
    const std::string dir = QOPPLE_REPLAYS;
    // The trace interval equals the number of frames, so a good run prints one line at its end.
    // Error output joins the same pipe, so a message from a failed run shows up in the comparison.
    const std::string command = std::string(QOPPLE_HEADLESS) + " --play-room " + dir +
                                "/towerfoot.playroom --input " + dir +
                                "/towerclimb.input --frames 2820 --trace-every 2820 --trace "
                                "game.roomx,game.roomy,game.deathcounts 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    ASSERT_TRUE(read);
    EXPECT_STREQ(line, "2820 110 104 0\n");
}

TEST_F(towertest, theminitowerssideexitsshiftintotheirrooms)
{
    struct minicase
    {
        int rx;
        int ry;
        double x;
        double y;
        int tox;
        int toy;
        double newx;
        double newy;
    };
    // Leaving sideways shifts x by 320. Where the exit also leads one room down, y drops by 568:
    // 600 becomes 32 and 400 becomes -168. In the other rows y stays as it was.
    const minicase cases[] = {{49, 52, 308, 600, 50, 53, -12, 32},
                              {49, 52, -15, 100, 48, 52, 305, 100},
                              {51, 53, -15, 400, 50, 54, 305, -168},
                              {51, 53, -15, 200, 50, 53, 305, 200},
                              {51, 53, 308, 200, 52, 53, -12, 200}};
    for (const minicase& c : cases)
    {
        play(corridor(), 100, 100, 48, 52);
        map.finalmode = true;
        map.gotoroom(c.rx, c.ry, m.gxgfx, game, obj, m.music);
        ASSERT_TRUE(map.minitowermode) << c.rx << "," << c.ry;
        game.completestop = false;
        map.cameramode = TOWERCAM_HOLD;
        map.ypos = 300;
        player().xp = c.x;
        player().yp = c.y;
        // Speed, acceleration and gravity are all taken away, so the new position comes from the
        // room change and not from a frame of movement.
        player().vx = 0;
        player().vy = 0;
        player().ay = 0;
        player().gravity = false;
        run.step();
        EXPECT_EQ(game.roomx, c.tox) << c.rx << " " << c.x << " " << c.y;
        EXPECT_EQ(game.roomy, c.toy) << c.rx << " " << c.x << " " << c.y;
        EXPECT_NEAR(player().xp, c.newx, 1e-9);
        // The new room's walls may still push the player a few pixels in the same frame.
        EXPECT_NEAR(player().yp, c.newy, 4);
        player().gravity = true;
    }
}

TEST_F(towertest, arunningscriptstandsstillinthetowerandgoesoninaroom)
{
    enterfoot();
    // Only the flag is set and no script is loaded, so a single script step would clear it. Its
    // staying set for three frames shows that none was made.
    m.script.running = true;
    run.run(3);
    EXPECT_TRUE(m.script.running) << "the tower's frames never step a script";
    // Back in a room, the next frame steps it; with no script loaded a step ends it.
    play(corridor(), 100, FLOOR_Y);
    ASSERT_FALSE(map.towermode);
    // Set again so that the last check does not depend on what the room change left in the flag.
    m.script.running = true;
    run.step();
    EXPECT_FALSE(m.script.running);
}

// Frame by frame: when lines run, how waits hold a script and when a script ends.
#include "script/scripttestsupport.h"

#include "graphics/graphicsconstants.h"

// The worked timeline of a short cutscene, from its first step to the player moving again.
TEST_F(scripttest, acutscenesboxwaitsforthepressandplaygoesonsixteenframeslater)
{
    start("talk",
          {"cutscene()", "untilbars()", "squeak(player)", "text(player,0,0,1)", "Hello.",
           "position(player,above)", "speak_active", "endtext", "endcutscene()", "untilbars()"});
    for (int f = 0; f < 15; f++)
    {
        run.step();
        ASSERT_FALSE(game.pausescript) << "frame " << f;
    }
    run.step(); // frame 15: the bars are in, the box opens and waits
    EXPECT_TRUE(game.pausescript);
    EXPECT_TRUE(game.advancetext);
    // The position has already moved past speak_active (index 6) to endtext (index 7), so the box
    // is not opened again when the pause ends.
    EXPECT_EQ(script.position, 7);
    run.run(4);
    EXPECT_TRUE(game.pausescript) << "nothing but a press releases the box";

    pad("BUTTON_96", 1); // frame P
    run.step();
    EXPECT_FALSE(game.pausescript);
    // No line runs on the frame of the press; endtext has its turn on P+1.
    EXPECT_EQ(script.position, 7);
    pad("BUTTON_96", 0);
    pad("BUTTON_22", 1); // right held from now on
    const double x = player().xp;
    // Right is held all this time, yet x must not change: the last untilbars() keeps the script
    // running, and the player still, until the bars are out.
    for (int f = 1; f < 16; f++)
    {
        run.step();
        ASSERT_TRUE(script.running) << "P+" << f;
        ASSERT_EQ(player().xp, x) << "P+" << f;
    }
    EXPECT_FALSE(game.advancetext);
    run.step(); // P+16
    EXPECT_FALSE(script.running);
    EXPECT_GT(player().xp, x);
}

TEST_F(scripttest, barsandfadeswaitfortheirendbyretryingtheline)
{
    struct waitcase
    {
        std::vector<std::string> lines;
        // The frame, counted from 0, on which the wait lets go and the marker is set. It is 0 for
        // befadein(), which leaves no fade to wait for.
        int frame;
    };
    const waitcase cases[] = {
        {{"cutscene()", "untilbars()", "altstates(1)"}, 15},
        {{"fadeout()", "untilfade()", "altstates(1)"}, 19},
        {{"befadein()", "untilfade()", "altstates(1)"}, 0},
    };
    for (const waitcase& c : cases)
    {
        // The first case leaves its bars in and the second its fade done. Each case's count holds
        // only from a clean start, so bars, fade and marker are all put back.
        m.gxgfx.showcutscenebars = false;
        m.gxgfx.cutscenebarspos = 0;
        m.gxgfx.fademode = FADE_NONE;
        obj.altstates = 0;
        start("wait", c.lines);
        EXPECT_EQ(framewhenmarked(1), c.frame) << c.lines[0];
        script.library.clearfixtures();
    }
}

TEST_F(scripttest, delaysholdthenextlineforthatmanyframes)
{
    const std::pair<const char*, int> cases[] = {{"delay(0)", 0},
                                                 {"delay(-3)", 0},
                                                 {"delay(1)", 1},
                                                 {"delay(30)", 30},
                                                 {"walk(right,12)", 12}};
    for (const auto& [line, frames] : cases)
    {
        obj.altstates = 0;
        // The line doubles as the script's name, so each case has a fixture of its own. delay(1)
        // runs on frame 0 and the marker follows on frame 1; zero and negative delays let it
        // follow within frame 0.
        start(line, {line, "altstates(1)"});
        EXPECT_EQ(framewhenmarked(1), frames) << line;
    }
}

TEST_F(scripttest, adelaystandsstillwhiletheprogramisoutoffocus)
{
    start("wait", {"delay(10)", "altstates(1)"});
    run.step();
    run.schedulefocus(run.frame, false);
    run.schedulefocus(run.frame + 20, true);
    run.run(20);
    // The step that ran delay(10) also counted it down once, to 9. The 20 frames out of focus take
    // nothing off, so the marker needs 9 more frames and comes on the tenth, frame 9.
    EXPECT_EQ(script.scriptdelay, 9);
    EXPECT_EQ(framewhenmarked(1), 9);
}

TEST_F(scripttest, ajumprunsitsfirstlineatonceandaloadfromoutsidestartsnextframe)
{
    script.library.addfixture("b", {"altstates(4)"});
    start("a", {"loadscript(b)"});
    EXPECT_EQ(obj.altstates, 0) << "a load from outside runs nothing yet";
    // One step is enough for both scripts: loadscript(b) goes straight on into b's first line.
    run.step();
    EXPECT_EQ(obj.altstates, 4);
    EXPECT_FALSE(script.running);

    script.load("nosuchscript");
    // An unknown name still sets the script running, with no lines, and the next step ends it.
    EXPECT_TRUE(script.running);
    EXPECT_EQ(script.scriptlength, 0);
    run.step();
    EXPECT_FALSE(script.running);
}

TEST_F(scripttest, thealarmsoundsatonceandthenevery20frames)
{
    const int from = run.frame;
    start("alarm", {"alarmon"});
    run.run(45);
    EXPECT_EQ(effectframes(SFX_CRASHING, from), (std::vector<int>{1, 21, 41}));
    start("quiet", {"alarmoff"});
    run.run(30);
    // A fourth sound would have been due on frame 61. The run has reached frame 75 by now, so a
    // count of three shows that the alarm has stopped.
    EXPECT_EQ(effectframes(SFX_CRASHING, from).size(), 3u);
}

TEST_F(scripttest, agamestatebeforearoomchangeislost)
{
    start("lost", {"gamestate(18)", "gotoroom(10,9)"});
    run.step();
    // The room change puts the state back to 0, so a script has to set its gamestate after
    // gotoroom.
    EXPECT_EQ(game.state, 0);
    // Scripts give rooms without the game's offset of 100, so 9 is stored as 109.
    EXPECT_EQ(game.roomy, 109);
    start("kept", {"gamestate(18)"});
    run.step();
    EXPECT_EQ(game.state, 18);
}

TEST_F(scripttest, alinewithnowaitrunsthewholescriptinoneframe)
{
    pad("BUTTON_22", 1);
    const double x = player().xp;
    start("quick", {"flash(3)", "shake(4)", "altstates(2)"});
    run.step();
    EXPECT_FALSE(script.running);
    EXPECT_EQ(obj.altstates, 2);
    EXPECT_GT(player().xp, x) << "the player moves in the frame the script ends";
}

TEST_F(scripttest, theteleporterscreenrisesasacutsceneandsinksbacktoplay)
{
    start("map",
          {"gamemode(teleporter)", "delay(10)", "showtargets", "gamemode(game)", "altstates(5)"});
    // Stepping the interpreter alone shows the screen's starting values before a frame can move
    // them. It also uses up one step of delay(10), so the marker below comes on frame 9, not 10.
    stepscript();
    EXPECT_EQ(game.gamestate, TELEPORTERMODE);
    ASSERT_EQ(map.extrarow, 1) << "the corridor uses all 30 rows";
    EXPECT_EQ(m.gxgfx.menuoffset, 230);
    EXPECT_FALSE(m.gxgfx.resumegamemode);
    EXPECT_FALSE(game.useteleporter);
    // The chooser stays closed, so the script goes on stepping while the screen is up.
    EXPECT_EQ(framewhenmarked(5), 9);
    EXPECT_TRUE(map.showtargets);
    EXPECT_TRUE(m.gxgfx.resumegamemode);
    // gamemode(game) only asks for the return; the mode changes once the screen has sunk. The
    // limit of 20 makes a screen that never sinks fail the check below instead of looping for
    // ever.
    for (int f = 0; f < 20 && game.gamestate != GAMEMODE; f++)
    {
        run.step();
    }
    EXPECT_EQ(game.gamestate, GAMEMODE);
}

TEST_F(scripttest, adelaystandsstillinthetower)
{
    play(corridor(), 120, 40, 108, 109);
    map.gotoroom(109, 109, m.gxgfx, game, obj, m.music);
    ASSERT_TRUE(map.towermode);
    start("wait", {"delay(3)", "altstates(1)"});
    // The delay is set by hand before any line has run. Were it counted down, delay(3) would run
    // within the ten frames and move the position off 0.
    script.scriptdelay = 2;
    run.run(10);
    EXPECT_EQ(script.scriptdelay, 2);
    EXPECT_EQ(script.position, 0);
}

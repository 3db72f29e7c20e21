// Text boxes from scripts: staging, anchoring, opening with and without the wait, and the
// lines a box takes from its script.
#include "script/scripttestsupport.h"

namespace
{
// Boxes still shown and not set to go.
int keptboxes(const gxgraphicsclass& gfx)
{
    int n = 0;
    for (int k = 0; k < gfx.ntextbox; k++)
    {
        n += gfx.textbox[k].active && gfx.textbox[k].tm != 2 ? 1 : 0;
    }
    return n;
}
} // namespace

TEST_F(scripttest, aboxopenedwhileactionisheldwaitsforafreshpress)
{
    pad("BUTTON_96", 1);
    // The button has to be down for some frames before the box opens, so that the game already
    // takes it as held.
    run.run(3);
    start("box", {"text(gray,0,0,1)", "Held.", "speak", "altstates(1)"});
    run.run(5);
    EXPECT_TRUE(game.pausescript) << "the press that is still down does not count";
    pad("BUTTON_96", 0);
    run.run(2);
    EXPECT_TRUE(game.pausescript);
    pad("BUTTON_96", 1);
    run.step();
    EXPECT_FALSE(game.pausescript);
    // The press only ends the pause. The script goes on from the following frame, so the marker is
    // looked for one step later.
    run.step();
    EXPECT_EQ(obj.altstates, 1);
}

TEST_F(scripttest, speakkeepsearlierboxesandspeakactivekeepsonlythenewest)
{
    // One box opens per press: the first step shows "One.", the press ends its pause, and the step
    // after the release runs on to "Two.". Since speak leaves the red box up, two boxes are kept.
    start("two",
          {"text(red,10,10,1)", "One.", "speak_active", "text(blue,10,60,1)", "Two.", "speak"});
    run.step();
    pad("BUTTON_96", 1);
    run.step();
    pad("BUTTON_96", 0);
    run.step();
    EXPECT_EQ(keptboxes(m.gxgfx), 2);
    // A script loaded during the pause waits for the press as well.
    start("three", {"text(green,10,110,1)", "Three.", "speak_active"});
    run.step();
    EXPECT_EQ(keptboxes(m.gxgfx), 2);
    pad("BUTTON_96", 1);
    run.step();
    // The step with the press only lifts the pause. This one runs the new script, whose
    // speak_active sends both older boxes away and leaves "Three." alone.
    run.step();
    EXPECT_EQ(keptboxes(m.gxgfx), 1);
}

TEST_F(scripttest, backgroundtextopensaboxwithoutwaiting)
{
    game.hascontrol = true;
    // The box that follows backgroundtext uses the flag up, so it is false again at the end. A
    // word with no delimiter after it keeps its capitals, so the bare SPEAK_ACTIVE opens no second
    // box and the count stays at one.
    start("bg", {"text(gray,0,60,1)", "Title", "backgroundtext", "speak", "altstates(1)",
                 "SPEAK_ACTIVE", "altstates(2)"});
    run.step();
    EXPECT_EQ(obj.altstates, 2) << "nothing waited, and SPEAK_ACTIVE without brackets is no word";
    EXPECT_FALSE(game.advancetext);
    EXPECT_TRUE(game.hascontrol);
    EXPECT_FALSE(game.backgroundtext);
    EXPECT_EQ(keptboxes(m.gxgfx), 1);
}

TEST_F(scripttest, positionanchorsaboveorbelowthespeakerbyitsfacing)
{
    entclass& p = player();
    p.xp = 100;
    p.yp = 120;
    struct placecase
    {
        // With 1 the box ends 16 right of the player's x and spans 36 to 116; with 0 it starts 16
        // left of it and spans 84 to 164. Above, facing 0 also sits 2 higher, at 86 instead of 88.
        int dir;
        const char* where;
        int boxx;
        int boxy;
    };
    // "Hi there" is 8 letters: the box is 80 wide and 32 high for two lines.
    const placecase cases[] = {
        {1, "above", 100 + 16 - 80, 120 - 32},
        {0, "above", 100 - 16, 120 - 32 - 2},
        {1, "below", 100 + 16 - 80, 120 + 26},
        {0, "below", 100 - 16, 120 + 26},
    };
    for (const placecase& c : cases)
    {
        p.dir = c.dir;
        start("at",
              {"text(player,0,0,2)", "Hi there", "Hi there",
               std::string("position(player,") + c.where + ")", "backgroundtext", "speak_active"});
        // Only the interpreter steps, so no frame moves the player from (100,120) before the box
        // is placed.
        stepscript();
        const textboxclass& box = m.gxgfx.textbox[m.gxgfx.ntextbox - 1];
        EXPECT_EQ(box.xp, c.boxx) << c.dir << " " << c.where;
        EXPECT_EQ(box.yp, c.boxy) << c.dir << " " << c.where;
    }
}

TEST_F(scripttest, wordsthelineleavesoutarereadfromearlierlines)
{
    player().xp = 100;
    player().yp = 120;
    player().dir = 0;
    // position(player) after a line whose third word was "above" still places above.
    start("stale", {"text(player,0,0,1)", "Hi", "position(player,above)", "position(player)",
                    "flash(9)", "shake"});
    stepscript();
    // The leftover "above" gives 120 - 18 - 8 = 94. In the same way the bare shake takes the 9
    // that flash(9) left as the second word.
    EXPECT_EQ(script.texty, 120 - 18 - 8);
    EXPECT_EQ(game.screenshake, 9);
}

TEST_F(scripttest, atextcountistakenonlyfromthelinesleft)
{
    // A count of -1 takes no lines, so altstates(1) still runs as a command and is not swallowed
    // as text.
    start("neg", {"text(gray,0,0,-1)", "altstates(1)"});
    stepscript();
    EXPECT_FALSE(script.running);
    EXPECT_EQ(script.txtnumlines, 0);
    EXPECT_EQ(obj.altstates, 1);

    start("huge", {"text(gray,0,0,500)", "one", "two"});
    stepscript();
    EXPECT_FALSE(script.running);
    EXPECT_EQ(script.txtnumlines, 2);
    EXPECT_EQ(script.txt[1], "two");
}

TEST_F(scripttest, flipmemirrorsthestagedyinflipmode)
{
    m.gxgfx.flipmode = true;
    start("flip", {"text(gray,0,60,1)", "T", "flipme"});
    stepscript();
    // The mirror is 240 - y: 60 becomes 180, and the centring code of -500 below becomes 740.
    EXPECT_EQ(script.texty, 180);
    // A centring code is mirrored like any number.
    start("centre", {"text(gray,0,0,1)", "T", "position(center)", "flipme"});
    stepscript();
    EXPECT_EQ(script.texty, 740);
}

TEST_F(scripttest, aflipwhilethepromptisupadvancestheeventstate)
{
    game.advancetext = true;
    game.jumpheld = false;
    game.state = 17;
    const int gravity = game.gravitycontrol;
    // While advancetext is set, the flip is spent on the prompt: the state goes from 17 to 18 and
    // gravity stays as it was.
    start("flip", {"flip"});
    run.step();
    EXPECT_EQ(game.state, 18);
    EXPECT_EQ(game.gravitycontrol, gravity);
}

TEST_F(scripttest, squeakplaysthewordsvoiceandnothingforotherwords)
{
    const int from = run.frame;
    start("voices", {"squeak(red)", "squeak(terminal)", "squeak(nobody)"});
    run.step();
    // Frames count from the load, so 1 is the first step. None of the squeaks waits, which puts
    // both sounds on the same frame.
    EXPECT_EQ(effectframes(SFX_CREW6, from), std::vector<int>{1});
    EXPECT_EQ(effectframes(SFX_BLIP2, from), std::vector<int>{1});
}

// The event state machine, frame by frame in a room of our own: the hints, the radio, the
// teleports, the rescue and game-complete screens, the trial finish and the sequences nothing
// in the rooms starts.
#include "game/eventstates.h"
#include "host/hosttrace.h"
#include "shell/playfixture.h"
#include "testsupport.h"

#include <functional>

namespace
{
// Drives the game's numbered event states and checks what they leave behind frame by frame. A
// session puts the player in a corridor and sets a state, then either steps whole frames or calls
// updatestate once to see a single step by itself. Tests on the fixture share one session for
// their length, while the table tests build a new one per row, so flags, boxes and unlocks can't
// leak between rows. Timing is read from the frames of logged sound effects and from the frame on
// which a state or the number of boxes changes.
const char* const O = "BUTTON_96";

// Kept apart from the test fixture so that table tests can create one as a plain local object for
// each row.
class statesession : public playsession
{
public:
    explicit statesession(const std::string& dir = "") : playsession(dir) {}

    // Play on the corridor's floor; the state is entered as a trigger or a script enters it.
    void enter(int s, double x = 100)
    {
        play(corridor(), x, FLOOR_Y);
        settle();
        // The state is set last, so nothing that play and settle do counts towards its timing.
        // With statedelay at 0 its first step runs on the very next frame.
        game.state = s;
        game.statedelay = 0;
    }

    // Steps one frame, pressing the action button when a press is due (and releasing it else).
    void frame(bool press)
    {
        // The button is written on both kinds of frame, so a call with false after one with true
        // lets go of it and the next true is a fresh press.
        pad(O, press ? 1 : 0);
        run.step();
    }

    // The frame (counted from 1) on which the state first satisfies what, -1 within limit.
    int until(const std::function<bool()>& what, int limit = 400)
    {
        for (int n = 1; n <= limit; n++)
        {
            // The step comes before the check, so a condition that already holds still costs one
            // frame and gives 1. Callers therefore test for a result above 0 to rule out the -1 of
            // a timeout.
            run.step();
            if (what())
            {
                return n;
            }
        }
        return -1;
    }

    // The live boxes' first lines joined, to read what a screen shows.
    std::vector<std::string> boxlines() const
    {
        std::vector<std::string> out;
        for (int k = 0; k < m.gxgfx.ntextbox; k++)
        {
            // Only the first numlines entries of a box count as shown.
            for (int l = 0; l < m.gxgfx.textbox[k].numlines; l++)
            {
                out.push_back(m.gxgfx.textbox[k].line[l]);
            }
        }
        return out;
    }

    // Compares whole lines, so the padding spaces in a text are part of the match.
    bool shows(const std::string& text) const
    {
        for (const std::string& l : boxlines())
        {
            if (l == text)
            {
                return true;
            }
        }
        return false;
    }

    // Needs at least one box, since with ntextbox at 0 the index would be -1. The newest box is
    // the last in the list.
    const textboxclass& lastbox() const { return m.gxgfx.textbox[m.gxgfx.ntextbox - 1]; }

    int triggers(int number) const
    {
        int n = 0;
        for (int k = 0; k < obj.nblocks; k++)
        {
            // The conditional binds more loosely than &&, so both tests together decide between
            // adding 1 and 0.
            n += obj.blocks[k].type == TRIGGER && obj.blocks[k].trigger == number ? 1 : 0;
        }
        return n;
    }
};

// Deriving from the session as well lets a test body use game, obj, m and the helpers without
// naming an object.
class states : public ::testing::Test, public statesession
{
};
} // namespace

TEST_F(states, themovehintshowsonegreyboxfor60frames)
{
    enter(STATE_MOVE_HINT);
    // Called directly instead of stepping a frame, so the timer can be read at its full 60 before
    // anything counts it down.
    game.updatestate(m.gxgfx, map, obj, m.help, m.music);
    EXPECT_EQ(game.state, 0);
    ASSERT_EQ(m.gxgfx.ntextbox, 1);
    EXPECT_EQ(lastbox().line[0], "  Press left and right to move  ");
    EXPECT_EQ(lastbox().yp, 195);
    EXPECT_EQ(lastbox().timer, 60);
}

TEST(statetable, hintsshownoncebytheirflagstillendatidle)
{
    struct hintcase
    {
        int state;
        int flag;
        const char* line;
    };
    for (const hintcase& h :
         {hintcase{8, 13, "  Press Y to view map  "}, hintcase{22, 3, "  Press O to flip  "},
          hintcase{12, 61, "  You can't continue to the next   "}})
    {
        SCOPED_TRACE(h.state);
        statesession s;
        s.play(corridor(), 100, playsession::FLOOR_Y);
        // The block covers the whole 320 by 240 screen and carries the state's own number, so the
        // check after the step can tell whether the hint removed it.
        s.obj.createblock(TRIGGER, 0, 0, 320, 240, h.state);
        ASSERT_EQ(s.triggers(h.state), 1);
        s.game.state = h.state;
        s.run.step();
        EXPECT_EQ(s.game.state, 0);
        EXPECT_EQ(s.obj.flags[h.flag], 1);
        ASSERT_EQ(s.m.gxgfx.ntextbox, 1);
        EXPECT_EQ(s.m.gxgfx.textbox[0].line[0], h.line);
        // The trigger has gone; entering the state again shows nothing more.
        EXPECT_EQ(s.triggers(h.state), 0);
        // The first box has to go before the second try, or the count of 0 below couldn't show
        // that no new box came.
        s.m.gxgfx.textboxremovefast();
        s.run.run(2);
        s.game.state = h.state;
        s.run.step();
        EXPECT_EQ(s.game.state, 0);
        EXPECT_EQ(s.m.gxgfx.ntextbox, 0);
    }
}

TEST_F(states, escorthintsnamethepartnerandturnwithflipmode)
{
    enter(STATE_ESCORT_WAIT_HINT);
    game.lastsaved = 3;
    run.step();
    ASSERT_EQ(lastbox().numlines, 3);
    // The list joins the lines of every box, so equality also proves that no second box is open.
    EXPECT_EQ(boxlines(), (std::vector<std::string>{"   When you're NOT standing on   ",
                                                    "    the floor, Riravuvod will",
                                                    "     stop and wait for you."}));
    // Flip mode swaps the floor for the ceiling in the text and puts the box at the top, at 3.
    // lastsaved picks the name: 3 gave Riravuvod, 5 gives Roroveru.
    m.gxgfx.flipmode = true;
    game.lastsaved = 5;
    game.state = STATE_ESCORT_FOLLOW_HINT;
    run.step();
    EXPECT_EQ(lastbox().line[0], " When you're standing on the ceiling, ");
    EXPECT_EQ(lastbox().line[1], " Roroveru will try to walk to you. ");
    EXPECT_EQ(lastbox().yp, 3);
    // Anyone else: the named line is left out.
    game.lastsaved = 0;
    game.state = STATE_ESCORT_WAIT_HINT;
    run.step();
    // Three lines shrink to two, so the closing line moves up from index 2 to index 1.
    EXPECT_EQ(lastbox().numlines, 2);
    EXPECT_EQ(lastbox().line[1], "     stop and wait for you.");
}

TEST_F(states, atriggertouchedinframefrunsinframefplusone)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    // The trigger spans the full height just right of the player, who starts at 130 and walks into
    // it while the button is held.
    obj.createblock(TRIGGER, 140, 0, 20, 240, 30);
    player().xp = 130;
    int touched = -1;
    int ran = -1;
    for (int n = 1; n <= 30 && ran < 0; n++)
    {
        pad("BUTTON_22", 1);
        run.step();
        // Only the first frame that ends in state 30 is kept. The touch is found after that
        // frame's state update, so the script request has to wait for the next one: a touch on
        // frame 5 would run on frame 6.
        if (touched < 0 && game.state == 30)
        {
            touched = n;
        }
        if (game.newscript == "firststeps")
        {
            ran = n;
        }
    }
    ASSERT_GT(touched, 0);
    EXPECT_EQ(ran, touched + 1);
    EXPECT_EQ(obj.flags[FLAG_FIRSTSTEPS], 1);
    EXPECT_EQ(game.state, 0);
}

TEST(statetable, storytriggersrequesttheirscriptonce)
{
    struct storycase
    {
        int state;
        // Some states choose their script by who was saved last: state 42 with 3 asks for
        // int1red_3, and state 46 with 5 for int1blue_7.
        int lastsaved;
        const char* script;
    };
    for (const storycase& c :
         {storycase{31, 0, "communicationstation"}, storycase{36, 0, "rescuered"},
          storycase{38, 0, "int2_red"}, storycase{42, 3, "int1red_3"},
          storycase{46, 5, "int1blue_7"}, storycase{48, 0, "trinketcollector"}})
    {
        SCOPED_TRACE(c.state);
        statesession s;
        s.play(corridor(), 100, playsession::FLOOR_Y);
        s.game.lastsaved = c.lastsaved;
        s.game.state = c.state;
        s.game.updatestate(s.m.gxgfx, s.map, s.obj, s.m.help, s.m.music);
        EXPECT_TRUE(s.game.startscript);
        EXPECT_EQ(s.game.newscript, c.script);
        EXPECT_EQ(s.game.state, 0);
        // The request is cleared by hand, so if it is set after the second entry, that entry made
        // it.
        s.game.startscript = false;
        s.game.state = c.state;
        s.game.updatestate(s.m.gxgfx, s.map, s.obj, s.m.help, s.m.music);
        // The intermission-2 partner asks every time while no companion follows.
        EXPECT_EQ(s.game.startscript, c.state == 38);
        EXPECT_EQ(s.obj.flags[FLAG_RADIO_ANSWERED], c.state == 31 ? 1 : 0);
    }
}

TEST_F(states, facesturnsadwithonesoundandbackhappy)
{
    enter(16);
    const int from = run.frame;
    for (int n = 0; n < 5; n++)
    {
        // The state is entered again on each of five frames, yet only one sound may be logged.
        game.state = 16;
        run.step();
    }
    EXPECT_EQ(player().tile, 144);
    EXPECT_EQ(effectframes(SFX_HURT, from).size(), 1u);
    game.state = 15;
    run.step();
    EXPECT_EQ(player().tile, 0);
}

TEST_F(states, theradiocallsevenmessages100framesapartandrepeats)
{
    enter(STATE_RADIO);
    const int from = run.frame;
    // 1500 frames hold two full rounds of seven messages, so the gap from the seventh back to the
    // first is measured too.
    run.run(1500);
    const std::vector<int> calls = effectframes(SFX_CREW5, from);
    ASSERT_GE(calls.size(), 15u);
    for (size_t k = 1; k < calls.size(); k++)
    {
        EXPECT_EQ(calls[k] - calls[k - 1], 100);
    }
    EXPECT_EQ(calls[7] - calls[0], 700);
}

TEST_F(states, radiomessagesfittheirlinecountsandwidth)
{
    enter(STATE_RADIO);
    const int counts[] = {2, 2, 2, 1, 2, 1, 1};
    for (int k = 0; k < 7; k++)
    {
        m.gxgfx.textboxremovefast();
        // Zeroing the delay skips the 100-frame wait, so each direct call brings up the next
        // message at once.
        game.statedelay = 0;
        game.updatestate(m.gxgfx, map, obj, m.help, m.music);
        EXPECT_EQ(lastbox().numlines, counts[k]);
        EXPECT_EQ(lastbox().timer, 60);
        for (int l = 0; l < lastbox().numlines; l++)
        {
            // 31 characters is the widest line allowed, and the box may not pass the right edge of
            // the screen at 320.
            EXPECT_LE(lastbox().line[l].size(), 31u);
        }
        EXPECT_LE(lastbox().xp + lastbox().w, 320);
    }
    // After the seventh message the machine is back at the number it began with, ready to repeat.
    EXPECT_EQ(game.state, STATE_RADIO);
}

TEST_F(states, departurestepsatten_eleven_and21andrequeststhearrival)
{
    enter(STATE_TELEPORT_OUT);
    const int from = run.frame;
    const int arrived = until([&] { return game.state == STATE_ARRIVE_RIGHT; });
    // Effect frames count from 1 after the state was entered, the same way until counts, so 1, 11
    // and 22 can be compared directly.
    EXPECT_EQ(effectframes(SFX_PRETELEPORT, from), std::vector<int>{1});
    EXPECT_EQ(effectframes(SFX_TELEPORT, from), std::vector<int>{11});
    EXPECT_TRUE(player().invis);
    // Asked for in the step of frame t + 21 and answered at the end of the same frame: the
    // target cell (0,0) is room (100,100).
    EXPECT_EQ(arrived, 22);
    // The request flag is already down again, which shows that the room change was carried out and
    // not just asked for.
    EXPECT_FALSE(game.teleport_to_new_area);
    EXPECT_EQ(game.roomx, 100);
    EXPECT_EQ(game.roomy, 100);
}

TEST_F(states, anarrivalplacesthepleyeronitsteleporterandslidesclear)
{
    enter(0);
    const int t = obj.createentity(game, 100, 60, ENTITY_TELEPORTER);
    game.completestop = true; // nothing but the steps moves the player
    game.state = STATE_ARRIVE_UPRIGHT;
    const int from = run.frame;
    std::vector<int> statesseen;
    for (int n = 1; n <= 45; n++)
    {
        run.step();
        statesseen.push_back(game.state);
        // The teleport sound falls on frame 16, and one frame later the player must stand at the
        // teleporter's offset of 44 on both axes, before the slide begins.
        if (n == 17)
        {
            EXPECT_EQ(player().xp, obj.entities[t].xp + 44);
            EXPECT_EQ(player().yp, obj.entities[t].yp + 44);
            EXPECT_EQ(obj.entities[t].colour, COL_TELEPORTER_ACTIVE);
        }
    }
    EXPECT_EQ(effectframes(SFX_PRETELEPORT, from), std::vector<int>{1});
    EXPECT_EQ(effectframes(SFX_TELEPORT, from), std::vector<int>{16});
    // b+3 at t+21 ... b+8 at t+26, the end at t+41.
    EXPECT_EQ(statesseen[20], STATE_ARRIVE_UPRIGHT + 3);
    EXPECT_EQ(statesseen[21], STATE_ARRIVE_UPRIGHT + 4);
    EXPECT_EQ(statesseen[26], STATE_ARRIVE_UPRIGHT + 9);
    EXPECT_EQ(statesseen[40], STATE_ARRIVE_UPRIGHT + 9);
    EXPECT_EQ(statesseen[41], 0);
    // The steps carry the player 53 to the right and 51 up from the point of arrival. As
    // completestop holds everything else still, the sum must come out exactly.
    EXPECT_EQ(player().xp, obj.entities[t].xp + 44 + 53);
    EXPECT_EQ(player().yp, obj.entities[t].yp + 44 - 51);
    EXPECT_TRUE(game.hascontrol);
}

TEST_F(states, theplainarrivalopensthesameteleporteragain)
{
    enter(0);
    const int t = obj.createentity(game, 100, 60, ENTITY_TELEPORTER);
    game.state = STATE_ARRIVE;
    ASSERT_GT(until([&] { return game.state == 0; }), 0);
    EXPECT_TRUE(game.activetele);
    // The block reaches 32 to the left of the teleporter: with xp at 100 it runs from 68 to 228.
    EXPECT_EQ(game.teleblock.x, int(obj.entities[t].xp) - 32);
    EXPECT_EQ(game.teleblock.w, 160);
}

TEST_F(states, acompanionteleportrunsitsflashesandtherescuescreen)
{
    enter(0);
    game.companion = 6;
    // Four of the six are already home, so this run checks the timing of the rows and not the
    // count they show.
    game.crewstats = {true, true, true, false, true, false};
    game.state = STATE_TELEPORT_COMPANION;
    const int from = run.frame;
    std::vector<int> seen;
    std::vector<int> boxes;
    for (int n = 1; n <= 300; n++)
    {
        run.step();
        seen.push_back(game.state);
        boxes.push_back(m.gxgfx.ntextbox);
    }
    // The flashes come 30, 15 and 15 frames apart, and the teleport itself follows 15 frames after
    // the last.
    EXPECT_EQ(effectframes(SFX_PRETELEPORT, from), (std::vector<int>{1, 31, 46, 61}));
    EXPECT_EQ(effectframes(SFX_TELEPORT, from), std::vector<int>{76});
    EXPECT_EQ(seen[75], 3005);
    // Index 76 is the state after frame 77. It then holds for 50 frames, up to index 125, before
    // the rescue rows start.
    EXPECT_EQ(seen[76], 3006);
    EXPECT_EQ(seen[125], 3006);
    EXPECT_EQ(seen[126], 3007);
    // Rows at the family's start, +75, +120, +165.
    EXPECT_EQ(boxes[125], 0);
    EXPECT_EQ(boxes[126], 1);
    EXPECT_EQ(boxes[126 + 74], 1);
    EXPECT_EQ(boxes[126 + 75], 2);
    EXPECT_EQ(boxes[126 + 119], 2);
    EXPECT_EQ(boxes[126 + 120], 3);
    EXPECT_EQ(boxes[126 + 165], 4);
    // The companion number 6 has been turned into the crew member who counts as saved last.
    EXPECT_EQ(game.lastsaved, CREW_GREEN);
    EXPECT_TRUE(game.unlock[UNLOCK_DONE_WARP]);
}

TEST_F(states, apressendstherescuescreenandleadstothenextchapter)
{
    enter(3022);
    game.hascontrol = false;
    // Four of six home makes the screen say that two remain.
    game.crewstats = {true, true, true, true, false, false};
    game.lastsaved = CREW_YELLOW;
    ASSERT_GT(until([&] { return game.state == 3024; }), 0);
    EXPECT_TRUE(shows("  Two remain  "));
    // Five frames without a press must leave the state alone, which shows that it waits for the
    // button and not for a delay.
    run.run(5);
    EXPECT_EQ(game.state, 3024);
    // Before a step, run.frame is the number of the frame about to run, so p is the frame of the
    // press. After a step the frame just run is run.frame - 1, which is why the loop subtracts 1.
    const int p = run.frame;
    frame(true);
    EXPECT_EQ(game.state, 3025);
    int at70 = -1;
    int at71 = -1;
    for (int n = 1; n <= 40; n++)
    {
        frame(false);
        // Keeps the first frame on which the state was seen, since a later match leaves a value of
        // 0 or more untouched.
        at70 = at70 < 0 && game.state == 3070 ? run.frame - 1 : at70;
        at71 = at71 < 0 && game.state == 3071 ? run.frame - 1 : at71;
    }
    // b+5 runs at p+30 and 3070 at p+31.
    EXPECT_EQ(at70 - p, 30);
    EXPECT_EQ(at71 - p, 31);
    // The fade, then four home (the player, purple, yellow, red): the first intermission.
    ASSERT_GT(until([&] { return game.newscript != ""; }), 0);
    EXPECT_EQ(game.newscript, "intermission_1");
    EXPECT_EQ(m.script.scriptname, "intermission_1");
    EXPECT_EQ(game.companion, 11);
    EXPECT_EQ(obj.flags[FLAG_INTERMISSION1], 1);
    EXPECT_EQ(obj.flags[32], 1); // yellow was the partner
    EXPECT_EQ(obj.flags[25], 1); // yellow's talk about red counts as told
    EXPECT_EQ(obj.flags[24], 0);
}

TEST(statetable, rescuescreenscountdowntheonesleft)
{
    struct countcase
    {
        int base;
        int home;
        const char* text;
    };
    for (const countcase& c :
         {countcase{3050, 2, "  Four remain  "}, countcase{3006, 3, "  Three remain  "},
          countcase{3020, 4, "  Two remain  "}, countcase{3040, 5, "  One remains  "},
          countcase{3060, 6, "  All Crew Members Rescued!  "}})
    {
        SCOPED_TRACE(c.base);
        statesession s;
        s.play(corridor(), 100, playsession::FLOOR_Y);
        s.game.crewstats.assign(6, false);
        for (int k = 0; k < c.home; k++)
        {
            // The first entries are filled whoever they stand for, as the text depends on how many
            // are home: 2 of 6 gives "Four remain".
            s.game.crewstats[k] = true;
        }
        // The count appears in the third step of each family, so the test enters there and skips
        // the rows before it.
        s.game.state = c.base + 2;
        s.run.step();
        ASSERT_GE(s.m.gxgfx.ntextbox, 1);
        EXPECT_EQ(s.m.gxgfx.textbox[s.m.gxgfx.ntextbox - 1].line[0], c.text);
    }
}

TEST_F(states, thegamecompleterowscomeontime)
{
    enter(STATE_GAME_COMPLETE);
    std::vector<int> rows;
    int shown = 0;
    for (int n = 1; n <= 600; n++)
    {
        run.step();
        // shown only grows, so a frame is noted when a new box raises the count and not while the
        // boxes stay. The rows then come 75, 60, 45, 60, 45, 60 and 60 frames apart.
        if (m.gxgfx.ntextbox > shown)
        {
            rows.push_back(n);
            shown = m.gxgfx.ntextbox;
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{121, 196, 256, 301, 361, 406, 466, 526}));
    EXPECT_TRUE(shows("Trinkets Found:"));
    EXPECT_TRUE(game.unlock[UNLOCK_GAMECOMPLETE]);
    // 74 frames after the last row the sequence still stands at its tenth step, since no button
    // was pressed.
    EXPECT_EQ(game.state, STATE_GAME_COMPLETE + 9);
}

TEST(statetable, sequencesnothingstartsstillruntotheirend)
{
    // Each is fed a fresh press whenever it waits for one, and stands in the corridor, so the
    // gravity waits of the meetings are met.
    struct runcase
    {
        int state;
        const char* script; // the script it asks for, "" none
        int companion;
    };
    for (const runcase& c :
         {runcase{2, "", 0}, runcase{5, "returntohub", 0}, runcase{49, "", 0},
          runcase{90, "startexpolevel_station1", 0}, runcase{95, "startexpolevel_final", 0},
          runcase{100, "", 6}, runcase{115, "", 0}, runcase{120, "", 7}, runcase{2500, "", 0}})
    {
        SCOPED_TRACE(c.state);
        statesession s;
        s.play(corridor(), 100, playsession::FLOOR_Y);
        s.settle();
        s.game.state = c.state;
        bool last = false;
        int n = 1;
        std::vector<int> seen;
        for (; n <= 600; n++)
        {
            // A press is given only if the frame before had none, because a button held down
            // wouldn't count as a new press.
            const bool press = s.game.advancetext && !last;
            s.frame(press);
            last = press;
            // Repeats are folded, so seen lists the states passed through and not the frames spent
            // in them.
            if (seen.empty() || seen.back() != s.game.state)
            {
                seen.push_back(s.game.state);
            }
            if (s.game.state == 0)
            {
                break;
            }
        }
        // Without the break the loop leaves n at 601, so this fails when a sequence never gets
        // back to idle.
        EXPECT_LE(n, 600);
        // Those with waits pass through them before the end.
        EXPECT_GE(seen.size(), c.state == 49 || (c.state >= 90 && c.state <= 95) ? 1u : 2u);
        EXPECT_EQ(s.game.newscript, c.script);
        EXPECT_EQ(s.game.companion, c.companion);
        if (c.state == 2)
        {
            // A press at the placeholder text leads to the move hint.
            EXPECT_TRUE(s.shows("  Press left and right to move  "));
        }
        else if (c.state == 5)
        {
            // The script runs to its end, and its room change sets the machine back to idle
            // before the press the wait was opened for: the wait stays open.
            EXPECT_FALSE(s.m.script.running);
            EXPECT_EQ(s.m.script.scriptname, "returntohub");
            EXPECT_EQ(s.game.roomx, 107);
            EXPECT_EQ(s.game.roomy, 108);
            EXPECT_TRUE(s.game.advancetext);
            EXPECT_TRUE(s.game.hascontrol);
        }
        else
        {
            EXPECT_FALSE(s.game.advancetext);
            EXPECT_TRUE(s.game.hascontrol);
        }
    }
}

TEST(statetable, stepsoftheplayerskipwhenthereisnoplayer)
{
    // The state each moves on to, with the entity list empty.
    const int cases[][2] = {{15, 0},      {16, 0},      {4002, 4003}, {4012, 4013}, {3005, 3006},
                            {3511, 3512}, {3515, 3516}, {101, 102},   {121, 122}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[0]);
        statesession s;
        s.play(corridor(), 100, playsession::FLOOR_Y);
        // With no entities there is no player to find. The step must skip its work on the player
        // and still move on, or the sequence would hang.
        s.obj.nentity = 0;
        s.game.state = c[0];
        s.game.statedelay = 0;
        s.game.updatestate(s.m.gxgfx, s.map, s.obj, s.m.help, s.m.music);
        EXPECT_EQ(s.game.state, c[1]);
    }
}

TEST_F(states, anumberwithoutacasestaysuntilsomethingchangesit)
{
    for (int s : {18, 60, 1002, 1500, 3012, 3519, 4009, 5000})
    {
        enter(s);
        // An unknown number isn't turned into idle: it is still there after three frames.
        run.run(3);
        EXPECT_EQ(game.state, s);
    }
}

TEST_F(states, quittingfromthepausescreenlandsonthemainmenu)
{
    enter(STATE_QUIT_TO_TITLE);
    m.gxgfx.flipmode = true;
    // The fade is started by hand, as the quit state waits for the screen to go dark before it
    // changes mode. The result must therefore be above 1: the menu can't appear on the first
    // frame.
    m.gxgfx.fademode = FADE_OUT_START;
    const int from = run.frame;
    ASSERT_GT(until([&] { return game.gamestate == TITLEMODE; }), 1);
    EXPECT_EQ(game.currentmenuname, "mainmenu");
    EXPECT_FALSE(m.gxgfx.flipmode);
    EXPECT_EQ(game.state, 0);
    // The fade back in may have only been requested or may already be running when the loop stops,
    // so either value is accepted.
    EXPECT_TRUE(m.gxgfx.fademode == FADE_IN_START || m.gxgfx.fademode == FADE_IN);
    EXPECT_FALSE(run.host.audio.log.empty());
    EXPECT_EQ(m.music.currentsong, SONG_TITLE);
    (void)from;
}

TEST(statetable, atrialfinishranksthetimethetargetandthedeaths)
{
    struct trialcase
    {
        int deaths;
        int rank;
    };
    for (const trialcase& c : {trialcase{0, 3}, trialcase{1, 2}})
    {
        SCOPED_TRACE(c.deaths);
        statesession s;
        s.play(corridor(), 100, playsession::FLOOR_Y);
        gameclass& g = s.game;
        g.intimetrial = true;
        g.timetriallevel = TRIAL_STATION1;
        g.timetrialpar = 75;
        g.timetrialshinytarget = 2;
        g.trinkets = 2;
        // Counting the hour would give 3665 seconds instead of 65, which would miss the par of 75.
        g.hours = 1; // only minutes and seconds count
        g.minutes = 1;
        g.seconds = 5;
        // The time is within par and both trinkets are found, so the deaths decide the rank: none
        // gives 3, one gives 2.
        g.deathcounts = c.deaths;
        // -1 stands for no result yet, so this finish must fill in each of the four records.
        g.besttimes[0] = g.besttrinkets[0] = g.bestlives[0] = g.bestrank[0] = -1;
        g.state = STATE_TRIAL_FINISH;
        g.updatestate(s.m.gxgfx, s.map, s.obj, s.m.help, s.m.music);
        EXPECT_EQ(g.timetrialrank, c.rank);
        EXPECT_EQ(g.timetrialresulttime, 65);
        EXPECT_EQ(g.besttimes[0], 65);
        EXPECT_EQ(g.besttrinkets[0], 2);
        EXPECT_EQ(g.bestlives[0], c.deaths);
        EXPECT_EQ(g.bestrank[0], c.rank);
        EXPECT_FALSE(g.hascontrol);
        // A worse run later keeps the best time and rank.
        g.state = STATE_IDLE;
        // The second run takes 100 seconds, over the par of 75, and has four deaths, so it is
        // worse in both and must not overwrite the records.
        g.seconds = 40;
        g.deathcounts = 4;
        // The first finish has moved the machine on, so the state is set again to rank the second
        // run.
        g.state = STATE_TRIAL_FINISH;
        g.updatestate(s.m.gxgfx, s.map, s.obj, s.m.help, s.m.music);
        EXPECT_EQ(g.besttimes[0], 65);
        EXPECT_EQ(g.bestrank[0], c.rank);
        // The fade, then the results page.
        ASSERT_GT(s.until([&] { return g.gamestate == gamemodes::TITLEMODE; }), 0);
        EXPECT_EQ(g.currentmenuname, "timetrialcomplete");
    }
}

TEST_F(states, thetrinketnoticecountsinwordsandwaitsforapress)
{
    enter(STATE_TRINKET_FOUND);
    game.trinkets = 20;
    // The wait for the button is reached on frame 16. Until the press, the game stands still and
    // the player has no control.
    ASSERT_EQ(until([&] { return game.state == STATE_TRINKET_FOUND + 2; }), 16);
    EXPECT_TRUE(game.completestop);
    EXPECT_FALSE(game.hascontrol);
    EXPECT_TRUE(shows("You have found a shiny trinket!"));
    EXPECT_TRUE(shows(" Twenty out of Twenty "));
    frame(true);
    EXPECT_EQ(game.state, 0);
    EXPECT_FALSE(game.completestop);
    // The song comes back over 90 frames, one of them run already.
    EXPECT_EQ(m.music.musicfadein, 89);
}

TEST(statetable, thesavenoticeshowsonlywhenthesavereachedthedisk)
{
    // The folder is declared outside the loop, so it outlives the session that saves into it.
    tempfolder dir;
    for (const bool ondisk : {true, false})
    {
        SCOPED_TRACE(ondisk);
        statesession s(ondisk ? dir.path : "");
        std::vector<std::string> trace;
        // The sink holds a reference to trace, which ends with this pass of the loop, so it has to
        // be taken out again before then.
        sethosttracesink([&](const std::string& l) { trace.push_back(l); });
        s.play(corridor(), 100, playsession::FLOOR_Y);
        s.game.state = STATE_GAME_SAVED;
        s.game.updatestate(s.m.gxgfx, s.map, s.obj, s.m.help, s.m.music);
        sethosttracesink({});
        EXPECT_EQ(s.game.state, 0);
        // The save counts as existing in both cases. Only the notice depends on whether it reached
        // the disk.
        EXPECT_EQ(s.game.quickcookieexists, true);
        EXPECT_EQ(s.m.gxgfx.ntextbox, ondisk ? 1 : 0);
        if (ondisk)
        {
            EXPECT_EQ(s.m.gxgfx.textbox[0].line[0], "    Game Saved    ");
            EXPECT_EQ(s.m.gxgfx.textbox[0].yp, 12);
            EXPECT_EQ(s.m.gxgfx.textbox[0].timer, 25);
        }
        else
        {
            // A save that couldn't be written must leave at least one line in the host trace, as
            // the player sees no box.
            EXPECT_FALSE(trace.empty());
        }
    }
}

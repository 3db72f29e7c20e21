// The crew talk selectors: which talk each crewmate chooses as the story moves on.
#include "script/scripttestsupport.h"

#include "script/scriptconstants.h"

namespace
{
// Runs one selector word at a time as a one-line script and reads the choice from the script name
// it ends on. Flags, rescues and room carry over from one call to the next, which lets a test
// follow a chain of talks.
class selectortest : public scripttest
{
public:
    // The talk the selector word jumps to, and the flags it leaves.
    std::string talk(const std::string& word)
    {
        script.scriptname.clear();
        // The talk chosen before may still wait at a box or a delay; each choice starts afresh.
        game.pausescript = false;
        script.scriptdelay = 0;
        start("talk", {word});
        stepscript();
        // When the selector jumps nowhere the name is still the fixture's own, and that is
        // returned as an empty string.
        return script.scriptname == "talk" ? "" : script.scriptname;
    }

    void rescue(std::initializer_list<int> crew)
    {
        for (int k : crew)
        {
            game.crewstats[k] = true;
        }
    }
};
} // namespace

TEST_F(selectortest, yellowsclosingtalksalternate)
{
    // These flags put yellow past her earlier talks; four calls then show the closing pair twice
    // over.
    for (int f : {FLAG_TALKYELLOW_10, FLAG_TALKYELLOW_3, FLAG_TALKYELLOW_4, FLAG_TALKYELLOW_5})
    {
        obj.flags[f] = 1;
    }
    std::vector<std::string> talks;
    for (int n = 0; n < 4; n++)
    {
        talks.push_back(talk("yellowcontrol"));
    }
    EXPECT_EQ(talks, (std::vector<std::string>{"talkyellow_2", "talkyellow_1", "talkyellow_2",
                                               "talkyellow_1"}));
}

TEST_F(selectortest, inthesecretlabeverycrewmatetakesthefirstrule)
{
    // With every flag set and the crew rescued, rules that test those get their chance too, and
    // the secret lab still has to win.
    for (int f = 0; f < NUM_FLAGS; f++)
    {
        obj.flags[f] = 1;
    }
    rescue({1, 2, 3, 4, 5});
    game.insecretlab = true;
    game.roomx = 119;
    game.roomy = 107;
    const std::pair<const char*, const char*> cases[] = {{"purplecontrol", "talkpurple_9"},
                                                         {"yellowcontrol", "talkyellow_12"},
                                                         {"redcontrol", "talkred_14"},
                                                         {"greencontrol", "talkgreen_11"},
                                                         {"bluecontrol", "talkblue_9"}};
    for (const auto& [word, expected] : cases)
    {
        EXPECT_EQ(talk(word), expected) << word;
    }
    // The trinket selectors test trinkets first, secret lab or not.
    game.trinkets = 20;
    EXPECT_EQ(talk("trinketbluecontrol"), "talkblue_trinket6");
    EXPECT_EQ(talk("trinketyellowcontrol"), "talkyellow_trinket3");
    // 18 is the last count that gives trinket2: in the talks test a gift raises 18 to 19, and
    // yellow goes on to trinket3.
    game.trinkets = 18;
    EXPECT_EQ(talk("trinketyellowcontrol"), "talkyellow_trinket2");
}

TEST_F(selectortest, redcyclesthroughthecrewstillmissing)
{
    game.roomx = 104;
    rescue({CREW_YELLOW});
    // Talk 5 and the remark on yellow are marked as done, which leaves the cycle. Six calls cover
    // it twice, and it begins at 2, not 1.
    obj.flags[FLAG_TALKRED_5] = 1;
    obj.flags[FLAG_RED_ON_YELLOW] = 1;
    std::vector<std::string> talks;
    for (int n = 0; n < 6; n++)
    {
        talks.push_back(talk("redcontrol"));
    }
    EXPECT_EQ(talks, (std::vector<std::string>{"talkred_2", "talkred_3", "talkred_1", "talkred_2",
                                               "talkred_3", "talkred_1"}));
    game.roomx = 105;
    EXPECT_EQ(talk("redcontrol"), "") << "a room the red crewmate has no talk for";
}

TEST_F(selectortest, purplespeaksofgreenbeforetheintroduction)
{
    rescue({CREW_GREEN});
    EXPECT_EQ(talk("purplecontrol"), "talkpurple_6");
    EXPECT_EQ(obj.flags[FLAG_PURPLE_ON_GREEN], 1);
    // The first choice set the flag just checked, so the same word now falls through to the
    // introduction.
    EXPECT_EQ(talk("purplecontrol"), "talkpurple_intro");
}

TEST_F(selectortest, bluestrinkettalksandtheepilogueoncethegameiscomplete)
{
    obj.flags[FLAG_GAME_COMPLETE] = 1;
    obj.flags[FLAG_TRINKETS_MENTIONED] = 1;
    game.trinkets = 19;
    EXPECT_EQ(talk("bluecontrol"), "talkblue_trinket2");
    EXPECT_EQ(talk("trinketbluecontrol"), "talkblue_trinket4");
    // The same word with the same count as two choices before, yet a different talk: trinket2 is
    // not given again. At 20 the epilogue takes over.
    EXPECT_EQ(talk("bluecontrol"), "talkblue_8");
    game.trinkets = 20;
    EXPECT_EQ(talk("bluecontrol"), "startepilogue");
    // After yellow's trinket talk blue never gives hers.
    obj.flags[FLAG_GAME_COMPLETE] = 0;
    obj.flags[FLAG_TRINKETS_ON_MAP] = 0;
    obj.flags[FLAG_TRINKETS_MENTIONED] = 0;
    obj.flags[FLAG_TALKBLUE_3] = 1;
    game.crewstats[0] = true;
    rescue({CREW_PURPLE, CREW_RED, CREW_GREEN, CREW_YELLOW});
    EXPECT_EQ(talk("yellowcontrol"), "talkyellow_10");
    // The test marks talk 10 as heard itself. That moves yellow on to trinket1, and choosing it
    // sets the flag that keeps blue from hers.
    obj.flags[FLAG_TALKYELLOW_10] = 1;
    EXPECT_EQ(talk("yellowcontrol"), "talkyellow_trinket1");
    EXPECT_EQ(obj.flags[FLAG_TRINKETS_MENTIONED], 1);
    EXPECT_EQ(talk("bluecontrol"), "talkblue_4");
}

TEST_F(selectortest, atalkzonestartsitsselectorwhichjumpstothetalkinthesameframe)
{
    game.roomx = 104;
    script.library.addfixture("talkred", {"redcontrol"});
    script.library.addfixture("talkred_5", {"altstates(9)", "createactivityzone(red)"});
    start("place", {"createcrewman(140,195,red,0,faceplayer)", "createactivityzone(red)"});
    run.step();
    // The count includes the zone just made, so zones - 1 is its index; the last check expects the
    // zone the talk puts back at that same index.
    const int zones = obj.nblocks;
    run.run(5);
    pad("BUTTON_100", 1); // the use button, in the zone
    run.step();
    EXPECT_EQ(script.scriptname, "talkred") << "the zone's script is loaded";
    // The press only loads the script. Its commands wait for the next step, where selector, jump
    // and talk all run in one frame.
    EXPECT_EQ(obj.altstates, 0);
    pad("BUTTON_100", 0);
    run.step();
    EXPECT_EQ(obj.altstates, 9) << "the selector's choice ran in the next frame's step";
    EXPECT_EQ(obj.flags[FLAG_TALKRED_5], 1);
    EXPECT_FALSE(script.running);
    EXPECT_EQ(obj.blocks[zones - 1].script, "talkred") << "the talk put its zone back";
}

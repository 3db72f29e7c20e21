// The epilogue from Roroveru's talk in the trinket room to the secret laboratory, the unlock it
// leaves in the settings store, and the way back to the laboratory's main room.
#include "entities/entityconstants.h"
#include "game/gameconstants.h"
#include "librarysession.h"
#include "script/scriptconstants.h"
#include "testsupport.h"

#include <memory>

namespace
{
// The game is complete, all twenty trinkets are in, and the player stands before Roroveru.
void readyforepilogue(librarysession& s)
{
    s.obj.flags[FLAG_GAME_COMPLETE] = 1;
    s.obj.flags[FLAG_TRINKETS_ON_MAP] = 1;
    s.game.trinkets = 20;
    for (int k = 0; k < NUM_CREW; k++)
    {
        s.game.crewstats[k] = true;
    }
    s.enter(102, 110, 227, 113);
    s.script.load("startepilogue");
}

int crewin(const entityclass& obj)
{
    int n = 0;
    for (int k = 0; k < obj.nentity; k++)
    {
        const entclass& e = obj.entities[k];
        n += e.active && (e.rule == RULE_CREW || e.rule == RULE_CREW_FLIPPED);
    }
    return n;
}

const std::string STEP26 = "Then we make a way out.|All of us at once.";

class epiloguetest : public librarytest
{
};
} // namespace

TEST_F(epiloguetest, fromtheexplosiontothesecretlaboratory)
{
    readyforepilogue(*this);
    // Every who-word of the scene finds its crewman in the room it plays in.
    std::vector<std::string> fallbacks;
    script.onevent = [&](const std::string& event, const std::string& word)
    {
        if (event == "fallback")
        {
            fallbacks.push_back(word);
        }
    };
    // The variants room (17,6) is loaded in, and the crew seen there once the giant has formed.
    std::vector<int> variants;
    int crewwithgiant = -1;
    // The step-26 box's y, and the player's y when it was placed (at the end of the frame before).
    int belowy = 0, playery = 0, lasty = 0;
    const std::vector<std::vector<std::string>> waits =
        playthrough(6000,
                    [&]
                    {
                        if (game.roomx == 117 && game.roomy == 106)
                        {
                            if (variants.empty() || variants.back() != obj.altstates)
                            {
                                variants.push_back(obj.altstates);
                            }
                            if (player().size == DRAW_SPRITE6X)
                            {
                                crewwithgiant = std::max(crewwithgiant, crewin(obj));
                            }
                        }
                        const std::vector<std::string> shown = boxes();
                        if (belowy == 0 && !shown.empty() && shown.back() == STEP26)
                        {
                            belowy = m.gxgfx.textbox[m.gxgfx.ntextbox - 1].yp;
                            playery = lasty;
                        }
                        lasty = int(player().yp);
                    });
    ASSERT_FALSE(script.running);
    EXPECT_EQ(fallbacks, std::vector<std::string>());
    EXPECT_EQ(variants, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(crewwithgiant, 0) << "only the giant stands in the room once it has formed";
    EXPECT_EQ(belowy, playery + 26) << "the player is on the ceiling: his box stands below him";

    // The chorus: six boxes at one wait, then one press.
    size_t chorus = 0;
    while (chorus < waits.size() && waits[chorus].size() != 6)
    {
        chorus++;
    }
    ASSERT_LT(chorus, waits.size());
    EXPECT_EQ(waits[chorus], std::vector<std::string>(6, "Together!"));

    for (int k = 0; k < NUM_CREW; k++)
    {
        EXPECT_TRUE(game.crewstats[k]) << k;
    }
    EXPECT_EQ(obj.altstates, 0);
    EXPECT_TRUE(game.unlock[UNLOCK_SECRETLAB]);
    EXPECT_TRUE(game.insecretlab);
    EXPECT_EQ(m.music.currentsong, SONG_SECRETLAB);
    EXPECT_FALSE(m.gxgfx.showcutscenebars);
}

// The unlock outlives the program: ended right after the epilogue, the next start offers the
// secret laboratory in the play menu.
TEST(epiloguestore, thesecretlabunlockiskeptwhentheprogramends)
{
    tempfolder dir;
    {
        librarysession s(dir.path);
        readyforepilogue(s);
        s.playthrough();
        ASSERT_TRUE(s.game.insecretlab);
    }
    librarysession next(dir.path);
    EXPECT_TRUE(next.game.unlock[UNLOCK_SECRETLAB]);
    next.game.createmenu("play");
    EXPECT_EQ(next.game.currentmenuname, "playsecretlab");
    EXPECT_EQ(next.game.menuoptions[1], "secret lab");
}

TEST_F(epiloguetest, quittingthetrainerreturnstothelabsmainroom)
{
    enter(118, 106, 100, 100);
    m.music.play(SONG_TITLE);
    script.load("returntolab");
    playthrough();
    EXPECT_EQ(game.roomx * 1000 + game.roomy, 119107);
    EXPECT_EQ(player().xp, 132);
    EXPECT_EQ(game.saverx * 1000 + game.savery, 119107);
    EXPECT_EQ(game.savex, 132);
    EXPECT_EQ(game.savey, 137);
    EXPECT_EQ(m.music.currentsong, SONG_SECRETLAB);
}

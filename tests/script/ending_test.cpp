// The ending in the ship's rooms: from the wait at the teleporter, through the arrival, the
// chorus and the three scenes, to the credits.
#include "entities/entityconstants.h"
#include "game/eventstates.h"
#include "librarysession.h"

#include <map>

namespace
{
class endingtest : public librarytest
{
public:
    // The game is complete and all five wait aboard; the teleport has brought the player here.
    void SetUp() override
    {
        obj.flags[FLAG_GAME_COMPLETE] = 1;
        for (int k = 0; k < NUM_CREW; k++)
        {
            game.crewstats[k] = true;
        }
        enter(102, 111, 160, 120);
    }

    int crew() const
    {
        int n = 0;
        for (int k = 0; k < obj.nentity; k++)
        {
            const entclass& e = obj.entities[k];
            n += e.active && (e.rule == RULE_CREW || e.rule == RULE_CREW_FLIPPED);
        }
        return n;
    }

    int talkzones() const
    {
        int n = 0;
        for (int k = 0; k < obj.nblocks; k++)
        {
            n += obj.blocks[k].active && obj.blocks[k].script.rfind("talk", 0) == 0;
        }
        return n;
    }
};
} // namespace

TEST_F(endingtest, fromthearrivaltothecredits)
{
    script.load("gamecomplete");
    // The most crewmen and talk zones seen in each scene's room.
    std::map<int, std::pair<int, int>> scenes;
    std::vector<int> chorusx;
    const std::vector<std::vector<std::string>> waits = playthrough(
        3000,
        [&]
        {
            const int room = game.roomx * 1000 + game.roomy;
            if (room != 102111 && game.gamestate == GAMEMODE)
            {
                auto& seen = scenes[room];
                seen.first = std::max(seen.first, crew());
                seen.second = std::max(seen.second, talkzones());
            }
            if (chorusx.empty() && m.gxgfx.ntextbox == 5)
            {
                for (int k = 0; k < 5; k++)
                {
                    chorusx.push_back(m.gxgfx.textbox[k].xp);
                }
            }
        },
        [&] { return game.gamestate == GAMECOMPLETE; });
    ASSERT_EQ(game.gamestate, GAMECOMPLETE) << "the credits roll";

    // One press answers the chorus: the five stand together at one wait, the next wait shows
    // one box. Each stands over its crewmate, 16 pixels left of it, none pulled in.
    size_t chorus = 0;
    while (chorus < waits.size() && waits[chorus].size() != 5)
    {
        chorus++;
    }
    ASSERT_LT(chorus + 1, waits.size());
    EXPECT_EQ(waits[chorus][0], "Yes!        ");
    EXPECT_EQ(waits[chorus][4], "Yes!");
    EXPECT_EQ(waits[chorus + 1].size(), 1u);
    EXPECT_EQ(chorusx, (std::vector<int>{169, 189, 209, 229, 249}));

    // The scenes hold only the crewmen the script places, and no talk zone.
    const std::map<int, std::pair<int, int>> want = {
        {103111, {2, 0}}, {103110, {2, 0}}, {104110, {5, 0}}};
    EXPECT_EQ(scenes, want);
    for (int k = 0; k < NUM_CREW; k++)
    {
        EXPECT_TRUE(game.crewstats[k]) << k;
    }
    EXPECT_EQ(m.music.currentsong, SONG_ENDING);
}

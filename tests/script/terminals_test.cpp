// The library's terminals in play: the records and their map reveals, the ship's computer before
// and after the game is complete, the generator at the end of the final level, and the zone
// that comes back only with its room.
#include "entities/entityconstants.h"
#include "game/eventstates.h"
#include "game/gameconstants.h"
#include "librarysession.h"
#include "world/worldconstants.h"

namespace
{
class terminaltest : public librarytest
{
public:
    void SetUp() override { enter(104, 110, 250, 110); }

    // Loads a terminal as its zone does and plays it to the end; `sawmap` tells whether the
    // teleporter screen came up on the way.
    std::vector<std::vector<std::string>> runterminal(const std::string& name, bool& sawmap)
    {
        sawmap = false;
        script.load(name);
        return playthrough(3000, [&] { sawmap = sawmap || game.gamestate == TELEPORTERMODE; });
    }

    int& explored(int x, int y) { return map.explored[x + WORLD_SIZE * y]; }

    int zones(const std::string& name) const
    {
        int n = 0;
        for (int k = 0; k < obj.nblocks; k++)
        {
            n += obj.blocks[k].active && obj.blocks[k].script == name ? 1 : 0;
        }
        return n;
    }
};

const std::string NOTE = "-= Research Note =-";
const std::string LOG = "-= Personal Log =-";
const std::string ALREADY = "That place is on my map already.";
} // namespace

// A record marks its room on the map once; used again, the record is followed by the one line
// that says so, and the map stays down.
TEST_F(terminaltest, amaprevealshowsitsroomonceandthensaysitisfound)
{
    const struct
    {
        const char* name;
        int x, y;
    } reveals[] = {{"terminal_outside_1", 2, 16},
                   {"terminal_outside_2", 8, 9},
                   {"terminal_outside_3", 14, 1},
                   {"terminal_outside_6", 12, 14}};
    for (const auto& r : reveals)
    {
        explored(r.x, r.y) = 0;
        bool sawmap = false;
        std::vector<std::vector<std::string>> waits = runterminal(r.name, sawmap);
        ASSERT_EQ(waits.size(), 1u) << r.name;
        ASSERT_EQ(waits[0].size(), 2u) << r.name << ": the title stays beside the body";
        EXPECT_EQ(waits[0][0], NOTE);
        EXPECT_TRUE(sawmap) << r.name;
        EXPECT_EQ(explored(r.x, r.y), 1) << r.name;
        EXPECT_EQ(game.gamestate, GAMEMODE);

        waits = runterminal(r.name, sawmap);
        ASSERT_EQ(waits.size(), 2u) << r.name;
        EXPECT_EQ(waits[0][0], NOTE);
        EXPECT_EQ(waits[1], std::vector<std::string>{ALREADY}) << r.name;
        EXPECT_FALSE(sawmap) << r.name;
        EXPECT_FALSE(m.gxgfx.showcutscenebars) << r.name << ": the bars went out";
    }
}

TEST_F(terminaltest, thesecretlabsrecordrevealsiteverytime)
{
    for (int pass = 0; pass < 2; pass++)
    {
        bool sawmap = false;
        const std::vector<std::vector<std::string>> waits =
            runterminal("terminal_outside_5", sawmap);
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(waits[0][0], LOG);
        EXPECT_TRUE(sawmap) << "pass " << pass;
        for (const auto& [x, y] : {std::pair{16, 5}, {17, 6}, {19, 8}})
        {
            EXPECT_EQ(explored(x, y), 1) << x << "," << y;
        }
    }
}

// The other records show their title and body, and only the coordinates draw a remark.
TEST_F(terminaltest, eachrecordshowsitskindaboveitsbody)
{
    const std::pair<const char*, const std::string&> records[] = {
        {"terminal_station_1", LOG}, {"terminal_station_2", NOTE}, {"terminal_station_4", LOG}};
    for (const auto& [name, title] : records)
    {
        bool sawmap = false;
        const std::vector<std::vector<std::string>> waits = runterminal(name, sawmap);
        ASSERT_EQ(waits.size(), 1u) << name;
        EXPECT_EQ(waits[0].front(), title) << name;
        EXPECT_FALSE(sawmap);
    }
    bool sawmap = false;
    const std::vector<std::vector<std::string>> waits = runterminal("terminal_outside_4", sawmap);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[1], std::vector<std::string>{"Those coordinates aren't in|this dimension "
                                                 "at all."});
}

// The title stands at y 60, and at the mirrored height in flip mode; the body is centred.
TEST_F(terminaltest, arecordstitlemirrorsinflipmode)
{
    for (const bool flip : {false, true})
    {
        m.gxgfx.flipmode = flip;
        script.load("terminal_station_2");
        playthrough(
            200, [] {}, [&] { return game.pausescript; });
        ASSERT_EQ(m.gxgfx.ntextbox, 2);
        EXPECT_EQ(m.gxgfx.textbox[0].yp, flip ? 180 : 60);
        const textboxclass& body = m.gxgfx.textbox[1];
        EXPECT_EQ(body.xp, 160 - body.w / 2);
        EXPECT_EQ(body.yp, 120 - body.h / 2);
        playthrough();
    }
}

// The ship's computer is used through its zone in its room; the zone comes back only when the
// room is entered again.
TEST_F(terminaltest, theshipscomputeranswersoncethegameiscomplete)
{
    for (const int complete : {0, 1})
    {
        obj.flags[FLAG_GAME_COMPLETE] = complete;
        enter(104, 110, 250, 110);
        ASSERT_EQ(zones("terminal_shipcomputer"), 1);
        use();
        const std::vector<std::vector<std::string>> waits = playthrough();
        ASSERT_EQ(waits.size(), complete ? 4u : 2u);
        EXPECT_EQ(waits[0][0], "SHIP'S COMPUTER|Navigation: standing by|Destination: home");
        if (complete)
        {
            EXPECT_EQ(waits[1][0], "The interference is gone.|Navigation reads clear.");
            EXPECT_EQ(waits[3][0], "Home can wait a little.");
        }
        else
        {
            EXPECT_EQ(waits[1][0], "ERROR: cannot isolate the|coordinates of home through|the "
                                   "interference.");
        }
        EXPECT_EQ(zones("terminal_shipcomputer"), 0) << "used once, the zone is gone";
        run.run(30);
        EXPECT_EQ(zones("terminal_shipcomputer"), 0) << "and stays gone in its room";
    }
}

TEST_F(terminaltest, astationterminalisusedonceperentry)
{
    enter(113, 103, 250, 190);
    for (int entry = 0; entry < 2; entry++)
    {
        ASSERT_EQ(zones("terminal_station_1"), 1) << "entry " << entry;
        use();
        const std::vector<std::vector<std::string>> waits = playthrough();
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(waits[0][0], LOG);
        use();
        EXPECT_FALSE(script.running) << "nothing to use until the room is entered again";
        enter(113, 103, 250, 190);
    }
}

// The generator: the song stops at the last confirmation and the bars stay in until the stretch
// has begun and its song plays.
TEST_F(terminaltest, thegeneratorstopsthesongandkeepsthebarsuntilthefinalstretch)
{
    m.music.play(SONG_FINALLEVEL);
    script.load("terminal_finallevel");
    int silent = 0;
    bool barsin = true;
    const std::vector<std::vector<std::string>> waits =
        playthrough(3000,
                    [&]
                    {
                        if (m.music.currentsong == -1)
                        {
                            silent++;
                            barsin = barsin && m.gxgfx.showcutscenebars;
                        }
                    });
    ASSERT_EQ(waits.size(), 9u);
    EXPECT_EQ(waits[6][0], "Yes. Switch it off.");
    EXPECT_EQ(waits[7][0], "GENERATOR OFFLINE||Drift resuming.");
    EXPECT_EQ(waits[8][0], "It's coming apart. Time to run.");
    EXPECT_EQ(script.scriptname, "finalterminal_finish");
    EXPECT_EQ(obj.flags[FLAG_FINALSTRETCH], 1);
    EXPECT_GT(silent, 0);
    EXPECT_TRUE(barsin) << "no song plays, and the bars stay in, from the last yes to the cry";
    EXPECT_EQ(m.music.currentsong, SONG_TOWER);
    EXPECT_FALSE(m.gxgfx.showcutscenebars);
}

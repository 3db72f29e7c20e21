// Changes a level's scripts make while it is played, on the real game: the search presses a
// terminal whose script sets a flag, and a room whose box waits on the flag is proved as it is
// before and after, so a change that shuts the player in is refused; the solver presses the
// terminal its way needs; the generator's proof of a room holds every state its changes leave
// it in.
#include "harness/leveldump.h"
#include "levelgen/genproof.h"
#include "levels/levelproof.h"
#include "levels/levelreplay.h"
#include "levels/levelsolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
const std::string PROOFS = std::string(QOPPLE_TEST_DATA) + "/playerlevels/proof/";
// A slot no other test plays.
constexpr int SLOT = 9;

std::string fixture(const std::string& name)
{
    std::ifstream in(PROOFS + name + ".xml", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool startswith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(text, 0) == 0; });
}
} // namespace

TEST(levelchange, achangedroomisprovedbeforeandafteritschange)
{
    // One terminal of the first room takes the gravity line out of the middle room, the other
    // makes the last room wrap, the only way round its wall to the crewmate.
    levelroomproof rooms(fixture("change"), "change.xml");
    const levelproof proof = levelproof::prove(rooms);
    EXPECT_EQ(proof.failures, std::vector<std::string>());
    // The generator's pocket rule takes no wrap of the last room for certain.
    EXPECT_EQ(rooms.scripts->rewarped, (std::set<std::pair<int, int>>{{2, 0}}));
    const std::vector<std::string> lines = proof.lines(rooms);
    const std::string all = "L 20-26 down, L 20-26 up, R 20-26 down, R 20-26 up";
    for (const std::string& line : std::vector<std::string>{
             "room 0,0 from start: R 20-26 down, R 20-26 up, flag 1, flag 2",
             "room 0,0 from after flag 2 with flags 1: R 20-26 down, R 20-26 up",
             "room 1,0 from L 20-26 down: " + all,
             "room 1,0 with flags 1 from L 20-26 down: " + all,
             "room 2,0 from L 20-26 down: L 20-26 down, L 20-26 up",
             "room 2,0 with flags 2 from L 20-26 down: crewmate 0",
         })
    {
        EXPECT_TRUE(holds(lines, line)) << line;
    }
    // The press is the witness's last step.
    const auto press =
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.rfind("  flag 2 in ", 0) == 0; });
    ASSERT_NE(press, lines.end());
    EXPECT_EQ(press->back(), 'p') << *press;
    // The gravity line is gone once the change is made.
    const roommatrix before = rooms.room(1, 0);
    const roommatrix after = rooms.room(1, 0, levelroomproof::LIMIT, {1});
    EXPECT_LT(after.states, before.states);

    // The quick check plays the presses again; without its press, the witness reaches no flag.
    levelroomproof again(fixture("change"), "change.xml");
    EXPECT_EQ(levelproof::check(again, lines).failures, std::vector<std::string>());
    std::vector<std::string> spoiled = lines;
    const size_t at = size_t(press - lines.begin());
    spoiled[at].back() = 's';
    levelroomproof third(fixture("change"), "change.xml");
    const std::vector<std::string> failures = levelproof::check(third, spoiled).failures;
    ASSERT_FALSE(failures.empty());
    EXPECT_NE(failures.front().find(": flag 2: the steps end before flag 2"), std::string::npos)
        << failures.front();
}

TEST(levelchange, aterminalthatshowsaboxasitsetsitsflagisreadthrough)
{
    // The scene its box opens waits for its bars and for the press that closes it, which the
    // search must tell apart from standing still.
    std::string doc = fixture("change");
    const std::string quiet = "lines_off:|flag(1,on)|";
    doc.replace(doc.find(quiet), quiet.size(), "lines_off:|flag(1,on)|say(1)|The lines go dark.|");
    levelroomproof rooms(doc, "change.xml");
    const levelproof proof = levelproof::prove(rooms);
    EXPECT_EQ(proof.failures, std::vector<std::string>());
    EXPECT_TRUE(
        holds(proof.lines(rooms), "room 0,0 from start: R 20-26 down, R 20-26 up, flag 1, flag 2"));
}

TEST(levelchange, achangethatshutstheplayerinisrefused)
{
    // The second terminal makes the middle room wrap: once it is pressed, the room is never left.
    levelroomproof rooms(fixture("changetrap"), "changetrap.xml");
    const std::vector<std::string> failures = levelproof::prove(rooms).failures;
    EXPECT_TRUE(startswith(failures, "room (1,0) with flags 2 from L 20-26 down: a trap: the "
                                     "player can be shut in at "));
    EXPECT_TRUE(holds(failures, "room (0,0) from after flag 2 (flags 2 set): a trap: the last "
                                "crewmate can no longer be reached"));
    // Before the change the room is crossed.
    EXPECT_FALSE(startswith(failures, "room (1,0) from "));
}

TEST(levelchange, thesolverpressestheterminalthatopensthewaytothecrewmate)
{
    const std::string level = PROOFS + "change.xml";
    headlessgame run("");
    ASSERT_EQ(playlevelfile(*run.game, level, SLOT), std::nullopt);
    levelsolver solver(run);
    ASSERT_EQ(solver.solve(), std::nullopt);
    EXPECT_NE(solver.input.find("BUTTON_100 1"), std::string::npos);
    EXPECT_EQ(run.game->game->deathcounts, 0);

    levelreplay replay;
    ASSERT_EQ(levelreplay::play(level, SLOT, solver.input, run.frame - 1, replay), std::nullopt);
    EXPECT_TRUE(replay.onlevellist);
    EXPECT_EQ(replay.statsscore, 3);
}

TEST(levelchange, thegeneratorsproofrefusesaroomthatachangeshutstheplayerin)
{
    // The middle room as stage 6 proves a candidate: crossed from left to right and back. Its
    // box tests flags 1 and 2; with flag 2 set the room wraps and is never left.
    genneeds n;
    n.x = 1;
    n.ports = {{SIDE_LEFT, 2}, {SIDE_RIGHT, 2}};
    n.entry = 0;
    n.onward = {1};
    const genprover prove = genproof::prover(SLOT);
    const auto trapped = prove(fixture("changetrap"), n);
    ASSERT_TRUE(trapped);
    EXPECT_EQ(trapped->rfind("with flags 2: from L 20-26 down the player can be shut in at ", 0),
              0u)
        << *trapped;
    // Where the change only takes the gravity line out, every state is crossed.
    EXPECT_EQ(prove(fixture("change"), n), std::nullopt);
}

// The whole-level proof on the real game, over three rooms in a row (start, trinket, crewmate):
// the level as drawn proves, and a walled-in trinket, a token into a sealed pocket and a trinket
// that can only be taken from inside one each fail, naming the room and the way in.
#include "levels/levelproof.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(QOPPLE_TEST_DATA) + "/playerlevels/proof/" + name + ".xml",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

TEST(levelprover, thelevelasdrawnproves)
{
    levelroomproof rooms(fixture("proves"), "proves.xml");
    const levelproof proof = levelproof::prove(rooms);
    EXPECT_EQ(proof.failures, std::vector<std::string>());
    EXPECT_EQ(proof.last, "crewmate 0");
    // The middle room's matrix: in from either side, with either gravity, out of both sides
    // with either gravity, the trinket on the way; and on from where the trinket was taken.
    const roommatrix middle = rooms.room(1, 0);
    const std::string all = "L 20-26 down, L 20-26 up, R 20-26 down, R 20-26 up";
    EXPECT_EQ(middle.lines(), std::vector<std::string>({
                                  "room 1,0 from L 20-26 down: " + all + ", trinket 0",
                                  "room 1,0 from L 20-26 up: " + all + ", trinket 0",
                                  "room 1,0 from R 20-26 down: " + all + ", trinket 0",
                                  "room 1,0 from R 20-26 up: " + all + ", trinket 0",
                                  "room 1,0 from after trinket 0: " + all,
                              }));
    EXPECT_TRUE(middle.reaches('L', 22, 'R', 26));
    EXPECT_FALSE(middle.reaches('L', 10, 'R', 22));
    // The certificate's figures come before the matrices, which follow room by room.
    const std::vector<std::string> lines = proof.lines(rooms);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "level 3x1, start in room 0,0 at 28,199");
    EXPECT_EQ(lines[1], "last crewmate 0 in room 2,0");
    EXPECT_EQ(lines[2], "targets 1 trinkets, 1 crewmates; rooms proved 3, ways in 10");
}

TEST(levelprover, failuresnametheroomandthewayin)
{
    const struct
    {
        const char* level;
        std::vector<std::string> failures;
    } cases[] = {
        {"walled", {"room (1,0): trinket 0 is not reached from the start"}},
        {"trap",
         {"room (2,0) from landing of token 3: a trap: the player can be shut in at 80,43 down"}},
        {"order",
         {"room (2,0) after trinket 0: crewmate 0 (the last crewmate) in room (2,0) can no longer "
          "be reached, so no order takes every target before the last crewmate",
          "room (2,0) from landing of token 3: a trap: the last crewmate can no longer be reached",
          "room (2,0) from after trinket 0: a trap: the player can be shut in at 80,65 down"}},
    };
    for (const auto& c : cases)
    {
        levelroomproof rooms(fixture(c.level), c.level);
        EXPECT_EQ(levelproof::prove(rooms).failures, c.failures) << c.level;
    }
}

TEST(levelprover, thelastcrewmateistheoneinthegivenroom)
{
    levelroomproof rooms(fixture("proves"), "proves.xml");
    EXPECT_EQ(levelproof::prove(rooms, 1, 0).failures,
              std::vector<std::string>({"room (1,0) holds no crewmate"}));
    levelroomproof broken("<MapData", "broken.xml");
    EXPECT_EQ(levelproof::prove(broken).failures.size(), 1u);
}

// The full proof with workers writes the same lines and failures as in one process.
#include "common/toolfile.h"
#include "levels/levelproof.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(LevelproofWorkers, TheFullProofIsTheSameWithWorkers)
{
    // The fixtures take their targets in no order and trap the player, and change a room.
    for (const char* level : {"order", "change"})
    {
        const std::string path =
            std::string(QOPPLE_TEST_DATA) + "/playerlevels/proof/" + level + ".xml";
        std::string document;
        ASSERT_FALSE(readtextfile(path, document)) << path;
        levelroomproof side(document, level);
        const levelproof withworkers = levelproof::prove(side, -1, -1, nullptr, 4);
        levelroomproof alone(document, level);
        const levelproof inturn = levelproof::prove(alone);
        EXPECT_EQ(withworkers.failures, inturn.failures) << level;
        EXPECT_EQ(withworkers.lines(side), inturn.lines(alone)) << level;
    }
}
} // namespace

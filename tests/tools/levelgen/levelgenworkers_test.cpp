// The level tools with workers: the generator takes the same attempts and writes the same
// document with four workers as with none, a worker whose proof dies stops it, naming the room
// and the attempt, and the full proof writes the same lines and failures either way.
#include "common/toolfile.h"
#include "levelgen/genlevel.h"
#include "levelgentestsupport.h"
#include "levels/levelproof.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
struct made
{
    std::optional<std::string> error;
    std::string document;
    std::vector<int> attempts;
};

made generated(const genprover& prove, int jobs)
{
    made out;
    out.error = genlevel::generate(smallbrief(), nullptr, prove, out.document, out.attempts,
                                   nullptr, genstretcher(), jobs);
    return out;
}

// Refuses most candidates of rooms (1,0) and (3,2), by the document alone, so that its verdicts
// are the same in any process.
std::optional<std::string> choosy(const std::string& document, const genneeds& n)
{
    const bool picky = (n.x == 1 && n.y == 0) || (n.x == 3 && n.y == 2);
    if (picky && std::hash<std::string>()(document) % 5 != 3)
    {
        return "no way on";
    }
    return std::nullopt;
}

TEST(LevelgenWorkers, FourWorkersMakeTheLevelOneProcessMakes)
{
    const made alone = generated(choosy, 1);
    ASSERT_FALSE(alone.error) << *alone.error;
    const genbrief b = smallbrief().brief;
    // Both rooms went past their first attempt, so the workers proved attempts side by side.
    ASSERT_GT(alone.attempts[1], 1);
    ASSERT_GT(alone.attempts[3 + 2 * b.width], 1);
    const made side = generated(choosy, 4);
    ASSERT_FALSE(side.error) << *side.error;
    EXPECT_EQ(side.attempts, alone.attempts);
    EXPECT_TRUE(side.document == alone.document);

    // A room no candidate passes names the last it tried, as it does in one process.
    const genprover never = [](const std::string&, const genneeds& n) -> std::optional<std::string>
    {
        return n.x == 1 && n.y == 0 ? std::optional<std::string>("the way on is cut")
                                    : std::nullopt;
    };
    const made none = generated(never, 4);
    ASSERT_TRUE(none.error);
    EXPECT_EQ(*none.error, *generated(never, 1).error);
}

TEST(LevelgenWorkers, AProofWhoseWorkerDiesStopsTheLevel)
{
    const genprover dies = [](const std::string&, const genneeds& n) -> std::optional<std::string>
    {
        if (n.x == 1 && n.y == 0)
        {
            std::abort();
        }
        return std::nullopt;
    };
    const made m = generated(dies, 4);
    ASSERT_TRUE(m.error) << "a dead worker was taken for a verdict";
    EXPECT_EQ(*m.error,
              "room (1,0) attempt 0: its proof came to nothing: its worker died of signal Aborted");
}

TEST(LevelgenWorkers, TheFullProofIsTheSameWithWorkers)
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

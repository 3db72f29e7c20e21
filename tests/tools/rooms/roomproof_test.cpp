// The reachability proof with the game's own physics: a room whose trinket is walled in is
// caught and named; the room as authored proves whole. The CTest entries roomprove.* prove
// every authored room with the tool.
#include "rooms/roomcompiler.h"
#include "rooms/roomproof.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> rowsof(const std::string& file)
{
    roomsource room;
    EXPECT_FALSE(roomsource::read(std::string(QOPPLE_TEST_DATA) + "/rooms/bad/" + file, room));
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    EXPECT_TRUE(roomcompiler::compile(room, room.maps[0], tiles, errors));
    std::vector<std::string> rows;
    for (const auto& row : tiles)
    {
        rows.push_back(roomcompiler::rowtext(row));
    }
    return rows;
}

// Both ways of searching: stopping once everything is reached, and every entrance to its end.
TEST(roomproof, walledintrinketisnamed)
{
    for (bool exhaustive : {false, true})
    {
        const auto report =
            roomproof::prove(114, 104, 20000, rowsof("unreachabletrinket.room"), {}, exhaustive);
        ASSERT_EQ(report.size(), 1u) << exhaustive;
        EXPECT_EQ(report[0], "(114,104): type 7 at (16,136) is reached from no entrance");
    }
}

// A start inside the walled-in pocket reaches what no entrance does.
TEST(roomproof, startpointreacheswhatentrancescannot)
{
    const auto report = roomproof::prove(114, 104, 20000, rowsof("unreachabletrinket.room"), {},
                                         false, {{20, 129, 0}});
    EXPECT_EQ(report, std::vector<std::string>());
}

TEST(roomproof, authoredtrinketroomproveswhole)
{
    for (bool exhaustive : {false, true})
    {
        EXPECT_EQ(roomproof::prove(114, 104, 20000, {}, {}, exhaustive), std::vector<std::string>())
            << exhaustive;
    }
}
} // namespace

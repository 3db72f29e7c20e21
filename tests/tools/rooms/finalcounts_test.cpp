// What the final frame's and the tower side's sources create, counted over all their rooms: every
// branch of a conditional room counts, since each is made in some play, but two lines of a room
// that make the same object under different conditions are one object.
#include "rooms/roomsource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
std::vector<std::string> roomfiles(const std::vector<std::string>& areas)
{
    std::vector<std::string> paths;
    for (const std::string& area : areas)
    {
        const std::string dir = std::string(QOPPLE_TEST_DATA) + "/../../content/rooms/" + area;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
        {
            if (entry.path().extension() == ".room")
            {
                paths.push_back(entry.path().string());
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Each object by the game constant it is made as, once per room for each place and argument
// list, whatever the conditions it is made under.
std::map<std::string, int> countbytype(const std::vector<roomsource>& rooms)
{
    std::map<std::string, int> counts;
    for (const roomsource& room : rooms)
    {
        std::set<std::tuple<std::string, int, int, std::vector<std::string>>> made;
        for (const roomobject& o : room.objects)
        {
            if (!o.type.empty() && made.insert({o.type, o.x, o.y, o.args}).second)
            {
                counts[o.type]++;
            }
        }
    }
    return counts;
}
} // namespace

TEST(finalcounts, thefinalframeandthetowersidecreatewhattheirrouteneeds)
{
    std::vector<roomsource> rooms;
    const auto error = roomsource::readall(roomfiles({"final", "towerside"}), rooms);
    ASSERT_FALSE(error) << *error;
    ASSERT_EQ(rooms.size(), 54u);
    const std::map<std::string, int> expected = {
        {"ENTITY_ENEMY", 46},
        {"ENTITY_MOVING_PLATFORM", 23},
        {"ENTITY_DISAPPEARING_PLATFORM", 22},
        {"ENTITY_CHECKPOINT", 34},
        {"ENTITY_GRAVITY_LINE_HORIZONTAL", 31},
        {"ENTITY_GRAVITY_LINE_VERTICAL", 12},
        {"ENTITY_TELEPORTER", 3},
        {"ENTITY_CREWMAN", 5},
        {"ENTITY_TRINKET", 1},
        {"ENTITY_TERMINAL", 1},
        {"TRIGGER", 18},
        {"BLOCK", 2},
        {"ACTIVITY", 1},
    };
    EXPECT_EQ(countbytype(rooms), expected);
}

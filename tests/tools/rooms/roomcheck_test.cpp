// The room checker on rooms made wrong on purpose: each must fail with a message that names the
// room, the edge or cell and what is wrong; the good rooms they were made from pass.
#include "rooms/roomchecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string BAD = std::string(QOPPLE_TEST_DATA) + "/rooms/bad/";

std::vector<std::string> check(const std::vector<std::string>& files)
{
    roomexpectfile expect;
    EXPECT_FALSE(roomexpectfile::read(BAD + "expected.txt", expect));
    std::vector<roomsource> rooms;
    for (const std::string& f : files)
    {
        roomsource room;
        EXPECT_FALSE(roomsource::read(BAD + f, room)) << f;
        rooms.push_back(room);
    }
    roomchecker checker;
    checker.checkall(rooms, expect);
    return checker.failures;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
    {
        s += l + "\n";
    }
    return s;
}

struct badroom
{
    std::vector<std::string> files;
    std::vector<std::string> messages;
};

class roomcheckbad : public testing::TestWithParam<badroom>
{
};

TEST_P(roomcheckbad, failswithwhereandwhat)
{
    const std::vector<std::string> failures = check(GetParam().files);
    for (const std::string& m : GetParam().messages)
    {
        EXPECT_NE(joined(failures).find(m), std::string::npos) << "missing '" << m << "' in:\n"
                                                               << joined(failures);
    }
}

INSTANTIATE_TEST_SUITE_P(
    fixtures, roomcheckbad,
    testing::Values(
        badroom{{"narrowedexit.room"}, {"(114,105): right edge opens 13-20, the tables say 13-22"}},
        badroom{
            {"thinwall.room"},
            {"(114,105): wall cell (16,6) has no piece", "(114,105): wall at (16,6) is thinner"}},
        badroom{{"floatingspike.room"},
                {"(114,105): spike at (30,17) has no wall on its flat side",
                 "(114,105): spike tile 8 occurs, the tables have none"}},
        badroom{{"opening.room", "closedleft.room"},
                {"(113,105): right edge and left edge of (114,105) disagree at rows 14-19",
                 "(114,105): left edge opens 13, 20-22, the tables say 13-22"}}));

TEST(roomcheck, goodroomspass)
{
    roomexpectfile expect;
    ASSERT_FALSE(roomexpectfile::read(BAD + "expected.txt", expect));
    roomsource room;
    ASSERT_FALSE(roomsource::read(BAD + "opening.room", room));
    roomchecker checker;
    checker.checkall({room}, expect);
    EXPECT_EQ(joined(checker.failures), "");
}

TEST(roomcheck, exitrunsreadastablesdo)
{
    EXPECT_EQ(roomchecker::edgeruns({false, true, true, false, true, false}), "1-2, 4");
    EXPECT_EQ(roomchecker::edgeruns({false, false}), "-");
    EXPECT_EQ(roomchecker::edgeruns({true, true}), "0-1");
}
} // namespace

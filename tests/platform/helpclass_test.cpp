/*
 * Checks number words, two-digit padding, the frame-count clock and the pulsing glow values, with
 * each test calling init on its own object before use. Numbers outside the supported range give a
 * fixed text instead of failing.
 */
#include "platform/helpclass.h"

#include <gtest/gtest.h>

TEST(helpclass, numberwords)
{
    helpclass help;
    help.init();
    const std::pair<int, const char*> cases[] = {
        {0, "Zero"},        {7, "Seven"}, {13, "Thirteen"}, {20, "Twenty"},
        {21, "Twenty One"}, {22, "Some"}, {-1, "Some"}};
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(help.number(value), text) << value;
    }
}

TEST(helpclass, twodigitsandtimestring)
{
    helpclass help;
    help.init();
    EXPECT_EQ(help.twodigits(7), "07");
    EXPECT_EQ(help.twodigits(99), "99");
    EXPECT_EQ(help.twodigits(100), "??");
    // Thirty frames make a second, and the last pair is the leftover frames doubled: 1799 is 59
    // seconds and 29 frames, so 59:58.
    const std::pair<int, const char*> times[] = {
        {0, "0:00"},       {29, "0:58"},      {45, "1:30"},        {1799, "59:58"},
        {1800, "1:00:00"}, {1830, "1:01:00"}, {108000, "60:00:00"}};
    for (const auto& [frames, text] : times)
    {
        EXPECT_EQ(help.timestring(frames), text) << frames;
    }
}

TEST(helpclass, glowrisesandfalls)
{
    helpclass help;
    help.init();
    std::vector<int> seen;
    for (int n = 0; n < 64; n++)
    {
        help.updateglow();
        seen.push_back(help.glow);
    }
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[30], 62);
    EXPECT_EQ(seen[31], 60);
    EXPECT_EQ(seen[61], 0); // sixty-two steps come back to 0
    EXPECT_EQ(seen[62], 2);
    help.init();
    for (int n = 0; n < 62; n++)
    {
        help.updateglow();
    }
    // slowsine rises by one a call and wraps at 64, apart from glow's cycle of 62.
    EXPECT_EQ(help.slowsine, 62);
    help.updateglow();
    help.updateglow();
    EXPECT_EQ(help.slowsine, 0);
}

// How lines are cut into words and how words read as numbers.
#include "script/scriptclass.h"
#include "script/scripttokens.h"

#include <gtest/gtest.h>

#include <climits>

TEST(scripttokens, linesbecomewordsandthedelimitersarecounted)
{
    struct tokencase
    {
        const char* line;
        std::vector<std::string> words;
        // The number of delimiters, not of words: "walk(left,3)" has three, the closing bracket
        // among them. Text after the last delimiter becomes a word without adding to it.
        int j;
    };
    // Spaces are dropped everywhere, but only a word ended by a delimiter is put in lower case. So
    // "Say(2,Red" gives "say" and keeps "Red", and empty brackets give an empty second word.
    const tokencase cases[] = {
        {"walk(left,3)", {"walk", "left", "3"}, 3},
        {"endcutscene()", {"endcutscene", ""}, 2},
        {"SPEAK_ACTIVE()", {"speak_active", ""}, 2},
        {"SPEAK_ACTIVE", {"SPEAK_ACTIVE"}, 0},
        {"text(player, 0, 0, 1)", {"text", "player", "0", "0", "1"}, 5},
        {" speak ", {"speak"}, 0},
        {"Say(2,Red", {"say", "2", "Red"}, 2},
    };
    for (const tokencase& c : cases)
    {
        // A fresh interpreter for each case, since words from an earlier line would stay in the
        // list.
        scriptclass s;
        s.tokenize(c.line);
        EXPECT_EQ(s.j, c.j) << c.line;
        for (size_t k = 0; k < c.words.size(); k++)
        {
            EXPECT_EQ(s.words[k], c.words[k]) << c.line << " word " << k;
        }
    }
}

TEST(scripttokens, wordsalineleavesoutkeepwhatearlierlinesleft)
{
    scriptclass s;
    s.tokenize("position(player,above)");
    s.tokenize("position(red)");
    EXPECT_EQ(s.words[1], "red");
    EXPECT_EQ(s.words[2], "above");
    // A line with more words than the list holds extends it.
    std::string longline = "x(";
    for (int k = 0; k < 50; k++)
    {
        longline += "a,";
    }
    s.tokenize(longline);
    // One bracket and 50 commas make 51 delimiters, more than the 40 words the list starts with.
    EXPECT_EQ(s.j, 51);
    EXPECT_GE(s.words.size(), 51u);
}

TEST(scripttokens, awholewordreadsasanumberorzero)
{
    // Fractions are cut towards zero, so -2.9 gives -2. One stray character makes the whole word
    // 0: "3x" is not 3. Values out of range stop at the nearest limit of int instead of wrapping
    // round.
    const std::pair<const char*, int> cases[] = {
        {"3", 3},
        {"-12", -12},
        {"+4", 4},
        {"3.7", 3},
        {"-2.9", -2},
        {"abc", 0},
        {"", 0},
        {"1+1", 0},
        {"3x", 0},
        {"-", 0},
        {".5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& [word, value] : cases)
    {
        EXPECT_EQ(scriptnumber(word), value) << "'" << word << "'";
    }
}

TEST(scripttokens, theinterpreterstartswithitslistsmadeandnothingrunning)
{
    scriptclass s;
    EXPECT_EQ(s.commands.size(), 500u);
    EXPECT_EQ(s.words.size(), 40u);
    EXPECT_EQ(s.txt.size(), 40u);
    EXPECT_FALSE(s.running);
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(s.scriptlength, 0);
    EXPECT_EQ(s.scriptdelay, 0);
}

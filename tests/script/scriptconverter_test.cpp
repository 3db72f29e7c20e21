// Player-level scripts as the converter translates them into command lines.
#include "script/scriptclass.h"

#include "playerlevels/editor.h"

#include <gtest/gtest.h>

namespace
{
// The lines "custom_NAME" becomes for the level script text given.
std::vector<std::string> converted(const std::vector<std::string>& text, const std::string& name)
{
    // The level's script text lives in a static member of editor, so it must be set before load
    // looks the name up, and is cleared afterwards to keep one case's text out of the next.
    editor::customscript = text;
    scriptclass s;
    s.load("custom_" + name);
    editor::customscript.clear();
    // Only the first scriptlength entries are the script. They are copied out because s ends with
    // this function.
    return std::vector<std::string>(s.commands.begin(), s.commands.begin() + s.scriptlength);
}
} // namespace

// Two boxes under one pair of bars: say(2) takes the next two lines and passes its 2 on to text.
// The flag word makes endtext come first, so the box is gone before the flag is set. A reply is
// the player's own, with squeak(player), cyan and position instead of customposition. The head
// "other:" ends the script, so its say(1) leaves no trace.
TEST(scriptconverter, aspeechscriptiswrappedinbarsandeachboxclosedbeforethenextword)
{
    const std::vector<std::string> expected = {"cutscene()",
                                               "untilbars()",
                                               "squeak(red)",
                                               "text(red,0,0,2)",
                                               "First line",
                                               "Second line",
                                               "customposition(red,above)",
                                               "speak_active",
                                               "endtext",
                                               "flag(4,on)",
                                               "squeak(player)",
                                               "text(cyan,0,0,1)",
                                               "Reply line",
                                               "position(player,above)",
                                               "speak_active",
                                               "endtext",
                                               "endcutscene()",
                                               "untilbars()"};
    EXPECT_EQ(converted({"talk:", "speaker(red)", "say(2)", "First line", "Second line",
                         "flag(4,on)", "reply(1)", "Reply line", "other:", "say(1)", "x"},
                        "talk"),
              expected);
}

// None of these words opens a box, so no cutscene or untilbars lines surround the results.
TEST(scriptconverter, wordstranslatelinebyline)
{
    struct wordcase
    {
        // The script's body without its head, which the loop adds.
        std::vector<std::string> source;
        std::vector<std::string> lines;
    };
    // Each row is one script, so its words share state. A plain song number goes up by one
    // (music(5) gives play(6)), while 05 and x pass unchanged and 0 stops the music. An unknown
    // name such as nobody falls back to the player. After squeak(off), sad(red) brings no cry, yet
    // a written squeak(red) still comes through. In the last row speaker(4) yields no line by
    // itself.
    const wordcase cases[] = {
        {{"music(5)", "music", "music(05)", "music(0)", "music(x)"},
         {"play(6)", "play(1)", "play(05)", "stopmusic()", "play(x)"}},
        {{"flash"}, {"flash(5)", "shake(20)", "playef(9,10)"}},
        {{"map(on)", "ifflag(3,next)", "iftrinkets(2,a)", "delay(4)"},
         {"custommap(on)", "customifflag(3,next)", "customiftrinkets(2,a)", "delay(4)"}},
        {{"happy(all)"},
         {"changemood(player,0)", "changecustommood(customcyan,0)", "changecustommood(purple,0)",
          "changecustommood(yellow,0)", "changecustommood(red,0)", "changecustommood(green,0)",
          "changecustommood(blue,0)"}},
        {{"sad(violet)", "happy(nobody)"},
         {"changecustommood(purple,1)", "squeak(cry)", "changemood(player,0)", "squeak(player)"}},
        {{"squeak(off)", "sad(red)", "squeak(red)", "destroy(platforms)", "destroy(walls)"},
         {"changecustommood(red,1)", "squeak(red)", "destroy(platforms)"}},
        {{"unknown(3)", "", "speaker(4)"}, {}},
    };
    for (const wordcase& c : cases)
    {
        std::vector<std::string> text = {"s:"};
        text.insert(text.end(), c.source.begin(), c.source.end());
        // The first source word labels a failing row, so every row needs at least one.
        EXPECT_EQ(converted(text, "s"), c.lines) << c.source[0];
    }
}

TEST(scriptconverter, sayfollowsthespeakerandkeepsitscountaswritten)
{
    // say(1,terminal) keeps the red speaker; say(99) copies one line and keeps 99.
    const std::vector<std::string> lines =
        converted({"s:", "speaker(red)", "say(1,terminal)", "a", "say(99)", "b", "say(1,blue)", "c",
                   "squeak(off)", "say(1)", "d"},
                  "s");
    // Boxes that follow each other directly get no endtext between them; it comes only before
    // squeak(off) and at the script's end. The last box has no squeak line but stays blue, since
    // say(1,blue) changed the speaker for later boxes too.
    const std::vector<std::string> expected = {"cutscene()",
                                               "untilbars()",
                                               "squeak(red)",
                                               "text(red,0,0,1)",
                                               "a",
                                               "customposition(red,above)",
                                               "speak_active",
                                               "squeak(red)",
                                               "text(red,0,0,99)",
                                               "b",
                                               "customposition(red,above)",
                                               "speak_active",
                                               "squeak(blue)",
                                               "text(blue,0,0,1)",
                                               "c",
                                               "customposition(blue,above)",
                                               "speak_active",
                                               "endtext",
                                               "text(blue,0,0,1)",
                                               "d",
                                               "customposition(blue,above)",
                                               "speak_active",
                                               "endtext",
                                               "endcutscene()",
                                               "untilbars()"};
    EXPECT_EQ(lines, expected);
}

// An unmatched name gives no lines at all, not even the bars.
TEST(scriptconverter, theheadmatchesexactlyandthefirstofequalheadswins)
{
    EXPECT_TRUE(converted({"Intro:", "flash"}, "intro").empty());
    // The second "a:" also ends the first script, so delay(2) isn't appended.
    EXPECT_EQ(converted({"a:", "delay(1)", "a:", "delay(2)"}, "a"),
              std::vector<std::string>{"delay(1)"});
    EXPECT_TRUE(converted({"a:"}, "b").empty());
}

// With no speaker set, say uses the terminal: gray, at y 114 and centred. The count stays 5
// although one line was left to copy. In the last case reply(1) takes "next:" as its text, not as
// a head: two opening lines, squeak, text, the copied line, position, speak_active, endtext and
// two closing lines make 10, with none from flash.
TEST(scriptconverter, boxtextpasttheendcopieswhatthereisandstops)
{
    const std::vector<std::string> lines = converted({"s:", "say(5)", "only"}, "s");
    const std::vector<std::string> expected = {
        "cutscene()",         "untilbars()", "squeak(terminal)",
        "text(gray,0,114,5)", "only",        "customposition(center)",
        "speak_active",       "endtext",     "endcutscene()",
        "untilbars()"};
    EXPECT_EQ(lines, expected);
    // A text line that ends the script is still copied, and nothing after it is translated.
    EXPECT_EQ(converted({"s:", "reply(1)", "next:", "flash"}, "s").size(), 10u);
}

// The script checker: each kind of problem it finds, named by file and line, and the sources it
// passes.
#include "scripts/scriptchecker.h"
#include "scripts/scriptfiller.h"
#include "scripts/scriptforms.h"
#include "scripts/scriptglossary.h"
#include "scripts/scriptloops.h"
#include "scripts/scripttranscript.h"

#include "host/hostassets.h"
#include "script/scriptlibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
const std::string DATA = std::string(QOPPLE_TEST_DATA) + "/scripts/";

std::string readdata(const std::string& name)
{
    std::ifstream in(DATA + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One fixture file read and its short forms expanded.
scriptsourcefile expanded(const std::string& name, std::vector<scriptproblem>& found)
{
    scriptsourcefile f{name, {}, {}, {}, {}};
    if (auto error = readscriptsources(readdata(name), f.scripts))
    {
        found.push_back({name, 0, *error, ""});
        return f;
    }
    found = expandscriptforms(f);
    return f;
}

std::vector<std::string> texts(const std::vector<scriptproblem>& found)
{
    std::vector<std::string> out;
    for (const scriptproblem& p : found)
    {
        out.push_back(p.line == 0 ? p.message : p.text());
    }
    return out;
}

// The dialogue sheet's glossary, as the build reads it.
const scriptglossary& glossary()
{
    static const scriptglossary read = []
    {
        scriptglossary g;
        std::ifstream in(std::string(QOPPLE_TEST_DATA) + "/../../docs/dialogue.md");
        std::ostringstream sheet;
        sheet << in.rdbuf();
        readscriptglossary(sheet.str(), g);
        return g;
    }();
    return read;
}

// The problems of one fixture file, as the checker prints them.
std::vector<std::string> problems(const std::string& name)
{
    std::vector<scriptproblem> found;
    const std::vector<scriptsourcefile> f = {expanded(name, found)};
    for (const std::vector<scriptproblem>& checked :
         {checkscriptsources(f), checkscriptloops(f), checkscriptfiller(f, &glossary())})
    {
        found.insert(found.end(), checked.begin(), checked.end());
    }
    return texts(found);
}
} // namespace

TEST(scriptcheck, eachproblemisnamedbyfileandline)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bad/unknown.txt", "bad/unknown.txt:3: a: unknown command 'warp'"},
        {"bad/count.txt", "bad/count.txt:2: a: walk takes 2 arguments, not 1"},
        {"bad/range.txt", "bad/range.txt:2: a: flag argument 1: 100 is outside 0 to 99"},
        {"bad/number.txt", "bad/number.txt:2: a: play argument 1: 'x' is not a number"},
        {"bad/undefined.txt",
         "bad/undefined.txt:2: a: loadscript argument 1: no script is named 'nowhere'"},
        {"bad/room.txt", "bad/room.txt:2: a: gotoroom argument 2: 20 is outside 0 to 19"},
        {"bad/textcount.txt", "bad/textcount.txt:2: a: text takes 3 lines but only 1 follow"},
        {"bad/twice.txt", "bad/twice.txt:2: a: already defined at bad/twice.txt:1"},
        {"bad/form.txt", "line 1: a line before the first \"== NAME\""},
        {"bad/long.txt", "bad/long.txt:3: a: a box line of 36 characters; at most 35"},
        {"bad/longtext.txt", "bad/longtext.txt:3: a: a box line of 36 characters; at most 35"},
        {"bad/fit.txt", "bad/fit.txt:2: a: the box at x 200 runs past 310"},
        {"bad/blank.txt", "bad/blank.txt:3: a: a box line with edge blanks is quoted"},
        {"bad/named.txt", "bad/named.txt:3: a: no text is named 'nowhere'"},
        {"bad/state.txt",
         "bad/state.txt:3: a: gamestate argument 1: the event machine has no state 60"},
    };
    for (const auto& [file, message] : cases)
    {
        EXPECT_EQ(problems(file), std::vector<std::string>{message}) << file;
    }
}

TEST(scriptcheck, abrokenboxisnamedbyitsline)
{
    EXPECT_EQ(problems("bad/boxform.txt"),
              (std::vector<std::string>{
                  "bad/boxform.txt:2: a: a box's place is above, below, at, center or centerx, not "
                  "'behind'",
                  "bad/boxform.txt:4: a: a box without lines",
                  "bad/boxform.txt:6: a: a box at a place needs X,Y, not '80,99999999999'",
                  "bad/boxform.txt:8: a: a box at center needs a height Y, not '-99999999999'",
                  "bad/boxform.txt:10: a: the box at x 2147483647 runs past 310"}));
}

// The guards against filler and endless loads: a line said twice that is no declared refrain (a
// chorus of one word shown in several boxes at once is one by its form), a placeholder word, a
// near miss of a crewmate's name, and a chain of loads that returns to itself before anything
// waits. The loop through a wait and the names written right pass.
TEST(scriptcheck, theguardsnamefillerandwaitfreeloops)
{
    EXPECT_EQ(problems("bad/repeat.txt"),
              std::vector<std::string>{
                  "bad/repeat.txt:9: b: the line 'Hello?' already stands at bad/repeat.txt:4 (a "
                  "line meant to return is declared: refrain Hello?)"});
    EXPECT_EQ(problems("bad/placeholder.txt"),
              (std::vector<std::string>{"bad/placeholder.txt:3: a: the placeholder word 'TODO'",
                                        "bad/placeholder.txt:4: a: the placeholder word 'xxx'"}));
    EXPECT_EQ(problems("bad/nearname.txt"),
              std::vector<std::string>{"bad/nearname.txt:4: a: 'Zovara' is not the name 'Zovare'"});
    EXPECT_EQ(problems("bad/loop.txt"),
              (std::vector<std::string>{
                  "bad/loop.txt:2: self: a loop of loads with no line that waits: self -> self",
                  "bad/loop.txt:9: pong: a loop of loads with no line that waits: ping -> pong -> "
                  "ping"}));
}

// Each short form becomes exactly the command lines it stands for, the count of a box's lines
// written into its text line, and each line keeps the source line it came from.
TEST(scriptcheck, theshortformsexpandintotheircommands)
{
    std::vector<scriptproblem> found;
    const scriptsourcefile f = expanded("forms.txt", found);
    EXPECT_EQ(texts(found), std::vector<std::string>{});
    ASSERT_EQ(f.scripts.size(), 2u);
    EXPECT_EQ(f.scripts[0].lines, f.scripts[1].lines);
    ASSERT_EQ(f.at[0].size(), f.scripts[0].lines.size());
    EXPECT_EQ(f.at[0][7], 6);  // the quoted line
    EXPECT_EQ(f.at[0][10], 8); // the command between the squeak and the text
    ASSERT_EQ(f.boxes[0].size(), 5u);
    EXPECT_EQ(f.boxes[0][1].place, "below yellow");
    EXPECT_FALSE(f.boxes[0][1].wait);
    EXPECT_EQ(f.boxes[0][2].squeak, "none");
    EXPECT_EQ(f.boxes[0][3].place, "centerx 60");
    EXPECT_EQ(f.boxes[0][3].squeak, "terminal");
    EXPECT_EQ(f.boxes[0][4].place, "center 114");
}

// A script whose line count or boxes differ from its expected shape is named with the box.
TEST(scriptcheck, theshapecheckcomparescountsandboxes)
{
    std::vector<scriptproblem> found;
    const scriptsourcefile f = expanded("bad/shape.txt", found);
    const std::string path = "expected.txt";
    EXPECT_EQ(
        texts(checkscriptshapes({f}, path, readdata("expected.txt"))),
        (std::vector<std::string>{"bad/shape.txt:1: firststeps: has 11 lines, not 17",
                                  "bad/shape.txt:1: firststeps: box 2 is 'no box', not 'player 2 "
                                  "above:player cry wait'"}));
    const scriptsourcefile unknown{"u.txt", {{"nowhere", {"endtext"}, 2}}, {}, {}, {}};
    EXPECT_EQ(texts(checkscriptshapes({unknown}, path, readdata("expected.txt"))),
              std::vector<std::string>{"u.txt:1: nowhere: has no shape in expected.txt"});
}

TEST(scriptcheck, thefixturesthetestsusepass)
{
    EXPECT_EQ(problems("good.txt"), std::vector<std::string>{});
    EXPECT_EQ(problems("fixtures.txt"), std::vector<std::string>{});
}

TEST(scriptcheck, thelibraryjoinsthesourcesinorder)
{
    const std::vector<scriptsourcefile> files = {
        {"a.txt", {{"one", {"delay(1)", ""}, 2}}, {}, {}, {}},
        {"b.txt", {{"two", {"endtext"}, 2}}, {}, {}, {}},
    };
    const std::string joined = joinedlibrary(files);
    EXPECT_EQ(joined, "== one\ndelay(1)\n\n== two\nendtext\n");
    std::vector<scriptsource> back;
    ASSERT_FALSE(readscriptsources(joined, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].lines, (std::vector<std::string>{"delay(1)", ""}));
}

TEST(scriptcheck, thebuildembedsthecheckedlibrary)
{
    const std::vector<std::string> names = assetnames();
    EXPECT_NE(std::find(names.begin(), names.end(), SCRIPT_LIBRARY_ASSET), names.end());
    // The interpreter reads it into its registry: every name the library holds is found.
    scriptlibrary library;
    for (const std::string& name : library.names())
    {
        EXPECT_NE(library.find(name), nullptr) << name;
    }
}

// The dialogue sheet's glossary names the six speakers; the transcript writes each box with its
// speaker's name, the face the script last gave them, and its lines.
TEST(scriptcheck, thetranscriptnamesspeakersfacesandlines)
{
    scriptglossary glossary;
    std::ifstream in(std::string(QOPPLE_TEST_DATA) + "/../../docs/dialogue.md");
    std::ostringstream sheet;
    sheet << in.rdbuf();
    ASSERT_FALSE(readscriptglossary(sheet.str(), glossary));
    for (const char* colour : {"player", "cyan", "purple", "yellow", "red", "green", "blue"})
    {
        EXPECT_NE(glossary.speaker(colour), colour) << colour;
    }
    EXPECT_EQ(glossary.speaker("player"), glossary.speaker("cyan"));
    EXPECT_EQ(glossary.speaker("gray"), "gray");
    scriptglossary none;
    EXPECT_TRUE(readscriptglossary("# Dialogue\n| a | b |\n", none));

    std::vector<scriptproblem> found;
    const scriptsourcefile f = expanded("transcript.txt", found);
    ASSERT_EQ(texts(found), std::vector<std::string>{});
    auto box = [&](const char* colour, const std::string& face, const std::string& lines)
    { return glossary.speaker(colour) + ", " + face + "\n" + lines; };
    const std::string text = scripttranscript({f}, glossary);
    EXPECT_EQ(text.substr(text.find("\n\n") + 2),
              "== talk (transcript.txt)\n" + box("purple", "sad", "    Is anyone there?\n") +
                  box("player", "face unchanged", "    Only me.\n    It will do.\n") +
                  box("purple", "happy", "    Captain!\n") +
                  box("player", "face unchanged", "    (the game's special line 1)\n") + "\n");
}

// The script checker: each kind of problem it finds, named by file and line, and the sources it
// passes.
#include "scripts/scriptchecker.h"

#include "host/hostassets.h"
#include "script/scriptlibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
const std::string DATA = std::string(QOPPLE_TEST_DATA) + "/scripts/";

// The problems of one fixture file, as the checker prints them.
std::vector<std::string> problems(const std::string& name)
{
    std::ifstream in(DATA + name);
    std::ostringstream text;
    text << in.rdbuf();
    scriptsourcefile f{name, {}};
    if (auto error = readscriptsources(text.str(), f.scripts))
    {
        return {*error};
    }
    std::vector<std::string> out;
    for (const scriptproblem& p : checkscriptsources({f}))
    {
        out.push_back(p.text());
    }
    return out;
}
} // namespace

TEST(scriptcheck, eachproblemisnamedbyfileandline)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bad/unknown.txt", "bad/unknown.txt:3: unknown command 'warp'"},
        {"bad/count.txt", "bad/count.txt:2: walk takes 2 arguments, not 1"},
        {"bad/range.txt", "bad/range.txt:2: flag argument 1: 100 is outside 0 to 99"},
        {"bad/number.txt", "bad/number.txt:2: play argument 1: 'x' is not a number"},
        {"bad/undefined.txt",
         "bad/undefined.txt:2: loadscript argument 1: no script is named 'nowhere'"},
        {"bad/room.txt", "bad/room.txt:2: gotoroom argument 2: 20 is outside 0 to 19"},
        {"bad/textcount.txt", "bad/textcount.txt:2: text takes 3 lines but only 1 follow"},
        {"bad/twice.txt", "bad/twice.txt:2: script 'a' is already defined at bad/twice.txt:1"},
        {"bad/form.txt", "line 1: a line before the first \"== NAME\""},
    };
    for (const auto& [file, message] : cases)
    {
        EXPECT_EQ(problems(file), std::vector<std::string>{message}) << file;
    }
}

TEST(scriptcheck, thefixturesthetestsusepass)
{
    EXPECT_EQ(problems("good.txt"), std::vector<std::string>{});
    EXPECT_EQ(problems("fixtures.txt"), std::vector<std::string>{});
}

TEST(scriptcheck, thelibraryjoinsthesourcesinorder)
{
    const std::vector<scriptsourcefile> files = {
        {"a.txt", {{"one", {"delay(1)", ""}, 2}}},
        {"b.txt", {{"two", {"endtext"}, 2}}},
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

// Every traced name, read on one fixture run, against the committed table: a change to the
// registry that alters what any name prints shows up here.
#include "hallreplay.h"
#include "harness/traceregistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
const std::string TABLE = QOPPLE_TEST_DATA "/trace/allfields.txt";
// The path is fixed and lies in the temporary directory, so a failing run leaves the committed
// table alone and overwrites the previous failure's output.
const std::string ACTUAL = (std::filesystem::temp_directory_path() / "allfields.actual").string();

// "name value" for every name, slots taken as 0 and the player's own fields as well.
std::string readall(Main& m)
{
    const traceregistry& registry = gametraceregistry();
    std::ostringstream out;
    // An error becomes a "name ! error" line instead of ending the run, so a name that stops
    // resolving shows up as one changed line among the others.
    auto read = [&](const std::string& name)
    {
        traceregistry::binding b;
        if (auto error = registry.resolve(name, b))
        {
            out << name << " ! " << *error << "\n";
            return;
        }
        // Resolving works from the name alone, while this check also takes the game; the value is
        // read only once both have passed.
        if (auto error = registry.checkindex(m, b))
        {
            out << name << " ! " << *error << "\n";
            return;
        }
        out << name << " " << registry.get(m, b) << "\n";
    };
    for (const std::string& name : registry.names())
    {
        const size_t slot = name.find("[N]");
        if (slot == std::string::npos)
        {
            read(name);
            continue;
        }
        // The mark "[N]" is three characters long, so ent[N].xp is read as ent[0].xp.
        read(name.substr(0, slot) + "[0]" + name.substr(slot + 3));
        if (name.rfind("ent[N].", 0) == 0)
        {
            // Dropping the seven characters of "ent[N]." leaves the field, so ent[N].xp is also
            // read as player.xp.
            read("player." + name.substr(7));
        }
    }
    return out.str();
}
} // namespace

TEST(traceregistry, everynameprintswhatthecommittedtablesays)
{
    headlessgame run("");
    starthall(run);
    run.run(60);
    const std::string actual = readall(*run.game);
    // A table that cannot be opened reads as empty, so the comparison fails and the full output is
    // still written out.
    std::ifstream in(TABLE);
    std::stringstream expected;
    expected << in.rdbuf();
    if (actual != expected.str())
    {
        // After a deliberate change, this file is the new table to review and commit.
        std::ofstream(ACTUAL) << actual;
    }
    EXPECT_EQ(actual, expected.str()) << "the names now print " << ACTUAL;
}

TEST(traceregistry, setswhatafieldcanholdandrefusestherest)
{
    headlessgame run("");
    starthall(run);
    run.run(1);
    Main& m = *run.game;
    const traceregistry& registry = gametraceregistry();
    struct setcase
    {
        const char* name;
        const char* value;
        bool accepted;
    };
    // The cases run in order on one game and nothing is put back: 200 stays in obj.nentity, and
    // the refused 201 and -1 must each leave it there.
    const setcase cases[] = {
        {"obj.nentity", "200", true},         {"obj.nentity", "201", false},
        {"obj.nentity", "-1", false},         {"obj.nblocks", "500", true},
        {"gfx.ntextbox", "21", false},        {"game.unlock[3]", "1", true},
        {"game.unlock[3]", "2", false},       {"obj.flags[7]", "-40", true},
        {"player.yp", "12.5", true},          {"map.tower.minitowermode", "1", true},
        {"game.teststring", "a \"b\"", true}, {"block[2].rect.w", "x", false},
    };
    for (const setcase& c : cases)
    {
        traceregistry::binding b;
        ASSERT_FALSE(registry.resolve(c.name, b)) << c.name;
        const std::string before = registry.get(m, b);
        EXPECT_EQ(registry.set(m, b, c.value), c.accepted) << c.name << "=" << c.value;
        const std::string after = registry.get(m, b);
        if (c.accepted)
        {
            // The leading 'a' picks out the one accepted text, which prints in quotes with its
            // inner quotes escaped; accepted numbers print just as they were given.
            EXPECT_EQ(after, c.value[0] == 'a' ? "\"a \\\"b\\\"\"" : c.value) << c.name;
        }
        else
        {
            EXPECT_EQ(after, before) << c.name;
        }
    }
    // Reading the members directly catches a set and a get that agree with each other but use the
    // wrong field.
    EXPECT_EQ(m.obj.flags[7], -40);
    EXPECT_TRUE(m.game->unlock[3]);
    EXPECT_EQ(m.obj.entities[m.obj.getplayer()].yp, 12.5);
}

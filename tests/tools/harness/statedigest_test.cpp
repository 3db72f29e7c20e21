// The state digest sees every traced field and the state no trace shows, and a replay check
// names the window of frames where a run first drifts from its recording.
#include "hallreplay.h"
#include "harness/replaydigests.h"
#include "harness/statedigest.h"
#include "harness/traceregistry.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The hall replay's digests, with change applied to the game after frame changeat.
std::vector<digestpoint> playhall(int changeat, const std::function<void(Main&)>& change)
{
    headlessgame run("");
    starthall(run);
    // A block in a corner of the hall, away from the player's path, so blocks are in play.
    run.game->obj.createblock(TRIGGER, 8, 8, 8, 8, 3);
    digestrecorder digests(DIGEST_WINDOW, HALL_FRAMES);
    for (int frame = 1; frame <= HALL_FRAMES; frame++)
    {
        run.step();
        if (frame == changeat)
        {
            change(*run.game);
        }
        digests.afterframe(*run.game, frame);
    }
    return digests.taken;
}

// "frames A-B" of a divergence, without the digests.
std::string window(const std::optional<std::string>& divergence)
{
    return divergence ? divergence->substr(0, divergence->find(" (")) : "none";
}

// A different value for a traced field, in the text --set takes.
std::string othervalue(const std::string& value, bool up)
{
    if (value == "0" || value == "1")
    {
        return value == "0" ? "1" : "0";
    }
    if (value.front() == '"' || value == "none")
    {
        return "changed";
    }
    int number = 0;
    if (parsetracevalue(value, number))
    {
        return std::to_string(up ? number + 1 : number - 1);
    }
    uint64_t word = 0;
    if (parsetracevalue(value, word))
    {
        return std::to_string(word ^ 1);
    }
    return value + "5"; // a real: one more digit
}
} // namespace

TEST(statedigest, achangeofeachkindisnamedbythefirstwindowitreaches)
{
    const std::vector<digestpoint> recorded = playhall(0, [](Main&) {});
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded, playhall(0, [](Main&) {})) << "two runs of the same input agree";
    struct changecase
    {
        const char* kind;
        std::function<void(Main&)> change;
    };
    const changecase cases[] = {
        {"a flag", [](Main& m) { m.obj.flags[20] = 1; }},
        {"a block", [](Main& m) { m.obj.blocks[0].trigger = 4; }},
        {"a map cell", [](Main& m) { m.map.contents[41] = 2; }},
        {"an explored room", [](Main& m) { m.map.explored[399] = 1; }},
        {"the script interpreter", [](Main& m) { m.script.scriptname = "intro"; }},
        {"the random source", [](Main&) { host().random->s[2] ^= 1; }},
        {"a crew mood", [](Main& m) { m.obj.customcrewmoods[2] = 0; }},
    };
    for (const changecase& c : cases)
    {
        EXPECT_EQ(window(firstdivergence(recorded, playhall(130, c.change))), "frames 121-180")
            << c.kind;
    }
}

TEST(statedigest, firstdivergencereadsthewindowsasrecorded)
{
    const std::vector<digestpoint> recorded = {{60, 1}, {120, 2}, {150, 3}};
    EXPECT_FALSE(firstdivergence(recorded, recorded));
    EXPECT_EQ(*firstdivergence(recorded, {{60, 9}, {120, 2}, {150, 3}}),
              "frames 1-60 (digest 0000000000000009, recorded 0000000000000001)");
    EXPECT_EQ(window(firstdivergence(recorded, {{60, 1}, {120, 2}})), "frames 121-150");
    EXPECT_EQ(window(firstdivergence(recorded, {{60, 1}, {100, 2}})), "frames 61-120");
    EXPECT_EQ(window(firstdivergence(recorded, {{60, 1}, {120, 2}, {150, 3}, {180, 4}})),
              "frames 151-180");
}

TEST(statedigest, everytracedfieldisdigested)
{
    headlessgame run("");
    starthall(run);
    run.run(30);
    Main& m = *run.game;
    // One slot of each pool in use.
    m.obj.createblock(TRIGGER, 8, 8, 8, 8, 3);
    m.gxgfx.createtextbox("hello", 10, 10);
    const traceregistry& registry = gametraceregistry();
    for (std::string name : registry.names())
    {
        if (const size_t slot = name.find("[N]"); slot != std::string::npos)
        {
            name.replace(slot, 3, "[0]");
        }
        traceregistry::binding b;
        ASSERT_FALSE(registry.resolve(name, b)) << name;
        const std::string value = registry.get(m, b);
        const uint64_t before = statedigest(m);
        ASSERT_TRUE(registry.set(m, b, othervalue(value, true)) ||
                    registry.set(m, b, othervalue(value, false)))
            << name << " " << value;
        EXPECT_NE(statedigest(m), before) << name << " is traced but not digested";
        // Back as it was (a text without its quotes), so the next field starts from the run.
        registry.set(m, b, value.front() == '"' ? value.substr(1, value.size() - 2) : value);
    }
}

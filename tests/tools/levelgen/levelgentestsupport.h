// The generator's test inputs: the folder of briefs and pieces, and the small brief loaded; and
// stage 6's proof of one room on the real game.
#pragma once

#include "levelgen/geninputs.h"
#include "levelgen/genlevel.h"
#include "levelgen/genproof.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

inline const std::string LEVELGEN_DATA = std::string(QOPPLE_TEST_DATA) + "/levelgen/";

// The small brief and its pieces; a fault in them fails the calling test.
inline geninputs smallbrief()
{
    geninputs in;
    const auto e = geninputs::load(LEVELGEN_DATA + "small.brief", in);
    EXPECT_FALSE(e) << *e;
    return in;
}

// The game's verdicts on room (x, y) of the level made from in (first candidates), proved as the
// route needs it and with those needs changed: "" for a pass, nullopt when the room is never
// proved.
struct roomverdicts
{
    std::optional<std::string> asneeded;
    std::optional<std::string> changed;
};

inline roomverdicts proveroom(const geninputs& in, int x, int y,
                              const std::function<genneeds(genneeds)>& change)
{
    const genprover game = genproof::prover(in.brief.index);
    roomverdicts out;
    const genprover one = [&](const std::string& doc,
                              const genneeds& n) -> std::optional<std::string>
    {
        if (n.x == x && n.y == y)
        {
            out.asneeded = game(doc, n).value_or("");
            out.changed = game(doc, change(n)).value_or("");
        }
        return std::nullopt;
    };
    std::string doc;
    std::vector<int> attempts;
    const auto e = genlevel::generate(in, nullptr, one, doc, attempts);
    EXPECT_FALSE(e) << *e;
    return out;
}

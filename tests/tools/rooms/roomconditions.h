// The condition sets of the room table, applied to a game as the runner's --set applies them.
#pragma once

#include "harness/headlessgame.h"
#include "harness/traceregistry.h"

#include <gtest/gtest.h>

#include <string>

// One assignment of a condition set, as the runner's --set takes it; the rescued crew too.
inline void assign(Main& m, const std::string& assignment)
{
    const size_t eq = assignment.find('=');
    const std::string name = assignment.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : assignment.substr(eq + 1);
    const std::string crew = "game.crewstats[";
    if (name.rfind(crew, 0) == 0)
    {
        int k = 0;
        ASSERT_TRUE(parsetracevalue(name.substr(crew.size(), name.size() - crew.size() - 1), k));
        m.game->crewstats.at(k) = value == "1";
        return;
    }
    const traceregistry& registry = gametraceregistry();
    traceregistry::binding b;
    ASSERT_FALSE(registry.resolve(name, b)) << name;
    ASSERT_FALSE(registry.checkindex(m, b)) << name;
    ASSERT_TRUE(registry.set(m, b, value)) << assignment;
}

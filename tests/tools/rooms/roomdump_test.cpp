// Every authored room, entered under every condition set of the room table, dumps exactly what
// tests/data/rooms/dumps.txt holds: the runner's --dump-room JSON and, on a second line, the
// entity fields and story state the JSON leaves out. The file was written from the rooms as they
// were before their objects moved into their sources, so it shows that the move changed nothing.
// QOPPLE_RECORD_DUMPS=1 rewrites it from the game as it is.
#include "harness/dumproom.h"
#include "harness/headlessgame.h"
#include "harness/traceregistry.h"
#include "tools/rooms/roomconditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string ROOMDATA = std::string(QOPPLE_TEST_DATA) + "/rooms/";

// The condition sets of the room table: "when NAME FIELD=VALUE ...", several lines adding up.
std::vector<std::pair<std::string, std::vector<std::string>>> conditionsets()
{
    std::vector<std::pair<std::string, std::vector<std::string>>> sets;
    std::ifstream in(ROOMDATA + "objects.txt");
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string word;
        std::string name;
        if (!(words >> word) || word != "when" || !(words >> name))
        {
            continue;
        }
        if (sets.empty() || sets.back().first != name)
        {
            sets.push_back({name, {}});
        }
        while (words >> word)
        {
            sets.back().second.push_back(word);
        }
    }
    return sets;
}

// What the JSON leaves out: each active entity's bounds, rule, animation, box offset, size,
// harm and state, the flags that are set, and the journey the room may have chosen.
std::string rest(const Main& m)
{
    std::ostringstream s;
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& e = m.obj.entities[i];
        if (e.active)
        {
            s << "e" << i << " " << e.x1 << "," << e.y1 << "," << e.x2 << "," << e.y2 << " r"
              << e.rule << " a" << e.animate << " c" << e.cx << "," << e.cy << " s" << e.size
              << " h" << e.harmful << " st" << e.state << " d" << e.dir << " o" << e.onentity
              << " p" << e.isplatform << " g" << e.gravity << "; ";
        }
    }
    s << "flags";
    for (int f = 0; f < int(m.obj.flags.size()); f++)
    {
        if (m.obj.flags[f])
        {
            s << " " << f;
        }
    }
    s << "; teleportscript " << m.game->teleportscript;
    return s.str();
}

std::string dump(int x, int y, const std::vector<std::string>& assignments)
{
    headlessgame run("");
    Main& m = *run.game;
    for (const std::string& a : assignments)
    {
        assign(m, a);
    }
    std::ostringstream out;
    dumproom(m, x, y, out);
    return out.str() + rest(m) + "\n";
}

// One room's dumps by set name. A set whose dump equals an earlier set's is written
// "X,Y SET = EARLIER".
using roomdumps = std::map<std::string, std::string>;

std::map<std::string, roomdumps> readdumps(const std::string& path)
{
    std::map<std::string, roomdumps> dumps;
    std::ifstream in(path);
    std::string head;
    while (std::getline(in, head))
    {
        std::istringstream words(head);
        std::string key;
        std::string name;
        std::string same;
        std::string earlier;
        words >> key >> name >> same >> earlier;
        std::string json;
        std::string more;
        if (same == "=")
        {
            dumps[key][name] = dumps[key][earlier];
        }
        else if (std::getline(in, json) && std::getline(in, more))
        {
            dumps[key][name] = json + "\n" + more + "\n";
        }
    }
    return dumps;
}

const std::string DUMPS = ROOMDATA + "dumps.txt";

std::vector<std::string> dumpedrooms()
{
    std::vector<std::string> keys;
    for (const auto& [key, dumps] : readdumps(DUMPS))
    {
        keys.push_back(key);
    }
    return keys;
}

std::pair<int, int> coordinates(const std::string& key)
{
    return {std::stoi(key), std::stoi(key.substr(key.find(',') + 1))};
}

// QOPPLE_RECORD_DUMPS="X,Y X,Y ..." writes the file afresh from the game as it is.
TEST(roomdump, record)
{
    const char* rooms = std::getenv("QOPPLE_RECORD_DUMPS");
    if (!rooms)
    {
        GTEST_SKIP() << "QOPPLE_RECORD_DUMPS names no rooms to record";
    }
    std::ofstream out(DUMPS);
    std::istringstream keys(rooms);
    std::string key;
    while (keys >> key)
    {
        std::vector<std::pair<std::string, std::string>> done;
        for (const auto& [name, assignments] : conditionsets())
        {
            const std::string d =
                dump(coordinates(key).first, coordinates(key).second, assignments);
            out << key << " " << name;
            auto same = std::find_if(done.begin(), done.end(),
                                     [&d](const auto& p) { return p.second == d; });
            if (same != done.end())
            {
                out << " = " << same->first << "\n";
                continue;
            }
            out << "\n" << d;
            done.push_back({name, d});
        }
    }
}

class roomdump : public testing::TestWithParam<std::string>
{
};

TEST_P(roomdump, everysetdumpsasbefore)
{
    const auto sets = conditionsets();
    ASSERT_GT(sets.size(), 20u);
    const roomdumps expected = readdumps(DUMPS).at(GetParam());
    ASSERT_EQ(expected.size(), sets.size());
    const auto [x, y] = coordinates(GetParam());
    for (const auto& [name, assignments] : sets)
    {
        EXPECT_EQ(dump(x, y, assignments), expected.at(name)) << GetParam() << " " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(rooms, roomdump, testing::ValuesIn(dumpedrooms()),
                         [](const testing::TestParamInfo<std::string>& info)
                         {
                             std::string name = info.param;
                             name[name.find(',')] = '_';
                             return name;
                         });
} // namespace

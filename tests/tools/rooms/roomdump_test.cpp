// Every authored room, entered under every condition set of the room table, dumps exactly what
// tests/data/rooms/dumps.txt holds: the runner's --dump-room JSON and, on a second line, the
// entity fields and story state the JSON leaves out. The file was written from the rooms as they
// were before their objects moved into their sources, so it shows that the move changed nothing.
// A set a room does not list dumps as that room's plain set. QOPPLE_RECORD_DUMPS="X,Y ..."
// records the rooms it names afresh from the game as it is.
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
// "X,Y SET = EARLIER"; a set whose dump equals the first set's (plain) is not written at all, so a
// new condition set needs recording only in the rooms it changes.
using roomdumps = std::map<std::string, std::string>;

// The file as it stands: each room's lines, in the file's order.
std::vector<std::pair<std::string, std::string>> roomtexts(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> rooms;
    std::ifstream in(path);
    std::string head;
    while (std::getline(in, head))
    {
        std::istringstream words(head);
        std::string key;
        std::string name;
        std::string same;
        words >> key >> name >> same;
        std::string text = head + "\n";
        std::string line;
        for (int more = same == "=" ? 0 : 2; more > 0 && std::getline(in, line); more--)
        {
            text += line + "\n";
        }
        if (rooms.empty() || rooms.back().first != key)
        {
            rooms.push_back({key, ""});
        }
        rooms.back().second += text;
    }
    return rooms;
}

std::map<std::string, roomdumps> readdumps(const std::string& path)
{
    std::map<std::string, roomdumps> dumps;
    for (const auto& [key, text] : roomtexts(path))
    {
        std::istringstream in(text);
        std::string head;
        while (std::getline(in, head))
        {
            std::istringstream words(head);
            std::string name;
            std::string same;
            std::string earlier;
            words >> name >> name >> same >> earlier;
            std::string json;
            std::string more;
            if (same == "=")
            {
                dumps[key][name] = dumps[key].at(earlier);
            }
            else if (std::getline(in, json) && std::getline(in, more))
            {
                dumps[key][name] = json + "\n" + more + "\n";
            }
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

// One room's lines, recorded from the game as it is.
std::string record(const std::string& key)
{
    std::ostringstream out;
    std::vector<std::pair<std::string, std::string>> done;
    for (const auto& [name, assignments] : conditionsets())
    {
        const std::string d = dump(coordinates(key).first, coordinates(key).second, assignments);
        auto same =
            std::find_if(done.begin(), done.end(), [&d](const auto& p) { return p.second == d; });
        if (same == done.begin() && !done.empty())
        {
            continue;
        }
        out << key << " " << name;
        if (same != done.end())
        {
            out << " = " << same->first << "\n";
            continue;
        }
        out << "\n" << d;
        done.push_back({name, d});
    }
    return out.str();
}

// QOPPLE_RECORD_DUMPS="X,Y X,Y ..." records those rooms afresh from the game as it is and keeps
// every other room's lines as they stand.
TEST(roomdump, record)
{
    const char* rooms = std::getenv("QOPPLE_RECORD_DUMPS");
    if (!rooms)
    {
        GTEST_SKIP() << "QOPPLE_RECORD_DUMPS names no rooms to record";
    }
    std::vector<std::pair<std::string, std::string>> texts = roomtexts(DUMPS);
    std::istringstream keys(rooms);
    std::string key;
    while (keys >> key)
    {
        auto room = std::find_if(texts.begin(), texts.end(),
                                 [&key](const auto& t) { return t.first == key; });
        if (room == texts.end())
        {
            room = texts.insert(texts.end(), {key, ""});
        }
        room->second = record(key);
    }
    std::ofstream out(DUMPS);
    for (const auto& [room, text] : texts)
    {
        out << text;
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
    const std::string& plain = expected.at(sets.front().first);
    for (const auto& [name, dump] : expected)
    {
        EXPECT_TRUE(std::any_of(sets.begin(), sets.end(),
                                [&name](const auto& set) { return set.first == name; }))
            << GetParam() << " holds a dump for " << name << ", which is no condition set";
    }
    const auto [x, y] = coordinates(GetParam());
    for (const auto& [name, assignments] : sets)
    {
        const auto listed = expected.find(name);
        EXPECT_EQ(dump(x, y, assignments), listed == expected.end() ? plain : listed->second)
            << GetParam() << " " << name;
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

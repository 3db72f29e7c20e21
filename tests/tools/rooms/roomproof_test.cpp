// The reachability proof with the game's own physics: a room whose trinket is walled in is
// caught and named; the room as authored proves whole. The CTest entries roomprove.* prove
// every authored room with the tool.
#include "leveldata/roomrows.h"
#include "rooms/roomcompiler.h"
#include "rooms/roomproof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// The fixture rooms of every area's words, compiled into a set of their own.
extern const compiledrooms fixturerooms;

namespace
{
std::vector<std::string> rowsof(const std::string& file)
{
    roomsource room;
    EXPECT_FALSE(roomsource::read(std::string(QOPPLE_TEST_DATA) + "/rooms/bad/" + file, room));
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    EXPECT_TRUE(roomcompiler::compile(room, room.maps[0], tiles, errors));
    std::vector<std::string> rows;
    for (const auto& row : tiles)
    {
        rows.push_back(roomcompiler::rowtext(row));
    }
    return rows;
}

reachfacts startat(double x, double y)
{
    reachfacts f;
    f.starts.push_back({x, y, 0, {}});
    return f;
}

// Both ways of searching: stopping once everything is reached, and every entrance to its end.
TEST(roomproof, walledintrinketisnamed)
{
    for (bool exhaustive : {false, true})
    {
        const auto report =
            roomproof::prove(114, 104, 20000, rowsof("unreachabletrinket.room"), {}, exhaustive);
        EXPECT_EQ(report, std::vector<std::string>(
                              {"(114,104): type 7 at (16,136) is reached from no entrance",
                               "(114,104): the open pocket from cell (2,13) is reached from no "
                               "entrance"}))
            << exhaustive;
    }
}

// A start inside the walled-in pocket reaches what no entrance does.
TEST(roomproof, startpointreacheswhatentrancescannot)
{
    const auto report = roomproof::prove(114, 104, 20000, rowsof("unreachabletrinket.room"), {},
                                         false, startat(20, 129));
    EXPECT_EQ(report, std::vector<std::string>());
}

// The reach file allows the walled-in pocket with its reason; a pocket it allows that the player
// does reach, and a sealed room whose exit leads into a room not sealed, fail.
TEST(roomproof, reachfileallowspocketsandsealedroomsbutholdsthemtoit)
{
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::parse("114,104 | pocket 3,14 | walled in on purpose\n"
                                   "114,104 | pocket 20,5 | the hall is never entered\n"
                                   "114,104 | sealed | reached only by a token\n",
                                   "r.txt", facts));
    const auto report = roomproof::prove(114, 104, 20000, rowsof("unreachabletrinket.room"), {},
                                         false, facts[{114, 104}]);
    const std::vector<std::string> expected = {
        "(114,104): type 7 at (16,136) is reached from no entrance",
        "(114,104): the open pocket from cell (26,0) is reached, which the reach file rules out: "
        "the hall is never entered",
        "(114,104): the open pocket from cell (2,13) is allowed unreachable: walled in on purpose",
        "(114,104): the room is allowed unreachable from the world outside it: reached only by a "
        "token"};
    ASSERT_GE(report.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 4), expected);
    EXPECT_NE(report.back().find("which the reach file does not call sealed"), std::string::npos)
        << report.back();
}

TEST(roomproof, reachfilelinesreadorsaywhatiswrong)
{
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::parse("# a comment\n105,119 | start 40,187 | a landing\n"
                                   "105,119 | start 10,20,1 | a ceiling\n"
                                   "106,119 | sealed | the maze\n",
                                   "r.txt", facts));
    const reachfacts& landing = facts[std::pair(105, 119)];
    ASSERT_EQ(landing.starts.size(), 2u);
    EXPECT_EQ(landing.starts[1].gravity, 1);
    EXPECT_EQ(landing.sealedrooms, (std::vector<std::pair<int, int>>{{106, 119}}));
    for (const std::string bad :
         {"105,119 | start 40 | x\n", "105,119 | start 1,2,3 | x\n", "105,119 | pocket 1,2 |\n",
          "105,119 | sealed 3 | x\n", "105 | sealed | x\n", "105,119 | wander | x\n",
          "105,119 | exit X 1-2 | x\n", "105,119 | exit L 4-2 | x\n", "105,119 | exit L | x\n",
          "105,119 | drop L 1-2 | x\n", "105,119 | drop T 5-2 | x\n"})
    {
        std::map<std::pair<int, int>, reachfacts> f;
        const auto error = reachfacts::parse(bad, "r.txt", f);
        ASSERT_TRUE(error) << bad;
        EXPECT_NE(error->find("r.txt:1: a reach line is"), std::string::npos) << *error;
    }
}

TEST(roomproof, reachlineskeyedbymaporconditionread)
{
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::parse("102,110:B | pocket 38,20 | the epilogue's hall\n"
                                   "102,110 if altstates !rescued:red | start 10,20 | x\n"
                                   "102,110:B if nodeath | sealed | y\n",
                                   "r.txt", facts));
    const reachfacts& hall = facts[std::pair(102, 110)];
    ASSERT_EQ(hall.pockets.size(), 1u);
    EXPECT_EQ(hall.pockets[0].key.map, "B");
    EXPECT_EQ(hall.pockets[0].key.where, "r.txt:1");
    ASSERT_EQ(hall.starts.size(), 1u);
    EXPECT_EQ(hall.starts[0].key.conditions.size(), 2u);
    EXPECT_TRUE(hall.starts[0].key.conditions[1].negate);
    ASSERT_EQ(hall.seals.size(), 1u);
    EXPECT_EQ(hall.seals[0].key.map, "B");
    EXPECT_EQ(hall.seals[0].key.conditions.size(), 1u);
    struct bad
    {
        std::string line;
        std::string error;
    };
    for (const bad& b :
         {bad{"102,110: | sealed | x\n", "r.txt:1: a reach line is"},
          bad{"102,110:A B | sealed | x\n", "r.txt:1: a reach line is"},
          bad{"102,110 if | sealed | x\n", "r.txt:1: a reach line is"},
          bad{"102,110 if flying | sealed | x\n", "r.txt:1: unknown condition 'flying'"},
          bad{"102,110 if flag:100 | sealed | x\n", "r.txt:1: unknown condition 'flag:100'"}})
    {
        std::map<std::pair<int, int>, reachfacts> f;
        const auto error = reachfacts::parse(b.line, "r.txt", f);
        ASSERT_TRUE(error) << b.line;
        EXPECT_NE(error->find(b.error), std::string::npos) << *error;
    }
}

// A keyed line counts only where the room loads as it says: the trinket room shows map A, and
// map B in the epilogue. The pocket of the hall is reached either way, so each pocket line that
// counts says it is reached, with its reason, as each sealed line that counts says why.
TEST(roomproof, reachlineskeyedbymaporconditioncountonlywheretheyhold)
{
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::parse("102,110:A | pocket 38,20 | map A\n"
                                   "102,110:B | pocket 38,20 | map B\n"
                                   "102,110:B if !altstates | pocket 38,20 | never\n"
                                   "102,110 if altstates:1 | sealed | in the epilogue\n"
                                   "102,110 if !altstates | sealed | before it\n",
                                   "r.txt", facts));
    struct when
    {
        int altstates;
        std::vector<std::string> reasons;
    };
    for (const when& w : {when{0, {"map A", "before it"}}, when{1, {"map B", "in the epilogue"}}})
    {
        const auto setup = [&w](Main& m) { m.obj.altstates = w.altstates; };
        const auto report =
            roomproof::prove(102, 110, 20000, {}, setup, false, facts[std::pair(102, 110)]);
        std::vector<std::string> reasons;
        for (const std::string& line : report)
        {
            for (const std::string marker : {"rules out: ", "outside it: "})
            {
                const auto at = line.find(marker);
                if (at != std::string::npos)
                {
                    reasons.push_back(line.substr(at + marker.size()));
                }
            }
        }
        EXPECT_EQ(reasons, w.reasons) << testing::PrintToString(report);
    }
}

// Falling in through a top run onto spikes the walls leave no way round: whatever is held, the
// player dies, and the entrance is named.
TEST(roomproof, blinddropfails)
{
    const auto report = roomproof::prove(114, 104, 20000, rowsof("blinddrop.room"));
    const std::string drop = "(114,104): exit T 2-5 falling in is a blind drop: every path from "
                             "it dies or reaches no exit, figure, token or teleporter";
    EXPECT_NE(std::find(report.begin(), report.end(), drop), report.end())
        << testing::PrintToString(report);
    // The room as authored has no such drop.
    EXPECT_EQ(roomproof::prove(114, 104, 20000), std::vector<std::string>());
}

// A walker comes in from the side with the speed it carries: walking in from the empty room west
// of it into the corridor of the fixture (58,60), the player meets the guard standing just inside
// whatever is held, and both ways in are named.
TEST(roomproof, sideblinddropfails)
{
    roomrows::current = &fixturerooms;
    const auto report = roomproof::prove(58, 60, 20000);
    roomrows::current = &gamerooms;
    for (const std::string end : {"foot", "head"})
    {
        const std::string drop = "(58,60): exit L 13-16 at its " + end +
                                 " is a blind drop: every path from it dies or reaches no exit, "
                                 "figure, token or teleporter";
        EXPECT_NE(std::find(report.begin(), report.end(), drop), report.end())
            << testing::PrintToString(report);
    }
}

// Only a real arrival is judged: the right foot of (113,113) stands over floor spikes, and the
// floor of (114,113) beyond it is spikes all along, so nobody walks in there alive. Standing
// still at that foot, every path would die; the room proves whole.
TEST(roomproof, sideentrancenobodyarrivesbyisnotjudged)
{
    EXPECT_EQ(roomproof::prove(113, 113, 20000), std::vector<std::string>());
}

// A world room is searched with the world's tile set, in which the laboratory's spikes kill.
TEST(roomproof, laboratoryspikekillsinthesearch)
{
    const auto report = roomproof::prove(107, 103, 20000, rowsof("labspike.room"));
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "(107,103): exit T 18-21 falling in is a blind drop: every path from it "
                        "dies or reaches no exit, figure, token or teleporter"),
              report.end())
        << testing::PrintToString(report);
}

// An exit line takes a run out of the proof: neither a way in nor one to reach, said with its
// reason; a line naming no run of the room, and a run it rules out that the player crosses, fail.
TEST(roomproof, exitlinesruleoutrunsbutholdthemtoit)
{
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::parse("114,104 | exit T 2-5 | the shaft is sealed off above\n"
                                   "114,104 | exit T 26-29 | nobody climbs out this way\n"
                                   "114,104 | exit L 3-9 | there is no such run\n"
                                   "114,104 | start 176,160 | on the floor of the hall\n",
                                   "r.txt", facts));
    const auto report = roomproof::prove(114, 104, 20000, rowsof("blinddrop.room"), {}, false,
                                         facts[std::pair(114, 104)]);
    for (const std::string line :
         {"(114,104): the reach file names exit L 3-9, which is no exit run of the room",
          "(114,104): exit T 2-5 is allowed uncrossed: the shaft is sealed off above",
          "(114,104): exit T 26-29 is crossed, which the reach file rules out: nobody climbs out "
          "this way"})
    {
        EXPECT_NE(std::find(report.begin(), report.end(), line), report.end())
            << line << " missing in " << testing::PrintToString(report);
    }
    // The room below the ruled-out run is not entered through it.
    EXPECT_EQ(facts[std::pair(114, 103)].facingshut.size(), 2u);
}

// A drop line lets a fall in through its run die, said with its reason; a fall in through a run
// the line names that does get somewhere fails, as does a line naming no run of the room.
TEST(roomproof, droplinesallowablinddropbutholdittodying)
{
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::parse("114,104 | drop T 2-5 | the shaft ends in spikes\n"
                                   "114,104 | drop T 26-29 | wrongly said to kill\n"
                                   "114,104 | drop B 3-9 | there is no such run\n",
                                   "r.txt", facts));
    const auto report = roomproof::prove(114, 104, 20000, rowsof("blinddrop.room"), {}, false,
                                         facts[std::pair(114, 104)]);
    for (const std::string line :
         {"(114,104): exit T 2-5 falling in is allowed as a blind drop: the shaft ends in spikes",
          "(114,104): exit T 26-29 falling in gets somewhere, which the reach file rules out: "
          "wrongly said to kill",
          "(114,104): the reach file names exit B 3-9, which is no exit run of the room"})
    {
        EXPECT_NE(std::find(report.begin(), report.end(), line), report.end())
            << line << " missing in " << testing::PrintToString(report);
    }
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& l)
                            { return l.find("is a blind drop") != std::string::npos; }),
              0)
        << testing::PrintToString(report);
}

// A room that wraps top to bottom, its rows opened through both: the runs on that axis lead back
// into the room, so they are neither exits to reach nor entrances.
TEST(roomproof, wrappededgesareneitherexitsnorentrances)
{
    roomrows::current = &fixturerooms;
    std::vector<std::string> rows(29);
    for (int j = 0; j < 29; j++)
    {
        std::string row;
        for (int i = 0; i < 40; i++)
        {
            const bool wall = i < 2 || i > 37 || (j > 25 && (i < 10 || i > 20));
            row += i ? "," : "";
            row += wall ? "80" : "0";
        }
        rows[j] = row;
    }
    const auto report = roomproof::prove(114, 101, 20000, rows, {}, false, startat(100, 100));
    roomrows::current = &gamerooms;
    for (const std::string run : {"T 2-37", "B 10-20"})
    {
        EXPECT_NE(std::find(report.begin(), report.end(),
                            "(114,101): exit " + std::string(run) +
                                " lies on an edge the room wraps across: no way in or out"),
                  report.end())
            << testing::PrintToString(report);
    }
    for (const std::string& line : report)
    {
        EXPECT_EQ(line.find("exit T 2-37 is"), std::string::npos) << line;
        EXPECT_EQ(line.find("exit B 10-20 is"), std::string::npos) << line;
    }
}

// A final-frame room is entered in the final mode with the world's tile set, in which tile 740 is
// solid: a checkpoint walled in by it is named, while the other is reached.
TEST(roomproof, figurewalledinby740inthefinalframeisunreached)
{
    roomrows::current = &fixturerooms;
    std::vector<std::string> rows;
    for (int j = 0; j < 29; j++)
    {
        std::string row;
        for (int i = 0; i < 40; i++)
        {
            const bool ring =
                j >= 20 && j <= 24 && i >= 10 && i <= 15 && (j == 20 || i == 10 || i == 15);
            row += i ? "," : "";
            row += j < 2 || j > 24 ? "98" : ring ? "740" : "0";
        }
        rows.push_back(row);
    }
    const auto report = roomproof::prove(53, 51, 20000, rows, {}, false, startat(200, 179));
    roomrows::current = &gamerooms;
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "(53,51): type 8 at (96,184) is reached from no entrance"),
              report.end())
        << testing::PrintToString(report);
    EXPECT_EQ(std::find(report.begin(), report.end(),
                        "(53,51): type 8 at (48,184) is reached from no entrance"),
              report.end())
        << testing::PrintToString(report);
}

TEST(roomproof, authoredtrinketroomproveswhole)
{
    for (bool exhaustive : {false, true})
    {
        EXPECT_EQ(roomproof::prove(114, 104, 20000, {}, {}, exhaustive), std::vector<std::string>())
            << exhaustive;
    }
}
} // namespace

// A run one of the room's own blocks covers is no way out: in a time trial the wall of the
// laboratory's front door closes its west run, which is named and asks nothing; out of a trial
// the same run is an exit like any other, and the room proves whole.
TEST(roomproof, runclosedbyablockisnamedandasksnothing)
{
    const std::string closed =
        "(102,116): exit L 11-16 is closed by one of the room's blocks along its whole length";
    const auto trial = [](Main& m) { m.game->intimetrial = true; };
    const auto intrial = roomproof::prove(102, 116, 20000, {}, trial);
    EXPECT_NE(std::find(intrial.begin(), intrial.end(), closed), intrial.end())
        << testing::PrintToString(intrial);
    EXPECT_EQ(roomproof::prove(102, 116, 20000), std::vector<std::string>());
    // The kill band along the open top of a room of the lanes is the one thing named there, and
    // fails nothing: the bounce that comes in from the east reaches everything else.
    const std::vector<std::string> band = {
        "(105,100): exit T 0-39 is closed by one of the room's blocks along its whole length"};
    EXPECT_EQ(roomproof::prove(105, 100, 20000, {}, nullptr, false, startat(296, 100)), band);
}

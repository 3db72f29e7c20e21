// Stage 6 on the small brief: a room whose proof fails takes its next candidate, the lock names
// the attempts, and the lock alone makes the same bytes again; the prover hears what the route
// needs of each room; a room no candidate passes, and every kind of bad lock, is one line.
#include "levelgen/genlevel.h"
#include "levelgen/genmaze.h"
#include "levelgen/genroute.h"
#include "levelgentestsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// Rooms are numbered row by row, and the attempts, the maze's ports and the route's arrays are all
// read by that number. In a level five rooms wide, (3,2) is 3 + 2 * 5 = 13.
int roomof(const genbrief& b, int x, int y)
{
    return x + y * b.width;
}

TEST(LevelgenLock, ARetriedRoomIsLockedAndTheLockMakesTheSameBytes)
{
    const geninputs in = smallbrief();
    const genbrief& b = in.brief;
    // Room (1,0) fails its first two proofs, room (3,2) its first.
    std::map<std::pair<int, int>, int> refusals = {{{1, 0}, 2}, {{3, 2}, 1}};
    std::map<std::pair<int, int>, int> asked;
    const genprover prove = [&](const std::string&, const genneeds& n) -> std::optional<std::string>
    {
        asked[{n.x, n.y}]++;
        // A room not listed gets a zero entry from operator[], so it passes at its first ask. Room
        // (1,0) starts at 2: two asks are refused, and the third finds 0 and passes.
        int& left = refusals[{n.x, n.y}];
        return left-- > 0 ? std::optional<std::string>("no way on") : std::nullopt;
    };
    std::string proved;
    std::vector<int> attempts;
    ASSERT_FALSE(genlevel::generate(in, nullptr, prove, proved, attempts));
    // Its attempt 2 makes the same room as one before it, whose verdict stands unasked.
    EXPECT_EQ(attempts[roomof(b, 1, 0)], 3);
    // Attempts count from 0: 0 and 1 are refused, 2 is passed over and 3 is accepted, so reaching
    // attempt 3 costs three asks, not four.
    EXPECT_EQ((asked[{1, 0}]), 3);
    EXPECT_EQ(attempts[roomof(b, 3, 2)], 1);
    EXPECT_EQ(attempts[roomof(b, 1, 1)], 0);
    EXPECT_EQ(attempts[roomof(b, 0, 0)], -1) << "the start's set piece takes no candidate";
    EXPECT_EQ(attempts[roomof(b, 2, 2)], -1) << "sealed rock takes none";

    const std::string text = genlock::text(b, attempts);
    // Rooms at -1 get no line, so the first room line is (1,0)'s although (0,0) comes before it.
    EXPECT_NE(text.find("qopple-levelgen lock 1\nlevel 2\nroom 1,0 3\n"), std::string::npos);
    genlock lock;
    ASSERT_FALSE(genlock::read("02.lock", text, b, lock));
    std::string again;
    std::vector<int> relocked;
    // The prover is empty here, so nothing can refuse a room and the raised attempts can only come
    // from the lock.
    ASSERT_FALSE(genlevel::generate(in, &lock, genprover(), again, relocked));
    EXPECT_EQ(again, proved);
    EXPECT_EQ(relocked, attempts);

    std::string first;
    // Made with neither lock nor prover. If attempts had no effect on the rooms, the equality
    // above would hold whatever the lock said, and this run rules that out.
    ASSERT_FALSE(genlevel::generate(in, first));
    EXPECT_NE(first, proved) << "the attempts change the rooms they name";
}

// The prover is asked once per generated room when all pass, and each ask names the room's
// ports, the route's way in and its ways on.
TEST(LevelgenLock, TheProverHearsWhatTheRouteNeedsOfEachRoom)
{
    const geninputs in = smallbrief();
    const genbrief& b = in.brief;
    genmaze m;
    genroute route;
    // The maze and route are built here from the same inputs, to hold the needs the prover is
    // given against them. The route is built from the maze, so the maze comes first.
    ASSERT_FALSE(genmaze::build(in, m));
    ASSERT_FALSE(genroute::build(in, m, route));
    std::map<int, genneeds> asked;
    const genprover prove = [&](const std::string& doc,
                                const genneeds& n) -> std::optional<std::string>
    {
        EXPECT_FALSE(asked.count(roomof(b, n.x, n.y))) << "asked twice";
        EXPECT_NE(doc.find("<contents>"), std::string::npos);
        asked[roomof(b, n.x, n.y)] = n;
        return std::nullopt;
    };
    std::string doc;
    std::vector<int> attempts;
    ASSERT_FALSE(genlevel::generate(in, nullptr, prove, doc, attempts));
    int generated = 0;
    for (int r = 0; r < b.width * b.height; r++)
    {
        generated += attempts[r] >= 0;
        if (attempts[r] < 0)
        {
            EXPECT_FALSE(asked.count(r)) << "room " << r;
            continue;
        }
        // This has to stop the test before the lookup below, since operator[] would add an empty
        // entry for a missing room and upset the final count.
        ASSERT_TRUE(asked.count(r)) << "room " << r;
        const genneeds& n = asked[r];
        int ports = 0;
        for (int side = 0; side < 4; side++)
        {
            // Each side's ports are a bit mask with one bit per block, so a mask of binary 1010
            // means two ports, at blocks 1 and 3.
            ports += __builtin_popcount(unsigned(m.ports[r][side]));
        }
        EXPECT_EQ(int(n.ports.size()), ports) << "room " << r;
        for (const genport& p : n.ports)
        {
            // The shift binds tighter than the &, so this reads the one bit for the port's block.
            // Together with the equal count above, a list without repeats must be exactly the
            // maze's open ports.
            EXPECT_TRUE(m.ports[r][p.side] >> p.block & 1) << "room " << r;
        }
        EXPECT_EQ(n.entry >= 0, route.onroute[r]) << "room " << r;
        if (n.entry >= 0)
        {
            // The needs hold the entry as an index into their own ports, negative off the route,
            // while the route holds a side, so the index is looked up before comparing.
            EXPECT_EQ(n.ports[n.entry].side, route.entry[r]) << "room " << r;
        }
        for (int k : n.onward)
        {
            // An onward port must lead to a room whose parent on the route is this one; the wrap
            // flags let that neighbour lie across the level's edge.
            const int o = m.neighbour(r, n.ports[k].side, b.wrapx, b.wrapy);
            EXPECT_EQ(route.parent[o], r) << "room " << r;
            EXPECT_TRUE(route.onroute[o]) << "room " << r;
        }
        EXPECT_EQ(n.trinket, bool(route.trinket[r])) << "room " << r;
    }
    EXPECT_EQ(int(asked.size()), generated);
}

TEST(LevelgenLock, ARoomNoCandidatePassesIsOneLine)
{
    const geninputs in = smallbrief();
    const genprover never = [](const std::string&, const genneeds& n) -> std::optional<std::string>
    {
        return n.x == 1 && n.y == 0 ? std::optional<std::string>("the way on is cut")
                                    : std::nullopt;
    };
    std::string doc;
    std::vector<int> attempts;
    const auto e = genlevel::generate(in, nullptr, never, doc, attempts);
    ASSERT_TRUE(e);
    // The whole line is compared, so it also pins the brief's line number and that the prover's
    // last reason is carried through.
    EXPECT_EQ(*e, LEVELGEN_DATA +
                      "small.brief:20: room (1,0): none of its 24 candidates can be made; the "
                      "last: the way on is cut");
}

TEST(LevelgenLock, ARoomNoPieceFitsIsOneLine)
{
    geninputs in;
    const std::string brief = LEVELGEN_DATA + "bad/nopiece.brief";
    // The brief itself must load, so that the failure comes from composing the room. With no
    // prover given, the reason at the end of the line is the composer's own.
    ASSERT_FALSE(geninputs::load(brief, in));
    std::string doc;
    const auto e = genlevel::generate(in, doc);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, brief + ":20: room (1,0): none of its 24 candidates can be made; the last: no "
                          "piece fits block (3,0), open right bottom");
}

struct badlock
{
    // The text may hold a line "ALL", which the test swaps for the room lines of a good lock.
    const char* text;
    const char* what;
};

class LevelgenBadLock : public testing::TestWithParam<badlock>
{
};

// Every room line of the small level's first candidates but the one a case changes.
std::string firstlock()
{
    const geninputs in = smallbrief();
    std::string doc;
    std::vector<int> attempts;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a string.
    EXPECT_FALSE(genlevel::generate(in, nullptr, genprover(), doc, attempts));
    return genlock::text(in.brief, attempts);
}

TEST_P(LevelgenBadLock, StopsWithOneLineNamingTheLockLine)
{
    const geninputs in = smallbrief();
    std::string text = GetParam().text;
    const std::string all = firstlock();
    const size_t mark = text.find("ALL\n");
    if (mark != std::string::npos)
    {
        // Searching for the first "room " drops the good lock's two header lines, as the case
        // brings its own; the 4 covers "ALL" and its line break.
        text.replace(mark, 4, all.substr(all.find("room ")));
    }
    genlock lock;
    auto e = genlock::read("02.lock", text, in.brief, lock);
    // A lock can be refused while it is read or only when a level is made from it. Either error is
    // held to the same expected line.
    if (!e)
    {
        std::string doc;
        std::vector<int> attempts;
        e = genlevel::generate(in, &lock, genprover(), doc, attempts);
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelgenBadLock,
    testing::Values(
        badlock{"qopple-levelgen lock 2\nlevel 2\n",
                "02.lock:1: a lock opens with \"qopple-levelgen lock 1\""},
        badlock{"qopple-levelgen lock 1\nlevel 3\n",
                "02.lock:2: the lock is level 3's, the brief level 2's"},
        badlock{"qopple-levelgen lock 1\nlevel 2\nroom 5,0 0\n",
                "02.lock:3: room (5,0) lies outside the level"},
        badlock{"qopple-levelgen lock 1\nlevel 2\nroom 1,0 24\n",
                "02.lock:3: a room line is \"room X,Y ATTEMPT\", the attempt 0 to 23"},
        badlock{"qopple-levelgen lock 1\nlevel 2\nroom 1,0 0\nroom 1,0 1\n",
                "02.lock:4: room (1,0) is locked twice"},
        badlock{"qopple-levelgen lock 1\nlevel 2\nroom 0,0 0\nALL\n",
                "02.lock:3: room (0,0) takes no candidate: it is a set piece or sealed rock"},
        badlock{"qopple-levelgen lock 1\nlevel 2\nroom 1,0 0\n",
                "02.lock:3: room (2,0) is not in the lock"}));
} // namespace

// Stage 6's proof: a room's matrix held to the route's needs (a table of small matrices), and
// the real game's search over a room of the small level, which passes what the room opens and
// fails a way on it does not have.
#include "levelgen/genmaze.h"
#include "levelgen/genproof.h"
#include "levelgen/genroute.h"
#include "levelgentestsupport.h"
#include "playerlevels/editorconstants.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
roommatrix::row edge(char side, int first, int last, std::set<roommatrix::exit> exits,
                     std::set<std::string> targets = {})
{
    roommatrix::row r;
    r.from.side = side;
    r.from.first = first;
    r.from.last = last;
    r.exits = std::move(exits);
    r.targets = std::move(targets);
    return r;
}

roommatrix::exit out(char side, int first, int last)
{
    roommatrix::exit e;
    e.side = side;
    e.first = first;
    e.last = last;
    return e;
}

// A room on the route, in from the left on block 1 and on to the right on block 1, with a
// dead-end port on top of block 0.
genneeds corridor(bool trinket)
{
    genneeds n;
    n.ports = {{SIDE_TOP, 0}, {SIDE_RIGHT, 1}, {SIDE_LEFT, 1}};
    n.entry = 2;
    n.onward = {1};
    n.trinket = trinket;
    return n;
}

struct proofcase
{
    const char* what;
    bool trinket;
    std::vector<roommatrix::row> rows;
    const char* fails;
};

class LevelgenProof : public testing::TestWithParam<proofcase>
{
};

TEST_P(LevelgenProof, HoldsTheMatrixToTheRoutesNeeds)
{
    const proofcase& c = GetParam();
    roommatrix m;
    m.rows = c.rows;
    const auto e = genproof::check(m, corridor(c.trinket));
    if (c.fails[0] == 0)
    {
        EXPECT_FALSE(e) << c.what << ": " << *e;
    }
    else
    {
        ASSERT_TRUE(e) << c.what;
        EXPECT_EQ(*e, c.fails) << c.what;
    }
}

const roommatrix::row LEFT = edge('L', 12, 17, {out('R', 12, 17), out('T', 2, 7)}, {"trinket 0"});
const roommatrix::row RIGHT = edge('R', 12, 17, {out('L', 12, 17)});
const roommatrix::row TOP = edge('T', 2, 7, {out('T', 2, 7)});

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelgenProof,
    testing::Values(proofcase{"all ways", true, {LEFT, RIGHT, TOP}, ""},
                    proofcase{"no way on",
                              false,
                              {edge('L', 12, 17, {out('T', 2, 7)}), RIGHT, TOP},
                              "no way from L 12-17 on to R 12-17"},
                    proofcase{"no way back",
                              false,
                              {LEFT, edge('R', 12, 17, {out('R', 12, 17)}), TOP},
                              "no way back from R 12-17 to L 12-17"},
                    proofcase{"no trinket",
                              true,
                              {edge('L', 12, 17, {out('R', 12, 17)}), RIGHT, TOP},
                              "the trinket cannot be reached from L 12-17"},
                    proofcase{"a dead end that lets no one out",
                              false,
                              {LEFT, RIGHT, edge('T', 2, 7, {})},
                              "no way out from T 2-7"},
                    proofcase{"a trap",
                              false,
                              {LEFT, RIGHT,
                               []
                               {
                                   roommatrix::row r = TOP;
                                   r.trap = "152,96 down";
                                   return r;
                               }()},
                              "from T 2-7 the player can be shut in at 152,96 down"},
                    proofcase{"a search cut short, which may hide a trap",
                              false,
                              {LEFT, RIGHT,
                               []
                               {
                                   roommatrix::row r = TOP;
                                   r.cut = true;
                                   return r;
                               }()},
                              "from T 2-7 the search was cut short at its limit"},
                    proofcase{"a trinket the player cannot get away from",
                              true,
                              {LEFT, RIGHT, TOP,
                               []
                               {
                                   roommatrix::row r;
                                   r.from.kind = roommatrix::AFTER;
                                   r.from.target = "trinket 0";
                                   return r;
                               }()},
                              "no way out after trinket 0"}));

// Rooms joined one way make a pocket the full proof finds shut off from the last crewmate. Four
// rooms in a row, (0,0) and (3,0) not proved yet, so taken to lead everywhere (but across an
// axis (0,0) wraps on): the middle room (1,0) lets the player on to the right from its left, but
// from its right only back out to the right, so whether (2,0) closes a pocket rests on its own
// rows.
TEST(LevelgenProof, RoomsThatLeadOnlyIntoEachOtherAreNoWayBack)
{
    const auto middle = [](roommatrix::row left)
    {
        roommatrix m;
        m.rows = {std::move(left), edge('R', 12, 17, {out('R', 12, 17)})};
        return m;
    };
    const roommatrix::row on = edge('L', 12, 17, {out('R', 12, 17)});
    roommatrix::exit token = out('R', 12, 17);
    token.token = 4;
    roommatrix::row after = edge('L', 12, 17, {out('R', 12, 17)});
    after.from.kind = roommatrix::AFTER;
    after.from.target = "trinket 0";
    const std::string pocket = "from L 12-17 down the player can reach only rooms (1,0), (2,0), "
                               "which lead back into each other and never on to the rest of the "
                               "level";
    const struct
    {
        const char* what;
        roommatrix::row middleleft;
        std::vector<roommatrix::row> last;
        std::string fails;
        std::vector<int> wraps = {};
    } cases[] = {
        {"back into the middle alone", on, {edge('L', 12, 17, {out('L', 12, 17)})}, pocket},
        {"on to a room not made yet",
         on,
         {edge('L', 12, 17, {out('L', 12, 17), out('R', 12, 17)})},
         ""},
        {"out by a token", on, {edge('L', 12, 17, {out('L', 12, 17), token})}, ""},
        {"out once the trinket is taken",
         on,
         {edge('L', 12, 17, {out('L', 12, 17)}, {"trinket 0"}), after},
         ""},
        {"a flag set, whose change may open a way",
         on,
         {edge('L', 12, 17, {out('L', 12, 17)}, {"flag 3"})},
         ""},
        {"a pocket no one comes to",
         edge('L', 12, 17, {out('L', 12, 17)}),
         {edge('L', 12, 17, {out('L', 12, 17)})},
         ""},
        {"a pocket entered only from a room that wraps across that side, which no one leaves",
         on,
         {edge('L', 12, 17, {out('L', 12, 17)})},
         "",
         {WARPDIR_HORIZONTAL}},
        {"a pocket entered from a room that wraps on the other axis",
         on,
         {edge('L', 12, 17, {out('L', 12, 17)})},
         pocket,
         {WARPDIR_VERTICAL}},
    };
    for (const auto& c : cases)
    {
        roommatrix last;
        last.rows = c.last;
        const std::map<int, roommatrix> proved = {{1, middle(c.middleleft)}, {2, last}};
        EXPECT_EQ(genproof::wayback(proved, 2, 4, 1, c.wraps).value_or(""), c.fails) << c.what;
    }
}

// The game's own search over room (1,0) of the small level: what the maze opens there passes,
// and a way on through a side the room keeps closed fails.
TEST(LevelgenProofGame, TheGameProvesARoomOfTheSmallLevel)
{
    geninputs in;
    ASSERT_FALSE(geninputs::load(LEVELGEN_DATA + "small.brief", in));
    genmaze m;
    ASSERT_FALSE(genmaze::build(in, m));
    ASSERT_EQ(m.ports[1][SIDE_BOTTOM] >> 3 & 1, 0)
        << "the fixture's room (1,0) keeps block 3 of its floor closed";
    const auto closed = [](genneeds n)
    {
        n.ports.push_back({SIDE_BOTTOM, 3});
        n.onward.push_back(int(n.ports.size()) - 1);
        n.entry = n.entry < 0 ? 0 : n.entry;
        return n;
    };
    const roomverdicts v = proveroom(in, 1, 0, closed);
    ASSERT_TRUE(v.asneeded);
    EXPECT_EQ(*v.asneeded, "");
    ASSERT_TRUE(v.changed);
    EXPECT_NE(v.changed->find("B 32-37"), std::string::npos) << *v.changed;
}
} // namespace

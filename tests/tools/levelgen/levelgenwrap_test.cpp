// The generator's wraps and warp tokens on the wrapping fixture: a room that wraps by itself
// meets itself, only ever opens into it from its neighbours and is never left that way by the
// route; a region's rooms open across the level's bounds; the tunnel's token lands where its
// slot says, and the document passes the checker.
// Every fault of the new lines and slots is one "file:line: what".
#include "common/toolfile.h"
#include "levelgen/genbriefreader.h"
#include "levelgen/genlevel.h"
#include "levelgen/genmaze.h"
#include "levelgen/genpiecereader.h"
#include "levelgen/genproof.h"
#include "levelgen/genroute.h"
#include "levelgentestsupport.h"
#include "levels/levelchecker.h"
#include "playerlevels/editorconstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
geninputs wrapbrief()
{
    geninputs in;
    const auto e = geninputs::load(LEVELGEN_DATA + "wrap.brief", in);
    EXPECT_FALSE(e) << *e;
    return in;
}

// The record of room (x, y) as the document writes it.
std::string record(const std::string& doc, int x, int y)
{
    size_t at = doc.find("<edLevelClass");
    for (int i = 0; i < x + 20 * y; i++)
    {
        at = doc.find("<edLevelClass", at + 1);
    }
    return doc.substr(at, doc.find('>', at) - at);
}

TEST(LevelgenWrap, ReadsWrapsWarpDirectionsAndTheToken)
{
    const geninputs in = wrapbrief();
    EXPECT_TRUE(in.brief.regions.at('A').wrapx);
    EXPECT_FALSE(in.brief.regions.at('A').wrapy);
    EXPECT_EQ(in.brief.regions.at('A').warpdir, WARPDIR_NONE);
    EXPECT_EQ(in.brief.regions.at('B').warpdir, WARPDIR_HORIZONTAL);
    EXPECT_EQ(in.find("lift")->warpdir, WARPDIR_VERTICAL);
    const genpiece& tunnel = *in.find("tunnel");
    EXPECT_EQ(tunnel.warpdir, WARPDIR_BOTH);
    ASSERT_EQ(tunnel.slots.size(), 3u) << "its token, its trinket and its checkpoint";
    const genslot& token = tunnel.slots[0];
    EXPECT_EQ(token.kind, SLOT_WARPTOKEN);
    EXPECT_EQ(token.c, 20);
    EXPECT_EQ(token.r, 16);
    EXPECT_EQ(std::vector<int>(token.to, token.to + 4), (std::vector<int>{0, 0, 10, 26}));
}

// Over seeds: a wrapping room's opposite sides open alike; every edge but one between two rooms
// that both wrap there opens the same blocks from both rooms; the route never crosses a side a
// room wraps on, and enters one only into the tunnel; every room of region B shows its wrap; and
// region A's rooms open across the left and right bounds now and then, never the top and bottom.
TEST(LevelgenWrap, TheMazeOpensWrapsOneWayAndAlike)
{
    bool across = false;
    for (int seed = 0; seed < 8; seed++)
    {
        geninputs in = wrapbrief();
        in.brief.seed = seed;
        const genbrief& b = in.brief;
        genmaze m;
        const auto e = genmaze::build(in, m);
        ASSERT_FALSE(e) << *e;
        genroute route;
        ASSERT_FALSE(genroute::build(in, m, route));
        EXPECT_EQ(m.tokens[m.room(2, 2)], std::vector<int>{m.room(0, 0)});
        for (int r = 0; r < b.width * b.height; r++)
        {
            EXPECT_GE(route.distance[r], 0) << "seed " << seed << " room " << r;
            for (int side = 0; side < 4; side++)
            {
                const int mask = m.ports[r][side];
                const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
                // Two rooms side by side that both wrap there never cross into each other.
                const bool dead = m.wraps(r, side) && m.wraps(m.across(r, side), side);
                if (m.wraps(r, side))
                {
                    EXPECT_EQ(mask, m.ports[r][oppositeside(side)]) << "seed " << seed << " " << r;
                    EXPECT_FALSE(m.open(r, side)) << "seed " << seed << " room " << r;
                }
                if (mask && !dead)
                {
                    ASSERT_GE(o, 0) << "seed " << seed << " room " << r << " side " << side;
                    EXPECT_EQ(m.ports[o][oppositeside(side)], mask)
                        << "seed " << seed << " room " << r << " side " << side;
                }
                if (o < 0 && !dead)
                {
                    EXPECT_EQ(mask, 0) << "seed " << seed << " room " << r << " side " << side;
                }
                const bool bound = (side == SIDE_LEFT && r % b.width == 0) ||
                                   (side == SIDE_RIGHT && r % b.width == b.width - 1);
                across = across || (bound && mask && !m.wraps(r, side));
            }
            if (route.parent[r] >= 0)
            {
                const int in = route.entry[r];
                EXPECT_FALSE(m.wraps(route.parent[r], in)) << "seed " << seed << " room " << r;
                EXPECT_TRUE(!m.wraps(r, in) || m.warpdir[r] == WARPDIR_BOTH)
                    << "seed " << seed << " room " << r;
            }
            if (b.regionat(r % b.width, r / b.width) == 'B')
            {
                EXPECT_NE(m.ports[r][SIDE_LEFT], 0) << "seed " << seed << " room " << r;
            }
        }
    }
    EXPECT_TRUE(across) << "region A never opened across the level's bounds";
}

// The records take each room's wrap and the token its destination in tiles of the whole level;
// the checker passes the level as slot 2 (levelgen.wrap makes it with its proofs, proves it as
// a whole and solves it).
TEST(LevelgenWrap, TheDocumentTakesTheWrapsAndTheTokensLanding)
{
    std::string doc;
    const auto e = genlevel::generate(wrapbrief(), doc);
    ASSERT_FALSE(e) << *e;
    EXPECT_EQ(checklevel("playerlevel_2.xml", doc, 2), std::vector<std::string>{});
    for (int x : {0, 1, 3, 4})
    {
        EXPECT_NE(record(doc, x, 3).find("warpdir=\"1\""), std::string::npos) << x;
    }
    EXPECT_NE(record(doc, 2, 3).find("warpdir=\"0\""), std::string::npos);
    EXPECT_NE(record(doc, 4, 1).find("warpdir=\"2\""), std::string::npos);
    EXPECT_NE(record(doc, 2, 2).find("warpdir=\"3\""), std::string::npos);
    // Room (2,2) cell (20,16); room (0,0) column 10, feet on row 28.
    EXPECT_NE(doc.find("<edentity x=\"100\" y=\"76\" t=\"13\" p1=\"10\" p2=\"26\" p3=\"0\""),
              std::string::npos);
}

// Stage 6 on the real game over room (1,3), which wraps left-right: what the maze opens there
// passes, and a way on across its own wrap fails, as the player who walks off one side comes in
// at the other.
TEST(LevelgenWrap, TheGamePlaysARoomsOwnWrapInStageSix)
{
    const geninputs in = wrapbrief();
    // In from the left and on to the right, across the room's own wrap.
    const auto across = [](const genneeds& n)
    {
        genneeds out = n;
        out.entry = -1;
        out.onward.clear();
        for (size_t k = 0; k < n.ports.size(); k++)
        {
            const int side = n.ports[k].side;
            out.entry = side == SIDE_LEFT ? int(k) : out.entry;
            if (side == SIDE_RIGHT)
            {
                out.onward.push_back(int(k));
            }
        }
        return out;
    };
    const roomverdicts v = proveroom(in, 1, 3, across);
    ASSERT_TRUE(v.asneeded);
    EXPECT_EQ(*v.asneeded, "");
    ASSERT_TRUE(v.changed);
    EXPECT_EQ(v.changed->rfind("no way from L ", 0), 0u) << *v.changed;
    EXPECT_NE(v.changed->find(" on to R "), std::string::npos) << *v.changed;
}

struct readcase
{
    const char* file;
    const char* line; // the fixture's line to change
    const char* changed;
    const char* what;
    int offset; // the fault's line from the changed one
};

class LevelgenWrapBadInput : public testing::TestWithParam<readcase>
{
};

// Each fault of the new lines in the fixture's own files, at the line that holds it.
TEST_P(LevelgenWrapBadInput, StopsAtTheLine)
{
    const readcase& c = GetParam();
    const std::string path = LEVELGEN_DATA + c.file;
    std::string text;
    ASSERT_FALSE(readtextfile(path, text));
    const size_t at = text.find(std::string(c.line) + "\n");
    ASSERT_NE(at, std::string::npos) << c.line;
    text.replace(at, std::string(c.line).size(), c.changed);
    const int line = 1 + c.offset + int(std::count(text.begin(), text.begin() + long(at), '\n'));
    std::optional<std::string> e;
    if (std::string(c.file).find(".brief") != std::string::npos)
    {
        genbrief b;
        e = genbriefreader::read(path, text, b);
    }
    else
    {
        std::vector<genpiece> pieces;
        e = genpiecereader::read(path, text, pieces);
    }
    ASSERT_TRUE(e) << c.changed;
    EXPECT_EQ(*e, path + ":" + std::to_string(line) + ": " + c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelgenWrapBadInput,
    testing::Values(
        readcase{"wrap.brief", "wrap horizontal", "wrap sideways",
                 "a region's wrap is horizontal, vertical or both", 0},
        readcase{"wrap.brief", "wrap horizontal", "wrap none",
                 "a region's wrap is horizontal, vertical or both", 0},
        readcase{"wrap.brief", "warpdir 1", "warpdir 4", "warpdir is a whole number, 1 to 3", 0},
        readcase{"small.pieces", "mirrors leftright", "mirrors leftright\nwarpdir 1",
                 "warpdir is 1, 2 or 3, in a set piece", 1},
        readcase{"small.pieces", "title \"The Dock\"", "title \"The Dock\"\nwarpdir 1",
                 "set piece \"dock\" wraps left-right, but its left and right sides differ on "
                 "block 1",
                 -3},
        readcase{"wrap.pieces", "warptoken 20,16 to 0,0 10,26", "warptoken 20,16 to 0,0 10,28",
                 "bad arguments for warptoken (docs/playerlevels.md lists them)", 0},
        readcase{"wrap.pieces", "warptoken 20,16 to 0,0 10,26", "warptoken 20,16 0,0 10,26",
                 "bad arguments for warptoken (docs/playerlevels.md lists them)", 0},
        readcase{"small.pieces", "trinket 4,4", "warptoken 4,4 to 0,0 10,26",
                 "warptoken belongs in a set piece", 0}));

// What the maze and the composer refuse, in the fixture changed in memory.
// A room that warp tokens alone lead into is on the route: left off it, it would never be
// composed, though the maze holds it reached.
TEST(LevelgenWrap, TheRouteFollowsATokenIntoARoomNoSideOpensInto)
{
    const geninputs in = wrapbrief();
    genmaze m;
    const auto e = genmaze::build(in, m);
    ASSERT_FALSE(e) << *e;
    const int crew = m.room(4, 4);
    for (int side = 0; side < 4; side++)
    {
        m.ports[crew][side] = 0;
        m.ports[m.across(crew, side)][oppositeside(side)] = 0;
    }
    m.tokens[m.room(2, 2)].push_back(crew);
    genroute route;
    ASSERT_FALSE(genroute::build(in, m, route));
    EXPECT_EQ(route.parent[crew], m.room(2, 2));
    EXPECT_EQ(route.distance[crew], route.distance[m.room(2, 2)] + 1);
    EXPECT_NE(std::find(route.order.begin(), route.order.end(), crew), route.order.end());
}

TEST(LevelgenWrap, RefusesWrapsAndTokensThatCannotBeMade)
{
    const std::string brief = LEVELGEN_DATA + "wrap.brief";
    const auto fails = [](geninputs in)
    {
        std::string doc;
        const auto e = genlevel::generate(in, doc);
        return e.value_or("(made)");
    };
    const auto tunnel = [](geninputs& in) -> genslot&
    { return const_cast<genpiece*>(in.find("tunnel"))->slots[0]; };

    geninputs in = wrapbrief();
    const_cast<genpiece*>(in.find("tunnel"))->slots.clear();
    EXPECT_EQ(fails(in), brief + ":22: room (2,2) wraps both ways, so only a warp token leads out "
                                 "of it: it takes a set piece that holds one");

    in = wrapbrief();
    tunnel(in).to[0] = 7;
    EXPECT_EQ(fails(in), brief + ":52: set piece \"tunnel\" has a warp token into no room of the "
                                 "level");

    in = wrapbrief();
    tunnel(in).to[3] = 1;
    EXPECT_EQ(fails(in), LEVELGEN_DATA + "small.pieces:177: set piece \"dock\": the warp token of "
                                         "set piece \"tunnel\" lands the player in a wall at "
                                         "cell (10,0)");

    in = wrapbrief();
    in.brief.regions['A'].warpdir = WARPDIR_HORIZONTAL;
    EXPECT_EQ(fails(in), brief + ":51: set piece \"dock\" in room (0,0): its right side differs "
                                 "from the one opposite, yet its room wraps across them");

    // Room (0,3) wraps left-right: with the rooms above and below it rock, nothing enters it...
    in = wrapbrief();
    in.brief.map[2][0] = SEALED_ROOM;
    in.brief.map[4][0] = SEALED_ROOM;
    EXPECT_EQ(fails(in), brief + ":22: room (0,3) cannot be reached: set pieces and sealed rock "
                                 "cut it off from the start");
    // ... and once region A's (4,3) opens into it across the bound, nothing leads out.
    in.brief.map[3][4] = 'A';
    EXPECT_EQ(fails(in), brief + ":22: room (0,3) leads nowhere back to the start: its wraps, set "
                                 "pieces and sealed rock shut it in");
}
} // namespace

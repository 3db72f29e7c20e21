// The generator's stages on the small brief: the same inputs give the same bytes, the maze keeps
// its invariants (edges agree, outer edges closed unless wrapped, set pieces fix theirs, every
// room reachable), and the document passes the level checker as slot 2.
#include "levelgen/genlevel.h"
#include "levelgen/genmaze.h"
#include "levelgen/genroute.h"
#include "levels/levelchecker.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string DATA = std::string(QOPPLE_TEST_DATA) + "/levelgen/";

geninputs small()
{
    geninputs in;
    const auto e = geninputs::load(DATA + "small.brief", in);
    EXPECT_FALSE(e) << *e;
    return in;
}

std::string generated(const geninputs& in)
{
    std::string doc;
    const auto e = genlevel::generate(in, doc);
    EXPECT_FALSE(e) << *e;
    return doc;
}

TEST(Levelgen, SameInputsGiveTheSameBytesAndTheSeedMatters)
{
    geninputs in = small();
    const std::string first = generated(in);
    EXPECT_EQ(generated(small()), first);
    in.brief.seed += 1;
    EXPECT_NE(generated(in), first);
}

TEST(Levelgen, TheDocumentPassesTheLevelChecker)
{
    const std::string doc = generated(small());
    EXPECT_EQ(checklevel("playerlevel_2.xml", doc, 2), std::vector<std::string>{});
    // One tile row of the whole level per line: 150 rows of 200 values.
    const size_t open = doc.find("<contents>");
    const std::string contents = doc.substr(open, doc.find("</contents>") - open);
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 149);
    EXPECT_NE(doc.find(">The Dock</edLevelClass>"), std::string::npos);
    EXPECT_NE(doc.find("<script>hello:|say(1)|Anyone there?</script>"), std::string::npos);
}

void expectmaze(const geninputs& in, bool& wrapped)
{
    const genbrief& b = in.brief;
    genmaze m;
    const auto e = genmaze::build(in, m);
    ASSERT_FALSE(e) << *e;
    genroute route;
    ASSERT_FALSE(genroute::build(in, m, route));
    int open = 0;
    int live = 0;
    for (int r = 0; r < b.width * b.height; r++)
    {
        const bool sealed = b.sealed(r % b.width, r / b.width);
        live += !sealed;
        EXPECT_EQ(route.distance[r] >= 0, !sealed) << "room " << r;
        for (int side = 0; side < 4; side++)
        {
            const int o = m.neighbour(r, side, b.wrapx, b.wrapy);
            const int mask = m.ports[r][side];
            if (o < 0 || sealed)
            {
                EXPECT_EQ(mask, 0) << "room " << r << " side " << side;
                continue;
            }
            EXPECT_EQ(mask, m.ports[o][oppositeside(side)]) << "room " << r << " side " << side;
            if (m.setpieces[r])
            {
                EXPECT_EQ(mask, setpieceports(*m.setpieces[r], side));
            }
            open += mask != 0;
            const bool outer = o != m.neighbour(r, side, false, false);
            wrapped = wrapped || (outer && mask);
        }
    }
    EXPECT_GE(open / 2, live - 1) << "a spanning tree at least";
}

TEST(Levelgen, TheMazeKeepsItsInvariants)
{
    for (int seed = 0; seed < 8; seed++)
    {
        geninputs in = small();
        in.brief.seed = seed;
        bool wrapped = false;
        expectmaze(in, wrapped);
        EXPECT_FALSE(wrapped) << "an outer edge opened without wrapping";
    }
    bool wrapped = false;
    for (int seed = 0; seed < 8; seed++)
    {
        geninputs in = small();
        in.brief.seed = seed;
        in.brief.wrapx = in.brief.wrapy = true;
        expectmaze(in, wrapped);
    }
    EXPECT_TRUE(wrapped) << "wrapped sides open now and then";
}

// The laboratory's brief and pieces make a document the checker passes as slot 0.
TEST(Levelgen, TheLaboratoryBriefMakesALevelTheCheckerPasses)
{
    geninputs in;
    const auto e =
        geninputs::load(std::string(QOPPLE_CONTENT) + "/playerlevels/briefs/00.brief", in);
    ASSERT_FALSE(e) << *e;
    EXPECT_EQ(checklevel("playerlevel_0.xml", generated(in), 0), std::vector<std::string>{});
}

TEST(Levelgen, ASetPieceOpeningOntoNoRoomIsRefused)
{
    geninputs in;
    const std::string brief = DATA + "bad/conflict.brief";
    ASSERT_FALSE(geninputs::load(brief, in));
    std::string doc;
    const auto e = genlevel::generate(in, doc);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e,
              brief + ":38: set piece \"crew\" in room (0,4): its left side opens onto no room");
}
} // namespace

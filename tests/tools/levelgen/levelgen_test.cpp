// The generator's stages on the small brief: the same inputs give the same bytes, the maze keeps
// its invariants (edges agree, outer edges closed unless wrapped, set pieces fix theirs, every
// room reachable), and the document passes the level checker as slot 2.
#include "host/hostassets.h"
#include "host/pngcodec.h"
#include "levelgen/gencompose.h"
#include "levelgen/genlevel.h"
#include "levelgen/genlock.h"
#include "levelgen/genmaze.h"
#include "levelgen/genobjects.h"
#include "levelgen/genroute.h"
#include "levelgen/genshape.h"
#include "levelgen/genstats.h"
#include "levelgentestsupport.h"
#include "levels/levelchecker.h"
#include "playerlevels/editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

namespace
{

std::string generated(const geninputs& in)
{
    std::string doc;
    const auto e = genlevel::generate(in, doc);
    EXPECT_FALSE(e) << *e;
    return doc;
}

TEST(Levelgen, SameInputsGiveTheSameBytesAndTheSeedMatters)
{
    geninputs in = smallbrief();
    const std::string first = generated(in);
    EXPECT_EQ(generated(smallbrief()), first);
    in.brief.seed += 1;
    EXPECT_NE(generated(in), first);
}

TEST(Levelgen, TheDocumentPassesTheLevelChecker)
{
    const std::string doc = generated(smallbrief());
    EXPECT_EQ(checklevel("playerlevel_2.xml", doc, 2), std::vector<std::string>{});
    // One tile row of the whole level per line: 150 rows of 200 values.
    const size_t open = doc.find("<contents>");
    const std::string contents = doc.substr(open, doc.find("</contents>") - open);
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 149);
    EXPECT_NE(doc.find(">The Dock</edLevelClass>"), std::string::npos);
    EXPECT_NE(doc.find("<script>hello:|say(1)|Anyone there?</script>"), std::string::npos);
}

// A change's flags are set by the scripts the brief names, and a box over the changed room runs
// the script that waits on them; the checker holds the document to the flags' rule.
TEST(Levelgen, AChangeSetsItsFlagsAndWaitsOnThemInItsRoom)
{
    geninputs in;
    ASSERT_FALSE(geninputs::load(LEVELGEN_DATA + "change.brief", in));
    const std::string doc = generated(in);
    EXPECT_EQ(checklevel("playerlevel_2.xml", doc, 2), std::vector<std::string>{});
    // The terminal's script shows a box, so it never jumps to a change: both wait for the
    // rooms to be entered.
    EXPECT_NE(doc.find("<script>hello:|flag(3,on)|flag(4,on)|say(1)|Anyone there?|"
                       "lamp:|say(1)|The lamp is on.|"
                       "change_0_0:|ifflag(3,change_0_0_1)|change_0_0_1:|ifflag(4,change_0_0_2)|"
                       "change_0_0_2:|destroy(gravitylines)|"
                       "change_4_4:|ifflag(3,change_4_4_1)|change_4_4_1:|warpdir(5,5,2)</script>"),
              std::string::npos);
    for (const char* box : {"x=\"0\" y=\"0\" t=\"19\" p1=\"40\" p2=\"30\"",
                            "x=\"160\" y=\"120\" t=\"19\" p1=\"40\" p2=\"30\""})
    {
        EXPECT_NE(doc.find(box), std::string::npos) << box;
    }

    // A terminal in the room it changes, whose script shows no box, makes the change at once.
    geninputs here = in;
    here.scriptlines = {"hello:", "squeak(on)"};
    here.brief.changes.resize(1);
    const std::string made = generated(here);
    EXPECT_NE(made.find("<script>hello:|flag(3,on)|flag(4,on)|squeak(on)|ifflag(3,change_0_0)|"
                        "change_0_0:|ifflag(3,change_0_0_1)|change_0_0_1:|ifflag(4,change_0_0_2)|"
                        "change_0_0_2:|destroy(gravitylines)</script>"),
              std::string::npos);

    // A flag set by a script no file begins, or by one nothing in the level runs.
    const struct
    {
        const char* script;
        const char* what;
    } faults[] = {{"nosuch", "no script file begins"},
                  {"lamp", "no terminal or box of the level runs"}};
    for (const auto& f : faults)
    {
        geninputs bad = in;
        bad.brief.changes[0].setters[1].second = f.script;
        std::string out;
        const auto e = genlevel::generate(bad, out);
        ASSERT_TRUE(e) << f.script;
        EXPECT_EQ(*e, LEVELGEN_DATA + "change.brief:43: flag 4 is set by \"" + f.script +
                          "\", which " + f.what);
    }
}

// A room's record holds one enemy box and one platform box, so a room takes at most one piece
// with enemy lanes and one with moving platforms, and every enemy and platform turns in its own
// piece's box. The lanes fixture rates its lane and its lift above the plain halls, so without
// the rule rooms would take a lane (or a lift) for every hall.
TEST(Levelgen, ARoomTakesOneEnemyPieceAndOnePlatformPiece)
{
    geninputs in;
    const auto loaded = geninputs::load(LEVELGEN_DATA + "lanes.brief", in);
    ASSERT_FALSE(loaded) << *loaded;
    std::string doc;
    std::vector<int> attempts;
    std::vector<genroom> rooms;
    const auto e = genlevel::generate(in, nullptr, genprover(), doc, attempts, &rooms);
    ASSERT_FALSE(e) << *e;
    int both = 0;
    for (size_t r = 0; r < rooms.size(); r++)
    {
        int lanes = 0;
        int lifts = 0;
        for (const genplacedpiece& p : rooms[r].pieces)
        {
            const auto holds = [&](int kind)
            {
                return std::any_of(p.variant.slots.begin(), p.variant.slots.end(),
                                   [&](const genslot& s) { return s.kind == kind; });
            };
            lanes += holds(SLOT_ENEMY);
            lifts += holds(SLOT_PLATFORM);
        }
        EXPECT_LE(lanes, 1) << "room " << r;
        EXPECT_LE(lifts, 1) << "room " << r;
        both += lanes == 1 && lifts == 1;
    }
    EXPECT_GT(both, 0) << "a room may take one of each";
    // In the document: each enemy (t 1) and platform (t 2) stands in its room's box.
    const std::regex object("<edentity x=\"(\\d+)\" y=\"(\\d+)\" t=\"([12])\"");
    const std::regex box("enemyx1=\"(\\d+)\" enemyy1=\"(\\d+)\" enemyx2=\"(\\d+)\" "
                         "enemyy2=\"(\\d+)\"");
    const std::regex platbox("platx1=\"(\\d+)\" platy1=\"(\\d+)\" platx2=\"(\\d+)\" "
                             "platy2=\"(\\d+)\"");
    std::vector<std::string> records;
    for (size_t at = doc.find("<edLevelClass"); at != std::string::npos;
         at = doc.find("<edLevelClass", at + 1))
    {
        records.push_back(doc.substr(at, doc.find('>', at) - at));
    }
    ASSERT_EQ(records.size(), size_t(LEVEL_RECORDS));
    for (auto m = std::sregex_iterator(doc.begin(), doc.end(), object); m != std::sregex_iterator();
         m++)
    {
        const int x = std::stoi((*m)[1]);
        const int y = std::stoi((*m)[2]);
        const std::string& rec = records[size_t(x / 40 + 20 * (y / 30))];
        std::smatch edges;
        ASSERT_TRUE(std::regex_search(rec, edges, (*m)[3] == "1" ? box : platbox)) << rec;
        EXPECT_TRUE(std::stoi(edges[1]) <= x % 40 * 8 && x % 40 * 8 < std::stoi(edges[3]) &&
                    std::stoi(edges[2]) <= y % 30 * 8 && y % 30 * 8 < std::stoi(edges[4]))
            << "figure " << (*m)[3] << " at " << x << "," << y << " outside " << rec;
    }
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
        geninputs in = smallbrief();
        in.brief.seed = seed;
        bool wrapped = false;
        expectmaze(in, wrapped);
        EXPECT_FALSE(wrapped) << "an outer edge opened without wrapping";
    }
    bool wrapped = false;
    for (int seed = 0; seed < 8; seed++)
    {
        geninputs in = smallbrief();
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

// On the laboratory's 77 rooms, keeping a variant out of the five rooms nearest its last use is
// not enough: the composer counts each variant's rooms over the whole level and takes another
// while one fits, so none is in more than the variety bar's 3 rooms.
TEST(Levelgen, NoVariantIsTakenInMoreRoomsThanTheVarietyBarAllows)
{
    geninputs in;
    const auto loaded =
        geninputs::load(std::string(QOPPLE_CONTENT) + "/playerlevels/briefs/00.brief", in);
    ASSERT_FALSE(loaded) << *loaded;
    std::string doc;
    std::vector<int> attempts;
    std::vector<genroom> rooms;
    const auto e = genlevel::generate(in, nullptr, genprover(), doc, attempts, &rooms);
    ASSERT_FALSE(e) << *e;
    const genstats variety(in.brief, rooms);
    ASSERT_EQ(variety.mostrooms(), 3);
    for (const auto& [label, n] : variety.variantrooms)
    {
        EXPECT_TRUE(variety.shared.at(label) || n <= 3) << label << " is in " << n << " rooms";
    }
}

// The targets stage 2 sets keep the route bars of the difficulty: the critical path's first three
// rooms easy, a rest room within every 8 rooms (6 at difficulties 4 and 5), a median of d, and
// no room elsewhere above d + 1.
TEST(Levelgen, TheRouteTargetsKeepTheBarsOfTheDifficulty)
{
    geninputs in;
    const auto e =
        geninputs::load(std::string(QOPPLE_CONTENT) + "/playerlevels/briefs/00.brief", in);
    ASSERT_FALSE(e) << *e;
    for (int d = 1; d <= 5; d++)
    {
        SCOPED_TRACE("difficulty " + std::to_string(d));
        in.brief.difficulty = d;
        genmaze m;
        ASSERT_FALSE(genmaze::build(in, m));
        genroute route;
        ASSERT_FALSE(genroute::build(in, m, route));
        ASSERT_GE(route.critical.size(), 12u);
        const int first = d == 1 ? 1 : d <= 3 ? d - 1 : 3;
        const int every = d == 1 ? 1000 : d <= 3 ? 8 : 6;
        const int rest = std::min(d - 1, 3);
        std::vector<int> ratings;
        int run = 0;
        for (size_t i = 0; i < route.critical.size(); i++)
        {
            const int t = route.target[size_t(route.critical[i])];
            EXPECT_EQ(route.highest[size_t(route.critical[i])], t);
            if (i < 3)
            {
                EXPECT_LE(t, first) << i;
            }
            run = t <= rest ? 0 : run + 1;
            EXPECT_LT(run, every) << i;
            ratings.push_back(t);
        }
        std::sort(ratings.begin(), ratings.end());
        EXPECT_EQ(ratings[(ratings.size() - 1) / 2], d);
        for (size_t r = 0; r < route.target.size(); r++)
        {
            EXPECT_LE(route.highest[r], std::min(5, d + 1));
        }
    }
}

TEST(Levelgen, ASetPieceOpeningOntoNoRoomIsRefused)
{
    geninputs in;
    const std::string brief = LEVELGEN_DATA + "bad/conflict.brief";
    ASSERT_FALSE(geninputs::load(brief, in));
    std::string doc;
    const auto e = genlevel::generate(in, doc);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e,
              brief + ":38: set piece \"crew\" in room (0,4): its left side opens onto no room");
}
// Whether cell k (0 to 9) of block b along a side of the room is open.
bool edgeopen(const std::vector<std::string>& rows, int side, int b, int k)
{
    const int i = b * BLOCK_CELLS + k;
    switch (side)
    {
    case SIDE_TOP:
        return rows[0][i] != '#';
    case SIDE_BOTTOM:
        return rows[29][i] != '#';
    case SIDE_LEFT:
        return rows[i][0] != '#';
    default:
        return rows[i][39] != '#';
    }
}

// Every composed room opens on its ports' spans and nowhere else along its edges, whatever the
// pieces and the doors cut into them; the chamber of the fixtures gets its doors cut.
TEST(Levelgen, EveryRoomOpensOnItsPortsAndNowhereElse)
{
    int doors = 0;
    for (int seed = 0; seed < 6; seed++)
    {
        geninputs in = smallbrief();
        in.brief.seed = seed;
        genmaze m;
        genroute route;
        ASSERT_FALSE(genmaze::build(in, m));
        ASSERT_FALSE(genroute::build(in, m, route));
        gencompose compose(in, m, route);
        for (int r : route.order)
        {
            genroom room;
            auto e = compose.room(r, 0, room);
            for (int attempt = 1; e && attempt < MAX_ATTEMPTS; attempt++)
            {
                e = compose.room(r, attempt, room);
            }
            ASSERT_FALSE(e) << *e;
            compose.take(r, room);
            for (int side = 0; side < 4; side++)
            {
                const int blocks = side == SIDE_TOP || side == SIDE_BOTTOM ? 4 : 3;
                for (int k = 0; k < blocks * BLOCK_CELLS; k++)
                {
                    const bool port = m.ports[r][side] >> (k / BLOCK_CELLS) & 1;
                    const bool span = k % BLOCK_CELLS >= PORT_FIRST && k % BLOCK_CELLS <= PORT_LAST;
                    EXPECT_EQ(edgeopen(room.rows, side, k / BLOCK_CELLS, k % BLOCK_CELLS),
                              port && span)
                        << "seed " << seed << " room " << r << " side " << side << " cell " << k;
                }
            }
            for (const genplacedpiece& p : room.pieces)
            {
                const genpiece& original = *in.find(p.variant.name);
                const genpiece plain =
                    original.mirrored(p.variant.mirror.find("tb") == 0,
                                      p.variant.mirror.find("lr") != std::string::npos);
                doors += p.variant.rows != plain.rows;
            }
        }
    }
    EXPECT_GT(doors, 0) << "no piece took a door";
}

// The colour of a picture's most saturated pixel in a cell of 8 by 8, as a hue in degrees.
int hueof(const surface& s, int columns, int cell)
{
    int best = -1;
    int hue = 0;
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 8; x++)
        {
            const uint32_t p = s.get((cell % columns) * 8 + x, (cell / columns) * 8 + y);
            const int r = p >> 16 & 255;
            const int g = p >> 8 & 255;
            const int bl = p & 255;
            const int hi = std::max({r, g, bl});
            const int spread = hi - std::min({r, g, bl});
            if ((p >> 24) == 0 || spread <= best)
            {
                continue;
            }
            best = spread;
            const int h = hi == r   ? 60 * (g - bl) / spread
                          : hi == g ? 120 + 60 * (bl - r) / spread
                                    : 240 + 60 * (r - g) / spread;
            hue = (h + 360) % 360;
        }
    }
    return hue;
}

int huedistance(int a, int c)
{
    const int d = std::abs(a - c) % 360;
    return std::min(d, 360 - d);
}

surface picture(const std::string& name)
{
    surface s;
    EXPECT_TRUE(decodepng(findasset(name), s)) << name;
    return s;
}

// Each style and colour's walls (and, on the world sheet, spikes) take the hue the game gives the
// room's platforms and enemies: row getlevelcol + 1 of entcolours.png.
TEST(Levelgen, TheThemeTakesTheHueOfTheRoomsPlatforms)
{
    const surface colours = picture("entcolours.png");
    const surface sheets[2] = {picture("tiles.png"), picture("tiles2.png")};
    for (int style = 0; style < 5; style++)
    {
        for (int tilecol = 0; tilecol < genshape::colours(style); tilecol++)
        {
            editor::level[0].tileset = style;
            editor::level[0].tilecol = tilecol;
            const int room = hueof(colours, 12, (editor::getlevelcol(0) + 1) * 12);
            const gentheme t = genshape::theme(style, tilecol);
            EXPECT_LE(huedistance(hueof(sheets[t.sheet], 40, t.wall), room), 25)
                << "style " << style << " tilecol " << tilecol;
            EXPECT_EQ(t.sheet == 0, t.spikes < 0);
            if (t.spikes >= 0)
            {
                EXPECT_LE(huedistance(hueof(sheets[1], 40, 63 + 2 * t.spikes), room), 45)
                    << "style " << style << " tilecol " << tilecol;
            }
        }
    }
    editor::level[0] = edlevelclass();
}
} // namespace

// The variety figures: rooms per variant (halls.pieces aside for the bar) and the share of wall
// faces on the block lines, between cells 1 and 2 or 7 and 8 of a block.
TEST(Levelgen, TheStatsCountVariantsAndTheFacesOnBlockLines)
{
    auto room = [](int from, int to, const std::string& piece)
    {
        genroom r;
        r.rows.assign(30, std::string(40, '#'));
        for (int y = from; y <= to; y++)
        {
            r.rows[size_t(y)].replace(size_t(from), size_t(to - from + 1),
                                      std::string(size_t(to - from + 1), '.'));
        }
        genpiece a;
        a.name = piece;
        a.path = "pieces/lab.pieces";
        genpiece hall;
        hall.name = "hall";
        hall.path = "pieces/halls.pieces";
        r.pieces = {{a, 0, 0}, {hall, 1, 0}};
        return r;
    };
    // A block's own hollow, cells 2 to 7: all 24 faces on the lines; one of cells 3 to 6: none
    // of its 16.
    genbrief b;
    b.width = 3;
    b.height = 1;
    b.map = {"AA*"};
    const genstats held(b, {room(2, 7, "a"), room(3, 6, "b"), genroom()});
    EXPECT_EQ(held.rooms, 2);
    EXPECT_EQ(held.faces, 40);
    EXPECT_EQ(held.onlines, 24);
    EXPECT_EQ(held.variantrooms.at("hall"), 2);
    EXPECT_EQ(held.missed(), std::vector<std::string>{});
    // Sealed rock is no room of the level; a live room left rock is said, as the figures leave it
    // out.
    EXPECT_EQ(held.leftout, std::vector<std::string>{});
    b.map = {"AAA"};
    const genstats unreached(b, {room(2, 7, "a"), room(3, 6, "b"), genroom()});
    EXPECT_EQ(unreached.rooms, 2);
    EXPECT_NE(unreached.text().find("\nleft out: room (2,0), which no two-way path from the start "
                                    "reaches, is rock\n"),
              std::string::npos)
        << unreached.text();
    const genstats missed(b, {room(2, 7, "a"), room(2, 7, "a"), room(2, 7, "a")});
    EXPECT_EQ(missed.missed(),
              (std::vector<std::string>{"a is in 3 rooms, at most 2 wanted",
                                        "100% of the wall faces lie on block lines, at most 60% "
                                        "wanted"}));
}

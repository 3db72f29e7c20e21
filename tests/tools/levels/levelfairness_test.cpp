// The fairness rules on the real game, over the prover's three-room fixtures with a few tiles
// and objects changed: a drop through a port onto spikes fails in the proof, a drop that lands
// or comes round again does not; on the hardest levels a spike by a port or a landing, an enemy
// across a port after entry and a checkpoint on an enemy's path each fail, naming the room and
// the entrance, and the same rooms are fair at an easier difficulty. The generator's proof of a
// candidate room holds it to the same rules, at its slot's difficulty.
#include "levelgen/genproof.h"
#include "levels/levelfairness.h"
#include "levels/levelproof.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

namespace
{
constexpr int FLOORSPIKE = 6;
constexpr int CEILINGSPIKE = 7;
// The fixtures are three rooms in a row: tiles are numbered across the whole level.
constexpr int COLUMNS = 120;

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(QOPPLE_TEST_DATA) + "/playerlevels/proof/" + name + ".xml",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A rectangle of tiles of the level, columns c1 to c2 and rows r1 to r2, set to tile.
struct tiles
{
    int c1, r1, c2, r2, tile;
};

// The document with those tiles set and those objects (edentity lines) added.
std::string changed(std::string doc, const std::vector<tiles>& cells,
                    const std::vector<std::string>& objects = {})
{
    const size_t from = doc.find("<contents>") + std::string("<contents>").size();
    const size_t to = doc.find("</contents>");
    std::vector<std::string> values;
    std::stringstream list(doc.substr(from, to - from));
    for (std::string v; std::getline(list, v, ',');)
    {
        values.push_back(v);
    }
    for (const tiles& t : cells)
    {
        for (int r = t.r1; r <= t.r2; r++)
        {
            for (int c = t.c1; c <= t.c2; c++)
            {
                values.at(size_t(c + r * COLUMNS)) = std::to_string(t.tile);
            }
        }
    }
    std::string joined;
    for (const std::string& v : values)
    {
        joined += (joined.empty() ? "" : ",") + v;
    }
    doc.replace(from, to - from, joined);
    for (const std::string& o : objects)
    {
        doc.insert(doc.find("</edEntities>"), o + "\n");
    }
    return doc;
}

std::string object(int x, int y, int t, int p1)
{
    return "<edentity x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" t=\"" +
           std::to_string(t) + "\" p1=\"" + std::to_string(p1) +
           "\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"></edentity>";
}

// A shaft down from the middle room's top (its cells 8 to 11) into its hall.
const tiles TOPSHAFT{48, 0, 51, 13, 0};
// And one up from its bottom.
const tiles BOTTOMSHAFT{48, 27, 51, 29, 0};
} // namespace

TEST(levelfairness, theprooffailsadropontospikesandtakesonethatlands)
{
    const std::string drop = "room (1,0) from T 8-11: a blind drop: the player dies at ";
    const struct
    {
        const char* what;
        std::vector<tiles> cells;
        std::string failure;
    } cases[] = {
        {"a drop onto the floor", {TOPSHAFT}, ""},
        {"a drop onto floor spikes", {TOPSHAFT, {46, 26, 53, 26, FLOORSPIKE}}, drop},
        {"a rise onto ceiling spikes",
         {BOTTOMSHAFT, {46, 14, 53, 14, CEILINGSPIKE}},
         "room (1,0) from B 8-11: a blind drop: the player dies at "},
        // Out through the bottom and in at the top of the same room, round and round: the fall
        // comes back to a state it has been in.
        {"a fall through the room", {TOPSHAFT, {48, 27, 51, 29, 0}}, ""},
    };
    for (const auto& c : cases)
    {
        levelroomproof rooms(changed(fixture("proves"), c.cells), "drop.xml");
        const std::vector<std::string> failures = levelproof::prove(rooms).failures;
        if (c.failure.empty())
        {
            EXPECT_EQ(failures, std::vector<std::string>()) << c.what;
            continue;
        }
        // The room's fairness is held when the search first comes to it, before the traps: a
        // pit of the level's bottom row is one as well.
        ASSERT_FALSE(failures.empty()) << c.what;
        EXPECT_EQ(failures[0].substr(0, c.failure.size()), c.failure) << c.what;
    }
}

TEST(levelfairness, hardlevelskeepspikesandenemiesfromtheirentrances)
{
    const std::string middle = "room (1,0): ";
    const struct
    {
        const char* level;
        std::vector<tiles> cells;
        std::vector<std::string> objects;
        std::vector<std::string> failures;
    } cases[] = {
        {"proves", {}, {}, {}},
        {"enemy", {}, {}, {}},
        // A floor spike one tile in from the left port's foot.
        {"proves",
         {{42, 26, 42, 26, FLOORSPIKE}},
         {},
         {middle + "a spike at cell (2,26) lies within 16 px of L 20-26"}},
        // Two tiles in it still is (16 px off), three are clear.
        {"proves",
         {{43, 26, 43, 26, FLOORSPIKE}},
         {},
         {middle + "a spike at cell (3,26) lies within 16 px of L 20-26"}},
        {"proves", {{44, 26, 44, 26, FLOORSPIKE}}, {}, {}},
        // An enemy going down past the left port, a tile off it.
        {"proves",
         {},
         {object(42, 15, 1, 0)},
         {middle + "an enemy comes within 16 px of L 20-26 on frame "}},
        // A checkpoint under the lane of the enemy going up and down the middle room.
        {"enemy",
         {},
         {object(70, 25, 10, 1)},
         {middle + "an enemy comes within 16 px of the checkpoint at 240,200 on frame "}},
    };
    for (const auto& c : cases)
    {
        levelroomproof rooms(changed(fixture(c.level), c.cells, c.objects), "entrances.xml");
        EXPECT_EQ(levelfairness::check(rooms, 1, 0, 3), std::vector<std::string>()) << c.level;
        const std::vector<std::string> failures = levelfairness::check(rooms, 1, 0, 4);
        ASSERT_EQ(failures.size(), c.failures.size()) << c.level;
        for (size_t k = 0; k < failures.size(); k++)
        {
            EXPECT_EQ(failures[k].substr(0, c.failures[k].size()), c.failures[k]) << c.level;
        }
    }
    // A token's landing is an entrance too: a ceiling spike over the one into the sealed pocket.
    levelroomproof pocket(changed(fixture("trap"), {{91, 4, 91, 4, CEILINGSPIKE}}), "landing.xml");
    EXPECT_EQ(levelfairness::check(pocket, 2, 0, 5),
              std::vector<std::string>(
                  {"room (2,0): a spike at cell (11,4) lies within 16 px of landing of token 3"}));
}

TEST(levelfairness, thegeneratorrefusesanunfairroomatitsslotsdifficulty)
{
    // The middle room, open at its left and right ports.
    genneeds middle;
    middle.x = 1;
    middle.ports = {{SIDE_LEFT, 2}, {SIDE_RIGHT, 2}};
    const std::string drop = changed(fixture("proves"), {TOPSHAFT, {46, 26, 53, 26, FLOORSPIKE}});
    const std::optional<std::string> blind = genproof::prover(0)(drop, middle);
    ASSERT_TRUE(blind);
    EXPECT_EQ(blind->rfind("room (1,0) from T 8-11: a blind drop: the player dies at ", 0), 0u)
        << *blind;
    const std::string lane = changed(fixture("proves"), {}, {object(42, 15, 1, 0)});
    EXPECT_EQ(genproof::prover(2)(lane, middle), std::nullopt);
    const std::optional<std::string> crossed = genproof::prover(12)(lane, middle);
    ASSERT_TRUE(crossed);
    EXPECT_EQ(crossed->rfind("room (1,0): an enemy comes within 16 px of L 20-26 on frame ", 0), 0u)
        << *crossed;
}

TEST(levelfairness, thedifficultyistheslots)
{
    // The slots' difficulties are the game's, known once it has started.
    levelroomproof rooms(fixture("proves"), "proves.xml");
    EXPECT_EQ(levelfairness::slotdifficulty(0), 1);
    EXPECT_EQ(levelfairness::slotdifficulty(12), 4);
    EXPECT_EQ(levelfairness::slotdifficulty(16), 5);
    EXPECT_EQ(levelfairness::slotdifficulty(-1), 1);
    EXPECT_EQ(levelfairness::slotdifficulty(17), 1);
}

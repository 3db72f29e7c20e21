// The whole-level proof on the real game, over three rooms in a row (start, trinket, crewmate):
// the level as drawn proves, and a walled-in trinket, a token into a sealed pocket and a trinket
// that can only be taken from inside one each fail, naming the room and the way in. The quick
// check holds a certificate to the game and refuses one that was tampered with.
#include "levels/levelproof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include <fstream>
#include <sstream>

namespace
{
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(QOPPLE_TEST_DATA) + "/playerlevels/proof/" + name + ".xml",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The rows' own lines, without the indented lines of their witnesses.
std::vector<std::string> rowsof(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [](const std::string& l) { return l.rfind("  ", 0) != 0; });
    return out;
}

// The rows of the fixtures' middle room: in from either side, with either gravity, out of both
// sides with either gravity, the trinket on the way; and on from where the trinket was taken.
std::vector<std::string> middlerows()
{
    const std::string all = "L 20-26 down, L 20-26 up, R 20-26 down, R 20-26 up";
    return {
        "room 1,0 from L 20-26 down: " + all + ", trinket 0",
        "room 1,0 from L 20-26 up: " + all + ", trinket 0",
        "room 1,0 from R 20-26 down: " + all + ", trinket 0",
        "room 1,0 from R 20-26 up: " + all + ", trinket 0",
        "room 1,0 from after trinket 0: " + all,
    };
}

// The place of a line of the certificate: the first that starts with text, at or after from.
size_t lineof(const std::vector<std::string>& lines, const std::string& text, size_t from = 0)
{
    for (size_t k = from; k < lines.size(); k++)
    {
        if (lines[k].rfind(text, 0) == 0)
        {
            return k;
        }
    }
    ADD_FAILURE() << "no line starts with '" << text << "'";
    return lines.size() - 1;
}
} // namespace

TEST(levelprover, thelevelasdrawnproves)
{
    levelroomproof rooms(fixture("proves"), "proves.xml");
    const levelproof proof = levelproof::prove(rooms);
    EXPECT_EQ(proof.failures, std::vector<std::string>());
    EXPECT_EQ(proof.last, "crewmate 0");
    const roommatrix middle = rooms.room(1, 0);
    EXPECT_EQ(rowsof(middle.lines()), middlerows());
    // Every fact has the steps that reach it from its way in; the way on from the trinket
    // starts where the first row's witness of it leaves the player.
    for (const roommatrix::row& r : middle.rows)
    {
        EXPECT_EQ(r.witnesses.size(), r.exits.size() + r.targets.size()) << r.from.name();
    }
    EXPECT_EQ(middle.rows[4].from.origin, "L 20-26 down");
    EXPECT_TRUE(middle.reaches('L', 22, 'R', 26));
    EXPECT_FALSE(middle.reaches('L', 10, 'R', 22));
    // The certificate's figures come before the matrices, which follow room by room.
    const std::vector<std::string> lines = proof.lines(rooms);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "level 3x1, start in room 0,0 at 28,199");
    EXPECT_EQ(lines[1], "last crewmate 0 in room 2,0");
    EXPECT_EQ(lines[2], "targets 1 trinkets, 1 crewmates; rooms proved 3, ways in 10");
}

TEST(levelprover, failuresnametheroomandthewayin)
{
    const struct
    {
        const char* level;
        std::vector<std::string> failures;
    } cases[] = {
        {"walled", {"room (1,0): trinket 0 is not reached from the start"}},
        {"trap",
         {"room (2,0) from landing of token 3: a trap: the player can be shut in at 80,43 down"}},
        {"order",
         {"room (2,0) after trinket 0: crewmate 0 (the last crewmate) in room (2,0) can no longer "
          "be reached, so no order takes every target before the last crewmate",
          "room (2,0) from landing of token 3: a trap: the last crewmate can no longer be reached",
          "room (2,0) from after trinket 0: a trap: the player can be shut in at 80,65 down"}},
    };
    for (const auto& c : cases)
    {
        levelroomproof rooms(fixture(c.level), c.level);
        EXPECT_EQ(levelproof::prove(rooms).failures, c.failures) << c.level;
    }
}

TEST(levelprover, thelastcrewmateistheoneinthegivenroom)
{
    levelroomproof rooms(fixture("proves"), "proves.xml");
    EXPECT_EQ(levelproof::prove(rooms, 1, 0).failures,
              std::vector<std::string>({"room (1,0) holds no crewmate"}));
    levelroomproof broken("<MapData", "broken.xml");
    EXPECT_EQ(levelproof::prove(broken).failures.size(), 1u);
}

TEST(levelprover, thequickcheckreplaysthewitnessesandrefusesatamperedcertificate)
{
    levelroomproof rooms(fixture("proves"), "proves.xml");
    const std::vector<std::string> good = levelproof::prove(rooms).lines(rooms);
    const levelproof checked = levelproof::check(rooms, good);
    EXPECT_EQ(checked.failures, std::vector<std::string>());
    EXPECT_EQ(checked.witnesses, 36u);
    EXPECT_EQ(checked.last, "crewmate 0");

    const std::string way = "room 1,0 from L 20-26 down: ";
    const struct
    {
        const char* change;
        std::function<void(std::vector<std::string>&)> make;
        std::string failure;
    } cases[] = {
        {"a witness changed by one step",
         [&](std::vector<std::string>& l)
         {
             std::string& w = l[lineof(l, "  trinket 0 in ", lineof(l, way))];
             w[w.find(": ") + 2] = 'l';
         },
         "room (1,0) from L 20-26 down: trinket 0: the room's search stops on step 1, before "
         "trinket 0"},
        {"a fact with no witness",
         [&](std::vector<std::string>& l)
         { l.erase(l.begin() + long(lineof(l, "  trinket 0 in ", lineof(l, way)))); },
         "room (1,0) from L 20-26 down: trinket 0 has no witness"},
        {"a row cut short",
         [&](std::vector<std::string>& l) { l[lineof(l, way)] += " (cut short)"; },
         "room (1,0) from L 20-26 down: the search was cut short at its limit of 60000 states"},
        {"a witness of a fact its row does not hold",
         [&](std::vector<std::string>& l)
         { l.insert(l.begin() + long(lineof(l, way)) + 1, "  crewmate 0 in 4 frames: r"); },
         "room (1,0) from L 20-26 down: a witness of crewmate 0, which the row does not hold"},
        {"a way in without its row",
         [&](std::vector<std::string>& l)
         {
             const size_t row = lineof(l, "room 0,0 from R 20-26 up: ");
             l.erase(l.begin() + long(row), l.begin() + long(row) + 3);
         },
         "room (0,0) from R 20-26 up: the way in has no row"},
        {"a figure of the level changed",
         [&](std::vector<std::string>& l)
         { l[2] = "targets 1 trinkets, 1 crewmates; rooms proved 4, ways in 10"; },
         "the search over the certificate's rows writes 'targets 1 trinkets, 1 crewmates; rooms "
         "proved 3, ways in 10' where the certificate has 'targets 1 trinkets, 1 crewmates; rooms "
         "proved 4, ways in 10'"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> lines = good;
        c.make(lines);
        const std::vector<std::string> failures = levelproof::check(rooms, lines).failures;
        ASSERT_FALSE(failures.empty()) << c.change;
        EXPECT_EQ(failures[0], c.failure) << c.change;
    }
}

TEST(levelprover, anenemyroomissearchedwhole)
{
    // The middle room with an enemy going up and down across it: the key holds where it is, so
    // the search tells waiting for it from going on, and the room is still searched whole, to
    // the facts of the room without it, which the quick check bears out. (One level a process:
    // the level's model is the game's own.)
    levelroomproof rooms(fixture("enemy"), "enemy.xml");
    const levelproof proof = levelproof::prove(rooms);
    EXPECT_EQ(proof.failures, std::vector<std::string>());
    ASSERT_EQ(proof.matrices.size(), 3u);
    const roommatrix& middle = proof.matrices[1];
    EXPECT_EQ(rowsof(middle.lines()), middlerows());
    EXPECT_EQ(levelproof::check(rooms, proof.lines(rooms)).failures, std::vector<std::string>());
}

TEST(levelprover, aboxthatspeaksonthestartpointisreadthrough)
{
    // A box over the start says its line as play begins, the player held until it is pressed
    // through: every room proves as drawn, as a player who reads it plays on, whether the box
    // speaks each time (its room is entered) or once, by a flag.
    const std::string box = "<edentity x=\"2\" y=\"20\" t=\"19\" p1=\"6\" p2=\"8\" p3=\"0\" "
                            "p4=\"0\" p5=\"0\" p6=\"0\">hail</edentity>\n";
    const std::string say = "say(1)|A voice on the deck hails you.";
    for (const std::string& script :
         {"hail:|" + say,
          "hail:|ifflag(9,none)|flag(9,on)|iftrinkets(0,said)|said:|" + say + "|none:"})
    {
        std::string doc = fixture("proves");
        doc.insert(doc.find("<edentity x=\"60\""), box);
        doc.replace(doc.find("<script></script>"), 17, "<script>" + script + "</script>");
        levelroomproof rooms(doc, "proves.xml");
        const levelproof proof = levelproof::prove(rooms);
        EXPECT_EQ(proof.failures, std::vector<std::string>()) << script;
        ASSERT_EQ(proof.matrices.size(), 3u) << script;
        EXPECT_EQ(rowsof(proof.matrices[1].lines()), middlerows()) << script;
        EXPECT_EQ(levelproof::check(rooms, proof.lines(rooms)).failures, std::vector<std::string>())
            << script;
    }
}

// The room checker on rooms made wrong on purpose: each must fail with a message that names the
// room, the edge or cell and what is wrong; the good rooms they were made from pass.
#include "common/toolfile.h"
#include "rooms/roomchecker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
const std::string BAD = std::string(QOPPLE_TEST_DATA) + "/rooms/bad/";

std::vector<std::string> check(const std::vector<std::string>& files)
{
    roomexpectfile expect;
    EXPECT_FALSE(roomexpectfile::read(BAD + "expected.txt", expect));
    std::vector<roomsource> rooms;
    for (const std::string& f : files)
    {
        roomsource room;
        EXPECT_FALSE(roomsource::read(BAD + f, room)) << f;
        rooms.push_back(room);
    }
    roomchecker checker;
    checker.checkall(rooms, expect);
    return checker.failures;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
    {
        s += l + "\n";
    }
    return s;
}

struct badroom
{
    std::vector<std::string> files;
    std::vector<std::string> messages;
};

class roomcheckbad : public testing::TestWithParam<badroom>
{
};

TEST_P(roomcheckbad, failswithwhereandwhat)
{
    const std::vector<std::string> failures = check(GetParam().files);
    for (const std::string& m : GetParam().messages)
    {
        EXPECT_NE(joined(failures).find(m), std::string::npos) << "missing '" << m << "' in:\n"
                                                               << joined(failures);
    }
}

INSTANTIATE_TEST_SUITE_P(
    fixtures, roomcheckbad,
    testing::Values(
        badroom{{"narrowedexit.room"}, {"(114,105): right edge opens 13-20, the tables say 13-22"}},
        badroom{
            {"thinwall.room"},
            {"(114,105): wall cell (16,6) has no piece", "(114,105): wall at (16,6) is thinner"}},
        badroom{{"floatingspike.room"},
                {"(114,105): spike at (30,17) has no wall on its flat side",
                 "(114,105): spike tile 8 occurs, the tables have none"}},
        badroom{{"opening.room", "closedleft.room"},
                {"(113,105): right edge and left edge of (114,105) disagree at rows 14-19",
                 "(114,105): left edge opens 13, 20-22, the tables say 13-22"}},
        badroom{{"floatingterminal.room"},
                {"floatingterminal.room:45: (113,105): terminal at 160,96 stands in the air"}},
        // The cells a conveyor turns solid must be open in the rows.
        badroom{{"beltoverwall.room"},
                {"beltoverwall.room:43: (113,105): conveyor at 0,120 covers cell (0,15), which "
                 "holds tile 86: a belt lies over open cells only",
                 "cell (3,15), which holds tile 167"}},
        badroom{{"swappedplate.room"},
                {"(113,107): plate 1123 at (22,22) is not in a ceiling spike run, where the "
                 "sheet's 1123-1125 stand"}},
        // A 30-row room beside a 29-row one meets its last row carried on below it.
        badroom{{"station30row29.room"},
                {"(113,114): left edge opens 15-28, the right edge of (112,114) opens 15-28 "
                 "(" +
                 BAD + "expected.txt:8), and a 29-row room's row 28 carries on to row 29"}},
        // The final frame does not wrap: its pair meets edge to edge, and without an allowed
        // edge a disagreement fails.
        badroom{{"finalleft.room", "finalright.room"},
                {"(41,48): right edge and left edge of (42,48) disagree at rows 11-12"}},
        badroom{{"labcolour.room"},
                {"(103,104): wall family 289 at (0,0) is not of the room's colour 2 (B2)",
                 "(103,104): spike tile 65 at (6,25) is not one of the laboratory's colour 2"}},
        badroom{{"colour6.room"},
                {"(105,117): colour 6 walls with every one of B0 to B5, and B5 has no cell"}},
        badroom{{"backdroppastbound.room"},
                {"(112,106): backdrop tile 861 at (20,12) lies outside 680-860, the bound of the "
                 "tables"}}));

// Sources the reader refuses before any check: each names its file, line and room.
TEST(roomcheck, objectsthegamedoesnotknow)
{
    for (const auto& [file, message] : std::vector<std::pair<std::string, std::string>>{
             {"unknownkind.room", "unknownkind.room:45: (113,105): unknown kind of object 'lamp'"},
             {"unknowncondition.room",
              "unknowncondition.room:44: (113,105): unknown condition 'moonlight'"},
             {"trinketindex.room",
              "trinketindex.room:44: (113,105): a collect index '20' is not a number from 0 to 19"},
             {"samemissing.room",
              "samemissing.room:4: (114,105): same 120,105 names no room of its own"},
             {"tokenwithoutto.room",
              "tokenwithoutto.room:43: (113,105): a live warp token needs its destination"}})
    {
        std::vector<roomsource> rooms;
        const auto error = roomsource::readall({BAD + "opening.room", BAD + file}, rooms);
        ASSERT_TRUE(error) << file;
        EXPECT_NE(error->find(message), std::string::npos) << *error;
    }
}

// A room made the same as another is that room under its own key.
TEST(roomcheck, sameroomcopiesanother)
{
    std::string text;
    ASSERT_FALSE(readtextfile(BAD + "unknownkind.room", text));
    text.replace(text.find("lamp 80,96"), 10, "teleporter 8,8");
    roomsource original;
    ASSERT_FALSE(roomsource::parse(text, "o.room", original));
    roomsource same;
    ASSERT_FALSE(roomsource::parse("version 1\nroom 114,106\nsame 113,105\n", "s.room", same));
    std::vector<roomsource> rooms = {original, same};
    ASSERT_FALSE(roomsource::readall({}, rooms));
    EXPECT_EQ(rooms[1].x, 114);
    EXPECT_EQ(rooms[1].maps[0].rows, original.maps[0].rows);
    EXPECT_EQ(rooms[1].objects.size(), 2u);
    EXPECT_EQ(rooms[1].text(), "version 1\nroom 114,106\nsame 113,105\n");
    // The checkpoint's identity is computed from the copy's own key.
    EXPECT_EQ(original.objects[0].args.at(1), "441510");
    EXPECT_EQ(rooms[1].objects[0].args.at(1), "442520");
}

TEST(roomcheck, goodroomspass)
{
    roomexpectfile expect;
    ASSERT_FALSE(roomexpectfile::read(BAD + "expected.txt", expect));
    roomsource room;
    ASSERT_FALSE(roomsource::read(BAD + "opening.room", room));
    roomchecker checker;
    checker.checkall({room}, expect);
    EXPECT_EQ(joined(checker.failures), "");
}

// The tables of the rooms not drawn yet: every item of a line, and each kind of bad line.
TEST(roomcheck, tablelinesofroomsnotdrawnyet)
{
    roomexpectfile expect;
    ASSERT_FALSE(roomexpectfile::parse(
        "# a comment\n"
        "119,104 | L 14-27; R 16-29; T -; B 7-39 | 6:7 7:5,5 | 581 / 17/1 | tiles=80-663 "
        "backdrop=683-685\n"
        "106,103 | empty\n"
        "102,110:A | L -; R 5-24; T -; B - | none | 113 / 753 17/6 + 778\n",
        "x.txt", expect));
    ASSERT_EQ(expect.rooms.size(), 3u);
    const roomexpect& lab = expect.rooms[0];
    EXPECT_EQ(lab.latticegroups, std::vector<int>{1});
    EXPECT_EQ(lab.wallfamilies, std::vector<int>{581});
    EXPECT_EQ(std::vector<int>({lab.tilelo, lab.tilehi, lab.backdroplo, lab.backdrophi}),
              std::vector<int>({80, 663, 683, 685}));
    EXPECT_TRUE(expect.rooms[1].empty);
    EXPECT_EQ(expect.rooms[2].backdropfamilies, std::vector<int>{753});
    EXPECT_EQ(expect.rooms[2].latticegroups, std::vector<int>{6});
    EXPECT_EQ(expect.find(102, 110, "B"), &expect.rooms[2]);

    // Bounds over blocks of rooms: the least of those that hold a room is its greatest backdrop.
    ASSERT_FALSE(roomexpectfile::parse("within 105-106,100-119 backdrop=680-699\n"
                                       "within 106,110 tiles=80-600 backdrop=680-690\n",
                                       "w.txt", expect));
    ASSERT_EQ(expect.bounds.size(), 2u);
    EXPECT_EQ(expect.backdropmost(105, 119), 699);
    EXPECT_EQ(expect.backdropmost(106, 110), 690);
    EXPECT_EQ(expect.backdropmost(107, 110), -1);
    EXPECT_EQ(expect.bounds[1].tilehi, 600);

    const std::string good = "1,2 | L -; R -; T -; B - | none | 86 / 698";
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"\n" + good + " | tiles=80-90 colour=3\n", "x.txt:2: unknown or bad item 'colour=3'"},
             {good + " | tiles=90-80\n", "x.txt:1: unknown or bad item 'tiles=90-80'"},
             {good + " | tiles=80-90 tiles=80-90\n", "unknown or bad item"},
             {good + " |\n", "x.txt:1: an empty fifth field"},
             {"1,2 | empty | none\n", "x.txt:1: expected ROOM"},
             {"1,2:A | empty\n", "x.txt:1: expected ROOM"},
             {good + "\n" + good + "\n", "x.txt:2: room 1,2 is also on x.txt:1"},
             {"1,2 | L - | none | 86 / 17/14\n", "x.txt:1: expected ROOM"},
             {"within 105-106 backdrop=680-699\n", "x.txt:1: a bound is: within X1-X2,Y1-Y2"},
             {"within 105-106,100-119\n", "x.txt:1: a bound is: within X1-X2,Y1-Y2"},
             {"within 105,100 backdrop=699-680\n", "unknown or bad item 'backdrop=699-680'"}})
    {
        roomexpectfile bad;
        const auto error = roomexpectfile::parse(text, "x.txt", bad);
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find(message), std::string::npos) << *error;
    }
}

// An edge is held to its neighbour's line whether or not the neighbour is drawn, across the
// open world's wrap; rooms of another area are not compared.
TEST(roomcheck, edgesmeettheneighboursrowsdrawnornot)
{
    roomexpectfile expect;
    ASSERT_FALSE(roomexpectfile::read(BAD + "expected.txt", expect));
    ASSERT_FALSE(roomexpectfile::parse("113,104 | L -; R -; T -; B 0-39 | none | 86\n"
                                       "112,105 | empty\n"
                                       "119,104 | L -; R 5-9; T -; B - | none | 86\n"
                                       "112,102 | empty\n",
                                       "n.txt", expect));
    std::string text;
    ASSERT_FALSE(readtextfile(BAD + "opening.room", text));
    std::vector<roomsource> rooms;
    for (const std::string key : {"113,105", "100,104", "112,103"})
    {
        std::string copy = text;
        copy.replace(copy.find("room 113,105"), 12, std::string("room ") + key);
        rooms.emplace_back();
        ASSERT_FALSE(roomsource::parse(copy, key, rooms.back()));
    }
    roomchecker checker;
    checker.checkall(rooms, expect);
    const std::string failures = joined(checker.failures);
    for (const std::string m :
         {"(113,105): top edge opens -, the bottom edge of (113,104) opens 0-39 (n.txt:1)",
          "(113,105): left edge opens -, but (112,105) has no room: the edge must be open along "
          "its "
          "whole length, 0-28 (n.txt:2)",
          "(100,104): left edge opens -, the right edge of (119,104) opens 5-9 (n.txt:3)"})
    {
        EXPECT_NE(failures.find(m), std::string::npos) << m << " missing in:\n" << failures;
    }
    EXPECT_EQ(failures.find("(114,105)"), std::string::npos) << failures;
    EXPECT_EQ(failures.find("(112,102)"), std::string::npos) << failures;
}

// The world fixture against its tables, each case a change to the room, the tables or both.
struct worldcase
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> changes;
    std::string tables;
    std::string message;
};

const std::string WORLDTABLES = "105,103 | L -; R 0-29; T 19-39; B 19-39 | none | 492 / 17/4\n"
                                "106,103 | empty\n"
                                "within 105,103 backdrop=680-695\n";

std::vector<std::string> checkworld(const worldcase& c)
{
    std::string text;
    EXPECT_FALSE(readtextfile(BAD + "world.room", text));
    for (const auto& [from, to] : c.changes)
    {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    std::vector<roomsource> rooms(1);
    EXPECT_FALSE(roomsource::parse(text, "world.room", rooms[0]));
    roomexpectfile expect;
    EXPECT_FALSE(roomexpectfile::parse(c.tables, "w.txt", expect));
    roomchecker checker;
    checker.checkall(rooms, expect);
    return checker.failures;
}

class roomcheckworld : public testing::TestWithParam<worldcase>
{
};

TEST_P(roomcheckworld, failsorpassesasthetablessay)
{
    const std::string failures = joined(checkworld(GetParam()));
    if (GetParam().message.empty())
    {
        EXPECT_EQ(failures, "");
    }
    else
    {
        EXPECT_NE(failures.find(GetParam().message), std::string::npos) << failures;
    }
}

// Row 8 of the fixture, the lattice band, and the rows that carry the platform.
const std::string BAND = "###################" + std::string(21, '+');
const std::string WALLROW = "###################" + std::string(21, '.');
const std::string TOPRIGHT = "###################" + std::string(17, '.') + "####";
const std::string PLATFORM = "###################..." + std::string(14, '#') + "....";
const std::string C2PLATFORM = "###################..." + std::string(14, '%') + "....";
const std::string NOTCHED = "......#############" + std::string(21, '.');

INSTANTIATE_TEST_SUITE_P(
    fixtures, roomcheckworld,
    testing::Values(
        worldcase{"good", {}, WORLDTABLES, ""},
        // A crossing where only a band runs.
        worldcase{
            "latticepiece",
            {{"legend + lattice 17/4\n", "legend + lattice 17/4\nlegend x tile 694\n"},
             {BAND, "###################" + std::string(6, '+') + "x" + std::string(14, '+')}},
            WORLDTABLES,
            "(105,103): lattice at (25,8) is tile 694 where its neighbours call "
            "for 693"},
        worldcase{"bound",
                  {},
                  "105,103 | L -; R 0-29; T 19-39; B 19-39 | none | 492 / 17/4\n"
                  "within 100-105,100-119 backdrop=680-692\n",
                  "(105,103): backdrop tile 693 at (19,8) lies outside 680-692, the bound of the "
                  "tables (w.txt:2)"},
        worldcase{"familyorder",
                  {{"legend # wall C4\n", "legend # wall C4\nlegend % wall C2\n"},
                   {PLATFORM, C2PLATFORM},
                   {PLATFORM, C2PLATFORM}},
                  "105,103 | L -; R 0-29; T 19-39; B 19-39 | none | 486 492 / 17/4\n",
                  "(105,103): wall family 492 has more cells (570) than 486 (28), which the tables "
                  "list first: most cells first"},
        worldcase{"latticeunused",
                  {},
                  "105,103 | L -; R 0-29; T 19-39; B 19-39 | none | 492 / 17/4 17/2\n",
                  "(105,103): lattice backdrop 17/2 of the tables has no cell"},
        // Toward a cell with no room the edge is open along its whole length.
        worldcase{"emptyneighbour",
                  {{WALLROW, TOPRIGHT}, {WALLROW, TOPRIGHT}},
                  "105,103 | L -; R 2-29; T 19-35; B 19-39 | none | 492 / 17/4\n"
                  "106,103 | empty\n",
                  "(105,103): right edge opens 2-29, but (106,103) has no room: the edge must be "
                  "open along its whole length, 0-29 (w.txt:2)"},
        // Toward another area's room with no line, closed; open where its line or an allowed
        // edge says so.
        worldcase{"otherarea",
                  {{WALLROW, NOTCHED}, {WALLROW, NOTCHED}},
                  "105,103 | L 0-1; R 0-29; T 0-5, 19-39; B 19-39 | none | 492 / 17/4\n",
                  "(105,103): left edge opens 0-1 toward (104,103), a room of another area that "
                  "the tables give no open edge"},
        worldcase{"otherareafacing",
                  {{WALLROW, NOTCHED}, {WALLROW, NOTCHED}},
                  "105,103 | L 0-1; R 0-29; T 0-5, 19-39; B 19-39 | none | 492 / 17/4\n"
                  "104,103 | facing | R 0-1\n",
                  ""},
        worldcase{"otherareaallowed",
                  {{WALLROW, NOTCHED}, {WALLROW, NOTCHED}},
                  "105,103 | L 0-1; R 0-29; T 0-5, 19-39; B 19-39 | none | 492 / 17/4\n"
                  "allow 104,103 R | a fixture's reason\n",
                  ""},
        worldcase{"teleporterinthewall",
                  {{"teleporter 176,88", "teleporter 136,88"}},
                  WORLDTABLES,
                  "world.room:42: (105,103): teleporter at 136,88 holds a solid cell in "
                  "its box, at (17,11)"},
        worldcase{"teleporteronthefloor",
                  {{"teleporter 176,88", "teleporter 176,96"}},
                  WORLDTABLES,
                  "teleporter at 176,96 has no empty tile row under its box, at (22,24)"},
        worldcase{"teleporteraloft",
                  {{"teleporter 176,88", "teleporter 176,80"}},
                  WORLDTABLES,
                  "teleporter at 176,80 has no floor 8 pixels below its box across its "
                  "width"},
        // The teleporter 16 pixels over its floor stands where an allow line says why.
        worldcase{"teleporterallowed",
                  {{"teleporter 176,88", "teleporter 176,80"}},
                  WORLDTABLES + "allow 105,103 teleporter | the floor is row 24\n",
                  ""},
        // Allowed, it may stand free of any floor, but never in the rock.
        worldcase{"teleporterallowedfree",
                  {{"teleporter 176,88", "teleporter 176,40"}},
                  WORLDTABLES + "allow 105,103 teleporter | it hangs in the open\n",
                  ""},
        worldcase{"teleporterallowedinthewall",
                  {{"teleporter 176,88", "teleporter 136,40"}},
                  WORLDTABLES + "allow 105,103 teleporter | it hangs in the open\n",
                  "world.room:42: (105,103): teleporter at 136,40 holds a solid cell in "
                  "its box, at (17,5)"},
        worldcase{"teleporterallowednone",
                  {{"teleporter 176,88\n", ""}},
                  WORLDTABLES + "allow 105,103 teleporter | the floor is row 24\n",
                  "w.txt:4: (105,103): allows a teleporter, but the room has none"},
        // An allowed edge that meets its neighbour anyway excuses nothing.
        worldcase{"allowedstale",
                  {},
                  WORLDTABLES + "allow 105,103 R | nothing to excuse\n",
                  "w.txt:4: allow 105,103 R excuses nothing: the edges meet without it"},
        // A room that wraps meets itself: its left edge is closed, its right open.
        worldcase{"wrapped",
                  {{"sheet world\n", "sheet world\nwrap x\n"}},
                  WORLDTABLES,
                  "(105,103): left and right edges differ at rows 0-29, though the room wraps "
                  "across them"},
        worldcase{"wrappedallowed",
                  {{"sheet world\n", "sheet world\nwrap x\n"}},
                  WORLDTABLES + "allow 105,103 R | the fixture's own opposite edges\n",
                  ""},
        // A trophy stands as its side says: trophy 9 at the height where trophy 7, by the taller
        // box it has lit, stands on the floor.
        worldcase{"trophyfloating",
                  {{"teleporter 176,88\n", "teleporter 176,88\ntrophy 176,173 9 floor\n"}},
                  WORLDTABLES,
                  "world.room:43: (105,103): trophy at 176,173 stands in the air"},
        worldcase{"trophylit",
                  {{"teleporter 176,88\n", "teleporter 176,88\ntrophy 176,173 7 floor\n"}},
                  WORLDTABLES,
                  ""},
        // Zeros past the rows only where the table line says extra.
        worldcase{"extra",
                  {{"end\nobjects", "end\nrow 5 extra 3\nobjects"}},
                  WORLDTABLES,
                  "(105,103): the room pushes zeros past its rows (row 5 extra 3), which its table "
                  "line does not give (w.txt:1)"},
        worldcase{"extragiven",
                  {{"end\nobjects", "end\nrow 5 extra 3\nobjects"}},
                  "105,103 | L -; R 0-29; T 19-39; B 19-39 | none | 492 / 17/4 | extra\n"
                  "106,103 | empty\n",
                  ""}),
    [](const testing::TestParamInfo<worldcase>& info) { return info.param.name; });

// An edge of the final frame allowed by the right room of its pair is allowed from the left one
// too, by key: the frame does not wrap to the world's column 119.
TEST(roomcheck, finalpairallowedbyitsrightroom)
{
    roomexpectfile expect;
    ASSERT_FALSE(roomexpectfile::read(BAD + "expected.txt", expect));
    ASSERT_FALSE(roomexpectfile::parse("allow 42,48 L | the pair's fixture\n", "a.txt", expect));
    EXPECT_TRUE(expect.allows(41, 48, 'R'));
    EXPECT_FALSE(expect.allows(119, 48, 'R'));
    std::vector<roomsource> rooms(2);
    ASSERT_FALSE(roomsource::read(BAD + "finalleft.room", rooms[0]));
    ASSERT_FALSE(roomsource::read(BAD + "finalright.room", rooms[1]));
    roomchecker checker;
    checker.checkall(rooms, expect);
    EXPECT_EQ(joined(checker.failures), "");
}

TEST(roomcheck, allowedandfacinglinesreadorsaywhatiswrong)
{
    roomexpectfile expect;
    ASSERT_FALSE(roomexpectfile::parse("allow 105,119 B | the room below kills at its top\n"
                                       "105,100 | facing | T 0-39\n",
                                       "a.txt", expect));
    EXPECT_TRUE(expect.allows(105, 119, 'B'));
    // From the other side, across the world's vertical wrap.
    EXPECT_TRUE(expect.allows(105, 100, 'T'));
    EXPECT_FALSE(expect.allows(105, 119, 'T'));
    EXPECT_TRUE(expect.rooms[0].facing);
    for (const std::string bad : {"allow 105,119 | why\n", "allow 105,119 X | why\n",
                                  "allow 105,119 B\n", "allow 105,119 B |\n"})
    {
        roomexpectfile e;
        const auto error = roomexpectfile::parse(bad, "a.txt", e);
        ASSERT_TRUE(error) << bad;
        EXPECT_NE(error->find("a.txt:1: an allowed edge is: allow X,Y L|R|T|B"), std::string::npos)
            << *error;
    }
    roomexpectfile e;
    EXPECT_TRUE(roomexpectfile::parse("105,100 | facing |\n", "a.txt", e));
}

TEST(roomcheck, exitrunsreadastablesdo)
{
    EXPECT_EQ(roomchecker::edgeruns({false, true, true, false, true, false}), "1-2, 4");
    EXPECT_EQ(roomchecker::edgeruns({false, false}), "-");
    EXPECT_EQ(roomchecker::edgeruns({true, true}), "0-1");
}
// A reach line may name a map of its room or conditions in the source's words; a map the room
// lacks and a room with no source fail, naming the line.
TEST(roomcheck, reachlinesnameroomsandmapsthatexist)
{
    roomsource room;
    ASSERT_FALSE(
        roomsource::read(std::string(QOPPLE_TEST_DATA) + "/rooms/words/secretlab.room", room));
    std::map<std::pair<int, int>, reachfacts> facts;
    ASSERT_FALSE(reachfacts::read(BAD + "reach.txt", facts));
    roomchecker checker;
    checker.checkreach({room}, facts);
    EXPECT_EQ(checker.failures,
              (std::vector<std::string>{BAD + "reach.txt:3: (116,105) has no map C",
                                        BAD + "reach.txt:5: (99,99) has no source"}));
}
} // namespace

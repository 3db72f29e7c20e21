// The room source reader and compiler: what a well-formed room compiles to, and the clear
// error each malformed source gets.
#include "rooms/roomcompiler.h"
#include "rooms/roomsource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace
{
// Builds count copies of the row, each ended by a newline, so a count of zero gives an empty
// string. The width is not checked here, which lets the refusal cases pass grids of a wrong shape.
std::string rows(int count, const std::string& row)
{
    std::string s;
    for (int r = 0; r < count; r++)
    {
        s += row + "\n";
    }
    return s;
}

// Both strings are 40 cells wide, the width a grid row must have: HALL is two wall cells, 36 open
// ones and two wall cells. A longer or shorter one would have its row refused while reading,
// before anything is compiled.
const std::string SOLID(40, '#');
const std::string HALL = "##" + std::string(36, '.') + "##";

// A station room: solid top and bottom, a hall between, a backdrop panel and a floor spike.
std::string station(const std::string& extra = "")
{
    std::string s = "version 1\nroom 113,105\nsheet station\ntitle \"A hall\"\nlegend . empty\n"
                    "legend # wall 86\nlegend : backdrop 698\nlegend ^ spike floor\n" +
                    extra + "map\n" + rows(3, SOLID) + rows(10, HALL);
    // Rows 13 and 14 hold the backdrop in columns 6 to 9, and row 15 the spikes in the same
    // columns, right beneath it. The 3 solid rows, 10 of hall, these 3 and 13 solid ones make the
    // 29 rows a station map needs.
    s += "##....::::" + std::string(28, '.') + "##\n";
    s += "##....::::" + std::string(28, '.') + "##\n";
    s += "##....^^^^" + std::string(28, '.') + "##\n";
    return s + rows(13, SOLID) + "end\n";
}

// Parses the text and compiles one of its maps, giving tiles indexed by row and then column. The
// checks are EXPECT because ASSERT can only be used in a function returning void, so after a
// failure the function still goes on. The map name must exist in the text, since the result of
// findmap is dereferenced unchecked. With the name left out, callers get the map without a
// variant's rows.
std::vector<std::vector<int>> compiled(const std::string& text, const std::string& map = "")
{
    roomsource room;
    EXPECT_FALSE(roomsource::parse(text, "t.room", room));
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    EXPECT_TRUE(roomcompiler::compile(room, *room.findmap(map), tiles, errors));
    return tiles;
}

TEST(roomsource, compilespiecesandspikesbytheirneighbours)
{
    const auto t = compiled(station());
    EXPECT_EQ(t.size(), 29u);
    EXPECT_EQ(t[0][0], 86);        // fill
    // Row 2 is the last solid row and row 3 the first of the hall, so the cell is wall with open
    // space straight below it.
    EXPECT_EQ(t[2][5], 86 + 161);  // bottom edge under the hall
    // The cells straight beside, above and below (1,2) are all wall; only the diagonal one at
    // column 2, row 3 is open. The piece therefore depends on diagonal neighbours too.
    EXPECT_EQ(t[2][1], 86 + 1);    // inner corner, open below right
    EXPECT_EQ(t[3][1], 86 + 122);  // right edge beside the hall
    // Column 6 of row 13 has empty cells to its left and above, while the panel goes on to the
    // right and below.
    EXPECT_EQ(t[13][6], 698 + 80); // backdrop's top-left corner
    // The spike's number depends on what is above it: 6 here under the backdrop, but 8 in the test
    // below where the same cell has empty space above.
    EXPECT_EQ(t[15][6], 6);        // floor spike under backdrop
    EXPECT_EQ(t[15][2], 0);
    // Column 10 is the first cell past the four spikes and column 2 the first inside the wall;
    // both must stay empty, whatever stands next to them.
    EXPECT_EQ(t[15][10], 0);
    // Forty two-digit numbers take 80 characters and the 39 separators between them 39 more, which
    // makes 119, or 40 * 3 - 1. A trailing separator would make it 120.
    EXPECT_EQ(roomcompiler::rowtext(t[0]).size(), 40u * 3 - 1);
}

// Empties the panel but leaves the spikes of row 15. The two replacements look alike yet change
// different rows: the first turns row 13 into hall cells, so the second search finds row 14. Each
// puts ten characters in place of ten, which keeps the rows 40 wide.
std::string withoutbackdrop()
{
    std::string text = station();
    text.replace(text.find("##....::::"), 10, "##........");
    text.replace(text.find("##....::::"), 10, "##........");
    return text;
}

// Replaces the spike row by plain hall. Rows are counted from 0 within the grid, not by line of
// the source, so row 15 is the one holding the spikes.
const std::string SAFEROW = "variant safe\nrow 15 ##" + std::string(36, '.') + "##\nend\n";

TEST(roomsource, variantchangesonlyitsrow)
{
    // The backdrop has to go first. With it in place, taking the spikes away would alter the
    // pieces of row 14 as well, and the variant would be refused.
    const std::string text = withoutbackdrop() + SAFEROW;
    const auto main = compiled(text);
    const auto safe = compiled(text, "safe");
    EXPECT_EQ(safe[15][6], 0);
    // Row 15 is left out because it is meant to differ: cell 6 is a spike in the main map and 0 in
    // the variant. The other 28 rows must be equal.
    for (int r = 0; r < 29; r++)
    {
        if (r != 15)
        {
            EXPECT_EQ(main[r], safe[r]) << r;
        }
    }
}

TEST(roomsource, spikeoveremptycellsusesitsownnumber)
{
    EXPECT_EQ(compiled(withoutbackdrop())[15][6], 8);
}

TEST(roomsource, variantthatchangesitsneighboursisrefused)
{
    // Without the spikes the backdrop above them gets other edge pieces.
    roomsource room;
    // Parsing succeeds, because the fault shows only once the pieces are worked out. The variant
    // names row 15 alone, but the backdrop of row 14 then has empty cells below it in place of
    // spikes, so it needs bottom edges the main map does not have.
    ASSERT_FALSE(roomsource::parse(station() + SAFEROW, "t.room", room));
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    EXPECT_FALSE(roomcompiler::compile(room, *room.findmap("safe"), tiles, errors));
    // ASSERT stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "map safe of (113,105): the variant changes row 14 as well, through the "
                         "pieces beside the rows it replaces");
}

// The canonical form reads back to the same room and writes itself again unchanged.
TEST(roomsource, canonicalformisafixedpoint)
{
    // The source strays from the canonical form in several ways at once: a leading comment,
    // doubled spaces and the enemylook arguments in the order w, tile. The comment inside the
    // objects block is there to show that it survives the rewriting.
    const std::string messy =
        "# A hall.\n" + station("platformtile  747\nenemylook w=16 tile=92\n") +
        "variant safe\nrow 15 ##" + std::string(36, '.') + "##\nend\nusemap safe if  nodeath\n" +
        "objects\n#  a comment\ncheckpoint   40,96 floor\n"
        "trigger 0,0 40x240   tip_flip if cutscenes !rescued:yellow\nend\n";
    roomsource room;
    ASSERT_FALSE(roomsource::parse(messy, "t.room", room));
    const std::string canonical = room.text();
    // The arguments come out in a fixed order, tile before w, although the source gives them the
    // other way round.
    EXPECT_NE(canonical.find("enemylook tile=92 w=16\n"), std::string::npos) << canonical;
    EXPECT_NE(canonical.find("usemap safe if nodeath\nobjects\n#  a comment\ncheckpoint 40,96 "
                             "floor\ntrigger 0,0 40x240 tip_flip if cutscenes !rescued:yellow\n"),
              std::string::npos)
        << canonical;
    // A fresh room is read from the canonical text, so nothing left from the first reading can
    // hide a word that the writer dropped.
    roomsource again;
    ASSERT_FALSE(roomsource::parse(canonical, "t.room", again));
    EXPECT_EQ(again.text(), canonical);
    // The two maps are the main one and the variant safe. The two objects are the checkpoint and
    // the trigger; the comment between them is written back but not counted as an object.
    EXPECT_EQ(again.maps.size(), 2u);
    EXPECT_EQ(again.objects.size(), 2u);
    // The source gives the checkpoint no id=, so its number is worked out by the reader. Getting
    // it from the second reading shows that the rewriting has not moved or renumbered it.
    EXPECT_EQ(again.objects[0].args, std::vector<std::string>({"SIDE_FLOOR", "441510"}));
}

// A world room walled all round: a lattice post from ceiling to floor at column 10, a band from
// wall to wall at row 12 crossing it, and a bar hanging from the ceiling at column 30 that stops
// in the open at row 5.
std::string latticeroom(const std::string& legend = "legend + lattice 17/6\n")
{
    std::string s = "version 1\nroom 105,110\nsheet world\nlegend . empty\nlegend # wall C6\n" +
                    legend + "map\n" + rows(2, SOLID);
    for (int j = 2; j < 28; j++)
    {
        std::string row = HALL;
        row[10] = '+';
        row[30] = j <= 5 ? '+' : '.';
        if (j == 12)
        {
            // The band is laid last, over columns 2 to 37. Laid earlier, it would be broken at
            // column 30, where the line for the hanging bar writes an empty cell in every row
            // below 5.
            row.replace(2, 36, std::string(36, '+'));
        }
        s += row + "\n";
    }
    return s + rows(2, SOLID) + "end\n";
}

TEST(roomsource, latticecellsarebarsalongtheirrunandcrossingswhererunsmeet)
{
    roomsource room;
    ASSERT_FALSE(roomsource::parse(latticeroom(), "t.room", room));
    std::vector<std::vector<int>> t;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // The compile must succeed although one bar ends in the open: that is a warning, collected
    // apart from the errors.
    ASSERT_TRUE(roomcompiler::compile(room, room.maps[0], t, errors, &warnings));
    struct expectation
    {
        int i;
        int j;
        int tile;
    };
    // Group 6 of row 17 starts at tile 698, which is 17 * 40 + 6 * 3. Its three columns are the
    // vertical bar, the horizontal bar and the crossing, in that order: 698, 699 and 700.
    const expectation cases[] = {
        {10, 2, 698},  // the post's top end, under the ceiling: a vertical bar
        {10, 20, 698}, // the post
        {10, 27, 698}, // its foot on the floor
        {2, 12, 699},  // the band's end at the left wall: a horizontal bar
        {25, 12, 699}, // the band
        {10, 12, 700}, // where the post and the band meet: the crossing
        {30, 5, 698},  // the hanging bar's free end stays a bar
    };
    for (const expectation& c : cases)
    {
        // Cases give column before row, as the messages do, while the tiles are indexed by row
        // first.
        EXPECT_EQ(t[c.j][c.i], c.tile) << c.i << "," << c.j;
    }
    // Comparing the whole list also proves that the other ends are quiet: the post meets ceiling
    // and floor, the band a wall on each side.
    EXPECT_EQ(warnings, std::vector<std::string>{"(105,110): lattice bar at (30,5) ends in the "
                                                 "open, meeting no wall or bar"});
}

TEST(roomsource, latticecrossingpastthetablesboundisrefused)
{
    roomsource room;
    ASSERT_FALSE(roomsource::parse(latticeroom(), "t.room", room));
    std::vector<std::vector<int>> t;
    std::vector<std::string> errors;
    // With the bound at 699 both bars of the group still fit and only the crossing, 700, is past
    // it. The room has a single crossing, at (10,12), because the hanging bar stops at row 5 and
    // never reaches the band at row 12. Hence exactly one error is expected.
    EXPECT_FALSE(roomcompiler::compile(room, room.maps[0], t, errors, nullptr, 699));
    EXPECT_EQ(errors, std::vector<std::string>{"(105,110): lattice cell (10,12) is a crossing, "
                                               "tile 700, past 699, the greatest backdrop tile "
                                               "the tables allow this room"});
    // Group 5's crossing, 697, lies within the bound.
    ASSERT_FALSE(roomsource::parse(latticeroom("legend + lattice 17/5\n"), "t.room", room));
    // The list still holds the refusal from the first compile, so it is emptied before the second
    // one.
    errors.clear();
    EXPECT_TRUE(roomcompiler::compile(room, room.maps[0], t, errors, nullptr, 699));
}

TEST(roomsource, lonelatticecellbetweennowallsisrefused)
{
    std::string text = latticeroom();
    // A single lattice cell in the hall's row 6, nothing beside it.
    const std::string row6 = "##" + std::string(8, '.') + "+" + std::string(27, '.') + "##";
    // Rows 2 to 5 also carry the hanging bar, so row 6 is the first that matches the post alone,
    // and the replacement below lands there. Column 20 has empty cells on both sides and above and
    // below it, ten columns from the post.
    std::string lone = row6;
    lone[20] = '+';
    text.replace(text.find(row6), row6.size(), lone);
    roomsource room;
    ASSERT_FALSE(roomsource::parse(text, "t.room", room));
    std::vector<std::vector<int>> t;
    std::vector<std::string> errors;
    EXPECT_FALSE(roomcompiler::compile(room, room.maps[0], t, errors));
    // The message is looked for among the errors rather than compared with the whole list, so the
    // test does not depend on what else is reported.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "(105,110): lattice cell (20,6) has no piece: it stands alone, with no "
                        "bar or wall beside it to say which way it runs"),
              errors.end())
        << testing::PrintToString(errors);
}

TEST(roomsource, warptokenislivebutforthewordinert)
{
    roomsource room;
    ASSERT_FALSE(roomsource::parse(station() + "objects\nwarptoken 224,160 to 101,111 cell 34,6\n"
                                               "warptoken 40,40 inert\nend\n",
                                   "t.room", room));
    // Both lines make an object, but tokens() lists just the live one. The inert token has a type
    // of its own and needs no destination.
    ASSERT_EQ(room.objects.size(), 2u);
    EXPECT_EQ(room.objects[0].type, "ENTITY_WARP_TOKEN");
    EXPECT_EQ(room.objects[0].args, std::vector<std::string>({"0", "0"}));
    EXPECT_EQ(room.objects[1].type, "ENTITY_WARP_TOKEN_INERT");
    ASSERT_EQ(room.tokens().size(), 1u);
    const tokendestination& to = room.tokens()[0]->to;
    // For a cell destination, a and b hold the column and row given after the word cell, here 34
    // and 6; x and y are the key of the room it leads to.
    EXPECT_EQ(std::tie(to.x, to.y, to.how, to.a, to.b), std::tuple(101, 111, "cell", 34, 6));
}

// Reads one fixture and returns the room even when reading failed, after recording the failure.
// The error is dereferenced only in the failure message, which is not evaluated when there is
// none.
roomsource fixture(const std::string& name)
{
    roomsource room;
    const auto error =
        roomsource::read(std::string(QOPPLE_TEST_DATA) + "/rooms/words/" + name, room);
    EXPECT_FALSE(error) << *error;
    return room;
}

// The fixtures of tests/data/rooms/words use every word of the areas beyond the open world and
// the station; each is read into what the compiler and the loader need.
TEST(roomsource, readsthewordsofeveryarea)
{
    const roomsource warp = fixture("warp.room");
    EXPECT_EQ(std::tie(warp.sheet, warp.sheetname, warp.rcol, warp.wrap),
              std::tuple(1, "world29", 4, "y"));
    EXPECT_EQ(warp.rowcount(), 29);
    ASSERT_EQ(warp.songs.size(), 1u);
    EXPECT_EQ(warp.songs[0].song, 12);
    // The warp zone numbers its checkpoints from its own frame; id= overrides.
    EXPECT_EQ(warp.objects[0].args.back(), "50500");
    EXPECT_EQ(warp.objects[2].args.back(), "52510");
    EXPECT_EQ(warp.objects[1].type, "BLOCK");
    EXPECT_EQ(warp.objects[1].args, std::vector<std::string>({"8", "240", "0"}));
    EXPECT_EQ(warp.tokens()[0]->to.how, "y");
    EXPECT_EQ(warp.tokens()[1]->to.how, "x");

    const roomsource lab = fixture("lab.room");
    EXPECT_EQ(lab.objects[0].args.back(), "258510");
    EXPECT_EQ(lab.objects[1].args,
              std::vector<std::string>({"COL_CREW_BLUE", "1", "AI_FACE", "1"}));
    EXPECT_EQ(lab.objects[2].args.back(), "ROOMTRIGGER_RESCUE_BLUE");
    // A row's extra is kept under its row number, so the map holds the value 7 for row 20 and
    // nothing for rows without one.
    EXPECT_EQ(lab.rowextra, (std::map<int, int>{{20, 7}}));

    const roomsource final = fixture("final.room");
    EXPECT_EQ(std::tie(final.x, final.y, final.wrap, final.extrarows), std::tuple(53, 51, "x", 1));
    EXPECT_EQ(final.objects[1].args.back(), "51531");
    // Some object lines become a call rather than an entity; call then holds the name the line
    // began with.
    EXPECT_EQ(final.objects[2].call, "swnmode");
    EXPECT_EQ(final.objects[3].args.back(), "0");
    EXPECT_EQ(roomobjects::conditiontext(final.songs[0].conditions[0]),
              "{ROOMCOND_LASTSAVED, 2, false}");

    const roomsource tower = fixture("tower.room");
    EXPECT_EQ(std::pair(tower.sheet, tower.rowcount()), std::pair(2, 29));

    const roomsource cave = fixture("station30.room");
    // A station30 room has 30 rows, where a plain station room is refused for having them. The
    // sheet number alone therefore does not tell the height, and rowcount() has to be asked.
    EXPECT_EQ(std::pair(cave.sheet, cave.rowcount()), std::pair(0, 30));
    EXPECT_EQ(cave.objects[1].call, "nearelephant");
    // Objects in after are kept in a list apart from objects, so they must be counted and read
    // separately.
    ASSERT_EQ(cave.after.size(), 2u);
    EXPECT_EQ(cave.after[1].args.back(), "ACTIVITY_TALK_RED");

    const roomsource lab2 = fixture("secretlab.room");
    EXPECT_EQ(std::tie(lab2.rcol, lab2.background), std::tuple(1, "boxes"));
    EXPECT_EQ(lab2.objects[0].type, "ENTITY_TROPHY");
    EXPECT_EQ(lab2.objects[0].args, std::vector<std::string>({"0", "20"}));
    EXPECT_EQ(lab2.objects[1].args, std::vector<std::string>({"1", "19"}));
    EXPECT_EQ(lab2.objects[1].side, 0);
    std::vector<std::string> tests;
    for (const objectcondition& c : lab2.objects[2].conditions)
    {
        tests.push_back(roomobjects::conditiontext(c));
    }
    // The order of the conditions on the line is kept. The secret lab test takes no number in the
    // source, where insecretlab:1 is refused, and its number is 0 here.
    EXPECT_EQ(tests, std::vector<std::string>(
                         {"{ROOMCOND_INSECRETLAB, 0, false}", "{ROOMCOND_CREW, 3, false}"}));
    // "altstates:N" is a test of its own, written back as it was read.
    EXPECT_EQ(roomobjects::conditiontext(lab2.objects[3].conditions[0]),
              "{ROOMCOND_ALTSTATESIS, 1, false}");
    // conditionword gives the source's spelling and conditiontext the braced form with the
    // constant's name. The two names differ here: the source word is altstates:N, and
    // altstatesis:1 is refused as unknown.
    EXPECT_EQ(roomobjects::conditionword(lab2.objects[4].conditions[0]), "!altstates:1");
    EXPECT_EQ(lab2.objects.back().to.how, "cell");
}

// Compiles the main map of a fixture. A failure prints the compiler's errors, and the tiles come
// back as they are for the caller's own checks.
std::vector<std::vector<int>> compiledfixture(const std::string& name)
{
    const roomsource room = fixture(name);
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    EXPECT_TRUE(roomcompiler::compile(room, room.mainmap(), tiles, errors))
        << testing::PrintToString(errors);
    return tiles;
}

// The laboratory's spikes take the room's colour; the tower side's walls the tower's pieces.
TEST(roomsource, compilesthelaboratorysandthetowerspieces)
{
    const auto lab = compiledfixture("lab.room");
    EXPECT_EQ(lab[25][6], 63 + 2 * 2);
    EXPECT_EQ(lab[0][0], 286);
    const auto tower = compiledfixture("tower.room");
    EXPECT_EQ(tower[0][0], 12);  // fill
    EXPECT_EQ(tower[2][5], 22);  // bottom edge over the hall
    EXPECT_EQ(tower[2][1], 14);  // inner corner, open below right
    EXPECT_EQ(tower[4][1], 21);  // right edge beside the hall
    EXPECT_EQ(tower[26][2], 13); // the floor's top edge
    EXPECT_EQ(tower[3][2], 7);   // ceiling spike
    EXPECT_EQ(tower[12][5], 28); // decoration
}

TEST(roomsource, colourcycleslaboratoryhasnospike)
{
    roomsource room = fixture("lab.room");
    // The colour is changed after reading, to a value the reader accepts, as rcol runs from 0 to
    // 6. The refusal must therefore come from the compiler, when it finds no spike tile for the
    // cell that compiled to one in the test above.
    room.rcol = 6;
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    EXPECT_FALSE(roomcompiler::compile(room, room.mainmap(), tiles, errors));
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "(103,104): spike cell (6,25) has no tile: a laboratory room of colour 6 "
                        "has no spikes"),
              errors.end())
        << testing::PrintToString(errors);
}

struct badsource
{
    // The message is a part of the expected error, not the whole. Cases that include the t.room:N
    // prefix also fix the line reported; the others leave it free.
    std::string text;
    std::string message;
};

class roomsourcebad : public testing::TestWithParam<badsource>
{
};

TEST_P(roomsourcebad, saysclearlywhatiswrong)
{
    roomsource room;
    const auto error = roomsource::parse(GetParam().text, "t.room", room);
    // ASSERT ends the case when the source was accepted, because the next line dereferences the
    // error.
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
}

std::string withrow(const std::string& row)
{
    std::string s = station();
    s.replace(s.find(HALL), HALL.size(), row);
    return s;
}

// Each case spoils one thing in a source that is otherwise good enough to reach it, since parse
// gives back a single error. Many sit one step past a limit: flag 100 of 0 to 99, trophy 21 of 1
// to 20, rcol 7 of 0 to 6, row 29 where the last is 28. The case without an end line cuts off the
// last four characters, "end" and its newline. A change to the lines that station() or
// latticeroom() writes moves the line numbers expected here.
INSTANTIATE_TEST_SUITE_P(
    cases, roomsourcebad,
    testing::Values(
        badsource{withrow(HALL + "."), "t.room:13: a grid row has 41 cells, not 40"},
        badsource{withrow("##" + std::string(36, '?') + "##"), "symbol '?' is not in the legend"},
        badsource{station().substr(0, station().size() - 4), "no end line"},
        badsource{"version 1\nroom 113,105\nsheet station\nlegend . empty\nmap\n" +
                      rows(30, std::string(40, '.')) + "end\n",
                  "the map has 30 rows, not 29"},
        badsource{"version 1\nroom 1\n", "bad room key '1'"},
        badsource{station("legend # wall 83\n"), "symbol '#' defined twice"},
        badsource{station() + "variant safe of X\nend\n",
                  "a variant needs a new name and an existing map"},
        badsource{"version 1\nsheet moon\n",
                  "sheet must be station, world, world29, station30 or tower"},
        badsource{station() + "objects\nenemy 10,10 sideways 3\nend\n",
                  "t.room:41: (113,105): unknown behaviour 'sideways'"},
        badsource{station() + "objects\nenemy 10,10 vertical_up 99\nend\n",
                  "a speed '99' is not a number from -64 to 64"},
        badsource{station() + "objects\nplatform 1,2 still 0 bounds=1,2 \nend\n",
                  "bounds '1,2' is not X1,Y1,X2,Y2"},
        badsource{station() + "objects\nvanishing 1,2 tile=3 tile=4\nend\n",
                  "unknown or repeated argument 'tile=4' for a vanishing"},
        badsource{station() + "objects\ntrigger 1,2 3x4 party\nend\n", "unknown event 'party'"},
        badsource{station() + "objects\nterminal 1,2\nend\n",
                  "a terminal needs a side (floor or ceiling)"},
        badsource{station() + "objects\nsetflag 100\nend\n",
                  "a setflag line is: setflag N (0 to 99)"},
        badsource{station() + "objects\ntrinket 1,2 3 if taken:20\nend\n",
                  "unknown condition 'taken:20'"},
        badsource{station() + "objects\ncheckpoint 1,2 floor\n", "the objects have no end line"},
        badsource{station() + "usemap B if trial\n", "usemap names no map 'B'"},
        badsource{"version 1\nroom 100,100\nsheet world\nlegend . empty\nmap\n" +
                      rows(30, std::string(40, '.')) + "end\nobjects\ncheckpoint 8,8 floor\nend\n",
                  "a checkpoint of this area needs its id=N"},
        badsource{"room 1,2\n", "t.room:1: a room source starts with its format: version 1"},
        badsource{"version 2\n", "t.room:1: this reader reads version 1 only"},
        // One past the last colour group of each band.
        badsource{station("legend A A13\n"), "bad legend for 'A'"},
        badsource{station("legend B wall B13\n"), "t.room:9: bad legend for 'B'"},
        badsource{station("legend C wall C13\n"), "t.room:9: bad legend for 'C'"},
        badsource{station("legend X tile 1126\n"),
                  "t.room:9: 'X' names tile 1126, which is no tile of the station "
                  "sheet"},
        badsource{station("legend X wall 87\n"),
                  "'X' names tile 87, which is no wall family's fill tile"},
        badsource{station("legend X backdrop 1200\n"),
                  "'X' names tile 1200, which is no backdrop tile"},
        // The lattice is row 17 of the world sheet, thirteen groups of three columns.
        badsource{latticeroom("legend + lattice 17/13\n"), "t.room:6: bad legend for '+'"},
        badsource{latticeroom("legend + lattice 18/2\n"), "t.room:6: bad legend for '+'"},
        badsource{latticeroom("legend + lattice 17/\n"), "t.room:6: bad legend for '+'"},
        badsource{station("legend + lattice 17/2\n"),
                  "t.room:9: '+' is a lattice, which only the world sheet has"},
        badsource{station() + "objects\nwarptoken 1,2 to 101,111 cell 3,4 lively\nend\n",
                  "unknown or repeated argument 'lively' for a warptoken"},
        // The words of the rooms beyond the open world and the station.
        badsource{station("rcol 7\n"), "t.room:9: an rcol line is: rcol N, N from 0 to 6"},
        badsource{station("rcol 1\nrcol 2\n"), "t.room:10: a second rcol line"},
        badsource{station("wrap z\n"), "a wrap line is: wrap x|y|both"},
        badsource{station("background stars\n"), "a background line is: background boxes|tunnel"},
        badsource{station("song 16\n"), "a song line is: song N [if CONDITION...]"},
        badsource{station("song 4 if party\n"), "unknown condition 'party'"},
        badsource{station() + "row 29 extra 7\n", "row 29 of an extra is past the sheet's 29 rows"},
        badsource{station() + "row 3 extra 0\n", "an extra is: row N extra K"},
        badsource{station() + "rows extra 1\nrows extra 2\n", "an extra is: row N extra K"},
        badsource{"version 1\nroom 40,50\n", "bad room key '40,50'"},
        badsource{"version 1\nroom 61,50\n", "bad room key '61,50'"},
        badsource{station() + "objects\nwarptoken 1,2\nend\n",
                  "t.room:41: (113,105): a live warp token needs its destination: to RX,RY "
                  "cell CX,CY, to RX,RY x N or to RX,RY y N"},
        badsource{station() + "objects\nwarptoken 1,2 to 120,100 x 0\nend\n",
                  "a live warp token needs its destination"},
        badsource{station() + "objects\nwarptoken 1,2 to 101,111 cell 40,3\nend\n",
                  "a live warp token needs its destination"},
        badsource{station() + "objects\nwarptoken 1,2 to 101,111 y 240\nend\n",
                  "a live warp token needs its destination"},
        badsource{station() + "objects\nwarptoken 1,2 to 101,111 z 3\nend\n",
                  "a live warp token needs its destination"},
        badsource{station() + "objects\ntrophy 1,2 21 floor\nend\n",
                  "a trophy number '21' is not a number from 1 to 20"},
        badsource{station() + "objects\ntrophy 1,2 3 wall\nend\n",
                  "unknown a side (floor or ceiling) 'wall'"},
        badsource{station() + "objects\nblock 1,2 0x4\nend\n", "size '0x4' is not WxH"},
        badsource{station() + "objects\nnearelephant 2\nend\n", "nearelephant 1|0 or swnmode 0"},
        badsource{station() + "objects\nswnmode 1\nend\n", "nearelephant 1|0 or swnmode 0"},
        badsource{station() + "objects\ncrewman 1,2 red faceleft faceright\nend\n",
                  "unknown or repeated argument 'faceright' for a crewman"},
        badsource{station() + "objects\ntrinket 1,2 3 if crew:7\nend\n",
                  "unknown condition 'crew:7'"},
        badsource{station() + "objects\ntrinket 1,2 3 if lastsaved:6\nend\n",
                  "unknown condition 'lastsaved:6'"},
        badsource{station() + "objects\ntrinket 1,2 3 if altstates:x\nend\n",
                  "unknown condition 'altstates:x'"},
        badsource{station() + "objects\ntrinket 1,2 3 if altstatesis:1\nend\n",
                  "unknown condition 'altstatesis:1'"},
        badsource{station() + "objects\ntrinket 1,2 3 if insecretlab:1\nend\n",
                  "unknown condition 'insecretlab:1'"},
        badsource{station() + "objects before\nend\n", "unknown line 'objects before'"},
        badsource{"version 1\nroom 110,104\nsheet tower\nlegend # wall 86\nmap\n" +
                      rows(29, std::string(40, '#')) + "end\n",
                  "'#' names tile 86, which is no wall family's fill tile of the tower sheet"},
        badsource{"version 1\nroom 110,104\nsheet tower\nlegend > spike onleftwall\nlegend . "
                  "empty\nmap\n" +
                      rows(29, std::string(40, '.')) + "end\n",
                  "'>' is a wall spike, which the tower sheet's rooms cannot hurt with"}));
} // namespace

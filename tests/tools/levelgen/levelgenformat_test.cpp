// The level generator's formats: briefs, pieces and set pieces read as written, mirrors swap
// what they must, and each kind of bad input stops with one "file:line: what".
#include "common/toolfile.h"
#include "levelgen/geninputs.h"
#include "levelgen/genpiecereader.h"
#include "levelgen/gensource.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Ends in a slash so that a file name can be appended directly. The expected messages below are
// built from it as well, because an error names a file by the path it was loaded with.
const std::string DATA = std::string(QOPPLE_TEST_DATA) + "/levelgen/";

// Gives the read error if the file cannot be read, otherwise whatever the parser reports; no value
// means the pieces were read. The path goes to the parser too, since its messages begin with it.
std::optional<std::string> readpieces(const std::string& path, std::vector<genpiece>& out)
{
    std::string text;
    if (auto e = readtextfile(path, text))
    {
        return e;
    }
    return genpiecereader::read(path, text, out);
}

// Pins values written in the fixture files, so a change to small.brief or its pieces, such as a
// thirteenth piece, has to be made here as well.
TEST(LevelgenFormat, ReadsTheSmallBriefAndItsPieces)
{
    geninputs in;
    const auto e = geninputs::load(DATA + "small.brief", in);
    ASSERT_FALSE(e) << *e;
    const genbrief& b = in.brief;
    EXPECT_EQ(b.index, 2);
    EXPECT_EQ(b.title, "Small Test");
    EXPECT_EQ(b.website, "https://qopple.example/small");
    EXPECT_EQ(b.width, 5);
    EXPECT_EQ(b.height, 5);
    EXPECT_EQ(b.seed, 4242);
    // Rooms count from 0, so (2,2) is the middle room of the 5 by 5 level.
    EXPECT_TRUE(b.sealed(2, 2));
    const genregion& a = b.region(0, 0);
    EXPECT_EQ(a.style, 2);
    EXPECT_EQ(a.tilecol, 1);
    EXPECT_EQ(a.platv, 3);
    EXPECT_EQ(a.names.size(), 3u);
    EXPECT_EQ(b.start.piece, "dock");
    EXPECT_EQ(b.last, "crew");
    EXPECT_EQ(b.preview, "dock");
    ASSERT_EQ(in.pieces.size(), 12u);
    EXPECT_EQ(in.scriptnames, std::vector<std::string>{"hello"});

    const genpiece& corridor = *in.find("corridor");
    EXPECT_TRUE(corridor.open(0, 0, SIDE_LEFT));
    EXPECT_TRUE(corridor.open(0, 0, SIDE_RIGHT));
    EXPECT_FALSE(corridor.open(0, 0, SIDE_TOP));
    EXPECT_TRUE(corridor.hastag("spikes"));
    EXPECT_TRUE(corridor.topbottom && corridor.leftright);
    const genpiece& dock = *in.find("dock");
    EXPECT_TRUE(dock.set);
    EXPECT_EQ(dock.title, "The Dock");
    // The first two arguments are a block's column and row. A room is 4 blocks wide and 3 tall, so
    // (3,1) is the middle block on the right edge and (0,1) the one facing it on the left.
    EXPECT_TRUE(dock.open(3, 1, SIDE_RIGHT));
    EXPECT_FALSE(dock.open(0, 1, SIDE_LEFT));
    // Stops the test before slots 0 and 2 are indexed, should the piece hold fewer.
    ASSERT_EQ(dock.slots.size(), 3u);
    EXPECT_EQ(dock.slots[0].kind, SLOT_START);
    EXPECT_EQ(dock.slots[0].p1, 1);
    EXPECT_EQ(dock.slots[2].text, "Welcome");
    EXPECT_EQ(in.find("crew")->slots[0].p1, 2);
}

TEST(LevelgenFormat, MirrorsSwapSpikesDirectionsAndSides)
{
    // Size 2x1 gives 20 columns and 10 rows, so a top-bottom mirror takes grid row r to 9 - r and
    // a left-right one takes column c to 19 - c. The grid is lopsided on purpose of the checks:
    // the left side is open on rows 2 to 7 and the right side is closed, so a mirror that failed
    // to swap them would show.
    const std::string text = "version 1\npiece m\nsize 2x1\nstyles 1\nmirrors topbottom leftright\n"
                             "grid\n"
                             "####################\n"
                             "####################\n"
                             "....##....##########\n"
                             "....v.....##########\n"
                             "..............######\n"
                             "..............######\n"
                             ".............>######\n"
                             "...^...............#\n"
                             "####################\n"
                             "####################\n"
                             "checkpoint 1,6 floor\n"
                             "enemy 3,3 vertical_down box=0,2,14,8\n"
                             "platform 5,4 horizontal_left box=0,2,20,8\n"
                             "conveyor 0,7 right\n"
                             "warpline 0,2 left 6\n"
                             "end\n";
    std::vector<genpiece> pieces;
    const auto e = genpiecereader::read("m.pieces", text, pieces);
    ASSERT_FALSE(e) << *e;
    // The piece stays as written: each mirror below is a new piece made from it, so the checks do
    // not build on one another.
    const genpiece& p = pieces[0];
    EXPECT_TRUE(p.open(0, 0, SIDE_LEFT));
    EXPECT_FALSE(p.open(1, 0, SIDE_RIGHT));

    const genpiece tb = p.mirrored(true, false);
    // Written row 7 arrives at row 2, and its spike turns from ^ to v so that it still points away
    // from the wall behind it.
    EXPECT_EQ(tb.rows[2], "...v...............#");
    EXPECT_EQ(tb.rows[6], "....^.....##########");
    EXPECT_EQ(tb.slots[0].p1, 0) << "a floor checkpoint hangs from the ceiling";
    // The checkpoint covers two rows, 6 and 7, which land on 3 and 2. Its slot names the upper
    // one, so the new row is 10 - 6 - 2 = 2.
    EXPECT_EQ(tb.slots[0].r, 2);
    EXPECT_EQ(tb.slots[1].p1, 1) << "down becomes up";
    // A box is mirrored by its edges, and the two trade places: the top becomes 10 - 8 = 2 and the
    // bottom 10 - 2 = 8. This box lies evenly about the middle, so its numbers come out unchanged.
    EXPECT_EQ(tb.slots[1].box[1], 2);
    EXPECT_EQ(tb.slots[1].box[3], 8);
    EXPECT_EQ(tb.slots[2].p1, 2) << "a horizontal direction stays";
    EXPECT_EQ(tb.slots[3].p1, 5) << "a conveyor keeps its way";
    EXPECT_EQ(tb.label(), "m (mirror tb)");

    const genpiece lr = p.mirrored(false, true);
    EXPECT_EQ(lr.rows[6], "######<.............");
    EXPECT_EQ(lr.rows[7], "#...............^...");
    EXPECT_TRUE(lr.open(1, 0, SIDE_RIGHT));
    EXPECT_FALSE(lr.open(0, 0, SIDE_LEFT));
    // 20 columns less column 1 less the checkpoint's two cells.
    EXPECT_EQ(lr.slots[0].c, 17);
    EXPECT_EQ(lr.slots[1].p1, 0) << "a vertical direction stays";
    // Here the box is off centre and does move: the edges 0 and 14 become 20 - 14 = 6 and 20 - 0 =
    // 20, with the smaller still first.
    EXPECT_EQ(lr.slots[1].box[0], 6);
    EXPECT_EQ(lr.slots[1].box[2], 20);
    EXPECT_EQ(lr.slots[2].p1, 3) << "left becomes right";
    // A platform covers four cells, so 20 - 5 - 4 = 11.
    EXPECT_EQ(lr.slots[2].c, 11);
    EXPECT_EQ(lr.slots[3].p1, 6) << "a conveyor to the right carries left";
    EXPECT_EQ(lr.slots[4].p1, 1) << "a warp line on the left edge moves to the right";
    // The line is one cell wide, so column 0 goes to 20 - 0 - 1 = 19, the last column.
    EXPECT_EQ(lr.slots[4].c, 19);

    // Asking for both mirrors at once must give the same grid as a left-right mirror followed by a
    // top-bottom one. Only the rows are compared here, not the slots.
    const genpiece both = p.mirrored(true, true);
    EXPECT_EQ(both.rows, lr.mirrored(true, false).rows);
}

// A left-right mirror puts each figure where the game draws its mirror image: the column is
// counted from the far side less the cells the figure covers, two for a standing figure, so a
// terminal or a crewmate on a two-cell bench lands on the bench's mirror.
TEST(LevelgenFormat, ALeftRightMirrorKeepsEachFigureOnItsOwnCells)
{
    // Each expected column is 40 - 5 - the cells covered. A trinket covers 2 and gives 33, a
    // platform 4 and gives 31, and a conveyor 4 or, with p1 at 7, 8 and gives 27. A gravity line
    // with p1 at 0 covers its length of 6 (29), with p1 at 1 a single column (34). A text covers
    // one cell per character, so "Welcome" takes 7 and gives 28.
    const struct
    {
        int kind;
        int p1;
        int w;
        const char* text;
        // The column in a 40-column piece after the mirror, from column 5.
        int mirrored;
    } cases[] = {{SLOT_TRINKET, 0, 0, "", 33},      {SLOT_CREWMATE, -1, 0, "", 33},
                 {SLOT_CHECKPOINT, 1, 0, "", 33},   {SLOT_ENEMY, 2, 0, "", 33},
                 {SLOT_PLATFORM, 2, 0, "", 31},     {SLOT_CONVEYOR, 5, 0, "", 31},
                 {SLOT_CONVEYOR, 7, 0, "", 27},     {SLOT_VANISHING, 0, 0, "", 31},
                 {SLOT_GRAVITYLINE, 0, 6, "", 29},  {SLOT_GRAVITYLINE, 1, 6, "", 34},
                 {SLOT_WARPLINE, 2, 6, "", 29},     {SLOT_TERMINAL, 0, 0, "log", 33},
                 {SLOT_SCRIPTBOX, 0, 3, "log", 32}, {SLOT_START, 1, 0, "", 33},
                 {SLOT_TEXT, 0, 0, "Welcome", 28},  {SLOT_WARPTOKEN, 0, 0, "", 33}};
    for (const auto& c : cases)
    {
        genpiece p;
        p.set = true;
        p.width = ROOM_BLOCKS_X;
        p.height = ROOM_BLOCKS_Y;
        // Fills a whole room's grid, 30 rows of 40 open cells, as the mirror turns the rows along
        // with the slots.
        p.rows.assign(size_t(p.cellrows()), std::string(size_t(p.columns()), '.'));
        genslot s;
        s.kind = c.kind;
        s.c = 5;
        s.r = 12;
        s.p1 = c.p1;
        s.w = c.w;
        s.h = 2;
        s.text = c.text;
        p.slots.push_back(s);
        const genpiece lr = p.mirrored(false, true);
        EXPECT_EQ(lr.slots[0].c, c.mirrored) << "slot kind " << c.kind << ", p1 " << c.p1;
        EXPECT_EQ(lr.slots[0].r, 12);
    }
}

// One bad fixture and the single error it must give. The file is looked up in the bad folder, and
// what is the message after the "file:line: " part.
struct badcase
{
    const char* file;
    // The line the error must name; a negative one expects the message with no file and line
    // before it.
    int line;
    const char* what;
};

// Adds nothing of its own: it only carries the parameter type, so that each badcase runs as a
// separate test.
class LevelgenBadInput : public testing::TestWithParam<badcase>
{
};

TEST_P(LevelgenBadInput, StopsWithOneLineNamingFileAndLine)
{
    const badcase& c = GetParam();
    const std::string path = DATA + "bad/" + c.file;
    std::optional<std::string> e;
    // The extension picks the loader: a brief goes through the full load, any other file through
    // the piece reader alone. The length test comes first because size() - 6 is unsigned and would
    // wrap round on a shorter path.
    if (path.size() > 6 && path.compare(path.size() - 6, 6, ".brief") == 0)
    {
        geninputs in;
        e = geninputs::load(path, in);
    }
    else
    {
        std::vector<genpiece> pieces;
        e = readpieces(path, pieces);
    }
    // A fixture that loads without an error ends the test here, before the empty optional is read.
    ASSERT_TRUE(e);
    const std::string where = c.line < 0 ? "" : path + ":" + std::to_string(c.line) + ": ";
    EXPECT_EQ(*e, where + c.what);
    EXPECT_EQ(e->find('\n'), std::string::npos);
}

const std::string PIECES = DATA + "small.pieces";

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelgenBadInput,
    testing::Values(
        badcase{"size.brief", 13, "level 2 is 5x5 rooms, not 5x4"},
        badcase{"song.brief", 14, "level 2 plays song 0, not 3"},
        badcase{"title.brief", 4, "a title has 1 to 20 characters"},
        badcase{"website.brief", 9,
                "the website is empty or an address on a .example host, at most 40 characters"},
        badcase{"sealed.brief", 20, "5 rooms of sealed rock, at most 10% of 25"},
        badcase{"region.brief", 20, "room (2,0) is in region B, which the brief does not describe"},
        badcase{"crew.brief", 27, "region A has 2 crewmates, but its set pieces hold 1"},
        badcase{"preview.brief", 40, "the preview's set piece \"vault\" is not placed"},
        badcase{"onecell.pieces", 12, "wall cell (4,5) of \"p\" is thinner than two cells"},
        badcase{
            "side.pieces", 10,
            "piece \"p\": the left side of block (0,0) is neither closed nor open on cells 2-7"},
        badcase{"spike.pieces", 11, "spike (4,4) of \"p\" has no wall behind it"},
        badcase{"mirror.pieces", 18,
                "piece \"p\" cannot mirror top-bottom: its figures and texts stand upright"},
        badcase{"symbol.pieces", 10, "unknown grid symbol 'x'"},
        badcase{"slot.pieces", 17, "bad arguments for enemy (docs/playerlevels.md lists them)"},
        badcase{"twoboxes.pieces", 20,
                "piece \"p\": its enemies turn in two boxes, and a room's record holds one"},
        badcase{"changeform.brief", 41,
                "change takes a room X,Y, \"warpdir 0-3\" or \"destroy gravitylines|warptokens|"
                "platforms\", then \"when\" and each FLAG:SCRIPT that sets a flag it waits on "
                "(flags 0 to 99)"},
        badcase{"changetwice.brief", 42, "room (1,0) already changes on line 41"}));

TEST(LevelgenFormat, ASlotsCellLiesWithinThePiecesColumnsAndRows)
{
    // A piece one block wide and two tall: 10 columns, 20 rows.
    std::string grid;
    // Rows 2 to 7 are open from side to side and rows 12 to 17 only on cells 2 to 7. The upper
    // block is thus open left and right and the lower one closed, each a form the reader accepts,
    // so that only the slot can be refused.
    for (int r = 0; r < 20; r++)
    {
        grid += r < 2 || (r >= 8 && r < 12) || r >= 18 ? "##########\n"
                : r < 8                                ? "..........\n"
                                                       : "##......##\n";
    }
    const std::string head = "version 1\npiece shaft\nsize 1x2\nstyles 0\nmirrors none\ngrid\n";
    // The cases sit on both sides of each limit: row 14 is fine though the piece has only 10
    // columns, column 9 is the last and 10 the first outside, and row 20 is the first below.
    // Trinket 9,5 is read although a trinket is two cells wide, so it is the named cell that
    // counts here.
    const struct
    {
        const char* slot;
        // The cell read; -1: the line is refused.
        int c, r;
    } cases[] = {{"trinket 4,14", 4, 14},
                 {"trinket 9,5", 9, 5},
                 {"trinket 4,20", -1, -1},
                 {"trinket 10,5", -1, -1},
                 {"trinket 4,-1", -1, -1}};
    for (const auto& c : cases)
    {
        std::vector<genpiece> pieces;
        const auto e =
            genpiecereader::read("shaft.pieces", head + grid + c.slot + "\nend\n", pieces);
        if (c.c < 0)
        {
            EXPECT_EQ(e.value_or(""), "shaft.pieces:27: trinket needs a cell C,R inside the piece")
                << c.slot;
            // A refused line leaves no piece to look at, so the checks below are skipped.
            continue;
        }
        ASSERT_FALSE(e) << c.slot << ": " << *e;
        ASSERT_EQ(pieces.size(), 1u);
        ASSERT_EQ(pieces[0].slots.size(), 1u);
        EXPECT_EQ(pieces[0].slots[0].c, c.c) << c.slot;
        EXPECT_EQ(pieces[0].slots[0].r, c.r) << c.slot;
    }
}

// The error points at the piece that names the script, not at the brief that loaded it. The path
// keeps its "bad/../" because the piece file's relative path is joined to the brief's folder and
// not shortened.
TEST(LevelgenFormat, UnknownScriptNamesThePieceLine)
{
    geninputs in;
    const auto e = geninputs::load(DATA + "bad/noscript.brief", in);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, DATA + "bad/../small.pieces:213: unknown script \"hello\"");
}
} // namespace

TEST(LevelgenFormat, ASetPieceWhoseFigureIsOffItsGroundIsRefusedWhereItIsWritten)
{
    // A hall with a floor on row 28, a ceiling on row 1 and a belt on row 20 (cells 10 to 13):
    // the checker would refuse every level made with a figure off its ground, so the reader
    // refuses the set piece, naming its file, the slot's line and the piece.
    std::string grid;
    for (int r = 0; r < 30; r++)
    {
        grid +=
            r < 2 || r >= 28 ? std::string(40, '#') + "\n" : "##" + std::string(36, '.') + "##\n";
    }
    const std::string head = "version 1\nsetpiece hall\nsize 4x3\nmirrors none\ngrid\n";
    // The belt is a slot and not part of the grid, so the crewmate cases show that figures may
    // stand on conveyors as well as on wall cells.
    const std::string belt = "conveyor 10,20 right\n";
    // A checkpoint is two cells tall: from row 26 it fills 26 and 27 and stands on the floor at
    // 28, from 25 it floats, and from 27 it reaches into the floor. Crewmates and terminals are
    // three tall, hence row 17 above the belt and row 25 above the floor. The crewmate at 13 is
    // two wide and reaches column 14, past the belt's end, and the start at 39 would reach column
    // 40, outside the piece.
    const struct
    {
        const char* slot;
        // "" when the set piece is read.
        const char* what;
    } cases[] = {
        {"checkpoint 4,26 floor", ""},
        {"checkpoint 4,2 ceiling", ""},
        {"crewmate 10,17", ""},
        {"terminal 4,25 log", ""},
        {"checkpoint 4,25 floor", "checkpoint at 4,25 stands in the air"},
        {"checkpoint 4,27 floor", "checkpoint at 4,27 stands in the wall at cell (4,28)"},
        {"checkpoint 4,3 ceiling", "checkpoint at 4,3 hangs from no ceiling"},
        {"crewmate 13,17", "crewmate at 13,17 stands in the air"},
        {"terminal 4,24 log", "terminal at 4,24 stands in the air"},
        {"start 39,25 right", "the start at 39,25 stands past the piece's right side"},
    };
    for (const auto& c : cases)
    {
        std::vector<genpiece> pieces;
        const auto e =
            genpiecereader::read("hall.pieces", head + grid + belt + c.slot + "\nend\n", pieces);
        // An empty what marks a set piece that must be read without an error.
        if (*c.what == 0)
        {
            EXPECT_FALSE(e) << c.slot << ": " << *e;
            continue;
        }
        EXPECT_EQ(e.value_or(""), std::string("hall.pieces:37: set piece \"hall\": ") + c.what)
            << c.slot;
    }
}

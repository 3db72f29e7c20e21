// The player-level checker: every shipped level passes, and each kind of bad document gives one
// "file:line: what" line, naming the room and cell where there is one.
#include "levels/levelcertificate.h"
#include "levels/levelchecker.h"
#include "script/scripttokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// A good one-room document, one element a line. The song 0 matches no slot, so it is checked as
// a level of no slot (index -1) unless a case says otherwise.
std::string gooddocument()
{
    // One room is 40 by 30 tiles, so 1200 values. The first carries no comma, which leaves 1199
    // commas and no empty value at the end for the checker to count.
    std::string values;
    for (int i = 0; i < 1200; i++)
    {
        values += i ? ",0" : "0";
    }
    std::string rooms;
    for (int n = 0; n < 400; n++)
    {
        rooms += "<edLevelClass tileset=\"0\" tilecol=\"0\" platx1=\"0\" platy1=\"0\" "
                 "platx2=\"320\" platy2=\"240\" platv=\"4\" enemyx1=\"0\" enemyy1=\"0\" "
                 "enemyx2=\"320\" enemyy2=\"240\" enemytype=\"0\" directmode=\"0\" "
                 "warpdir=\"0\">room</edLevelClass>\n";
    }
    // p1 follows t directly in each object, and the case of the missing attribute searches for
    // exactly that text.
    const std::string object = " p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"";
    return "<?xml version=\"1.0\"?>\n"
           "<MapData version=\"2\">\n"
           "<!-- a level -->\n"
           "<Data>\n"
           "<MetaData>\n"
           "<Creator>Ana</Creator>\n"
           "<Title>Tiny</Title>\n"
           "<Created></Created>\n<Modified></Modified>\n<Modifiers></Modifiers>\n"
           "<Desc1>one</Desc1>\n<Desc2></Desc2>\n<Desc3></Desc3>\n<website></website>\n"
           "</MetaData>\n"
           "<mapwidth>1</mapwidth>\n"
           "<mapheight>1</mapheight>\n"
           "<levmusic>0</levmusic>\n"
           "<contents>" +
           values +
           "</contents>\n"
           "<edEntities>\n"
           "<edentity x=\"4\" y=\"25\" t=\"16\"" +
           object +
           "></edentity>\n"
           "<edentity x=\"30\" y=\"25\" t=\"15\"" +
           object +
           "></edentity>\n"
           "</edEntities>\n"
           "<levelMetaData>\n" +
           rooms +
           "</levelMetaData>\n"
           "<script></script>\n"
           "</Data>\n"
           "</MapData>\n";
}

// Reads in binary mode so that the text holds the file's exact bytes: the certificate's hash is
// taken over them, and translated line ends would change it. A file that does not open is reported
// by its path and gives an empty text, and the test goes on.
std::string readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence only, which is what puts a fault into a single one of the 400 equal
// room records. Text that isn't found is a test failure in itself; otherwise a case could run on
// an unchanged document unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not stop the function, and replace at npos would throw.
    if (at != std::string::npos)
    {
        text.replace(at, from.size(), to);
    }
    return text;
}
} // namespace

TEST(levelcheck, everyshippedlevelpasses)
{
    // The slots run from 0 to 16, one file each.
    for (int n = 0; n < 17; n++)
    {
        const std::string file =
            std::string(QOPPLE_CONTENT) + "/playerlevels/playerlevel_" + std::to_string(n) + ".xml";
        EXPECT_EQ(levelindexof(file), n);
        // The slot goes in with the text, so the size wanted for that slot is checked as well.
        // Comparing with an empty list rather than asking for emptiness makes a failure print the
        // checker's lines.
        EXPECT_EQ(checklevel(file, readfile(file), n), std::vector<std::string>()) << file;
    }
}

// Each case is the good document with one change, so the first line printed must come from that
// change. Only the start of that line is compared, and lines after it are not looked at.
TEST(levelcheck, eachfaultisonelinewithitsplace)
{
    const std::string good = gooddocument();
    // The unchanged document must pass first, or a fault of its own could stand in front of the
    // one a case plants. ASSERT ends the test here, as the cases would mean nothing.
    ASSERT_EQ(checklevel("a.xml", good, -1), std::vector<std::string>());
    // One character over the limit of 20 that <Title> and <Creator> share.
    const std::string longtext(21, 'x');
    const std::string object = " p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"";
    // One changed document, the slot it is checked as and the start of the first line expected.
    struct faultcase
    {
        std::string text;
        // -1 asks for no particular size; a slot does: 1 wants 9 by 4 rooms, 2 wants 5 by 5 and 12
        // wants 4 by 12.
        int index;
        // Compared as a prefix; an empty text marks the case of the 401st record, which the loop
        // handles apart.
        std::string line; // the one line the checker prints
    };
    // The first case cuts the document in half and expects the fault on the line of the cut, which
    // is 1 plus the newlines before it; the expected text stops at "not XML: " so that the
    // parser's own wording is left open. Values sit just past their limits where there is one: 41
    // characters against 40, a width of 21 against 20, 1199 tiles against 1200. The object moved
    // to x 40 is outside because one room has columns 0 to 39.
    const faultcase cases[] = {
        {good.substr(0, good.size() / 2), -1,
         "a.xml:" +
             std::to_string(1 + std::count(good.begin(), good.begin() + good.size() / 2, '\n')) +
             ": not XML: "},
        {replaced(replaced(good, "<MapData version=\"2\">", "<Level version=\"2\">"), "</MapData>",
                  "</Level>"),
         -1, "a.xml:2: the root is not <MapData version=\"2\">"},
        {replaced(good, "<MapData version=\"2\">", "<MapData version=\"3\">"), -1,
         "a.xml:2: the root is not <MapData version=\"2\">"},
        {replaced(good, "<!-- a level -->\n", ""), -1,
         "a.xml:2: <MapData> holds 0 comments and 1 elements, one <Data> and one comment wanted"},
        {replaced(good, "<mapwidth>1</mapwidth>\n<mapheight>1</mapheight>",
                  "<mapheight>1</mapheight>\n<mapwidth>1</mapwidth>"),
         -1, "a.xml:16: <mapheight> where <mapwidth> belongs"},
        {replaced(good, "<Title>Tiny</Title>\n", ""), -1,
         "a.xml:7: <Created> where <Title> belongs"},
        {replaced(good, "<Title>Tiny</Title>", "<Title>" + longtext + "</Title>"), -1,
         "a.xml:7: <Title> has 21 characters, at most 20"},
        {replaced(good, "<Creator>Ana</Creator>", "<Creator>" + longtext + "</Creator>"), -1,
         "a.xml:6: <Creator> has 21 characters, at most 20"},
        {replaced(good, "<Desc1>one</Desc1>",
                  scriptjoin({"<Desc1>", std::string(41, 'y'), "</Desc1>"})),
         -1, "a.xml:11: <Desc1> has 41 characters, at most 40"},
        {replaced(good, ">room</edLevelClass>",
                  scriptjoin({">", std::string(41, 'r'), "</edLevelClass>"})),
         -1, "a.xml:25: <edLevelClass> has 41 characters, at most 40"},
        {replaced(good, "<mapwidth>1</mapwidth>", "<mapwidth>one</mapwidth>"), -1,
         "a.xml:16: <mapwidth> is not a whole number"},
        {replaced(good, "<mapwidth>1</mapwidth>", "<mapwidth>21</mapwidth>"), -1,
         "a.xml:16: size 21 by 1 is not 1 to 20 each way"},
        {replaced(good, "<contents>0,", "<contents>"), -1,
         "a.xml:19: <contents> has 1199 values, 1200 wanted for 1 by 1 rooms"},
        {replaced(good, "<contents>0,", "<contents>a,"), -1,
         "a.xml:19: <contents> holds a value that is not a whole number"},
        {replaced(good, "x=\"30\"", "x=\"40\""), -1,
         "a.xml:22: object at 40,25 lies outside the level"},
        {replaced(good, "t=\"16\"", "t=\"9\""), -1, "a.xml:20: 0 start points, one wanted"},
        {replaced(good, "t=\"15\"", "t=\"16\""), -1, "a.xml:20: 2 start points, one wanted"},
        {replaced(good, "t=\"15\"", "t=\"9\""), -1, "a.xml:20: no crewmate, 1 to 20 wanted"},
        {replaced(good, "</edEntities>",
                  [&]
                  {
                      std::string more;
                      for (int i = 0; i < 21; i++)
                      {
                          more += "<edentity x=\"1\" y=\"1\" t=\"9\"" + object + "/>";
                      }
                      // The closing tag was the text replaced, so it has to be put back.
                      return more + "</edEntities>";
                  }()),
         -1, "a.xml:23: room (0,0) cell (1,1): a 21st trinket, at most 20 wanted"},
        {replaced(good, "t=\"16\" p1=\"0\"", "t=\"16\""), -1,
         "a.xml:21: <edentity> attribute p1 is missing"},
        {replaced(good, "<edLevelClass tileset=\"0\" tilecol=\"0\"",
                  "<edLevelClass tileset=\"0\" tilecol=\"red\""),
         -1, "a.xml:25: <edLevelClass> attribute tilecol is not a whole number"},
        {replaced(good, "</levelMetaData>", "<edLevelClass/></levelMetaData>"), -1, ""},
        {replaced(good, "<script></script>\n", ""), -1, "a.xml:4: <Data> has no <script>"},
        {good, 2, "a.xml:16: level 2 is 1 by 1 rooms, 5 by 5 wanted"},
        {good, 12, "a.xml:16: level 12 is 1 by 1 rooms, 4 by 12 wanted"},
        {replaced(replaced(good, "<mapwidth>1</mapwidth>", "<mapwidth>5</mapwidth>"),
                  "<mapheight>1</mapheight>", "<mapheight>5</mapheight>"),
         1, "a.xml:16: level 1 is 5 by 5 rooms, 9 by 4 wanted"},
    };
    for (const faultcase& c : cases)
    {
        // The cases have no names; the expected line tells which one failed.
        SCOPED_TRACE(c.line);
        const std::vector<std::string> lines = checklevel("a.xml", c.text, c.index);
        // An empty prefix would match whatever was printed, so this case needs a check of its own.
        if (c.line.empty())
        {
            // The 401st record is caught by the count, and its missing attributes are told too.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "a.xml:24: 401 room records, 400 wanted");
            continue;
        }
        // lines[0] needs at least one line, so an empty result has to stop the test here.
        ASSERT_GE(lines.size(), 1u);
        // substr cuts off at the end of a shorter line instead of throwing, so such a line simply
        // compares unequal.
        EXPECT_EQ(lines[0].substr(0, c.line.size()), c.line);
    }
}

// Both digits of 16 are read, the number may follow a letter or an underscore, and a name without
// a number gives -1, the index for a level of no slot.
TEST(levelcheck, theslotcomesfromthenameofthefile)
{
    EXPECT_EQ(levelindexof("content/playerlevels/playerlevel_16.xml"), 16);
    EXPECT_EQ(levelindexof("x/level3.xml"), 3);
    EXPECT_EQ(levelindexof("x/broken.xml"), -1);
}

namespace
{
// Ends in a slash, so file names are appended to it directly.
const std::string DATA = std::string(QOPPLE_TEST_DATA) + "/playerlevels/";

// The designed fixture with tile (x, y) of the whole level set to value: its contents hold one
// tile row of the level a line.
std::string withtile(const std::string& text, int x, int y, int value)
{
    // Starts at the first value of row 0, just behind the tag. x and y must lie inside the level.
    size_t at = text.find("<contents>") + std::string("<contents>").size();
    for (int row = 0; row < y; row++)
    {
        // One past the newline is the first value of the next row, so y newlines are passed to
        // reach row y.
        at = text.find('\n', at) + 1;
    }
    for (int column = 0; column < x; column++)
    {
        // One past the comma is the next value, so column 79 is reached after 79 commas.
        at = text.find(',', at) + 1;
    }
    // A value ends at a comma, but the very last one of the level ends at the "<" of </contents>.
    const size_t end = text.find_first_of(",<", at);
    std::string out(text, 0, at);
    // The new number may be longer or shorter than the old, as with 480 in place of 0. That does
    // no harm, since each call finds its place afresh from the tag.
    out.append(std::to_string(value));
    out.append(text, end, std::string::npos);
    return out;
}

// Every tile of room rx from column c0 to c1 and row r0 to r1 set to value.
std::string withblock(std::string text, int rx, int c0, int c1, int r0, int r1, int value)
{
    // Both ends are included, so a single tile is given as c0 equal to c1 and r0 equal to r1.
    for (int r = r0; r <= r1; r++)
    {
        for (int c = c0; c <= c1; c++)
        {
            // Rooms are 40 columns wide: column 38 of room 1 is column 78 of the level. Rows get
            // no such offset, so this reaches only the top row of rooms, which is all the designed
            // fixture has.
            text = withtile(text, rx * 40 + c, r, value);
        }
    }
    return text;
}

// Unlike a faultcase, it is held to the complete list of lines in their order, so an extra line
// fails the case too.
struct rulecase
{
    const char* what;
    std::string text;
    // Empty for a document that must pass.
    std::vector<std::string> lines; // every line the checker prints, file and line cut off
};

// The failures without their "file:line: ".
std::vector<std::string> whats(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
    {
        const size_t colon = l.find(": ");
        // A line without that mark is kept whole, so it shows up in the comparison instead of
        // being lost.
        out.push_back(colon == std::string::npos ? l : l.substr(colon + 2));
    }
    return out;
}

void expectcases(const std::vector<rulecase>& cases)
{
    for (const rulecase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The index is -1 because the fixture is 2 by 1 rooms, which a slot such as 2 would refuse
        // for its size.
        EXPECT_EQ(whats(checklevel("designed.xml", c.text, -1)), c.lines);
    }
}
} // namespace

// Each committed bad document fails with the one line that names it, its place and its fault.
TEST(levelcheck, eachbaddocumentnamesthefileandtheplace)
{
    // The fixture itself must pass, as the tests below build their cases from it by small changes.
    EXPECT_EQ(checklevel("designed.xml", readfile(DATA + "designed.xml"), -1),
              std::vector<std::string>());
    // Each text begins with the line number, since the path in front of it depends on where the
    // test data lies.
    const std::pair<const char*, std::string> cases[] = {
        {"unmatchededge.xml", "31: room (0,0) cell (39,12): the right edge is open where room "
                              "(1,0) cell (0,12) is wall"},
        {"nocrewmate.xml", "49: no crewmate, 1 to 20 wanted"},
        {"trinkets21.xml", "74: room (1,0) cell (24,8): a 21st trinket, at most 20 wanted"},
        {"missingscript.xml", "55: room (1,0) cell (15,20): script box runs the script \"gone\", "
                              "which the level does not hold"},
        {"saythree.xml", "458: script line 2: say(3) has 2 lines, 3 wanted"},
        {"longtitle.xml", "7: <Title> has 21 characters, at most 20"},
        {"wrongsize2.xml", "16: level 2 is 2 by 1 rooms, 5 by 5 wanted"},
        {"headcapital.xml", "458: script line 5: the head \"Later:\" holds a capital or a blank: "
                            "a jump lower-cases the name it looks for, so none reaches it"},
        {"boxcolon.xml", "458: script line 4: \"status:\" ends in \":\" inside the box of "
                         "say(2), which takes it for the end of the script"},
        {"sayjump.xml", "458: script line 6: \"ifflag(1,quiet)\" jumps from a script that shows "
                        "a box to \"quiet\", which shows none, so its scene never closes"},
        {"flagnotset.xml", "458: script line 5: \"ifflag(3,lit)\" waits on flag 3, which no "
                           "script of a terminal or box sets"},
        {"tokeninwall.xml", "55: room (0,0) cell (20,20): the warp token sets the player down "
                            "at room (1,0) cell (12,26), in the wall at room (1,0) cell (12,27)"},
        {"tokenoutside.xml", "55: room (0,0) cell (20,20): the warp token lands at cell (90,10) "
                             "of the level, outside it"},
    };
    for (const auto& [name, line] : cases)
    {
        const std::string file = DATA + "bad/" + name;
        // The slot is taken from the file's name here: wrongsize2.xml is checked as level 2 and so
        // fails for its size. The whole list is compared, so a second line for the same document
        // fails the test.
        EXPECT_EQ(checklevel(file, readfile(file), levelindexof(file)),
                  std::vector<std::string>{file + ":" + line});
    }
}

// A level made from a brief ships with the certificate of its proof, and the certificate holds
// the hash of the very bytes it proved.
TEST(levelcheck, thecertificateisofthisdocument)
{
    const std::string designed = DATA + "designed.xml";
    const std::string text = readfile(designed);
    // With no slot the certificate takes the document's own name; with one it is named by the slot
    // in two digits, so 2 gives level_02. The slash is added only where the directory lacks it.
    EXPECT_EQ(certificatepath(DATA, designed, -1), DATA + "designed.proof");
    EXPECT_EQ(certificatepath("proofs", "content/playerlevels/playerlevel_2.xml", 2),
              "proofs/level_02.proof");
    // The last argument names the directory where the certificate is looked for. The tests above
    // leave it out, and there the same document passes without one being asked for.
    EXPECT_EQ(checklevel(designed, text, -1, {DATA}), std::vector<std::string>());
    const std::string stale = DATA + "bad/stalecertificate.xml";
    EXPECT_EQ(checklevel(stale, readfile(stale), -1, {DATA + "bad"}),
              std::vector<std::string>{DATA +
                                       "bad/stalecertificate.proof:3: the certificate is "
                                       "stale: it proves the document 42b6dc254cc174ca, "
                                       "and " +
                                       stale + " hashes to " +
                                       levelcertificate::documenthash(readfile(stale))});
    EXPECT_EQ(checklevel(designed, text, -1, {DATA + "none"}),
              std::vector<std::string>{designed +
                                       ":1: a level made from a brief needs its "
                                       "proof's certificate " +
                                       DATA + "none/designed.proof"});
    // A hand-made level needs none.
    const std::string byhand = replaced(text, "qopple-levelgen", "hand");
    // The directory is still the one without a certificate, so the pass can come only from the
    // changed name of the maker.
    EXPECT_EQ(checklevel(designed, byhand, -1, {DATA + "none"}), std::vector<std::string>());
}

// The fixture is two rooms side by side: columns 0 to 39 of the level are room (0,0), and 40 to 79
// are room (1,0). Objects and tiles are placed by level columns, but the messages name cells
// within a room, so x 50 is told as cell 10 of room (1,0).
TEST(levelcheck, designedroomsmeetandtheirfiguresrest)
{
    const std::string good = readfile(DATA + "designed.xml");
    // Makes the right room wrap left to right. The "warp line" case gets the same failure from an
    // object of type 50 at the room's edge, with warpdir left at 0.
    const std::string wrapright =
        replaced(good, "warpdir=\"0\">Past the Door", "warpdir=\"1\">Past the Door");
    const std::string start = "x=\"4\" y=\"25\" t=\"16\"";
    // A figure placed at row y reaches down to y+2 and needs something to stand on at y+3. On the
    // step at row 27, y 25 puts it in the wall and y 24 is right; the belt at row 18 carries a
    // crewmate at y 15.
    const std::string crewmate = "x=\"70\" y=\"25\" t=\"15\"";
    // With p1 at 1 the checkpoint stands on the floor, and with 0 it hangs from the ceiling, so
    // the cases change p1 along with the row.
    const std::string checkpoint = "x=\"60\" y=\"26\" t=\"10\" p1=\"1\"";
    const std::string terminal = "x=\"8\" y=\"25\" t=\"18\"";
    // In "outer edge", column 79 is cell 39 of room (1,0), and its neighbour is cell 0 of room
    // (0,0). "Spike under the name" clears the tile above and puts a spike in row 29; a spike
    // counts as open at an edge, hence two lines. "Two rooms alike" takes the step out of the
    // right room, walls up its left door and opens its right side, which leaves it a copy of the
    // left room; both then open to the right onto a wall, and the likeness is told last.
    expectcases({
        // The level wraps at its bounds: the right room's right side meets the left room's left.
        {"outer edge",
         withtile(good, 79, 20, 0),
         {"room (1,0) cell (39,20): the right edge is open where room (0,0) cell (0,20) is wall"}},
        {"bottom against top",
         withtile(good, 30, 29, 0),
         {"room (0,0) cell (30,29): the bottom edge is open where room (0,0) cell (30,0) is wall"}},
        // A room that wraps left-right meets itself there; the door into it is still crossed
        // from the room before it.
        {"wrapping room",
         wrapright,
         {"room (1,0) cell (39,12): the right edge is wall where room (1,0) cell (0,12) is open"}},
        {"wrapping room, mended",
         withblock(wrapright, 1, 38, 39, 12, 17, 0),
         {"room (1,0) cell (39,12): the right edge is open where room (0,0) cell (0,12) is wall"}},
        {"warp line",
         replaced(good, "</edEntities>",
                  "<edentity x=\"79\" y=\"2\" t=\"50\" p1=\"1\" p2=\"2\" p3=\"208\" "
                  "p4=\"0\" p5=\"0\" p6=\"0\"></edentity></edEntities>"),
         {"room (1,0) cell (39,12): the right edge is wall where room (1,0) cell (0,12) is open"}},
        {"start in the air",
         replaced(good, start, "x=\"4\" y=\"22\" t=\"16\""),
         {"room (0,0) cell (4,22): the start stands in the air"}},
        {"crewmate in the step",
         replaced(good, crewmate, "x=\"50\" y=\"25\" t=\"15\""),
         {"room (1,0) cell (10,25): crewmate stands in the wall at cell (10,27)"}},
        {"crewmate on the step", replaced(good, crewmate, "x=\"50\" y=\"24\" t=\"15\""), {}},
        {"checkpoint up in the air",
         replaced(good, checkpoint, "x=\"60\" y=\"24\" t=\"10\" p1=\"1\""),
         {"room (1,0) cell (20,24): checkpoint stands in the air"}},
        {"checkpoint under the ceiling",
         replaced(good, checkpoint, "x=\"60\" y=\"2\" t=\"10\" p1=\"0\""),
         {}},
        {"checkpoint under nothing",
         replaced(good, checkpoint, "x=\"60\" y=\"3\" t=\"10\" p1=\"0\""),
         {"room (1,0) cell (20,3): checkpoint hangs from no ceiling"}},
        {"terminal a row up",
         replaced(good, terminal, "x=\"8\" y=\"24\" t=\"18\""),
         {"room (0,0) cell (8,24): terminal stands in the air"}},
        {"crewmate on a belt",
         replaced(replaced(good, crewmate, "x=\"70\" y=\"15\" t=\"15\""), "</edEntities>",
                  "<edentity x=\"68\" y=\"18\" t=\"2\" p1=\"5\" p2=\"0\" "
                  "p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"></edentity></edEntities>"),
         {}},
        // The footer of a named room covers its last row.
        {"trinket under the name",
         replaced(good, "x=\"65\" y=\"10\" t=\"9\"", "x=\"65\" y=\"29\" t=\"9\""),
         {"room (1,0) cell (25,29): the footer of the room's name covers an object"}},
        {"spike under the name",
         withblock(withtile(good, 20, 28, 0), 0, 20, 20, 29, 29, 6),
         {"room (0,0) cell (20,29): the bottom edge is open where room (0,0) cell (20,0) is wall",
          "room (0,0) cell (20,29): the footer of the room's name covers a spike"}},
        {"unnamed room", replaced(good, ">Past the Door<", "><"), {}},
        {"unnamed room's last row",
         replaced(replaced(good, ">Past the Door<", "><"), "x=\"65\" y=\"10\" t=\"9\"",
                  "x=\"65\" y=\"29\" t=\"9\""),
         {}},
        {"two rooms alike",
         withblock(withblock(withblock(good, 1, 10, 15, 27, 27, 0), 1, 0, 1, 12, 17, 480), 1, 38,
                   39, 12, 17, 0),
         {"room (0,0) cell (39,12): the right edge is open where room (1,0) cell (0,12) is wall",
          "room (1,0) cell (39,12): the right edge is open where room (0,0) cell (0,12) is wall",
          "room (1,0) cell (0,0): the room has the same tiles as room (0,0)"}},
    });
}

// The hand-made levels keep the game's rules only; a level is made from a brief when its comment
// names the generator.
TEST(levelcheck, thedesignrulesholdonlyforlevelsmadefromabrief)
{
    // This document fails for its edge in the test of the bad documents above, so passing here
    // shows that the rule was not applied.
    const std::string bad = readfile(DATA + "bad/unmatchededge.xml");
    // Only words inside the comment change; the open edge stays as it was.
    const std::string byhand =
        replaced(bad, "kept to the rules of the levels qopple-levelgen makes", "made by hand");
    EXPECT_EQ(checklevel("byhand.xml", byhand, -1), std::vector<std::string>());
}

TEST(levelcheck, scriptsholdwhattheirboxesandobjectsname)
{
    const std::string good = readfile(DATA + "designed.xml");
    const std::string script = "<script>hello:|say(2)|Anyone there?|The lights are on.</script>";
    // Swaps the whole script and leaves the objects alone. The terminal still runs "hello", so a
    // case that isn't about the terminal has to keep that head or it would get one line more.
    const auto with = [&](const std::string& lines)
    { return replaced(good, script, "<script>" + lines + "</script>"); };
    // Exactly 35 characters, but 37 bytes in UTF-8, where each of the two accented letters takes
    // two. It passes only if the limit counts characters; the "!" added in one case makes 36.
    const std::string line35 = "Thirty-five characters, ending: \u00e9t\u00e9";
    expectcases({
        {"six lines",
         with("hello:|say(6)|a|b|c|d|e|f"),
         {"script line 2: say(6): a box holds 1 to 5 lines"}},
        {"no lines", with("hello:|say(0)"), {"script line 2: say(0): a box holds 1 to 5 lines"}},
        {"a long line",
         with("hello:|say(1)|" + line35 + "!"),
         {"script line 3: the box line has 36 characters, at most 35"}},
        {"35 characters with accents", with("hello:|say(1)|" + line35), {}},
        {"box into the next script",
         with("hello:|say(2)|Hi|next:|say(1)|Yes"),
         {"script line 4: \"next:\" ends in \":\" inside the box of say(2), which takes it for "
          "the end of the script"}},
        {"box at the end of the script",
         with("hello:|say(2)|Hi"),
         {"script line 2: say(2) has 1 line, 2 wanted"}},
        {"reply alone is one line", with("hello:|Reply|Hi"), {}},
        {"head given twice",
         with("hello:|say(1)|Hi|hello:|say(1)|Again"),
         {"script line 4: the head \"hello:\" is given again (first on script line 1), so it is "
          "never reached"}},
        {"jump to nothing",
         with("hello:|flag(1,on)|ifflag(1,next)|say(1)|Hi"),
         {"script line 3: \"ifflag(1,next)\" jumps to the script \"next\", which the level does "
          "not hold"}},
        // The interpreter reads the name lower-cased: Next finds next, and never Next.
        {"jump by its lower case",
         with("hello:|iftrinkets(1,Next)|say(1)|Hi|next:|say(1)|Yes"),
         {}},
        {"head in capitals",
         with("hello:|ifwarp(1,1,0,Next)|Next:|say(1)|Hi"),
         {"script line 3: the head \"Next:\" holds a capital or a blank: a jump lower-cases the "
          "name it looks for, so none reaches it",
          "script line 2: \"ifwarp(1,1,0,Next)\" jumps to the script \"next\", which the level "
          "does not hold"}},
        {"head with a blank",
         with("hello:|say(1)|Hi|the end:|say(1)|Bye"),
         {"script line 4: the head \"the end:\" holds a capital or a blank: a jump lower-cases "
          "the name it looks for, so none reaches it"}},
        // A script that shows a box is a scene the converter closes at its end.
        {"from a box to no box",
         with("hello:|say(1)|Hi|iftrinkets(0,quiet)|quiet:|flag(1,on)"),
         {"script line 4: \"iftrinkets(0,quiet)\" jumps from a script that shows a box to "
          "\"quiet\", which shows none, so its scene never closes"}},
        {"from no box to a box, and box to box",
         with("hello:|flag(1,on)|ifflag(1,talk)|talk:|reply(1)|Yes|flag(2,on)|ifflag(2,hello2)|"
              "hello2:|say(1)|Hi"),
         {}},
        {"terminal without its script",
         with("hi:|say(1)|Hi"),
         {"room (0,0) cell (8,25): terminal runs the script \"hello\", which the level does not "
          "hold"}},
    });
}

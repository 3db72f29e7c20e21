// The player-level checker: every shipped level passes, and each kind of bad document gives one
// "file:line: what" line.
#include "levels/levelchecker.h"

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

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
    {
        text.replace(at, from.size(), to);
    }
    return text;
}
} // namespace

TEST(levelcheck, everyshippedlevelpasses)
{
    for (int n = 0; n < 17; n++)
    {
        const std::string file =
            std::string(QOPPLE_CONTENT) + "/playerlevels/playerlevel_" + std::to_string(n) + ".xml";
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(levelindexof(file), n);
        EXPECT_EQ(checklevel(file, text.str(), n), std::vector<std::string>()) << file;
    }
}

TEST(levelcheck, eachfaultisonelinewithitsplace)
{
    const std::string good = gooddocument();
    ASSERT_EQ(checklevel("a.xml", good, -1), std::vector<std::string>());
    const std::string longtext(21, 'x');
    const std::string object = " p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"";
    struct faultcase
    {
        std::string text;
        int index;
        std::string line; // the one line the checker prints
    };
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
        {replaced(good, "<Desc1>one</Desc1>", "<Desc1>" + std::string(41, 'y') + "</Desc1>"), -1,
         "a.xml:11: <Desc1> has 41 characters, at most 40"},
        {replaced(good, ">room</edLevelClass>", ">" + std::string(41, 'r') + "</edLevelClass>"), -1,
         "a.xml:25: <edLevelClass> has 41 characters, at most 40"},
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
        {replaced(good, "t=\"15\"", "t=\"9\""), -1, "a.xml:20: 0 crewmates, 1 to 20 wanted"},
        {replaced(good, "</edEntities>",
                  [&]
                  {
                      std::string more;
                      for (int i = 0; i < 21; i++)
                      {
                          more += "<edentity x=\"1\" y=\"1\" t=\"9\"" + object + "/>";
                      }
                      return more + "</edEntities>";
                  }()),
         -1, "a.xml:20: 21 trinkets, at most 20 wanted"},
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
        SCOPED_TRACE(c.line);
        const std::vector<std::string> lines = checklevel("a.xml", c.text, c.index);
        if (c.line.empty())
        {
            // The 401st record is caught by the count, and its missing attributes are told too.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "a.xml:24: 401 room records, 400 wanted");
            continue;
        }
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines[0].substr(0, c.line.size()), c.line);
    }
}

TEST(levelcheck, theslotcomesfromthenameofthefile)
{
    EXPECT_EQ(levelindexof("content/playerlevels/playerlevel_16.xml"), 16);
    EXPECT_EQ(levelindexof("x/level3.xml"), 3);
    EXPECT_EQ(levelindexof("x/broken.xml"), -1);
}

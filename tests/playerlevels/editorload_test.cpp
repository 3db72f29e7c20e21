// The player-level model and its loader over small documents of our own: tiles, records,
// objects, scripts, the reset between levels, the level list, and documents that go too far.
#include "leveltestsupport.h"

#include "host/hosttrace.h"
#include "playerlevels/editorconstants.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
// Reads by the grid's fixed row length, whatever the map's width: tile(0, 1) is index 800 even in
// a level 80 tiles wide.
int tile(int x, int y)
{
    return editor::contents[x + editor::GRID_COLUMNS * y];
}

// Both strings go into the XML unescaped, so attribute quotes must be written by the caller.
std::string record(const std::string& attributes, const std::string& name = "")
{
    return "<edLevelClass " + attributes + ">" + name + "</edLevelClass>";
}

// Collects the trace lines while it lives.
class tracelines
{
public:
    tracelines()
    {
        // The sink holds a pointer to this object, so the object must stay in place until its
        // destructor clears the sink.
        sethosttracesink([this](const std::string& line) { lines.push_back(line); });
    }
    // Leaves no sink at all instead of restoring an earlier one, so two of these must not overlap:
    // the inner one's end would silence the outer.
    ~tracelines() { sethosttracesink({}); }
    // Counts lines, not occurrences: a line holding the part twice adds one.
    int count(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : lines)
        {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> lines;
};
} // namespace

TEST(editorload, tilelistsfilltherowsofthewholelevel)
{
    struct tilecase
    {
        const char* contents;
        // Each list ends with a 0 beyond the given tiles, to show that nothing follows them.
        std::vector<int> first; // tiles 0, 1, 2, ... of row 0
    };
    // Items are read leniently. In the fourth case the spaces around 7 are ignored, x becomes 0,
    // 9.5 is cut to 9, -2 keeps its sign and the empty item still takes a place as 0, so 4 lands
    // in column 5.
    const tilecase cases[] = {
        {"1,2,3", {1, 2, 3, 0}},
        {"1,2,3,", {1, 2, 3, 0}},
        {"1,\n2,\r\n3", {1, 2, 3, 0}},
        {" 7 , x, 9.5,-2,,4", {7, 0, 9, -2, 0, 4, 0}},
        {"", {0, 0}},
    };
    testlevel level(leveldocument({}));
    for (const tilecase& c : cases)
    {
        SCOPED_TRACE(c.contents);
        // Whatever the level before left in the grid is cleared.
        std::fill(editor::contents.begin(), editor::contents.end(), 5);
        levelparts p;
        p.contents = c.contents;
        level.parse(leveldocument(p));
        level.load();
        for (size_t i = 0; i < c.first.size(); i++)
        {
            EXPECT_EQ(tile(int(i), 0), c.first[i]) << "tile " << i;
        }
        // The grid's very last tile, far outside this 2 by 1 level, shows that the clearing covers
        // the whole grid and not just the level's part.
        EXPECT_EQ(tile(799, 599), 0);
    }

    // A level two rooms wide takes 80 tiles a row; the next row starts 800 further on.
    std::string list;
    // Tile i holds i + 1 and belongs at column i % 80, row i / 80. The 170 tiles fill rows 0 and 1
    // and ten columns of row 2, so the last one, 170, sits at (9, 2).
    for (int i = 0; i < 170; i++)
    {
        list += std::to_string(i + 1) + ",";
    }
    levelparts p;
    p.contents = list;
    level.parse(leveldocument(p));
    level.load();
    EXPECT_EQ(tile(79, 0), 80);
    EXPECT_EQ(tile(80, 0), 0);
    EXPECT_EQ(tile(0, 1), 81);
    EXPECT_EQ(tile(9, 2), 170);
    EXPECT_EQ(tile(10, 2), 0);
}

TEST(editorload, recordsobjectsandscriptscomeindocumentorder)
{
    levelparts p;
    p.meta = "<Title>A &amp; B</Title><Creator> Cy </Creator><Desc1>one</Desc1><Desc2>two</Desc2>"
             "<Desc3>three</Desc3><website>w.example</website>";
    // Every attribute of the first object has its own value, so two swapped fields would show. The
    // second leaves out p1 to p6 and the text.
    p.objects = levelobject("x=\"3\" y=\"4\" t=\"18\" p1=\"1\" p2=\"2\" p3=\"3\" p4=\"4\" p5=\"5\" "
                            "p6=\"6\"",
                            "hello there") +
                levelobject("x=\"79\" y=\"29\" t=\"9\"");
    p.rooms = record("tileset=\"2\" tilecol=\"3\" platx1=\"8\" platy1=\"16\" platx2=\"300\" "
                     "platy2=\"200\" platv=\"6\" enemyx1=\"1\" enemyy1=\"2\" enemyx2=\"3\" "
                     "enemyy2=\"4\" enemytype=\"9\" warpdir=\"1\" directmode=\"1\"",
                     "First Room") +
              record("tileset=\"1\"");
    // Each bar ends a line, and the bar at the very end leaves one more empty line, which makes
    // six.
    p.script = "intro:|say(1)|hi||outro:|";
    testlevel level(leveldocument(p));
    level.load();

    // The entity is decoded, while the spaces around the creator's name are kept.
    EXPECT_EQ(editor::editordata.title, "A & B");
    EXPECT_EQ(editor::editordata.creator, " Cy ");
    EXPECT_EQ(editor::Desc1 + editor::Desc2 + editor::Desc3, "onetwothree");
    EXPECT_EQ(editor::website, "w.example");
    EXPECT_EQ(editor::mapwidth, 2);
    EXPECT_EQ(editor::mapheight, 1);
    EXPECT_EQ(editor::levmusic, 3);
    EXPECT_EQ(editor::version, 2);

    ASSERT_EQ(editor::editordata.numedentities, 2);
    const edentitiesclass& terminal = editor::edentity[0];
    EXPECT_EQ(std::vector<int>({terminal.x, terminal.y, terminal.t, terminal.p1, terminal.p2,
                                terminal.p3, terminal.p4, terminal.p5, terminal.p6}),
              std::vector<int>({3, 4, 18, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(terminal.scriptname, "hello there");
    EXPECT_EQ(editor::edentity[1].scriptname, "");
    EXPECT_EQ(editor::edentity[1].p1, 0);
    // load counts the trinkets itself: the object with t 9 is the one found, without a separate
    // call to countstuff.
    EXPECT_EQ(editor::numtrinkets, 1);

    const edlevelclass& first = editor::level[0];
    EXPECT_EQ(first.roomname, "First Room");
    EXPECT_EQ(
        std::vector<int>({first.tileset, first.tilecol, first.platx1, first.platy1, first.platx2,
                          first.platy2, first.platv, first.enemyx1, first.enemyy1, first.enemyx2,
                          first.enemyy2, first.enemytype, first.warpdir, first.directmode}),
        std::vector<int>({2, 3, 8, 16, 300, 200, 6, 1, 2, 3, 4, 9, 1, 1}));
    // A missing attribute is 0, not the record's default: no platv stops the platforms.
    const edlevelclass& second = editor::level[1];
    EXPECT_EQ(second.tileset, 1);
    EXPECT_EQ(second.platv, 0);
    EXPECT_EQ(second.platx2, 0);
    EXPECT_EQ(second.enemyy2, 0);
    // Records after the last element keep the reset's values.
    EXPECT_EQ(editor::level[2].platv, 4);
    // Only two records were given, so index 2 is the first one left alone. Its reset colour is 2,
    // not the 0 that a missing attribute would give.
    EXPECT_EQ(editor::level[2].tilecol, 2);

    EXPECT_EQ(editor::customscript,
              std::vector<std::string>({"intro:", "say(1)", "hi", "", "outro:", ""}));
    // A line ending in a colon opens a hook, stored without the colon; the other four lines make
    // none.
    EXPECT_EQ(editor::numhooks, 2);
    EXPECT_EQ(editor::hooklist[0], "intro");
    EXPECT_EQ(editor::hooklist[1], "outro");
}

TEST(editorload, noscriptisoneemptylineandanyversionreads)
{
    levelparts p;
    std::string xml = leveldocument(p);
    // Replaces the 11 characters of the root element's version attribute. The XML declaration says
    // 1.0, so the search passes over it.
    xml.replace(xml.find("version=\"2\""), 11, "version=\"banana\"");
    testlevel level(xml);
    level.load();
    // A document without a script element still gives one empty line, unlike one that does not
    // parse, which leaves no lines at all.
    EXPECT_EQ(editor::customscript, std::vector<std::string>({""}));
    EXPECT_EQ(editor::numhooks, 0);
    EXPECT_EQ(editor::editordata.title, "Tiny");
    EXPECT_EQ(editor::mapwidth, 2);
}

TEST(editorload, thereseteraseseverythingbuttheenemylookanddirectmode)
{
    levelparts big;
    // Six records reach index 5, and only that one carries values. The second document has three
    // records, so whatever index 5 holds after it was left by the reset and not written by a
    // record.
    for (int n = 0; n < 6; n++)
    {
        big.rooms +=
            record(n == 5 ? "enemytype=\"7\" directmode=\"2\" platv=\"9\" tilecol=\"30\"" : "");
    }
    big.objects = levelobject("x=\"1\" y=\"1\" t=\"9\"");
    big.script = "a:|b";
    testlevel level(leveldocument(big));
    level.load();
    ASSERT_EQ(editor::level[5].enemytype, 7);

    levelparts small;
    small.rooms = record("") + record("") + record("");
    level.parse(leveldocument(small));
    level.load();
    EXPECT_EQ(editor::level[5].enemytype, 7);
    EXPECT_EQ(editor::level[5].directmode, 2);
    // The first document set 9 here and 30 for the colour below; both are back at the reset's
    // values, while the two fields above survived.
    EXPECT_EQ(editor::level[5].platv, 4);
    EXPECT_EQ(editor::level[5].tilecol, 5);
    EXPECT_EQ(editor::editordata.numedentities, 0);
    EXPECT_EQ(editor::numtrinkets, 0);

    // Set by hand to values the reset must visibly change.
    editor::warpent = 12;
    editor::titlemod = true;
    editor::reset();
    EXPECT_EQ(editor::mapwidth, 5);
    EXPECT_EQ(editor::mapheight, 5);
    EXPECT_EQ(editor::editordata.title, "Untitled Level");
    EXPECT_EQ(editor::editordata.creator, "Unknown");
    EXPECT_EQ(editor::levmusic, 0);
    // Records lie 20 to a row, so this is room (3, 4), index 83. The reset colours checked here
    // fit x + y wrapped at 32: 3 + 4 gives 7, and 19 + 19 = 38 gives 6 for the last room.
    const edlevelclass& r = editor::level[3 + 20 * 4];
    EXPECT_EQ(r.tilecol, 7);
    EXPECT_EQ(r.platv, 4);
    EXPECT_EQ(r.platx2, 320);
    EXPECT_EQ(editor::level[19 + 20 * 19].tilecol, 6);
    EXPECT_TRUE(editor::customscript.empty());
    // The hook list keeps its full length through a reset, while the script is emptied.
    EXPECT_EQ(editor::hooklist.size(), size_t(editor::MAX_HOOKS));
    EXPECT_EQ(editor::warpent, -1);
    EXPECT_FALSE(editor::titlemod);
    // The objects stay where they were; only their count is gone.
    EXPECT_EQ(editor::edentity[0].t, 9);
}

TEST(editorload, documentsthatgotoofararekeptinsidethemodel)
{
    struct sizecase
    {
        const char* width;
        const char* height;
        int w, h;
        // One line for each dimension that had to be changed: 25 by 25 gives two, 20 by 20 none.
        int traces;
    };
    // Sizes are held between 1 and 20. Text that is no number ends at 1 like 0 does, and a number
    // too large for an int ends at 20 instead of wrapping.
    const sizecase sizes[] = {
        {"0", "5", 1, 5, 1},   {"-3", "2", 1, 2, 1},           {"25", "25", 20, 20, 2},
        {"abc", "1", 1, 1, 1}, {"99999999999", "3", 20, 3, 1}, {"20", "20", 20, 20, 0}};
    testlevel level(leveldocument({}));
    for (const sizecase& c : sizes)
    {
        SCOPED_TRACE(std::string(c.width) + " by " + c.height);
        levelparts p;
        p.width = c.width;
        p.height = c.height;
        level.parse(leveldocument(p));
        // Created after the parse and destroyed with each pass, so it hears only this load.
        tracelines trace;
        level.load();
        EXPECT_EQ(editor::mapwidth, c.w);
        EXPECT_EQ(editor::mapheight, c.h);
        EXPECT_EQ(trace.count("player level 16: map"), c.traces);
    }

    // Objects past 3000, records past 400 and tiles past the grid's last row: the first are
    // kept, each overflow is told once.
    levelparts p;
    // One room wide and 20 high makes rows of 40 tiles and 600 rows, so the tile list can pass the
    // grid's last row without being huge.
    p.width = "1";
    p.height = "20";
    p.music = "99999999999";
    for (int i = 0; i < 3001; i++)
    {
        p.objects += levelobject("x=\"" + std::to_string(i % 40) + "\" t=\"9\"");
    }
    for (int n = 0; n < 401; n++)
    {
        // Each record's colour is its own index, so 399 at the last slot shows that the extra
        // record did not overwrite it.
        p.rooms += record("tilecol=\"" + std::to_string(n) + "\"");
    }
    // Writes 1 for rows 0 to 598, then 2 for row 599 and for 100 tiles beyond it. A 2 at (39, 599)
    // and a 1 at (0, 598) show that the surplus neither wrapped nor shifted the rows.
    for (int i = 0; i < 40 * 600 + 100; i++)
    {
        p.contents += i < 40 * 599 ? "1," : "2,";
    }
    level.parse(leveldocument(p));
    tracelines trace;
    level.load();
    // A song number beyond int stops at the largest int.
    EXPECT_EQ(editor::levmusic, INT_MAX);
    EXPECT_EQ(editor::editordata.numedentities, 3000);
    EXPECT_EQ(editor::level[399].tilecol, 399);
    EXPECT_EQ(tile(39, 599), 2);
    EXPECT_EQ(tile(0, 598), 1);
    EXPECT_EQ(trace.count("3001 objects"), 1);
    EXPECT_EQ(trace.count("401 room records"), 1);
    EXPECT_EQ(trace.count("dropped"), 1);
    // Three lines in all, one for each overflow; the oversized song number and the uncounted
    // trinkets add none.
    EXPECT_EQ(trace.lines.size(), 3u);
    // Only the first 20 trinkets count: the collect record has 20 slots.
    EXPECT_EQ(editor::numtrinkets, 20);
}

TEST(editorload, adocumentthatdoesnotparsekeepsitsentryandloadsasthereset)
{
    // A good document is loaded first, so that the 5 by 5 further down can only come from the
    // failed load's reset and not from an untouched model.
    testlevel level(leveldocument({}));
    level.load();
    ASSERT_EQ(editor::mapwidth, 2);
    EXPECT_FALSE(level.parse("<MapData><Data><mapwidth>3</Data>"));
    editor::getDirectoryData();
    // The unreadable document keeps its place in the list with a file name and an empty title, so
    // list positions still match slot numbers.
    ASSERT_EQ(editor::ListOfMetaData.size(), 17u);
    EXPECT_EQ(editor::ListOfMetaData[16].filename, "16");
    EXPECT_EQ(editor::ListOfMetaData[16].title, "");

    tracelines trace;
    level.load();
    EXPECT_EQ(editor::mapwidth, 5);
    EXPECT_EQ(editor::editordata.title, "Untitled Level");
    EXPECT_EQ(editor::customscript.size(), 0u);
    EXPECT_EQ(trace.count("player level 16:"), 1);
    // Slots run from 0 to 16. These two lie just past either end, and the model must still hold
    // the reset's size afterwards.
    editor::load(17);
    editor::load(-1);
    EXPECT_EQ(editor::mapwidth, 5);
}

TEST(editorlist, seventeenentriesinlistorderwiththeirdifficulty)
{
    editor::init();
    ASSERT_EQ(editor::ListOfMetaData.size(), 17u);
    // The difficulties are matched to levels by position, so a change in the list's order has to
    // be made here too.
    EXPECT_EQ(editor::playerlevel_spikyness,
              std::vector<int>({1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5}));
    for (int t = 0; t < 17; t++)
    {
        const LevelMetaData& entry = editor::ListOfMetaData[t];
        EXPECT_EQ(entry.filename, std::to_string(t));
        EXPECT_EQ(entry.file_num, t);
        EXPECT_EQ(entry.version, 2);
        EXPECT_TRUE(editor::playerlevel[t].ok) << t;
        EXPECT_FALSE(entry.title.empty()) << t;
        EXPECT_FALSE(entry.creator.empty()) << t;
    }
    // The entry is read from the document, not from the loaded level.
    levelparts p;
    // Every element has its own text and Creator comes before Title, so the joined string below
    // shows a swapped field and proves that order in the document does not matter.
    p.meta = "<Creator>C</Creator><Title>T</Title><Created>then</Created><Modified>now</Modified>"
             "<Modifiers>m</Modifiers><Desc1>1</Desc1><Desc2>2</Desc2><Desc3>3</Desc3>"
             "<website>w</website>";
    // Only parsed into slot 4 and never loaded, so the entry can have no other source than the
    // document.
    testlevel level(leveldocument(p), 4);
    const LevelMetaData entry = editor::getLevelMetaData(4);
    EXPECT_EQ(entry.title + entry.creator + entry.timeCreated + entry.timeModified +
                  entry.modifier + entry.Desc1 + entry.Desc2 + entry.Desc3 + entry.website,
              "TCthennowm123w");
    EXPECT_EQ(entry.filename, "4");
}

TEST(editorscreens, theeditorsscreensonlysaytheyshouldnotrun)
{
    tracelines trace;
    editor::editorrender();
    editor::editorlogic();
    editor::editorinput();
    editor::save();
    // Compares the whole list, so it also checks that save, the fourth call, traces nothing.
    EXPECT_EQ(trace.lines,
              std::vector<std::string>({"ERROR: Editorrender called", "ERROR: Editorlogic called",
                                        "ERROR: Editorinput called"}));
}

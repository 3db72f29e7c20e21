// Damaged documents (tests/data/fuzz/playerlevel/, written by tools/levels/makedamagedlevels.py):
// each loads into a level that stays inside the model, whose every room builds. The sanitizer
// build runs this over the same files the fuzzer starts from.
#include "leveltestsupport.h"

#include "game/gamemodes.h"
#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "harness/playstart.h"
#include "host/hosttrace.h"
#include "shell/main.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
// One row of the table below. Documents that do not parse expect 5 by 5 with nothing in it, which
// is what the reset leaves.
struct expected
{
    bool parses;
    // The counts can be smaller than the objects in the file: objects3001 keeps 3000 objects but
    // counts 20 trinkets and 20 crewmates.
    int width, height, objects, trinkets, crewmates;
};

std::string readfile(const std::filesystem::path& path)
{
    // Binary mode hands the parser the file's exact bytes, with no line-end conversion.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(damagedlevels, everydamageddocumentloadsinsidethemodelandeveryroombuilds)
{
    const std::map<std::string, expected> cases = {
        {"good", {true, 2, 1, 5, 1, 1}},          {"truncated", {false, 5, 5, 0, 0, 0}},
        {"unclosed", {false, 5, 5, 0, 0, 0}},     {"empty", {false, 5, 5, 0, 0, 0}},
        {"wrongroot", {true, 1, 1, 0, 0, 0}},     {"nodata", {true, 1, 1, 0, 0, 0}},
        {"size0", {true, 1, 1, 5, 1, 1}},         {"sizeminus3", {true, 2, 1, 5, 1, 1}},
        {"size25", {true, 20, 20, 5, 1, 1}},      {"objects3001", {true, 2, 1, 3000, 20, 20}},
        {"records401", {true, 2, 1, 5, 1, 1}},    {"longcontents", {true, 1, 20, 5, 1, 1}},
        {"hugenumbers", {true, 20, 20, 8, 0, 1}},
    };
    // One game serves all the files, so each document also loads over what the previous one left
    // behind.
    headlessgame run("");
    Main& m = *run.game;
    // Swallows the trace lines that damaged documents cause; the sink is cleared again after the
    // loop.
    sethosttracesink([](const std::string&) {});
    const std::filesystem::path corpus = std::string(QOPPLE_TEST_DATA) + "/fuzz/playerlevel";
    // Checked against the table's size at the end. With the lookup below, a file without a row
    // fails, and so does a row without a file.
    int seen = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpus))
    {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(cases.count(name)) << "a corpus file without expectations";
        const expected& e = cases.at(name);
        // Takes slot 0 for this pass only; its destructor puts the shipped document back and
        // resets the model.
        testlevel level(readfile(file.path()), 0);
        EXPECT_EQ(editor::playerlevel[0].ok, e.parses);
        preparelevel(m, 0);
        EXPECT_EQ(editor::mapwidth, e.width);
        EXPECT_EQ(editor::mapheight, e.height);
        EXPECT_EQ(editor::editordata.numedentities, e.objects);
        EXPECT_EQ(editor::numtrinkets, e.trinkets);
        EXPECT_EQ(editor::numcrewmates, e.crewmates);
        // The start lies in a room of the level.
        const gameclass& game = *m.game;
        // World rooms are the level's rooms plus 100, so a level 2 wide allows 100 and 101 here.
        EXPECT_GE(game.edsaverx, 100);
        EXPECT_LT(game.edsaverx, 100 + editor::mapwidth);
        EXPECT_GE(game.edsavery, 100);
        EXPECT_LT(game.edsavery, 100 + editor::mapheight);
        for (int y = 0; y < editor::mapheight; y++)
        {
            for (int x = 0; x < editor::mapwidth; x++)
            {
                m.map.gotoroom(100 + x, 100 + y, m.gxgfx, *m.game, m.obj, m.music);
                ASSERT_EQ(m.game->roomx, 100 + x);
                // The count may equal the vector's size but not pass it, or entities would be
                // indexed beyond the end.
                ASSERT_LE(m.obj.nentity, int(m.obj.entities.size()));
            }
        }
        // A second of play from the start.
        enterworldroom(m, game.edsaverx, game.edsavery, game.edsavex, game.edsavey, 0);
        run.run(30);
        EXPECT_EQ(m.game->gamestate, gamemodes::GAMEMODE);
        seen++;
    }
    sethosttracesink({});
    EXPECT_EQ(seen, int(cases.size()));

    // What the overflows keep.
    testlevel records(readfile(corpus / "records401.xml"), 0);
    records.load();
    // The model's last record is index 399, which holds the document's 400th; the 401st must not
    // have replaced it.
    EXPECT_EQ(editor::level[399].tilecol, 399);
    EXPECT_EQ(editor::level[399].roomname, "399");
    testlevel tiles(readfile(corpus / "longcontents.xml"), 0);
    tiles.load();
    // This level is 1 by 20 rooms, so its rows are 40 tiles wide and the last is row 599. Column
    // 40 lies just outside and stays 0.
    EXPECT_EQ(editor::contents[800 * 599], 81);
    EXPECT_EQ(editor::contents[40 + 800 * 599], 0);
}

// The level's pictures: the contact sheet holds every room as the game draws it, shrunk to a
// quarter at its place on the grid, and the card's preview is a room at a fifth, stored as the
// art is.
#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "host/pngcodec.h"
#include "levels/levelshotsheet.h"
#include "shell/main.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string DESIGNED = std::string(QOPPLE_TEST_DATA) + "/playerlevels/designed.xml";
constexpr int WALL = 480; // the fixture's wall tile, on the world sheet

// The mean of the factor by factor block at (x, y) of the picture, one channel at a time,
// rounded to the nearest.
uint32_t blockmean(const surface& s, int x, int y, int factor)
{
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        int sum = 0;
        for (int j = 0; j < factor; j++)
        {
            for (int i = 0; i < factor; i++)
            {
                sum += int(s.get(x * factor + i, y * factor + j) >> shift & 0xFF);
            }
        }
        out |= uint32_t((sum + factor * factor / 2) / (factor * factor)) << shift;
    }
    return out;
}

// The 8 by 8 cell (c, r) of the picture is the tile as the sheet holds it.
bool showstile(const surface& picture, int c, int r, const surface& tile)
{
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 8; x++)
        {
            if ((picture.get(c * 8 + x, r * 8 + y) | 0xFF000000u) != (tile.get(x, y) | 0xFF000000u))
            {
                return false;
            }
        }
    }
    return true;
}

std::string readbytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

uint32_t bigendian(const std::string& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint8_t(b[at + 3]);
}

// The chunks of a PNG by type, the IDATs joined.
std::map<std::string, std::string> chunks(const std::string& png)
{
    std::map<std::string, std::string> out;
    for (size_t at = 8; at + 8 <= png.size();)
    {
        const uint32_t length = bigendian(png, at);
        out[png.substr(at + 4, 4)] += png.substr(at + 8, length);
        at += 12 + length;
    }
    return out;
}
} // namespace

TEST(levelshots, thesheetholdseveryroomataquarteronthelevelsgrid)
{
    headlessgame run("");
    Main& m = *run.game;
    ASSERT_EQ(playlevelfile(m, DESIGNED, 2), std::nullopt);
    const std::vector<surface> rooms = levelshotsheet::rooms(m);
    ASSERT_EQ(rooms.size(), 2u);
    const surface sheet = levelshotsheet::sheet(rooms, 2);
    ASSERT_EQ(sheet.w, 160);
    ASSERT_EQ(sheet.h, 60);
    std::set<std::vector<uint32_t>> cells;
    for (int rx = 0; rx < 2; rx++)
    {
        SCOPED_TRACE(rx);
        // The picture is the room as the game draws it: its wall cells show the wall tile.
        const surface& room = rooms[size_t(rx)];
        const surface& wall = m.gxgfx.tiles2[WALL];
        EXPECT_TRUE(showstile(room, 0, 0, wall));
        EXPECT_TRUE(showstile(room, 39, 20, wall));
        EXPECT_FALSE(showstile(room, 20, 10, wall));
        std::vector<uint32_t> cell;
        int differing = 0;
        for (int y = 0; y < 60; y++)
        {
            for (int x = 0; x < 80; x++)
            {
                cell.push_back(sheet.get(rx * 80 + x, y) | 0xFF000000u);
                differing += cell.back() != blockmean(room, x, y, 4) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        cells.insert(cell);
    }
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(playlevelfile(m, DESIGNED + ".missing", 2),
              "cannot read level file: " + DESIGNED + ".missing: no such file");
}

TEST(levelshots, thepreviewisaroomatafifthstoredastheartis)
{
    headlessgame run("");
    Main& m = *run.game;
    ASSERT_EQ(playlevelfile(m, DESIGNED, 2), std::nullopt);
    // The card shows the room without the footer of its name, which covers its last row.
    const surface& wall = m.gxgfx.tiles2[WALL];
    EXPECT_FALSE(showstile(levelshotsheet::room(m, 1, 0, true), 20, 29, wall));
    const surface room = levelshotsheet::room(m, 1, 0, false);
    EXPECT_TRUE(showstile(room, 20, 29, wall));
    const surface preview = levelshotsheet::shrink(room, levelshotsheet::PREVIEW_SCALE);
    ASSERT_EQ(preview.w, 64);
    ASSERT_EQ(preview.h, 48);
    std::set<uint32_t> colours;
    for (int y = 0; y < 48; y++)
    {
        for (int x = 0; x < 64; x++)
        {
            ASSERT_EQ(preview.get(x, y), blockmean(room, x, y, 5)) << x << "," << y;
            colours.insert(preview.get(x, y));
        }
    }
    // Stored as docs/art.md says: eight bits a channel, a palette for 256 colours or fewer,
    // every row unfiltered; the pixels come back as they were.
    tempfolder folder;
    const std::string path = folder.path + "/playerlevel_2.png";
    ASSERT_TRUE(writeartpng(preview, path));
    const std::string png = readbytes(path);
    std::map<std::string, std::string> c = chunks(png);
    ASSERT_EQ(c["IHDR"].size(), 13u);
    EXPECT_EQ(bigendian(c["IHDR"], 0), 64u);
    EXPECT_EQ(bigendian(c["IHDR"], 4), 48u);
    EXPECT_EQ(int(c["IHDR"][8]), 8);
    const bool indexed = colours.size() <= 256;
    EXPECT_EQ(int(c["IHDR"][9]), indexed ? 3 : 6);
    EXPECT_EQ(c.count("PLTE"), indexed ? 1u : 0u);
    const size_t stride = 1 + 64 * (indexed ? 1 : 4);
    std::vector<unsigned char> rows(stride * 48);
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(c["IDAT"].data()),
                         c["IDAT"].size()),
              Z_OK);
    ASSERT_EQ(size, rows.size());
    for (size_t y = 0; y < 48; y++)
    {
        EXPECT_EQ(rows[y * stride], 0) << "row " << y;
    }
    surface decoded;
    ASSERT_TRUE(decodepng({reinterpret_cast<const uint8_t*>(png.data()), png.size()}, decoded));
    EXPECT_EQ(decoded.pixels, preview.pixels);
}

// The tool as levels are shipped with it: the sheet always, the preview when asked, a bad
// request refused with exit code 2 and nothing written.
TEST(levelshots, thetoolwritesthesheetandthepreview)
{
    tempfolder folder;
    const auto run = [&](const std::string& args)
    {
        const std::string command =
            std::string(QOPPLE_LEVELSHOTS) + " " + args + " 2>" + folder.path + "/errors";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const auto size = [](const std::string& path)
    {
        surface s;
        const std::string png = readbytes(path);
        decodepng({reinterpret_cast<const uint8_t*>(png.data()), png.size()}, s);
        return std::make_pair(s.w, s.h);
    };
    ASSERT_EQ(run(DESIGNED + "@2 " + folder.path + " --preview 1,0"), 0);
    EXPECT_EQ(size(folder.path + "/playerlevel_2_sheet.png"), std::make_pair(160, 60));
    EXPECT_EQ(size(folder.path + "/playerlevel_2.png"), std::make_pair(64, 48));
    EXPECT_EQ(run(DESIGNED + "@3 " + folder.path + " --preview 2,0"), 2);
    EXPECT_EQ(readbytes(folder.path + "/errors"),
              "qopple-levelshots: --preview room 2,0 lies outside the level\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/playerlevel_3_sheet.png"));
    // The preview a brief names is its own level's: level 0's brief does not draw slot 2.
    const std::string brief = std::string(QOPPLE_CONTENT) + "/playerlevels/briefs/00.brief";
    EXPECT_EQ(run(DESIGNED + "@2 " + folder.path + " --brief " + brief), 2);
    EXPECT_EQ(readbytes(folder.path + "/errors"),
              "qopple-levelshots: " + brief + " is the brief of level 0, not 2\n");
    EXPECT_EQ(run(DESIGNED + "@17 " + folder.path), 2);
    EXPECT_EQ(run(DESIGNED), 2);
}

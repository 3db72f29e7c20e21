// Every area's level-data class loads its rooms from their sources: a fixture room of each kind,
// compiled into a set of its own and put in place of the game's, through the real room change.
#include "harness/headlessgame.h"
#include "leveldata/roomrows.h"
#include "shell/main.h"
#include "shell/playfixture.h"
#include "world/tmap.h"
#include "world/worldconstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

extern const compiledrooms fixturerooms;

namespace
{
// The fixtures stand in for the game's rooms while a test runs.
class fixtureset
{
public:
    fixtureset() { roomrows::current = &fixturerooms; }
    ~fixtureset() { roomrows::current = &gamerooms; }
};

struct cell
{
    int column;
    int row;
    int tile;
};

struct classcase
{
    std::string name;
    int x;
    int y;
    std::function<void(gameclass&, entityclass&)> setup;
    int tileset;
    std::string title;
    int rcol;
    bool warpx;
    bool warpy;
    int background;
    // "type x,y pP dD" of each active entity but the player, in slot order; "block type x,y,w,h
    // n" of each block the room made (the map's spike and one-way zones left out), an activity
    // zone by the script its number chose.
    std::string objects;
    cell sample;
    // The song the room change starts, -1 for none.
    int song;
};

std::ostream& operator<<(std::ostream& out, const classcase& c)
{
    return out << c.name;
}

std::string objects(const entityclass& obj)
{
    std::string s;
    for (int i = 1; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        if (e.active)
        {
            s += std::to_string(e.type) + " " + std::to_string(int(e.xp)) + "," +
                 std::to_string(int(e.yp)) + " p" + std::to_string(e.para) + " d" +
                 std::to_string(e.dir) + "; ";
        }
    }
    for (int i = 0; i < obj.nblocks; i++)
    {
        const blockclass& b = obj.blocks[i];
        if (b.active && b.type != DAMAGE && b.type != DIRECTIONAL)
        {
            s += "block " + std::to_string(b.type) + " " + std::to_string(b.xp) + "," +
                 std::to_string(b.yp) + "," + std::to_string(b.wp) + "," + std::to_string(b.hp) +
                 " " + (b.type == ACTIVITY ? b.script : std::to_string(b.trigger)) + "; ";
        }
    }
    return s;
}

// Enters the room the way play does: the player is there first, then the room change.
void enter(Main& m, int x, int y)
{
    m.map.finalmode = x < WORLD_MIN;
    m.obj.createentity(*m.game, 152, 100, ENTITY_PLAYER);
    m.map.gotoroom(x, y, m.gxgfx, *m.game, m.obj, m.music);
}

class roomclasses : public testing::TestWithParam<classcase>
{
};

TEST_P(roomclasses, loadtheroomasitssourcesays)
{
    const fixtureset fixtures;
    headlessgame run("");
    Main& m = *run.game;
    const classcase& c = GetParam();
    c.setup(*m.game, m.obj);
    m.music.nicechange = -1;
    enter(m, c.x, c.y);
    EXPECT_EQ(m.map.tileset, c.tileset);
    EXPECT_EQ(m.map.roomname, c.title);
    EXPECT_EQ(m.gxgfx.rcol, c.rcol);
    EXPECT_EQ(m.map.warpx, c.warpx);
    EXPECT_EQ(m.map.warpy, c.warpy);
    EXPECT_EQ(m.map.background, c.background);
    EXPECT_EQ(objects(m.obj), c.objects);
    EXPECT_EQ(m.map.contents[c.sample.column + ROOM_COLUMNS * c.sample.row], c.sample.tile);
    EXPECT_EQ(m.music.nicechange, c.song);
    EXPECT_FALSE(m.game->test) << m.game->teststring;
}

void nothing(gameclass&, entityclass&) {}

// Entity types: 8 checkpoint, 11 warp token, 12 crewman, 1 mover, 15 trophy; block types:
// 0 a wall, 1 trigger, 5 activity zone.
INSTANTIATE_TEST_SUITE_P(
    fixtures, roomclasses,
    testing::Values(
        classcase{"warp",
                  114,
                  101,
                  nothing,
                  TILESET_WORLD,
                  "Fixture Warp",
                  4,
                  false,
                  true,
                  BACKGROUND_SCROLL_UP,
                  "8 48,184 p50500 d0; 8 160,184 p52510 d0; 11 152,112 p0 d0; 11 200,112 p0 d0; ",
                  {0, 0, 92},
                  12},
        classcase{"warptrial",
                  114,
                  101,
                  [](gameclass& g, entityclass&) { g.intimetrial = true; },
                  TILESET_WORLD,
                  "Fixture Warp",
                  4,
                  false,
                  true,
                  BACKGROUND_SCROLL_UP,
                  "8 48,184 p50500 d0; 8 160,184 p52510 d0; 11 152,112 p0 d0; 11 200,112 p0 d0; "
                  "block 0 0,0,8,240 0; ",
                  {0, 12, 0},
                  12},
        // The laboratory's spikes in its colour 2; its blue crewman faces right.
        classcase{"lab",
                  103,
                  104,
                  nothing,
                  TILESET_WORLD,
                  "Fixture Lab",
                  2,
                  false,
                  false,
                  BACKGROUND_BOXES,
                  "8 240,184 p258510 d0; 12 32,177 p1 d1; block 1 192,0,32,240 33; ",
                  {6, 25, 67},
                  -1},
        // The final frame wraps left-right and takes colour 6; the room ends the swn mode; its
        // trigger and crewman hold only with the right save.
        classcase{"final",
                  53,
                  51,
                  [](gameclass& g, entityclass&)
                  {
                      g.swnmode = true;
                      g.lastsaved = 2;
                  },
                  TILESET_WORLD,
                  "Fixture Final",
                  6,
                  true,
                  false,
                  BACKGROUND_SCROLL_LEFT,
                  "8 48,184 p51530 d0; 8 96,184 p51531 d0; 12 200,177 p0 d0; "
                  "block 1 0,0,320,240 37; ",
                  {5, 2, 98 + 161},
                  8},
        classcase{"towerside",
                  110,
                  104,
                  nothing,
                  TILESET_TOWER,
                  "Fixture Tower Side",
                  0,
                  false,
                  false,
                  BACKGROUND_TOWER_B,
                  "8 48,184 p50520 d0; 12 264,185 p0 d0; block 1 208,0,32,240 36; ",
                  {5, 12, 28},
                  -1},
        // The elephant's cave on the station sheet, thirty rows; the red crewmate comes after
        // the spike pass.
        classcase{"station30",
                  111,
                  108,
                  [](gameclass& g, entityclass&) { g.crewstats[CREW_RED] = true; },
                  TILESET_STATION,
                  "",
                  0,
                  false,
                  false,
                  BACKGROUND_STARS,
                  "1 64,96 p0 d0; 12 235,81 p0 d0; block 5 203,0,96,240 talkred; ",
                  {5, 2, 495 + 161},
                  -1},
        classcase{"secretlab",
                  116,
                  105,
                  [](gameclass& g, entityclass&)
                  {
                      g.insecretlab = true;
                      g.crewstats[CREW_RED] = true;
                      g.crewstats[CREW_GREEN] = true;
                      g.crewstats[CREW_BLUE] = true;
                  },
                  TILESET_WORLD,
                  "",
                  1,
                  false,
                  false,
                  BACKGROUND_BOXES,
                  "15 152,168 p20 d0; 15 152,24 p19 d0; 12 231,81 p0 d0; 11 152,112 p0 d0; "
                  "block 1 8,0,8,8 10; block 1 16,0,8,8 12; block 1 24,0,8,8 13; "
                  "block 1 32,0,8,8 15; block 1 40,0,8,8 16; block 1 48,0,8,8 35; "
                  "block 1 56,0,8,8 38; block 1 64,0,8,8 39; block 1 72,0,8,8 40; "
                  "block 1 80,0,8,8 41; block 1 88,0,8,8 42; block 1 96,0,8,8 43; "
                  "block 1 104,0,8,8 44; block 1 112,0,8,8 45; block 1 120,0,8,8 46; "
                  "block 1 128,0,8,8 85; block 1 136,0,8,8 3500; ",
                  {4, 3, 0},
                  -1}));

// The epilogue's state picks the map and the triggers: "altstates:N" holds only for N.
TEST(roomclasses, altstatesholdsforitsstateonly)
{
    const fixtureset fixtures;
    for (int state : {1, 2})
    {
        headlessgame run("");
        Main& m = *run.game;
        m.obj.altstates = state;
        enter(m, 116, 105);
        const std::string made = objects(m.obj);
        EXPECT_EQ(m.map.contents[18 + ROOM_COLUMNS * 13] != 0, state == 2) << state;
        EXPECT_EQ(made.find("block 1 0,0,8,8 9;") != std::string::npos, state == 1) << made;
        EXPECT_EQ(made.find("block 1 8,0,8,8 10;") != std::string::npos, state != 1) << made;
    }
}

// The objects after the map's tile pass take their block slots after its spike zones.
TEST(roomclasses, objectsaftercomeafterthetilepass)
{
    const fixtureset fixtures;
    headlessgame run("");
    Main& m = *run.game;
    m.game->crewstats[CREW_RED] = true;
    enter(m, 111, 108);
    ASSERT_EQ(m.obj.nblocks, 2);
    EXPECT_EQ(m.obj.blocks[0].type, DAMAGE);
    EXPECT_EQ(m.obj.blocks[1].type, ACTIVITY);
    EXPECT_TRUE(m.obj.nearelephant);
}

// A row pushed long and a room pushed a row too many leave the rows the map parses as they are.
TEST(roomclasses, extrazerosarepushedbutnotparsed)
{
    const fixtureset fixtures;
    headlessgame run("");
    Main& m = *run.game;
    enter(m, 103, 104);
    EXPECT_EQ(std::count(tmap::contents[20].begin(), tmap::contents[20].end(), ','), 46);
    EXPECT_EQ(m.map.contents[1 + ROOM_COLUMNS * 21], 286 + 122);
    enter(m, 53, 51);
    ASSERT_GE(tmap::contents.size(), 30u);
    std::string zeros = "0";
    for (int i = 1; i < ROOM_COLUMNS; i++)
    {
        zeros += ",0";
    }
    EXPECT_EQ(tmap::contents[29], zeros);
}

// A final-frame room's teleporter and trinket have no cell on the world's map, so the map's
// teleporters keep their places; a tower-side room's teleporter, a world room's, takes its cell.
TEST(roomclasses, onlyworldroomsputcellsonthemap)
{
    headlessgame run("");
    Main& m = *run.game;
    const int builtin = m.map.numteleporters - gamerooms.teleportercount;
    const int builtintrinkets = m.map.numshinytrinkets - gamerooms.trinketcount;
    const fixtureset fixtures;
    m.map.initmapdata();
    ASSERT_EQ(m.map.numteleporters, builtin + 1);
    EXPECT_EQ(m.map.numshinytrinkets, builtintrinkets);
    EXPECT_EQ(std::pair(m.map.teleporters[0].x, m.map.teleporters[0].y), std::pair(10, 4));
    for (int t = 0; t < m.map.numteleporters; t++)
    {
        EXPECT_GE(m.map.teleporters[t].x, 0) << t;
        EXPECT_GE(m.map.teleporters[t].y, 0) << t;
    }
}

struct missingcase
{
    std::string name;
    int x;
    int y;
    std::string title;
    std::string teststring;
};

std::ostream& operator<<(std::ostream& out, const missingcase& c)
{
    return out << c.name;
}

class roommissing : public testing::TestWithParam<missingcase>
{
};

// A key of an area with no source loads empty, named and flagged as that area's class says.
TEST_P(roommissing, loadsemptyasitsareasays)
{
    const fixtureset fixtures;
    headlessgame run("");
    Main& m = *run.game;
    const missingcase& c = GetParam();
    enter(m, c.x, c.y);
    EXPECT_EQ(m.map.roomname, c.title);
    EXPECT_EQ(m.game->test, !c.teststring.empty());
    if (!c.teststring.empty())
    {
        EXPECT_EQ(m.game->teststring, c.teststring);
    }
    EXPECT_EQ(m.map.tileset, c.x == 111 && c.y == 104 ? TILESET_TOWER : TILESET_WORLD);
    for (int i = 0; i < ROOM_COLUMNS * 29; i++)
    {
        ASSERT_EQ(m.map.contents[i], 0) << i;
    }
    EXPECT_EQ(objects(m.obj), "");
}

INSTANTIATE_TEST_SUITE_P(fixtures, roommissing,
                         testing::Values(missingcase{"warp", 115, 101, "Untitled room [51,50]",
                                                     "ERROR: Map not found in Warp Area"},
                                         missingcase{"lab", 102, 104, "Outer Space",
                                                     "ERROR: Map not found in Lab Area"},
                                         missingcase{"final", 46, 53, "Outer Space", ""},
                                         missingcase{"towerside", 111, 104, "Outer Space", ""},
                                         missingcase{"world", 106, 103, "", ""}));
struct tokencase
{
    int tokenx;
    int tokeny;
    int tox;
    int toy;
    // The player's coordinate the token sets, and the other, which it keeps with its gravity:
    // where the touch found it, rising from 2 pixels over the token.
    double setx;
    double sety;
};

std::ostream& operator<<(std::ostream& out, const tokencase& c)
{
    return out << "(" << c.tokenx << "," << c.tokeny << ")";
}

class roomclasstoken : public testing::TestWithParam<tokencase>, public playsession
{
};

// A token that sets one coordinate keeps the other and the player's gravity.
TEST_P(roomclasstoken, setsonecoordinateandkeepstherest)
{
    const fixtureset fixtures;
    const tokencase& c = GetParam();
    play(corridor(), 100, 193);
    map.gotoroom(114, 101, m.gxgfx, game, obj, m.music);
    player().xp = c.tokenx;
    player().yp = c.tokeny - 2;
    game.gravitycontrol = 1;
    for (int frame = 0; frame < 5 && game.flashlight == 0; frame++)
    {
        run.step();
    }
    EXPECT_EQ(game.roomx, c.tox);
    EXPECT_EQ(game.roomy, c.toy);
    EXPECT_DOUBLE_EQ(player().xp, c.setx);
    EXPECT_DOUBLE_EQ(player().yp, c.sety);
    EXPECT_EQ(game.gravitycontrol, 1);
    EXPECT_FALSE(game.teleport);
}

INSTANTIATE_TEST_SUITE_P(fixtures, roomclasstoken,
                         testing::Values(tokencase{152, 112, 113, 100, 152, 225},
                                         tokencase{200, 112, 114, 102, 0, 107.25}));
} // namespace

// The laboratory's 44 rooms are told apart by their titles alone: no two alike, each one that
// fits the footer. The open world's rooms in the same columns show no title.
TEST(roomclasses, laboratorytitlesarealldifferent)
{
    std::set<std::string> seen;
    for (int i = 0; i < gamerooms.titlecount; i++)
    {
        const compiledtitle& t = gamerooms.titles[i];
        const bool lab = t.x >= 100 && t.x <= 107 && ((t.y >= 100 && t.y <= 104) || t.y >= 115);
        if (!lab || *t.mode != '\0' || *t.text == '\0')
        {
            continue;
        }
        const std::string text = t.text;
        EXPECT_TRUE(seen.insert(text).second) << "(" << t.x << "," << t.y << ") " << text;
        EXPECT_GE(text.size(), 5u) << text;
        EXPECT_LE(text.size(), 35u) << text;
    }
    EXPECT_EQ(seen.size(), 44u);
}

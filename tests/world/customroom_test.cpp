// Player-level rooms entered through the room change: the room's settings, its tiles, the
// objects placed in it, the wrap at the level's size, and levels whose data lies out of range.
#include "shell/playfixture.h"
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "host/hosttrace.h"
#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace
{
// A tile that tells rooms and cells apart: no two cells of a 3 by 2 level share one.
int markertile(int levelx, int levely)
{
    return 100 + levelx + 3 * 40 * levely;
}
// Puts the model back to an empty level of the default size, so that no test leaks its level.
void clearlevel()
{
    editor::level.assign(editor::level.size(), edlevelclass());
    editor::edentity.assign(editor::edentity.size(), edentitiesclass());
    std::fill(editor::contents.begin(), editor::contents.end(), 0);
    editor::editordata.numedentities = 0;
    editor::numtrinkets = 0;
    editor::numcrewmates = 0;
    editor::mapwidth = 5;
    editor::mapheight = 5;
}

int countactive(const entityclass& obj, int type)
{
    int n = 0;
    for (int i = 0; i < obj.nentity; i++)
    {
        n += obj.entities[i].active && obj.entities[i].type == type ? 1 : 0;
    }
    return n;
}
} // namespace

class customroomtest : public worldtest
{
protected:
    void SetUp() override
    {
        clearlevel();
        map.custommode = true;
        setsize(3, 2);
    }

    void TearDown() override { clearlevel(); }

    // A level of w by h rooms whose every cell holds its own marker tile.
    static void setsize(int w, int h)
    {
        editor::mapwidth = w;
        editor::mapheight = h;
        for (int y = 0; y < 30 * h; y++)
        {
            for (int x = 0; x < 40 * w; x++)
            {
                editor::contents[x + editor::GRID_COLUMNS * y] = markertile(x, y);
            }
        }
    }

    static edlevelclass& room(int x, int y) { return editor::level[x + editor::maxwidth * y]; }

    static void place(int x, int y, int t, int p1 = 0, int p2 = 0, int p3 = 0,
                      const std::string& text = "")
    {
        edentitiesclass& e = editor::edentity[editor::editordata.numedentities++];
        e.x = x;
        e.y = y;
        e.t = t;
        e.p1 = p1;
        e.p2 = p2;
        e.p3 = p3;
        e.scriptname = text;
    }

    // The room's tiles are the level's tiles of room (x, y), every one of the 30 rows.
    void expectroomtiles(int x, int y)
    {
        for (int r = 0; r < 30; r++)
        {
            for (int c = 0; c < 40; c++)
            {
                ASSERT_EQ(map.contents[c + 40 * r], markertile(40 * x + c, 30 * y + r))
                    << "cell " << c << "," << r << " of room " << x << "," << y;
            }
        }
    }

    std::vector<entclass> madeentities() const
    {
        std::vector<entclass> out;
        for (int i = 0; i < obj.nentity; i++)
        {
            if (obj.entities[i].active && obj.entities[i].rule != RULE_PLAYER)
            {
                out.push_back(obj.entities[i]);
            }
        }
        return out;
    }
};

TEST_F(customroomtest, roomsettingscomefromtherecordbystyleandwrap)
{
    struct stylecase
    {
        int style, tilecol, warpdir;
        int tileset, background, rcol, customcol;
        bool warpx, warpy;
    };
    // rcol 9 is the colour left from before: only the lab style and wrapping rooms set one.
    const stylecase cases[] = {
        {EDTILESET_SPACESTATION, 5, WARPDIR_NONE, TILESET_STATION, BACKGROUND_STARS, 9, 6, false,
         false},
        {EDTILESET_OUTSIDE, 2, WARPDIR_NONE, TILESET_WORLD, BACKGROUND_STARS, 9, 35, false, false},
        {EDTILESET_LAB, 3, WARPDIR_NONE, TILESET_WORLD, BACKGROUND_BOXES, 3, 44, false, false},
        {EDTILESET_LAB, 3, WARPDIR_VERTICAL, TILESET_WORLD, BACKGROUND_SCROLL_UP, 3, 44, false,
         true},
        {EDTILESET_WARPZONE, 1, WARPDIR_NONE, TILESET_WORLD, BACKGROUND_STARS_UP, 9, 48, false,
         false},
        {EDTILESET_SHIP, 0, WARPDIR_HORIZONTAL, TILESET_WORLD, BACKGROUND_SCROLL_LEFT, 5, 53, true,
         false},
        {EDTILESET_SPACESTATION, 31, WARPDIR_BOTH, TILESET_STATION, BACKGROUND_TUNNEL, 2, 32, true,
         true},
        {EDTILESET_OUTSIDE, 8, WARPDIR_HORIZONTAL, TILESET_WORLD, BACKGROUND_SCROLL_LEFT, 6, 41,
         true, false},
        {7, 2, 4, TILESET_WORLD, BACKGROUND_STARS, 9, 1, false, false},
        {-1, 0, WARPDIR_BOTH, TILESET_WORLD, BACKGROUND_TUNNEL, 6, 1, true, true},
    };
    for (const stylecase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "style " << c.style << " colour " << c.tilecol << " wrap " << c.warpdir);
        edlevelclass& r = room(2, 1);
        r.tileset = c.style;
        r.tilecol = c.tilecol;
        r.warpdir = c.warpdir;
        r.roomname = "The Long Hall";
        m.gxgfx.rcol = 9;
        gotoroom(102, 101);
        EXPECT_EQ(map.tileset, c.tileset);
        EXPECT_EQ(map.background, c.background);
        EXPECT_EQ(m.gxgfx.rcol, c.rcol);
        EXPECT_EQ(game.customcol, c.customcol);
        EXPECT_EQ(obj.customplatformtile, 12 * c.customcol);
        EXPECT_EQ(map.warpx, c.warpx);
        EXPECT_EQ(map.warpy, c.warpy);
        EXPECT_EQ(map.roomname, "The Long Hall");
        EXPECT_EQ(map.extrarow, 1);
        expectroomtiles(2, 1);
    }
}

TEST_F(customroomtest, everyobjectkindismadeinlistorder)
{
    // Room (101,100) covers level tiles x 40..79, y 0..29; it wraps left-right, so the full
    // enemy box widens and the platform box, one pixel in from the left, does not.
    edlevelclass& r = room(1, 0);
    r.warpdir = WARPDIR_HORIZONTAL;
    r.enemytype = 3;
    r.platx1 = 8;
    r.platv = 6;
    editor::numtrinkets = 2;
    editor::numcrewmates = 3;
    place(5, 5, EDENT_TRINKET);       // another room's trinket counts for the numbering
    place(90, 35, EDENT_CREWMATE, 1); // so does another room's crewmate
    place(45, 10, EDENT_ENEMY, 3);
    place(46, 12, EDENT_PLATFORM, 2);
    place(50, 14, EDENT_PLATFORM, 7);
    place(51, 14, EDENT_PLATFORM, 9); // no such platform
    place(52, 15, EDENT_DISAPPEARING_PLATFORM);
    place(53, 16, EDENT_TRINKET);
    place(54, 17, EDENT_CHECKPOINT, 1);
    place(54, 19, EDENT_CHECKPOINT, 0);
    place(55, 18, EDENT_GRAVITY_LINE, 0, 3, 64);
    place(56, 5, EDENT_GRAVITY_LINE, 1, 2, 40);
    place(57, 6, EDENT_WARP_TOKEN, 100, 50);
    place(58, 7, EDENT_CREWMATE, 2, 1);
    place(59, 8, EDENT_START_POINT);
    place(45, 12, EDENT_ROOM_TEXT, 0, 0, 0, "mind the gap");
    place(60, 20, EDENT_TERMINAL, 0, 0, 0, "hello");
    place(61, 21, EDENT_SCRIPT_BOX, 2, 3, 0, "first");
    place(62, 22, EDENT_SCRIPT_BOX, 1, 1, 0, "second");
    place(63, 1, EDENT_WARP_LINE, 0, 4, 80);
    place(64, 2, EDENT_WARP_LINE, 1, 5, 72);
    place(65, 10, EDENT_WARP_LINE, 2, 5, 40);
    place(66, 11, EDENT_WARP_LINE, 3, 6, 48);
    place(67, 12, EDENT_WARP_LINE, 4, 6, 48); // only the switch
    place(68, 13, 42);                        // unknown kind
    place(79, 29, EDENT_CHECKPOINT, 1);

    gotoroom(101, 100);

    using field = int entclass::*;
    struct made
    {
        int type;
        double xp, yp;
        std::vector<std::pair<field, int>> fields;
    };
    const made expected[] = {
        {ETYPE_MOVER,
         40,
         80,
         {{&entclass::behave, 3},
          {&entclass::para, 4},
          {&entclass::x1, -100},
          {&entclass::x2, 420},
          {&entclass::y1, 0},
          {&entclass::y2, 240}}},
        {ETYPE_MOVER,
         48,
         96,
         {{&entclass::behave, 2}, {&entclass::para, 6}, {&entclass::x1, 8}, {&entclass::x2, 320}}},
        {ETYPE_MOVER, 80, 112, {{&entclass::behave, 8}, {&entclass::w, 64}}},
        {ETYPE_DISAPPEARING_PLATFORM, 96, 120, {}},
        {ETYPE_TRINKET, 104, 128, {{&entclass::para, 1}}},
        {ETYPE_CHECKPOINT, 112, 136, {{&entclass::para, 202020}, {&entclass::tile, 21}}},
        {ETYPE_CHECKPOINT, 112, 152, {{&entclass::para, 202021}, {&entclass::tile, 20}}},
        {ETYPE_GRAVITY_LINE_HORIZONTAL, 24, 148, {{&entclass::w, 64}}},
        {ETYPE_GRAVITY_LINE_VERTICAL, 131, 16, {{&entclass::h, 40}}},
        {ETYPE_WARP_TOKEN, 136, 48, {{&entclass::behave, 100}, {&entclass::para, 50}}},
        {ETYPE_CUSTOM_CREWMAN, 140, 57, {{&entclass::para, 1}}},
        {ETYPE_TERMINAL, 160, 168, {{&entclass::tile, 17}}},
        {ETYPE_WARP_LINE_VERTICAL0, 188, 32, {{&entclass::h, 80}}},
        {ETYPE_WARP_LINE_VERTICAL1, 196, 40, {{&entclass::h, 72}}},
        {ETYPE_WARP_LINE_HORIZONTAL2, 40, 87, {{&entclass::w, 40}}},
        {ETYPE_WARP_LINE_HORIZONTAL3, 48, 88, {{&entclass::w, 48}}},
        {ETYPE_CHECKPOINT, 312, 232, {{&entclass::para, 202022}}},
    };
    const std::vector<entclass> got = madeentities();
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); i++)
    {
        SCOPED_TRACE(testing::Message() << "entity " << i);
        EXPECT_EQ(got[i].type, expected[i].type);
        EXPECT_EQ(got[i].xp, expected[i].xp);
        EXPECT_EQ(got[i].yp, expected[i].yp);
        for (const auto& [f, value] : expected[i].fields)
        {
            EXPECT_EQ(got[i].*f, value);
        }
    }
    EXPECT_EQ(obj.customenemy, 3);
    EXPECT_TRUE(obj.customwarpmode);

    const std::vector<blockclass> terminals = activeblocks(ACTIVITY);
    ASSERT_EQ(terminals.size(), 1u);
    EXPECT_EQ(terminals[0].script, "custom_hello");
    EXPECT_EQ(std::make_pair(terminals[0].xp, terminals[0].yp), std::make_pair(152, 168));
    EXPECT_EQ(std::make_pair(terminals[0].wp, terminals[0].hp), std::make_pair(20, 16));

    const std::vector<blockclass> boxes = activeblocks(TRIGGER);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].trigger, 300);
    EXPECT_EQ(std::make_pair(boxes[0].xp, boxes[0].yp), std::make_pair(168, 168));
    EXPECT_EQ(std::make_pair(boxes[0].wp, boxes[0].hp), std::make_pair(16, 24));
    EXPECT_EQ(boxes[1].trigger, 301);
    EXPECT_EQ(game.customscript[0], "first");
    EXPECT_EQ(game.customscript[1], "second");

    EXPECT_TRUE(map.roomtexton);
    ASSERT_EQ(map.roomtextnumlines, 1);
    EXPECT_EQ(map.roomtextx[0], 5);
    EXPECT_EQ(map.roomtexty[0], 12);
    EXPECT_EQ(map.roomtext[0], "mind the gap");
    EXPECT_EQ(map.customtrinkets, 2);
    EXPECT_EQ(map.customcrewmates, 3);

    // Entering again builds the same room with the same numbers.
    gotoroom(101, 100);
    EXPECT_EQ(madeentities().size(), std::size(expected));
    EXPECT_EQ(activeblocks(TRIGGER)[1].trigger, 301);
    EXPECT_EQ(madeentities()[6].para, 202021);
}

TEST_F(customroomtest, roomchangeswrapatthelevelsize)
{
    struct wrapcase
    {
        int fromx, fromy, tox, toy, roomx, roomy;
    };
    const wrapcase cases[] = {{102, 100, 103, 100, 100, 100},
                              {100, 100, 100, 99, 100, 101},
                              {100, 101, 99, 101, 102, 101},
                              {101, 101, 101, 102, 101, 100},
                              {101, 100, 102, 100, 102, 100}};
    for (const wrapcase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "to " << c.tox << "," << c.toy);
        game.roomx = c.fromx;
        game.roomy = c.fromy;
        gotoroom(c.tox, c.toy);
        EXPECT_EQ(game.roomx, c.roomx);
        EXPECT_EQ(game.roomy, c.roomy);
        expectroomtiles(c.roomx - 100, c.roomy - 100);
    }
    // The model's own copy brings a step outside back into the level on its own.
    editor::loadlevel(99, 102);
    EXPECT_EQ(editor::swapmap[0], markertile(80, 0));
}

TEST_F(customroomtest, alevelwithdataoutofrangeneverreachespasttherecords)
{
    // A level claiming more rooms than the records hold, objects at negative and far positions,
    // an object count past the pool, more room texts than the room shows and more script boxes
    // than the game has slots for.
    setsize(3, 2);
    editor::mapwidth = 25;
    editor::mapheight = 30;
    place(-5, 3, EDENT_TRINKET);
    place(3, -5, EDENT_TRINKET);
    place(40 * 24 + 2, 3, EDENT_TRINKET);
    for (int i = 0; i < 45; i++)
    {
        place(i % 40, 1 + i / 40, EDENT_ROOM_TEXT, 0, 0, 0, "line " + std::to_string(i));
    }
    for (int i = 0; i < 55; i++)
    {
        place(i % 40, 10 + i / 40, EDENT_SCRIPT_BOX, 1, 1, 0, "box" + std::to_string(i));
    }

    gotoroom(100, 100);
    EXPECT_TRUE(activeentities(ETYPE_TRINKET).empty());
    EXPECT_EQ(map.roomtextnumlines, MAX_ROOM_TEXTS);
    EXPECT_EQ(map.roomtext[MAX_ROOM_TEXTS - 1], "line 39");
    const std::vector<blockclass> boxes = activeblocks(TRIGGER);
    ASSERT_EQ(boxes.size(), 55u);
    EXPECT_EQ(boxes[54].trigger, 354);
    ASSERT_GE(game.customscript.size(), 55u);
    EXPECT_EQ(game.customscript[54], "box54");

    // Rooms past the 20 records of a row or column load empty, wherever the wrap leaves them;
    // record 24 would be the room the row stride puts under the column past the edge.
    room(4, 1).roomname = "not this room";
    editor::contents[40 * 24] = 1;
    struct outside
    {
        int tox, toy, roomx, roomy;
    };
    for (const outside& c : {outside{99, 100, 124, 100}, outside{100, 99, 100, 129}})
    {
        game.roomx = 100;
        game.roomy = 100;
        gotoroom(c.tox, c.toy);
        EXPECT_EQ(game.roomx, c.roomx);
        EXPECT_EQ(game.roomy, c.roomy);
        EXPECT_EQ(map.extrarow, 1);
        EXPECT_EQ(map.roomname, "");
        EXPECT_EQ(std::count(map.contents.begin(), map.contents.end(), TILE_EMPTY), ROOM_CELLS);
        EXPECT_TRUE(madeentities().empty());
    }

    editor::editordata.numedentities = 1000000;
    gotoroom(100, 100);
    expectroomtiles(0, 0);
    editor::editordata.numedentities = -7;
    gotoroom(100, 100);
    EXPECT_TRUE(activeblocks(TRIGGER).empty());

    // A level of no size at all has no rooms.
    editor::mapwidth = 0;
    gotoroom(100, 100);
    EXPECT_EQ(game.roomx, 100);
    EXPECT_EQ(std::count(map.contents.begin(), map.contents.end(), TILE_EMPTY), ROOM_CELLS);
    EXPECT_EQ(editor::getlevelcol(-1), 0);
    EXPECT_EQ(editor::getlevelcol(400), 0);
    EXPECT_EQ(editor::getwarpbackground(20, 0), 6);
    EXPECT_EQ(editor::findtrinket(3000), 0);
}

TEST(customroomplay, walkingoffthelastroomofalevelcomesbackinatitsfirst)
{
    // A corridor two rooms wide: the floor from row 27 down, a trinket in the first room only.
    // The game's start-up resets the model, so the level is made after it.
    playsession s;
    clearlevel();
    editor::mapwidth = 2;
    editor::mapheight = 1;
    for (int y = 27; y < 30; y++)
    {
        std::fill_n(editor::contents.begin() + editor::GRID_COLUMNS * y, 80, TILE_SOLID);
    }
    editor::edentity[0].x = 20;
    editor::edentity[0].y = 20;
    editor::edentity[0].t = EDENT_TRINKET;
    editor::editordata.numedentities = 1;

    s.map.custommode = true;
    enterworldroom(s.m, 101, 100, 290, playsession::FLOOR_Y, 0);
    ASSERT_EQ(s.game.roomx, 101);
    EXPECT_EQ(countactive(s.obj, ETYPE_TRINKET), 0);
    s.pad("BUTTON_22", 1);
    for (int n = 0; n < 60 && s.game.roomx == 101; n++)
    {
        s.run.step();
    }
    EXPECT_EQ(s.game.roomx, 100);
    EXPECT_EQ(s.game.roomy, 100);
    EXPECT_LT(s.player().xp, 20);
    EXPECT_GT(s.player().onground, 0); // on the first room's floor
    EXPECT_EQ(countactive(s.obj, ETYPE_TRINKET), 1);
    clearlevel();
}

TEST_F(customroomtest, outofrangeobjectsandlooksstayinsidethegame)
{
    std::vector<std::string> trace;
    sethosttracesink([&trace](const std::string& line) { trace.push_back(line); });
    // Room (0,0) of the 3 by 2 level: warp tokens leading inside and outside the level, 22
    // trinkets and 22 crewmates, a crewmate of no crew colour and enemies of no known look.
    place(2, 2, EDENT_WARP_TOKEN, 119, 59);
    place(3, 2, EDENT_WARP_TOKEN, 120, 10);
    place(4, 2, EDENT_WARP_TOKEN, 10, 60);
    place(5, 2, EDENT_WARP_TOKEN, -1, 10);
    for (int i = 0; i < 22; i++)
    {
        place(i, 10, EDENT_TRINKET);
        place(i, 20, EDENT_CREWMATE, i == 0 ? 99 : 1);
    }
    place(30, 5, EDENT_ENEMY);
    room(0, 0).enemytype = 42;
    editor::countstuff();

    gotoroom(100, 100);
    sethosttracesink({});
    const std::vector<entclass> tokens = activeentities(ETYPE_WARP_TOKEN);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].behave, 119);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.find("warp token") != l.npos; }),
              3);

    const std::vector<entclass> trinkets = activeentities(ETYPE_TRINKET);
    ASSERT_EQ(trinkets.size(), 20u);
    EXPECT_EQ(trinkets.back().para, 19);
    const std::vector<entclass> crew = activeentities(ETYPE_CUSTOM_CREWMAN);
    ASSERT_EQ(crew.size(), 20u);
    EXPECT_EQ(crew.back().para, 19);
    EXPECT_EQ(crew.front().colour, obj.crewcolour(99));
    EXPECT_EQ(map.customtrinkets, 20);
    EXPECT_EQ(map.customcrewmates, 20);
    // An unknown look is the first look.
    const std::vector<entclass> enemies = madeentities();
    room(0, 0).enemytype = 0;
    gotoroom(100, 100);
    const std::vector<entclass> firstlook = madeentities();
    EXPECT_EQ(enemies.back().tile, firstlook.back().tile);
    EXPECT_EQ(enemies.back().size, firstlook.back().size);

    // A room colour past its style's table still draws from the colour sheet.
    struct colourcase
    {
        int style, tilecol, customcol;
    };
    const colourcase colours[] = {{EDTILESET_SPACESTATION, 1000, 1}, {EDTILESET_SHIP, 6, 59},
                                  {EDTILESET_SHIP, 7, 53},           {EDTILESET_OUTSIDE, -40, 33},
                                  {EDTILESET_OUTSIDE, -5, 28},       {EDTILESET_LAB, INT_MAX, 41}};
    place(10, 25, EDENT_PLATFORM, 5);
    for (const colourcase& c : colours)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " colour " << c.tilecol);
        room(0, 0).tileset = c.style;
        room(0, 0).tilecol = c.tilecol;
        gotoroom(100, 100);
        EXPECT_EQ(game.customcol, c.customcol);
        const entclass conveyor = madeentities().back();
        EXPECT_GE(conveyor.tile, 12);
        EXPECT_LT(conveyor.tile + 3, int(m.gxgfx.entcolours.size()));
    }
}

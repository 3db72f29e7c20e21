// Room loading by area: the tower and minitower entries, backgrounds by wrap, the special world
// rooms, the story crewmates and the blocks made from tiles.
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "graphics/colourcodes.h"
#include "world/worldconstants.h"

TEST_F(worldtest, enteringthetowerfromitsfootmovesplayerandviewdown)
{
    entclass& p = player();
    p.yp = 100;
    game.roomx = 108;
    gotoroom(109, 109);
    EXPECT_TRUE(map.towermode);
    EXPECT_FALSE(map.minitowermode);
    EXPECT_EQ(obj.entities[obj.getplayer()].yp, 100 + TOWER_MAX_YPOS);
    EXPECT_EQ(map.ypos, 5368);
    EXPECT_EQ(map.bypos, 2684);
    EXPECT_EQ(map.cameramode, TOWERCAM_START);
    EXPECT_EQ(map.scrolldir, 0);
    EXPECT_TRUE(map.tdrawback);
    EXPECT_EQ(map.roomname, "The Tower");
    EXPECT_EQ(activeentities(ETYPE_CHECKPOINT).size(), 18u);
    EXPECT_EQ(activeentities(ETYPE_TRINKET).size(), 2u);
    // The whole tower column is explored at once, and a tower makes no blocks from tiles.
    EXPECT_EQ(map.explored[9 + 20 * 0], 1);
    EXPECT_EQ(obj.nblocks, 0);

    map.colstate = 12;
    gotoroom(109, 104);
    EXPECT_EQ(map.ypos, 0);
    EXPECT_EQ(map.colstate, 0);
    gotoroom(110, 104);
    EXPECT_FALSE(map.towermode);
    EXPECT_EQ(map.tileset, TILESET_TOWER);
    EXPECT_EQ(map.background, BACKGROUND_TOWER_B);
    EXPECT_EQ(map.rcol, 10);
}

TEST_F(worldtest, theminitowersbottomcellscountastheonesabove)
{
    map.finalmode = true;
    entclass& p = player();
    p.yp = 50;
    gotoroom(49, 53);
    EXPECT_EQ(game.roomy, 52);
    EXPECT_EQ(map.finaly, 52);
    EXPECT_EQ(map.ypos, 568);
    EXPECT_EQ(map.bypos, 284);
    EXPECT_EQ(obj.entities[obj.getplayer()].yp, 50 + MINITOWER_MAX_YPOS);
    EXPECT_TRUE(map.minitowermode);
    EXPECT_TRUE(map.tower.minitowermode);
    EXPECT_EQ(map.scrolldir, 1);
    EXPECT_EQ(map.roomname, "Panic Room");

    gotoroom(51, 54);
    EXPECT_EQ(game.roomy, 53);
    EXPECT_EQ(map.scrolldir, 0);
    EXPECT_EQ(map.final_colorframe, 2);
    EXPECT_EQ(map.roomname, "The Final Challenge");
    EXPECT_EQ(activeentities(ETYPE_CHECKPOINT).size(), 2u);
    EXPECT_EQ(activeentities(ETYPE_GRAVITY_LINE_HORIZONTAL).size(), 9u);
    EXPECT_EQ(activeentities(ETYPE_GRAVITY_LINE_VERTICAL).size(), 2u);

    // Each minitower fills the buffer afresh on entry.
    gotoroom(49, 52);
    EXPECT_EQ(map.tower.at(39, 75, 0), 0); // the first minitower's bottom right exit
    EXPECT_NE(map.tower.at(39, 75, 0), map.tower.at(39, 70, 0));
}

TEST_F(worldtest, backgroundsofparticularrooms)
{
    gotoroom(118, 106);
    EXPECT_EQ(map.background, BACKGROUND_BOXES);
    EXPECT_EQ(m.gxgfx.rcol, 0);
    gotoroom(117, 105);
    EXPECT_EQ(m.gxgfx.rcol, 5);
    gotoroom(119, 105);
    EXPECT_EQ(map.background, BACKGROUND_STARS);
    gotoroom(119, 108);
    EXPECT_EQ(map.background, BACKGROUND_TUNNEL);
    EXPECT_TRUE(map.warpx);
    EXPECT_TRUE(map.warpy);
    EXPECT_EQ(m.gxgfx.rcol, 3);
}

TEST_F(worldtest, thefinalstretchshowsrisingstarsandnowrap)
{
    map.finalmode = true;
    map.finalstretch = true;
    gotoroom(46, 54);
    EXPECT_EQ(map.background, BACKGROUND_STARS_UP);
    EXPECT_FALSE(map.warpx || map.warpy);
    EXPECT_EQ(m.gxgfx.rcol, 6);
}

TEST_F(worldtest, anemptyworldcellloadsanemptyroom)
{
    gotoroom(106, 103);
    EXPECT_EQ(map.roomname, "");
    EXPECT_EQ(map.tileset, TILESET_WORLD);
    EXPECT_EQ(map.extrarow, 1);
    EXPECT_EQ(std::count(map.contents.begin(), map.contents.end(), 0), 1200);
    EXPECT_FALSE(map.roomtexton);
    EXPECT_EQ(obj.nblocks, 0);
}

// What each level-data class answers for a room it does not hold: no class holds the tower.
TEST_F(worldtest, levelclassesanswerroomstheydonotholdwithanemptyroom)
{
    auto expectempty = [&](const std::string& name, const std::string& debug)
    {
        EXPECT_EQ(tmap::index, 30);
        for (int r = 0; r < 30; r++)
        {
            EXPECT_EQ(tmap::contents[r], tilerow({}));
        }
        EXPECT_EQ(game.teststring, debug);
        return name;
    };
    game.teststring = "";
    map.lablevel.loadlevel(109, 110, game, obj);
    EXPECT_EQ(map.lablevel.roomname,
              expectempty("Outer Space", "ERROR: Map not found in Lab Area"));
    // (100,104) falls in the laboratory's frame (local (48,58)) but is an open-world room.
    game.teststring = "";
    map.lablevel.loadlevel(100, 104, game, obj);
    EXPECT_EQ(map.lablevel.roomname,
              expectempty("Outer Space", "ERROR: Map not found in Lab Area"));
    game.teststring = "";
    map.warplevel.loadlevel(109, 110, game, obj);
    EXPECT_EQ(map.warplevel.roomname,
              expectempty("Untitled room [45,59]", "ERROR: Map not found in Warp Area"));
    EXPECT_TRUE(game.test);
    game.teststring = "";
    map.finallevel.loadlevel(109, 110, game, obj);
    EXPECT_EQ(map.finallevel.roomname, expectempty("Outer Space", ""));
    map.otherlevel.loadlevel(109, 110, game, obj);
    EXPECT_EQ(map.otherlevel.roomname, expectempty("", ""));
    EXPECT_EQ(map.otherlevel.roomtileset, TILESET_WORLD);
    obj.removeallblocks();
    map.spacestation2.loadlevel(109, 110, game, obj);
    EXPECT_EQ(map.spacestation2.roomname, expectempty("Outer Space", ""));
    // The station's open space is deadly along the bottom.
    const auto damage = activeblocks(DAMAGE);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].xp, -8);
    EXPECT_EQ(damage[0].yp, 224);
    EXPECT_EQ(damage[0].wp, 384);
    EXPECT_EQ(damage[0].hp, 16);
}

TEST_F(worldtest, storycrewmateswaitwheretheirstorysays)
{
    entclass& p = player();
    p.xp = 10;
    game.crewstats.assign(6, false);
    game.crewstats[CREW_RED] = true;
    gotoroom(100, 105);
    auto crew = activeentities(ETYPE_CREWMAN);
    ASSERT_EQ(crew.size(), 1u);
    EXPECT_EQ(crew[0].xp, 87);
    EXPECT_EQ(crew[0].yp, 105);
    EXPECT_EQ(crew[0].colour, COL_CREW_RED);
    EXPECT_EQ(crew[0].dir, 0); // faces the player on its left
    auto zones = activeblocks(ACTIVITY);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].xp, 55);
    EXPECT_EQ(zones[0].wp, 96);
    // The zone offers the red crewmate's talk, as a zone numbered 3 does.
    obj.createblock(ACTIVITY, 0, 0, 8, 8, 3);
    EXPECT_EQ(zones[0].script, obj.blocks[obj.nblocks - 1].script);
    EXPECT_FALSE(zones[0].script.empty());

    game.crewstats.assign(6, true);
    gotoroom(101, 109);
    EXPECT_EQ(activeentities(ETYPE_CREWMAN).size(), 0u);
    gotoroom(103, 109);
    EXPECT_EQ(activeentities(ETYPE_CREWMAN).size(), 0u);

    // The blue crewmate on the ship stands on the ceiling.
    gotoroom(102, 110);
    crew = activeentities(ETYPE_CREWMAN);
    const auto blue = std::find_if(crew.begin(), crew.end(),
                                   [](const entclass& e) { return e.colour == COL_CREW_BLUE; });
    ASSERT_NE(blue, crew.end());
    EXPECT_EQ(blue->rule, RULE_CREW_FLIPPED);

    // Never in the final frame.
    map.finalmode = true;
    gotoroom(46, 54);
    EXPECT_EQ(activeentities(ETYPE_CREWMAN).size(), 0u);
}

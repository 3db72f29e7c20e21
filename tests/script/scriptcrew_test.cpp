// Command words that make and change the crew, place the player and stage the set pieces.
#include "script/scripttestsupport.h"

#include "playerlevels/editor.h"

namespace
{
// The crewmen of the room, slot by slot: colour, x, AI state, para, facing, tile.
std::vector<std::vector<int>> crewmen(const entityclass& obj)
{
    // Only active crewmen get a row, so a row's index is not the entity's slot. Rows keep slot
    // order, and x is cut to a whole number.
    std::vector<std::vector<int>> out;
    for (int k = 0; k < obj.nentity; k++)
    {
        const entclass& e = obj.entities[k];
        if (e.active && e.type == ETYPE_CREWMAN)
        {
            out.push_back({e.colour, int(e.xp), e.state, e.para, e.dir, e.tile});
        }
    }
    return out;
}
} // namespace

TEST_F(scripttest, createcrewmantakesitscolourmoodandaiwords)
{
    start("crew",
          {"createcrewman(10,100,purple,0,faceleft)", "createcrewman(40,100,purple,1,faceright)",
           "createcrewman(70,100,gray,0,followposition,120)", "createcrewman(100,100,pink,0,18,55)",
           "createcrewman(130,100,red,0,12,55)"});
    stepscript();
    // Mood 1 shows as tile 144 where mood 0 gives 0, and pink ends up with the same colour as
    // gray. The AI may be a word or a number: 18 keeps its 55 in para, while 12 ends with para 0
    // although its line gives 55 too.
    const std::vector<std::vector<int>> expected = {
        {COL_CREW_PURPLE, 10, AI_FACE, 0, 0, 0},
        {COL_CREW_PURPLE, 40, AI_FACE, 1, 1, 144},
        {COL_DARK_GREY, 70, AI_FOLLOWPOSITION, 120, 0, 0},
        {COL_DARK_GREY, 100, AI_FACEPLAYER, 55, 0, 0},
        {COL_CREW_RED, 130, AI_FOLLOWYELLOW, 0, 0, 0},
    };
    EXPECT_EQ(crewmen(obj), expected);
}

TEST_F(scripttest, thechangewordsactonthecrewmateofthatcolour)
{
    start("change",
          {"createcrewman(50,100,blue,0,faceleft)", "changecolour(blue,teleporter)",
           "changeai(player,followposition,500)", "changedir(player,7)", "face(player,player)"});
    stepscript();
    const int blue = obj.getcrewman(CREW_BLUE);
    EXPECT_EQ(blue, 0) << "recoloured, it is no longer found as blue";
    EXPECT_EQ(crewmen(obj)[0][0], COL_RANDOM);
    EXPECT_EQ(player().state, AI_FOLLOWPOSITION);
    EXPECT_EQ(player().para, 500);
    // Read after both changedir and face, so this pins only the final facing; the 7 does not
    // survive as a direction.
    EXPECT_EQ(player().dir, 1);
}

TEST_F(scripttest, setcheckpointtakestheplayersplaceasitstands)
{
    // The fraction shows that the saved x is cut, not rounded: 77.8 is stored as 77.
    player().xp = 77.8;
    player().dir = 0;
    game.gravitycontrol = 1;
    start("save", {"setcheckpoint"});
    stepscript();
    EXPECT_EQ(std::vector<int>({game.savex, game.savey, game.savegc, game.saverx, game.savery,
                                game.savedir, game.savepoint}),
              std::vector<int>({77, int(player().yp), 1, game.roomx, game.roomy, 0, 0}));
}

TEST_F(scripttest, thegiantfigurecomesandgoes)
{
    start("giant", {"qoppleman"});
    stepscript();
    EXPECT_EQ(player().size, DRAW_SPRITE6X);
    EXPECT_EQ(player().cy, 92);
    // The undo runs on the player as the first script left it, so the two scripts must stay in
    // this order.
    start("small", {"undoqoppleman"});
    stepscript();
    EXPECT_EQ(player().xp, 100);
    EXPECT_EQ(player().yp, 46) << "undoing leaves the y";
    EXPECT_EQ(player().h, 21);
}

TEST_F(scripttest, therescuedcrewstandinarowskippingthelastrescued)
{
    // Four crewmates are marked rescued, but the one in lastsaved gets no place, which leaves
    // three rows, 25 apart from x 215.
    for (int k = CREW_YELLOW; k <= CREW_BLUE; k++)
    {
        game.crewstats[k] = true;
    }
    game.lastsaved = CREW_BLUE;
    start("row", {"createrescuedcrew"});
    stepscript();
    const std::vector<std::vector<int>> row = crewmen(obj);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0], (std::vector<int>{COL_CREW_YELLOW, 215, AI_FACE, 0, 0, 0}));
    EXPECT_EQ(row[1][1], 240);
    EXPECT_EQ(row[2], (std::vector<int>{COL_CREW_GREEN, 265, AI_FACE, 0, 0, 0}));
}

TEST_F(scripttest, atalkzoneisacolumnbythecrewmateandgreenssitsaroundher)
{
    start("zones",
          {"createcrewman(100,150,red,0,faceleft)", "createcrewman(200,150,green,0,faceleft)",
           "createactivityzone(red)", "createactivityzone(green)"});
    // Counted before the script's commands run, so the two zones made by the step sit at before
    // and before + 1, in script order.
    const int before = obj.nblocks;
    stepscript();
    ASSERT_EQ(obj.nblocks, before + 2);
    const blockclass& red = obj.blocks[before];
    const blockclass& green = obj.blocks[before + 1];
    // The zone starts 32 left of the crewmate, 100 - 32 = 68, and runs from 0 down to 240. Green's
    // starts at 200 - 32 = 168 but is only 60 high, from 150 - 20 = 130.
    EXPECT_EQ(std::vector<int>({red.rect.x, red.rect.y, red.rect.w, red.rect.h}),
              std::vector<int>({68, 0, 96, 240}));
    EXPECT_EQ(red.script, "talkred");
    EXPECT_EQ(std::vector<int>({green.rect.x, green.rect.y, green.rect.w, green.rect.h}),
              std::vector<int>({168, 130, 96, 60}));
}

TEST_F(scripttest, thejukeboxdimseveryterminalandlightsonebutton)
{
    obj.createentity(game, 128, 80, ENTITY_TERMINAL_INERT);
    obj.createentity(game, 176, 80, ENTITY_TERMINAL_INERT);
    start("juke", {"jukebox(2)"});
    const int before = obj.nblocks;
    stepscript();
    // Counted back from the end, these are the two terminals in the order they were made, the one
    // at x 128 first.
    EXPECT_EQ(obj.entities[obj.nentity - 2].colour, COL_PALE_BLUE);
    EXPECT_EQ(obj.entities[obj.nentity - 1].colour, COL_GREY_PULSE);
    EXPECT_EQ(obj.blocks[before].script, "terminal_juke2");
    start("off", {"jukebox(11)"});
    stepscript();
    EXPECT_EQ(obj.entities[obj.nentity - 2].colour, COL_GREY_PULSE);
    // Still one block more than at the start after a second jukebox call, so buttons do not pile
    // up.
    EXPECT_EQ(obj.nblocks, before + 1);
}

TEST_F(scripttest, warpdirchangesarecordandwrapsonlythecurrentroom)
{
    editor::level[0].warpdir = 0;
    editor::level[11 + 20].warpdir = 0;
    game.roomx = 111;
    game.roomy = 101;
    map.warpx = false;
    map.background = 2;
    // The command counts rooms from 1, the records from 0: (1,1) is record 0 and (12,2) is 11 + 1
    // * 20 = 31. The current room 111,101 is also record 31 once 100 is taken off each part, so
    // only the second script changes the map's wrapping.
    start("warp", {"warpdir(1,1,2)"});
    stepscript();
    EXPECT_EQ(editor::level[0].warpdir, 2);
    EXPECT_FALSE(map.warpy);
    start("here", {"warpdir(12,2,3)", "ifwarp(12,2,3,next)"});
    stepscript();
    EXPECT_TRUE(map.warpx && map.warpy);
    EXPECT_EQ(map.background, 5);
    EXPECT_EQ(script.scriptname, "custom_next");
    editor::level[0].warpdir = 0;
    editor::level[11 + 20].warpdir = 0;
}

TEST_F(scripttest, thesecretlabnoticeusestheverbatimwording)
{
    start("lab2", {"backgroundtext", "foundlab2"});
    stepscript();
    const textboxclass& box = m.gxgfx.textbox[m.gxgfx.ntextbox - 1];
    // The spelling is part of what is compared, so this must match the game's text letter for
    // letter.
    EXPECT_EQ(box.line[0], "The secret lab is seperate from");
    EXPECT_EQ(box.numlines, 5);
}

TEST_F(scripttest, speciallinefinishesthestagedboxwiththemissingcrew)
{
    game.crewstats.assign(6, false);
    for (int k : {0, 1, 2, 3, 4})
    {
        game.crewstats[k] = true;
    }
    start("five", {"text(purple,0,0,1)", "And of course", "specialline(2)"});
    stepscript();
    ASSERT_EQ(script.txtnumlines, 2) << "five aboard: one name finishes the line";
    EXPECT_EQ(script.txt[0], "And of course");
    EXPECT_NE(script.txt[1].find("Roroveru"), std::string::npos) << script.txt[1];
    game.crewstats[4] = false;
    start("four", {"text(purple,0,0,1)", "And of course", "specialline(2)"});
    stepscript();
    EXPECT_EQ(script.txtnumlines, 3);
    // The box starts with no lines; 1 adds one and 7 adds none. With slots 4 and 5 both missing,
    // either name is accepted.
    start("one", {"text(player,0,0,0)", "specialline(1)", "specialline(7)"});
    stepscript();
    EXPECT_EQ(script.txtnumlines, 1);
    EXPECT_TRUE(script.txt[0].find("Roroveru") != std::string::npos ||
                script.txt[0].find("Rovazidod") != std::string::npos)
        << script.txt[0];
}

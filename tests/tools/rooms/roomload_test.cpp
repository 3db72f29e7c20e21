// The authored rooms loaded by the real game the way a room change loads them: each creates
// exactly the objects of the room tables, in creation order, under the conditions of the moment.
#include "dumproom.h"
#include "headlessgame.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace
{
// "kind x,y" per active entity and "BLOCKKIND x,y,w,h n" per active block that the room made
// (spike zones, which the map adds, are left out), in slot order; an activity zone shows the
// script its number chose.
std::string contents(const entityclass& obj)
{
    std::string s;
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        if (e.active)
        {
            s += std::string("e") + std::to_string(e.type) + " " + std::to_string(int(e.xp)) + "," +
                 std::to_string(int(e.yp)) + " p" + std::to_string(e.para) + "; ";
        }
    }
    for (int i = 0; i < obj.nblocks; i++)
    {
        const blockclass& b = obj.blocks[i];
        if (b.active && b.type != DAMAGE)
        {
            s += std::string("b") + std::to_string(b.type) + " " + std::to_string(b.xp) + "," +
                 std::to_string(b.yp) + "," + std::to_string(b.wp) + "," + std::to_string(b.hp) +
                 " " + (b.type == ACTIVITY ? b.script : std::to_string(b.trigger)) + "; ";
        }
    }
    return s;
}

struct roomcase
{
    std::string name;
    int x;
    int y;
    std::function<void(gameclass&, entityclass&)> setup;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const roomcase& c)
{
    return out << c.name;
}

class roomload : public testing::TestWithParam<roomcase>
{
};

TEST_P(roomload, createsthetablesobjectsinorder)
{
    headlessgame run("");
    Main& m = *run.game;
    GetParam().setup(*m.game, m.obj);
    std::ostringstream ignored;
    dumproom(m, GetParam().x, GetParam().y, ignored);
    EXPECT_EQ(contents(m.obj), GetParam().expected);
}

void nothing(gameclass&, entityclass&) {}
void nocutscenes(gameclass& g, entityclass&)
{
    g.nocutscenes = true;
}
void timetrial(gameclass& g, entityclass&)
{
    g.intimetrial = true;
    g.nocutscenes = true;
}

// Entity types: 1 mover (enemies, conveyors), 7 trinket, 8 checkpoint, 11 warp token,
// 12 crewman, 13 terminal, 100 teleporter; block types: 0 a conveyor's solid block, 1 trigger,
// 5 activity zone.
INSTANTIATE_TEST_SUITE_P(
    rooms, roomload,
    testing::Values(
        roomcase{"openingroom", 113, 105, nothing, ""},
        roomcase{"openingroomtimetrial", 113, 105, timetrial, ""},
        roomcase{"fliphint", 114, 105, nothing, "b1 10,0,60,240 22; b1 280,0,320,240 21; "},
        roomcase{"fliphintoff", 114, 105, nocutscenes, ""},
        roomcase{"firststeps", 115, 105, nothing, "e8 40,168 p441530; b1 72,0,320,240 30; "},
        roomcase{"firststepsoff", 115, 105, nocutscenes, "e8 40,168 p441530; "},
        roomcase{"firststepstimetrial", 115, 105, timetrial, "e8 40,168 p441530; "},
        roomcase{"trinketroomempty", 102, 110, nothing, "b1 304,0,16,240 48; "},
        roomcase{"trinketroomtwotaken", 102, 110,
                 [](gameclass&, entityclass& o)
                 {
                     o.collect[0] = 1;
                     o.collect[19] = 1;
                     o.flags[70] = 1;
                 },
                 "e7 40,32 p0; e7 136,32 p19; "},
        roomcase{"trinketroomnocutscenes", 102, 110, nocutscenes, ""},
        roomcase{"trinketroomcleared", 102, 110,
                 [](gameclass&, entityclass& o)
                 {
                     o.altstates = 1;
                     o.collect[0] = 1;
                 },
                 "e11 90,52 p0; "},
        roomcase{"teleporterhome", 118, 107, nothing,
                 "e1 0,168 p4; e1 96,168 p4; e8 24,128 p443560; e100 168,72 p0; "
                 "b0 0,168,32,8 0; b0 96,168,32,8 0; b1 56,0,32,150 32; "},
        roomcase{"teleporterhometimetrial", 118, 107, timetrial,
                 "e1 0,168 p4; e1 96,168 p4; e8 24,128 p443560; e100 168,72 p0; "
                 "b0 0,168,32,8 0; b0 96,168,32,8 0; b1 72,0,32,150 82; "},
        roomcase{"yellowrescue", 111, 105, nothing,
                 "e8 208,88 p441490; e12 42,86 p0; b1 0,0,140,240 34; "},
        roomcase{"yellowrescuedalready", 111, 105,
                 [](gameclass& g, entityclass&) { g.crewstats[2] = true; }, "e8 208,88 p441490; "},
        roomcase{"secondteleportertimetrial", 110, 105, timetrial,
                 "e100 36,68 p0; b1 280,0,32,240 82; "},
        roomcase{"stationterminal", 113, 103, nothing,
                 "e8 160,200 p439510; e8 280,48 p439511; e1 96,96 p3; e1 192,152 p3; "
                 "e13 252,200 p0; b5 248,200,20,16 terminal_station_1; "},
        roomcase{"shipcomputer", 104, 110, nothing,
                 "e13 256,120 p0; e13 256,184 p0; e13 232,184 p0; e13 208,184 p0; "
                 "b5 252,120,20,16 terminal_shipcomputer; b5 212,184,56,16 terminal_radio; "},
        roomcase{"jukeboxrecord4", 103, 110,
                 [](gameclass& g, entityclass&) { g.stat_trinkets = 4; },
                 "e13 88,80 p0; e13 152,40 p0; b5 84,80,20,16 terminal_juke1; b5 148,40,20,16 "
                 "terminal_jukebox; "},
        roomcase{"jukeboxrecord19", 103, 110,
                 [](gameclass& g, entityclass&) { g.stat_trinkets = 19; },
                 "e13 88,80 p0; e13 128,80 p0; e13 176,80 p0; e13 216,80 p0; e13 88,128 p0; "
                 "e13 128,128 p0; e13 176,128 p0; e13 216,128 p0; e13 152,40 p0; "
                 "b5 84,80,20,16 terminal_juke1; b5 124,80,20,16 terminal_juke2; b5 172,80,20,16 "
                 "terminal_juke3; "
                 "b5 212,80,20,16 terminal_juke4; b5 84,128,20,16 terminal_juke5; b5 124,128,20,16 "
                 "terminal_juke9; "
                 "b5 172,128,20,16 terminal_juke6; b5 212,128,20,16 terminal_juke8; b5 "
                 "148,40,20,16 terminal_jukebox; "}));

TEST(roomload, teleporterhomewithoutcutscenessetsthejourneyhome)
{
    headlessgame run("");
    Main& m = *run.game;
    m.game->nocutscenes = true;
    std::ostringstream ignored;
    dumproom(m, 118, 107, ignored);
    EXPECT_EQ(m.obj.flags[7], 1);
    EXPECT_EQ(m.game->teleportscript, "levelonecomplete");
    // A second entry places nothing and writes nothing new.
    m.game->teleportscript = "";
    dumproom(m, 118, 107, ignored);
    EXPECT_EQ(m.game->teleportscript, "");
}

TEST(roomload, modetitlesandtheshelfrow)
{
    headlessgame run("");
    Main& m = *run.game;
    std::ostringstream plain;
    dumproom(m, 111, 107, plain);
    const std::string withspikes = m.map.roomname;
    m.game->nodeathmode = true;
    std::ostringstream nodeath;
    dumproom(m, 111, 107, nodeath);
    EXPECT_NE(m.map.roomname, withspikes);
    // Row 8 of the plain form holds the 14 ceiling spikes under the shelf; the safe form has none.
    auto row8 = [](const std::string& json)
    {
        size_t at = json.find("\"rows\":[\"") + 9;
        for (int r = 0; r < 8; r++)
        {
            at = json.find("\",\"", at) + 3;
        }
        return json.substr(at, json.find('"', at) - at);
    };
    EXPECT_NE(row8(plain.str()).find("9,9,9,9,9,9,9,9,9,9,9,9,9,9"), std::string::npos);
    EXPECT_EQ(row8(nodeath.str()).find(",9,"), std::string::npos);
}

TEST(roomload, dumpprintsoneobjectwiththerowsandslots)
{
    headlessgame run("");
    std::ostringstream out;
    dumproom(*run.game, 115, 105, out);
    const std::string json = out.str();
    EXPECT_EQ(json.rfind("{\"room\":[115,105],\"tileset\":0,\"title\":\"", 0), 0u) << json;
    EXPECT_NE(json.find("{\"slot\":0,\"type\":8,\"xp\":40,\"yp\":168,"), std::string::npos);
    EXPECT_NE(
        json.find("{\"slot\":0,\"type\":1,\"x\":72,\"y\":0,\"w\":320,\"h\":240,\"trigger\":30"),
        std::string::npos);
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
}
} // namespace

namespace
{
// The opening room shares its title with the hardest-room record's first value.
TEST(roomload, openingroomtitleisthehardestroomsfirstvalue)
{
    headlessgame run("");
    const std::string first = run.game->game->hardestroom;
    std::ostringstream ignored;
    dumproom(*run.game, 113, 105, ignored);
    EXPECT_EQ(run.game->map.roomname, first);
    EXPECT_EQ(first, "Welcome Aboard");
}
} // namespace

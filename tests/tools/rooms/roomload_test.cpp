// The authored rooms loaded by the real game the way a room change loads them: each creates
// exactly the objects of the room tables, in creation order, under the conditions of the moment.
#include "harness/dumproom.h"
#include "harness/headlessgame.h"
#include "harness/traceregistry.h"
#include "leveldata/roomrows.h"
#include "tools/rooms/roomconditions.h"
#include "world/worldconstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// "kind x,y" per active entity and "BLOCKKIND x,y,w,h n" per active block that the room made
// (spike zones, which the map adds, are left out), in slot order; an activity zone shows the
// script its number chose.
std::string contents(const entityclass& obj)
{
    // Builds one line of text from the two pools, entities first and then blocks, so a single
    // string comparison checks kinds, places, order and number at once. A room that makes nothing
    // gives the empty string, which is what the opening room's cases expect.
    std::string s;
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        if (e.active)
        {
            // Positions are cut to whole pixels. A checkpoint at 40,168 with para 441530 comes out
            // as "e8 40,168 p441530; ", and the expected texts need the trailing "; " after the
            // last object too.
            s += std::string("e") + std::to_string(e.type) + " " + std::to_string(int(e.xp)) + "," +
                 std::to_string(int(e.yp)) + " p" + std::to_string(e.para) + "; ";
        }
    }
    for (int i = 0; i < obj.nblocks; i++)
    {
        const blockclass& b = obj.blocks[i];
        if (b.active && b.type != DAMAGE)
        {
            // An activity zone prints its script name where other blocks print their trigger
            // number, so the same field reads "terminal_station_1" for a zone and "30" for a
            // trigger.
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
    // Runs on the fresh game before the room is entered, because the room decides what to make
    // from the state it finds at that moment. Changes made after the load would not show in the
    // expected text.
    std::function<void(gameclass&, entityclass&)> setup;
    std::string expected;
};

// GoogleTest prints a parameter through this operator when a case fails. Without it the message
// would show the raw bytes of the struct.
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
    // The order matters: the conditions are set first, then dumproom enters the room and creates
    // its objects. Its JSON is thrown away here, as contents reads the result straight from the
    // pools.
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
// Sets both flags. It is not the same as nocutscenes alone: in room 118,107 the expected text has
// trigger 82 at x 72, where the plain entry has trigger 32 at x 56.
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
                     // Taken trinkets 0 and 19 are expected back as shown ones, their numbers in
                     // para (p0 and p19). With flag 70 set as well, the expected text has no
                     // trigger 48, unlike the empty case above.
                     o.collect[0] = 1;
                     o.collect[19] = 1;
                     o.flags[70] = 1;
                 },
                 "e7 40,32 p0; e7 136,32 p19; "},
        roomcase{"trinketroomnocutscenes", 102, 110, nocutscenes, ""},
        roomcase{"trinketroomcleared", 102, 110,
                 [](gameclass&, entityclass& o)
                 {
                     // With altstates at 1 the expected text holds a warp token and no trinket,
                     // even though trinket 0 is marked as taken.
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
    // Without cutscenes the room writes the journey into the game state during its own load, so
    // the test reads flag 7 and teleportscript afterwards and does not look at the objects.
    m.game->nocutscenes = true;
    std::ostringstream ignored;
    dumproom(m, 118, 107, ignored);
    EXPECT_EQ(m.obj.flags[7], 1);
    EXPECT_EQ(m.game->teleportscript, "levelonecomplete");
    // A second entry places nothing and writes nothing new.
    m.game->teleportscript = "";
    // Flag 7 is still set from the first entry. Blanking teleportscript beforehand is what makes a
    // second write visible, since otherwise the old value would look the same as a fresh one.
    dumproom(m, 118, 107, ignored);
    EXPECT_EQ(m.game->teleportscript, "");
}

TEST(roomload, modetitlesandtheshelfrow)
{
    headlessgame run("");
    Main& m = *run.game;
    std::ostringstream plain;
    dumproom(m, 111, 107, plain);
    // Kept as a string of its own, because the second load below replaces the map's title. The
    // same game enters the same room twice, with no-death mode switched on in between.
    const std::string withspikes = m.map.roomname;
    m.game->nodeathmode = true;
    std::ostringstream nodeath;
    dumproom(m, 111, 107, nodeath);
    EXPECT_NE(m.map.roomname, withspikes);
    // Row 8 of the plain form holds the 14 ceiling spikes under the shelf; the safe form has none.
    auto row8 = [](const std::string& json)
    {
        // The 9 is the length of the text "rows":[" including its quotes and bracket, which puts
        // at on the first character of row 0. Each pass then skips past one "," separator (3
        // characters), so eight passes reach row 8, and the next quote ends it.
        size_t at = json.find("\"rows\":[\"") + 9;
        for (int r = 0; r < 8; r++)
        {
            at = json.find("\",\"", at) + 3;
        }
        return json.substr(at, json.find('"', at) - at);
    };
    EXPECT_NE(row8(plain.str()).find("9,9,9,9,9,9,9,9,9,9,9,9,9,9"), std::string::npos);
    // The commas on both sides keep a tile such as 49 or 90 from counting as a 9.
    EXPECT_EQ(row8(nodeath.str()).find(",9,"), std::string::npos);
}

TEST(roomload, dumpprintsoneobjectwiththerowsandslots)
{
    headlessgame run("");
    std::ostringstream out;
    dumproom(*run.game, 115, 105, out);
    const std::string json = out.str();
    // rfind with position 0 can match at the start alone, so this is a prefix test: the room,
    // tileset and title must open the object in this order.
    EXPECT_EQ(json.rfind("{\"room\":[115,105],\"tileset\":0,\"title\":\"", 0), 0u) << json;
    EXPECT_NE(json.find("{\"slot\":0,\"type\":8,\"xp\":40,\"yp\":168,"), std::string::npos);
    EXPECT_NE(
        json.find("{\"slot\":0,\"type\":1,\"x\":72,\"y\":0,\"w\":320,\"h\":240,\"trigger\":30"),
        std::string::npos);
    // The one newline must be the one that ends the dump. The room dump test reads the JSON back
    // as a single line of dumps.txt, so a break inside it would shift the lines read after it.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
}
} // namespace

namespace
{
// The opening room shares its title with the hardest-room record's first value.
TEST(roomload, openingroomtitleisthehardestroomsfirstvalue)
{
    headlessgame run("");
    // Copied before the room is loaded, so the comparison uses the value the record has in a new
    // game, whatever the room entry does to it.
    const std::string first = run.game->game->hardestroom;
    std::ostringstream ignored;
    dumproom(*run.game, 113, 105, ignored);
    EXPECT_EQ(run.game->map.roomname, first);
    EXPECT_EQ(first, "Welcome Aboard");
}
} // namespace

// The room table (tests/data/rooms/objects.txt): every object each room makes, in creation order,
// under each set of conditions that changes what it makes. Each room is loaded through the real
// room change once per set, and the active entities and blocks are compared slot by slot.
namespace
{
const std::string ROOMDATA = std::string(QOPPLE_TEST_DATA) + "/rooms/";
// These sets are tried in every room of the table, even where no line names them, so an object
// that wrongly comes or goes under one is noticed. They are just names: tablecases walks the sets
// the table defines, so a name here without a "when" line yields no case.
const std::vector<std::string> BASESETS = {"plain",   "nocutscenes", "timetrial", "trialonly",
                                           "nodeath", "crew",        "alltaken"};

struct tableline
{
    // The line's place in the table file, counted from 1, for failure messages.
    int number = 0;
    int x = 0;
    int y = 0;
    bool everyset = false;
    std::vector<std::string> only;
    std::vector<std::string> except;
    std::string kind;
    std::vector<std::string> figures;

    // A line "timetrial,crew" holds under those two sets alone, "!timetrial" holds under every set
    // but that one, and "*" holds under all. If a line mixes both forms, the plain names decide
    // and the "!" names have no say.
    bool holdsunder(const std::string& set) const
    {
        auto has = [&set](const std::vector<std::string>& names)
        { return std::find(names.begin(), names.end(), set) != names.end(); };
        return everyset || (only.empty() ? !has(except) : has(only));
    }
};

struct conditionset
{
    std::string name;
    std::vector<std::string> assignments;
};

struct roomtable
{
    std::vector<conditionset> conditions;
    // Rooms in order of first mention, each once. A room whose sole line is "none" is here
    // although it has no entry in lines.
    std::vector<std::pair<int, int>> rooms;
    std::vector<tableline> lines;
    // The table is also read while the test parameters are being generated, outside any test body,
    // so problems are collected here and the roomtable test at the end fails if there are any.
    std::vector<std::string> errors;

    // The pointer leads into the conditions vector and holds as long as nothing is added to it.
    // The result is null for an unknown name, which readtable reports and the table test asserts
    // against.
    const conditionset* condition(const std::string& name) const
    {
        for (const conditionset& c : conditions)
        {
            if (c.name == name)
            {
                return &c;
            }
        }
        return nullptr;
    }
};

// An empty text gives no parts, and a separator at the very end adds none: "113,105," gives two
// parts. Two separators in a row do give an empty part between them.
std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
    {
        parts.push_back(part);
    }
    return parts;
}

// Whole decimal numbers separated by commas; false when any is not one.
bool numbers(const std::string& text, std::vector<int>& out)
{
    // The old content goes even when parsing fails, and after a failure out holds the numbers
    // before the bad part. An empty text has no parts and so counts as a failure through the last
    // line.
    out.clear();
    for (const std::string& part : split(text, ','))
    {
        int v = 0;
        if (!parsetracevalue(part, v))
        {
            return false;
        }
        out.push_back(v);
    }
    return !out.empty();
}

void readsets(const std::string& text, tableline& line)
{
    if (text == "*")
    {
        line.everyset = true;
        return;
    }
    for (const std::string& name : split(text, ','))
    {
        if (!name.empty() && name[0] == '!')
        {
            line.except.push_back(name.substr(1));
        }
        else
        {
            line.only.push_back(name);
        }
    }
}

// Takes one split line, which must have at least one word; readtable skips blank lines for that
// reason. A line is either "when NAME ASSIGNMENT..." or "ROOM SETS KIND FIGURE...". A malformed
// line adds an error and is dropped, and reading goes on, so one run reports all of them.
void readline(roomtable& table, int number, const std::vector<std::string>& words)
{
    const std::string at = "line " + std::to_string(number) + ": ";
    if (words[0] == "when" && words.size() < 2)
    {
        table.errors.push_back(at + "a set needs a name");
        return;
    }
    if (words[0] == "when")
    {
        auto c = std::find_if(table.conditions.begin(), table.conditions.end(),
                              [&words](const conditionset& s) { return s.name == words.at(1); });
        if (c == table.conditions.end())
        {
            // Inserting can move the vector's storage, so c has to take the iterator insert
            // returns before it is used below. Lines with the same name add to one set, in file
            // order, wherever they stand in the file.
            c = table.conditions.insert(c, {words[1], {}});
        }
        c->assignments.insert(c->assignments.end(), words.begin() + 2, words.end());
        return;
    }
    std::vector<int> room;
    if (words.size() < 3 || !numbers(words[0], room) || room.size() != 2)
    {
        table.errors.push_back(at + "expected ROOM SETS KIND");
        return;
    }
    tableline line;
    line.number = number;
    line.x = room[0];
    line.y = room[1];
    readsets(words[1], line);
    line.kind = words[2];
    line.figures.assign(words.begin() + 3, words.end());
    // The room is recorded before the "none" check below. A room that makes nothing therefore
    // still counts as covered and still gets its cases, which then expect no entities and no
    // blocks beyond the map's own.
    if (std::find(table.rooms.begin(), table.rooms.end(), std::make_pair(line.x, line.y)) ==
        table.rooms.end())
    {
        table.rooms.push_back({line.x, line.y});
    }
    if (line.kind != "none")
    {
        table.lines.push_back(line);
    }
}

roomtable readtable(const std::string& path)
{
    roomtable table;
    std::ifstream in(path);
    if (!in)
    {
        // Reading goes on with the failed stream, whose first getline fails, so the caller gets a
        // table with this one error and no rooms.
        table.errors.push_back("cannot read " + path);
    }
    std::string text;
    // Blank and comment lines are counted too, so the numbers in messages match the file as an
    // editor shows it.
    for (int number = 1; std::getline(in, text); number++)
    {
        std::istringstream words(text);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        if (!w.empty() && w[0][0] != '#')
        {
            readline(table, number, w);
        }
    }
    // Set names are checked after the whole file is read, so an object line may name a set that is
    // defined further down. The list checked is the one holdsunder goes by, and a "*" line has
    // none to check.
    for (const tableline& l : table.lines)
    {
        for (const std::string& name : l.only.empty() ? l.except : l.only)
        {
            if (!table.condition(name))
            {
                table.errors.push_back("line " + std::to_string(l.number) + ": no set '" + name +
                                       "'");
            }
        }
    }
    return table;
}

// Read once, on first use, and shared by the case generator and the tests. It does not change
// afterwards, so pointers to its lines and sets stay good for the whole run.
const roomtable& thetable()
{
    static const roomtable table = readtable(ROOMDATA + "objects.txt");
    return table;
}

// An entity kind of the table: what the room's creation call stores, and for the kinds that
// stand or hang, the tile of the hanging picture (the standing one is the next).
struct entitykind
{
    const char* name;
    int type;
    // A -1 here or in onentity leaves that field uncompared. In hangingtile it means the kind has
    // no floor or ceiling picture, and those two words are then reported as unknown figures.
    int rule;
    int onentity;
    int hangingtile;
    // True for kinds that bring a solid block along. compareall then expects that block without a
    // table line of its own.
    bool makesblock;
};
// Several kinds share a type and differ in one field: enemy and platform by rule, trinket and
// shown by onentity. For the yellowcrew kind the flipped rule is required, while crewman leaves
// the rule open.
const entitykind ENTITYKINDS[] = {
    {"enemy", ETYPE_MOVER, RULE_HAZARD, -1, -1, false},
    {"platform", ETYPE_MOVER, RULE_PLATFORM, -1, -1, true},
    {"vanishing", ETYPE_DISAPPEARING_PLATFORM, -1, -1, -1, true},
    {"checkpoint", ETYPE_CHECKPOINT, -1, -1, 20, false},
    {"trinket", ETYPE_TRINKET, -1, 1, -1, false},
    {"shown", ETYPE_TRINKET, -1, 0, -1, false},
    {"terminal", ETYPE_TERMINAL, -1, 1, 16, false},
    {"inertterminal", ETYPE_TERMINAL, -1, 0, 16, false},
    {"teleporter", ETYPE_TELEPORTER, -1, -1, -1, false},
    {"yellowcrew", ETYPE_CREWMAN, RULE_CREW_FLIPPED, -1, -1, false},
    {"crewman", ETYPE_CREWMAN, -1, -1, -1, false},
    {"warptoken", ETYPE_WARP_TOKEN, -1, 1, -1, false},
    {"inertwarptoken", ETYPE_WARP_TOKEN, -1, 0, -1, false},
    // A gravity line of either axis; its figures w= and h= tell which.
    {"gravityline", ETYPE_GRAVITY_LINE_HORIZONTAL, -1, -1, -1, false},
    {"trophy", ETYPE_TROPHY, -1, -1, -1, false},
};

const entitykind* entitykindof(const std::string& name)
{
    for (const entitykind& k : ENTITYKINDS)
    {
        if (name == k.name)
        {
            return &k;
        }
    }
    return nullptr;
}

// A miss is -1 and not 0, because 0 is the solid block's own type. compareall uses this to tell
// block lines from entity lines, so a misspelt block kind is taken for an entity and shows up
// among the entity failures.
int blockkindof(const std::string& name)
{
    static const std::map<std::string, int> KINDS = {
        {"block", BLOCK}, {"trigger", TRIGGER}, {"damage", DAMAGE}, {"activity", ACTIVITY}};
    auto it = KINDS.find(name);
    return it == KINDS.end() ? -1 : it->second;
}

// Collects "what is X, the table says Y" for one object.
struct differences
{
    std::vector<std::string> found;

    // The position is compared as it is, without rounding: 40.5 against a table value of 40 is a
    // difference here, though contents above would print both as 40.
    void want(const std::string& what, double actual, int expected)
    {
        if (actual != expected)
        {
            found.push_back(what + " is " + tracevalue(actual) + ", the table says " +
                            std::to_string(expected));
        }
    }
    void want(const std::string& what, const std::string& actual, const std::string& expected)
    {
        if (actual != expected)
        {
            found.push_back(what + " is \"" + actual + "\", the table says \"" + expected + "\"");
        }
    }
    // The number of values must match the number of names, so "at=40" is reported as a bad figure
    // and nothing is compared. With "at=40,168", xp is held to 40 and yp to 168, and both can be
    // reported.
    void wantnumbers(const std::string& value, const std::vector<std::string>& names,
                     const std::vector<double>& actual)
    {
        std::vector<int> v;
        if (!numbers(value, v) || v.size() != names.size())
        {
            found.push_back("bad figure '" + value + "'");
            return;
        }
        for (size_t i = 0; i < names.size(); i++)
        {
            want(names[i], actual[i], v[i]);
        }
    }
};

void entityfigure(differences& d, const entclass& e, const entitykind& k, const std::string& f)
{
    // Pointers to members let one lookup serve all these fields. The names para, speed, id and
    // index read the same field, so a table line can use the word that suits its kind.
    static const std::map<std::string, int entclass::*> FIELDS = {
        {"w", &entclass::w},       {"h", &entclass::h},           {"behave", &entclass::behave},
        {"tile", &entclass::tile}, {"colour", &entclass::colour}, {"state", &entclass::state},
        {"rule", &entclass::rule}, {"para", &entclass::para},     {"speed", &entclass::para},
        {"id", &entclass::para},   {"index", &entclass::para}};
    // A figure without "=" becomes the name as a whole, with an empty value. That is how the bare
    // words floor and ceiling get here; any other known name without a value ends as a bad figure.
    const size_t eq = f.find('=');
    const std::string name = f.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : f.substr(eq + 1);
    if ((f == "floor" || f == "ceiling") && k.hangingtile >= 0)
    {
        // The standing picture is the tile after the hanging one: a checkpoint has 20 on a ceiling
        // and 21 on a floor, a terminal 16 and 17.
        d.want("tile", e.tile, k.hangingtile + (f == "floor" ? 1 : 0));
    }
    else if (name == "at")
    {
        d.wantnumbers(value, {"xp", "yp"}, {e.xp, e.yp});
    }
    else if (name == "xp" || name == "yp")
    {
        d.wantnumbers(value, {name}, {name == "xp" ? e.xp : e.yp});
    }
    else if (name == "bounds")
    {
        d.wantnumbers(value, {"x1", "y1", "x2", "y2"},
                      {double(e.x1), double(e.y1), double(e.x2), double(e.y2)});
    }
    else if (name == "harmful")
    {
        d.wantnumbers(value, {"harmful"}, {double(e.harmful)});
    }
    else if (name == "slot")
    {
        // held to the slots the room fills, with the rest of the pool
    }
    else if (FIELDS.count(name))
    {
        d.wantnumbers(value, {name}, {double(e.*FIELDS.at(name))});
    }
    else
    {
        // A name nobody knows is a failure, so a typing mistake in the table cannot pass as a
        // check that held.
        d.found.push_back("unknown figure '" + f + "'");
    }
}

differences compareentity(const entclass& e, const tableline& l)
{
    differences d;
    const entitykind* k = entitykindof(l.kind);
    if (!k)
    {
        d.found.push_back("unknown kind '" + l.kind + "'");
        return d;
    }
    // The table has one word for both axes. If the room made a vertical line, that type is what
    // gets expected; the figures w= and h= then have to show that the axis is right.
    const bool vertical =
        k->type == ETYPE_GRAVITY_LINE_HORIZONTAL && e.type == ETYPE_GRAVITY_LINE_VERTICAL;
    d.want("type", e.type, vertical ? ETYPE_GRAVITY_LINE_VERTICAL : k->type);
    if (k->rule >= 0)
    {
        d.want("rule", e.rule, k->rule);
    }
    if (k->onentity >= 0)
    {
        d.want("onentity", e.onentity, k->onentity);
    }
    for (const std::string& f : l.figures)
    {
        entityfigure(d, e, *k, f);
    }
    return d;
}

void blockfigure(differences& d, const blockclass& b, const std::string& f)
{
    const size_t eq = f.find('=');
    const std::string name = f.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : f.substr(eq + 1);
    if (name == "rect")
    {
        d.wantnumbers(value, {"x", "y", "w", "h"},
                      {double(b.xp), double(b.yp), double(b.wp), double(b.hp)});
    }
    else if (name == "trigger")
    {
        d.wantnumbers(value, {"trigger"}, {double(b.trigger)});
    }
    else if (name == "script")
    {
        d.want("script", b.script, value);
    }
    else
    {
        d.found.push_back("unknown figure '" + f + "'");
    }
}

// A block the table expects: one of its own lines, or the solid block under the platform that
// the entity list made as expected entity number `under`.
struct expectedblock
{
    // Null for a block that comes with a platform. In that case under is the platform's index
    // among the expected entities, and for a block with its own line under is -1.
    const tableline* line;
    int under;
};

differences compareblock(const blockclass& b, const expectedblock& x,
                         const std::vector<const entclass*>& made)
{
    differences d;
    if (x.under >= 0)
    {
        d.want("type", b.type, BLOCK);
        // If the room made fewer entities than the table lists, there may be no platform to
        // measure against. The place is then left unchecked, and compareentities reports the
        // missing entity.
        if (x.under < int(made.size()))
        {
            const entclass& e = *made[x.under];
            // The expected box is the platform's position cut to whole pixels, 32 wide and 8 high.
            // It is taken from the entity the room really made: a platform at 96,168 must have its
            // block at 96,168,32,8.
            d.wantnumbers(std::to_string(int(e.xp)) + "," + std::to_string(int(e.yp)) + ",32,8",
                          {"x", "y", "w", "h"},
                          {double(b.xp), double(b.yp), double(b.wp), double(b.hp)});
        }
        return d;
    }
    const int kind = blockkindof(x.line->kind);
    if (kind < 0)
    {
        d.found.push_back("unknown kind '" + x.line->kind + "'");
        return d;
    }
    d.want("type", b.type, kind);
    for (const std::string& f : x.line->figures)
    {
        blockfigure(d, b, f);
    }
    return d;
}

std::string describe(const entclass& e)
{
    return "type " + std::to_string(e.type) + " at " + tracevalue(e.xp) + "," + tracevalue(e.yp) +
           " para " + std::to_string(e.para);
}

std::string describe(const blockclass& b)
{
    return "type " + std::to_string(b.type) + " " + std::to_string(b.xp) + "," +
           std::to_string(b.yp) + "," + std::to_string(b.wp) + "," + std::to_string(b.hp);
}

struct tablecase
{
    int x;
    int y;
    std::string set;
};

// Makes one case for each room and set worth trying there: the base sets plus those named by the
// room's own lines. Sets behind a "!" are included, since entering under them is what shows that
// the object stays away.
std::vector<tablecase> tablecases()
{
    const roomtable& table = thetable();
    std::vector<tablecase> cases;
    for (const auto& [x, y] : table.rooms)
    {
        std::vector<std::string> named = BASESETS;
        for (const tableline& l : table.lines)
        {
            if (l.x == x && l.y == y)
            {
                named.insert(named.end(), l.only.begin(), l.only.end());
                named.insert(named.end(), l.except.begin(), l.except.end());
            }
        }
        // Walking the defined sets, and not the gathered names, gives each set once per room
        // however often it was named. The generated test names rely on that, as they must be
        // unique.
        for (const conditionset& c : table.conditions)
        {
            if (std::find(named.begin(), named.end(), c.name) != named.end())
            {
                cases.push_back({x, y, c.name});
            }
        }
    }
    return cases;
}

std::ostream& operator<<(std::ostream& out, const tablecase& c)
{
    return out << c.x << "," << c.y << " " << c.set;
}

class roomtabletest : public testing::TestWithParam<tablecase>
{
};

// Past a room's own blocks only the map's kill zones follow, each over spikes alone: floor and
// ceiling spikes 6 and 7 (and 8 and 9 on the station sheet), wall spikes 49 and 50.
bool overspikes(const mapclass& map, const blockclass& b)
{
    const bool station = map.tileset == TILESET_STATION;
    // A box that leaves the 320 by 240 screen is refused before any lookup, since its cells would
    // fall outside the 40-column grid read below.
    if (b.xp < 0 || b.yp < 0 || b.xp + b.wp > 320 || b.yp + b.hp > 240)
    {
        return false;
    }
    // The -1 keeps the next row out: a box at y 16 with height 8 covers row 2 alone, (16 + 8 - 1)
    // / 8 = 2. One cell that is no spike is enough to refuse the whole zone.
    for (int j = b.yp / 8; j <= (b.yp + b.hp - 1) / 8; j++)
    {
        for (int i = b.xp / 8; i <= (b.xp + b.wp - 1) / 8; i++)
        {
            const int t = map.contents[i + j * 40];
            // The laboratory's spikes, one set per colour, are 51 to 74 of the world sheet.
            const bool lab = !station && t >= 51 && t <= 74;
            if (!(t == 6 || t == 7 || (station && (t == 8 || t == 9)) || t == 49 || t == 50 || lab))
            {
                return false;
            }
        }
    }
    return true;
}

// The tower sheet's corner pieces leave one-way blocks in the map's spike pass; they lie inside
// the walls, where no one goes.
bool insidewalls(const mapclass& map, const blockclass& b)
{
    const int i = b.xp / 8;
    const int j = b.yp / 8;
    const bool inside = b.xp >= 0 && b.yp >= 0 && b.xp + b.wp <= 320 && b.yp + b.hp <= 240;
    // The order of the terms matters: inside is tested before the contents lookups, so a box off
    // the screen never indexes the map.
    return map.tileset == TILESET_TOWER && inside && b.wp == 8 && b.hp == 8 &&
           map.contents[i + j * 40] >= 14 && map.contents[i + j * 40] <= 17;
}

// Serves entities and blocks alike. The numbers returned are places in the pool, in rising order,
// and slots from count on are not looked at.
template <typename T> std::vector<int> activeslots(const std::vector<T>& pool, int count)
{
    std::vector<int> slots;
    for (int i = 0; i < count; i++)
    {
        if (pool[i].active)
        {
            slots.push_back(i);
        }
    }
    return slots;
}

// A room's objects fill the slots from the first on (or from the slot=N its first entity line
// gives, where the room holds the slots below while it is built): a creation made inactive (a
// trinket already taken, a checkpoint in no-death mode) leaves its slot to the next one.
void comparefilled(const std::vector<int>& slots, const std::string& where, const char* pool,
                   int first = 0)
{
    for (size_t i = 0; i < slots.size(); i++)
    {
        // Slots 0, 1, 2 pass; 0, 2 fails at the second one, where 1 was due. With first at 3 the
        // run has to be 3, 4, 5.
        EXPECT_EQ(slots[i], first + int(i))
            << where << ": the " << pool << " slots are not filled in order";
    }
}

void compareentities(const std::vector<const entclass*>& made, const std::vector<int>& slots,
                     const std::vector<const tableline*>& entities, const std::string& where)
{
    // Runs to the end of the longer list, so both surplus and missing entities are reported.
    // Matching is by position: one entity too many near the front also makes the later ones
    // differ, so the first failure is the one to read.
    for (size_t i = 0; i < made.size() || i < entities.size(); i++)
    {
        const std::string slot =
            where + ", entity slot " + (i < made.size() ? std::to_string(slots[i]) : "-");
        if (i >= entities.size())
        {
            ADD_FAILURE() << slot << ": the table has no more entities, the room made "
                          << describe(*made[i]);
        }
        else if (i >= made.size())
        {
            ADD_FAILURE() << slot << ": the room made no " << entities[i]->kind << " (line "
                          << entities[i]->number << ")";
        }
        else
        {
            for (const std::string& f : compareentity(*made[i], *entities[i]).found)
            {
                ADD_FAILURE() << slot << " (" << entities[i]->kind << ", line "
                              << entities[i]->number << "): " << f;
            }
        }
    }
}

void compareblocks(const Main& m, const std::vector<expectedblock>& blocks,
                   const std::vector<const entclass*>& made, const std::string& where)
{
    const std::vector<int> slots = activeslots(m.obj.blocks, m.obj.nblocks);
    comparefilled(slots, where, "block");
    for (size_t i = 0; i < slots.size(); i++)
    {
        const blockclass& b = m.obj.blocks[slots[i]];
        const std::string slot = where + ", block slot " + std::to_string(slots[i]);
        // Blocks beyond the expected ones pass if they are kill zones over spikes or the tower's
        // one-way pieces. If the room makes too few of its own blocks, such a zone moves up into
        // an expected place and is reported there with a wrong type.
        if (i >= blocks.size())
        {
            EXPECT_TRUE((b.type == DAMAGE && overspikes(m.map, b)) ||
                        (b.type == DIRECTIONAL && insidewalls(m.map, b)))
                << slot << ": the table has no more blocks, the room made " << describe(b);
            continue;
        }
        const expectedblock& x = blocks[i];
        const std::string from = x.line ? x.line->kind + ", line " + std::to_string(x.line->number)
                                        : "the block under entity " + std::to_string(x.under);
        for (const std::string& f : compareblock(b, x, made).found)
        {
            ADD_FAILURE() << slot << " (" << from << "): " << f;
        }
    }
    for (size_t i = slots.size(); i < blocks.size(); i++)
    {
        ADD_FAILURE() << where << ": the room made no block for "
                      << (blocks[i].line ? "line " + std::to_string(blocks[i].line->number)
                                         : "entity " + std::to_string(blocks[i].under));
    }
}

void compareall(const Main& m, const std::vector<const tableline*>& lines, const std::string& where)
{
    const std::vector<int> slots = activeslots(m.obj.entities, m.obj.nentity);
    std::vector<const entclass*> made;
    for (int k : slots)
    {
        made.push_back(&m.obj.entities[k]);
    }
    std::vector<const tableline*> entities;
    std::vector<expectedblock> blocks;
    for (const tableline* l : lines)
    {
        if (blockkindof(l->kind) >= 0)
        {
            blocks.push_back({l, -1});
            continue;
        }
        entities.push_back(l);
        const entitykind* k = entitykindof(l->kind);
        if (k && k->makesblock)
        {
            // The platform's block is queued at the point where the platform's line stands, so
            // expected blocks follow table order. Lines platform, platform, trigger give the block
            // under entity 0, the block under entity 1, then the trigger.
            blocks.push_back({nullptr, int(entities.size()) - 1});
        }
    }
    int first = 0;
    for (const std::string& f :
         entities.empty() ? std::vector<std::string>{} : entities[0]->figures)
    {
        // The start slot is read from the first entity line alone: "slot=3" makes 3 the first slot
        // expected. Without such a figure, or without entities, it stays 0.
        first = f.rfind("slot=", 0) == 0 ? std::stoi(f.substr(5)) : first;
    }
    comparefilled(slots, where, "entity", first);
    compareentities(made, slots, entities, where);
    compareblocks(m, blocks, made, where);
}

// The slots the dump lists in one of its sections, in order.
std::vector<int> dumpslots(const std::string& json, const std::string& section)
{
    std::vector<int> slots;
    size_t at = json.find("\"" + section + "\":[");
    const size_t end = json.find(']', at);
    const std::string key = "{\"slot\":";
    // Stops at the bracket that closes the section, so slots of a later section are not picked up.
    // When no key is left, find returns npos, which is not below end, and the loop ends as well.
    while ((at = json.find(key, at)) < end)
    {
        at += key.size();
        // stoi reads up to the first character that is no digit, so the rest of the JSON behind
        // the number does no harm.
        slots.push_back(std::stoi(json.substr(at)));
    }
    return slots;
}

// A "leaves" line states what the game must hold after the room was entered, as NAME=VALUE with
// the registry names the condition sets use. Values are compared as text, so the table has to
// write them the way the registry prints them.
void checkleaves(Main& m, const std::vector<const tableline*>& lines, const std::string& where)
{
    const traceregistry& registry = gametraceregistry();
    for (const tableline* l : lines)
    {
        for (const std::string& f : l->figures)
        {
            const size_t eq = f.find('=');
            traceregistry::binding b;
            ASSERT_FALSE(registry.resolve(f.substr(0, eq), b)) << "line " << l->number;
            EXPECT_EQ(registry.get(m, b), f.substr(eq + 1))
                << where << ", line " << l->number << ": " << f.substr(0, eq);
        }
    }
}

// The rows the room shows are those of the named map of its source, cell for cell.
void checkshows(const Main& m, int x, int y, const std::vector<const tableline*>& lines,
                const std::string& where)
{
    for (const tableline* l : lines)
    {
        const std::string name = l->figures.empty() ? "" : l->figures[0];
        const compiledmap* shown = nullptr;
        for (int k = 0; k < roomrows::current->mapcount; k++)
        {
            const compiledmap& c = roomrows::current->maps[k];
            shown = c.x == x && c.y == y && name == c.name ? &c : shown;
        }
        // This has to stop the function, since shown is read right below. It returns from
        // checkshows alone; the checks after the call in the test still run.
        ASSERT_NE(shown, nullptr) << where << ", line " << l->number << ": no map '" << name << "'";
        for (int j = 0; j < shown->count; j++)
        {
            std::string row;
            for (int i = 0; i < 40; i++)
            {
                // The comma goes before each cell but the first, which gives the same form as the
                // compiled row text, without one at the end.
                row += i > 0 ? "," : "";
                row += std::to_string(m.map.contents[i + 40 * j]);
            }
            EXPECT_EQ(row, shown->rows[j]) << where << ", line " << l->number << ": row " << j
                                           << " is not map " << name << "'s";
        }
    }
}

TEST_P(roomtabletest, makesthetablesobjectsinorder)
{
    const roomtable& table = thetable();
    const tablecase& c = GetParam();
    headlessgame run("");
    Main& m = *run.game;
    const conditionset* set = table.condition(c.set);
    ASSERT_NE(set, nullptr) << c.set;
    // The assignments are made in file order on a new game and before the room is entered, because
    // the room reads them while it creates its objects.
    for (const std::string& a : set->assignments)
    {
        assign(m, a);
    }
    std::ostringstream dump;
    dumproom(m, c.x, c.y, dump);

    // The lines that hold under this set go three ways: "leaves" lines check game state, "shows"
    // lines check the map's rows, and all others are objects to be matched against the pools.
    std::vector<const tableline*> objects;
    std::vector<const tableline*> leaves;
    std::vector<const tableline*> shows;
    for (const tableline& l : table.lines)
    {
        if (l.x == c.x && l.y == c.y && l.holdsunder(c.set))
        {
            (l.kind == "leaves" ? leaves : l.kind == "shows" ? shows : objects).push_back(&l);
        }
    }
    const std::string where =
        "room " + std::to_string(c.x) + "," + std::to_string(c.y) + " under " + c.set;
    compareall(m, objects, where);
    checkleaves(m, leaves, where);
    checkshows(m, c.x, c.y, shows, where);
    // The runner's --dump-room lists exactly these slots.
    EXPECT_EQ(dumpslots(dump.str(), "entities"), activeslots(m.obj.entities, m.obj.nentity))
        << where;
    EXPECT_EQ(dumpslots(dump.str(), "blocks"), activeslots(m.obj.blocks, m.obj.nblocks)) << where;
}

INSTANTIATE_TEST_SUITE_P(rooms, roomtabletest, testing::ValuesIn(tablecases()),
                         [](const testing::TestParamInfo<tablecase>& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // the comma of the room becomes an underscore, as in 113_105_plain.
                             // The names of condition sets have to keep to the same characters.
                             return std::to_string(info.param.x) + "_" +
                                    std::to_string(info.param.y) + "_" + info.param.set;
                         });

// Every room the build compiled from a source that the table has no line for, one message each.
std::vector<std::string> uncovered(const roomtable& table, const std::string& file)
{
    // The file name passed in serves the messages alone; what is covered comes from the table's
    // rooms, "none" rooms included.
    const std::set<std::pair<int, int>> tabled(table.rooms.begin(), table.rooms.end());
    std::vector<std::string> missing;
    for (int k = 0; k < gamerooms.roomcount; k++)
    {
        const compiledroom& r = gamerooms.rooms[k];
        if (!tabled.count({r.x, r.y}))
        {
            missing.push_back(
                file + ": (" + std::to_string(r.x) + "," + std::to_string(r.y) +
                ") has a source but no line; a room that makes nothing says '* none'");
        }
    }
    return missing;
}

// The table covers every authored room and names only rooms the build compiled from a source.
TEST(roomtable, readswholeandcoverseveryauthoredroom)
{
    const roomtable& table = thetable();
    EXPECT_TRUE(table.errors.empty()) << testing::PrintToString(table.errors);
    EXPECT_EQ(uncovered(table, "objects.txt"), std::vector<std::string>());
    // The check in the other direction: a room in the table that has no compiled source fails, so
    // a line left behind for a removed room is noticed.
    for (const auto& [x, y] : table.rooms)
    {
        EXPECT_NE(roomrows::find(x, y), nullptr) << x << "," << y << " has no source";
    }
    // A table that leaves out a room names the file and the room.
    const std::string bad = ROOMDATA + "bad/objects.txt";
    // The incomplete table is read on its own, leaving the shared one untouched, to show that
    // uncovered does report a gap.
    const std::vector<std::string> missing = uncovered(readtable(bad), bad);
    EXPECT_NE(std::find(missing.begin(), missing.end(),
                        bad + ": (114,105) has a source but no line; a room that makes nothing "
                              "says '* none'"),
              missing.end())
        << testing::PrintToString(missing);
    // The incomplete table does cover 113,105, so that room must not be reported. This rules out a
    // check that simply lists every room.
    EXPECT_EQ(std::count_if(missing.begin(), missing.end(),
                            [](const std::string& m) { return m.find("(113,105)") != m.npos; }),
              0);
}
} // namespace

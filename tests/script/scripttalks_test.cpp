// The crew's talks as a player has them: stand in a crewmate's talk zone on the ship, press Y,
// read every box to its end, and see which talks the story chose and what they left behind.
#include "librarysession.h"

#include "entities/entityconstants.h"
#include "script/scriptconstants.h"

#include <iostream>

namespace
{
// Where a crewmate waits on the ship, and a place in its talk zone where the player stands.
struct shipspot
{
    int crew;
    const char* zone;
    int rx, ry;
    double x, y;
};

constexpr shipspot PURPLE = {CREW_PURPLE, "talkpurple", 104, 110, 170, 177};
constexpr shipspot YELLOW = {CREW_YELLOW, "talkyellow", 103, 111, 230, 105};
constexpr shipspot RED = {CREW_RED, "talkred", 104, 111, 125, 121};
constexpr shipspot GREEN = {CREW_GREEN, "talkgreen", 103, 110, 262, 177};
constexpr shipspot BLUE = {CREW_BLUE, "talkblue", 102, 110, 262, 177};

class talktest : public playtest
{
public:
    std::vector<std::string> loads;
    // Trinket 18's figures shown in the cabinet as each of those loads began.
    std::vector<int> cabinet;
    // Each box the talk waited on, in order.
    std::vector<textboxclass> boxes;
    bool sawmap = false;

    void SetUp() override
    {
        m.script.onevent = [this](const std::string& event, const std::string& name)
        {
            if (event == "load")
            {
                loads.push_back(name);
                cabinet.push_back(shownat(136, 80));
            }
        };
    }

    // The player and the crew given are aboard; everyone else is missing.
    void aboard(std::initializer_list<int> crew)
    {
        game.crewstats.assign(NUM_CREW, false);
        game.crewstats[CREW_CYAN] = true;
        for (int k : crew)
        {
            game.crewstats[k] = true;
        }
    }

    void set(const std::vector<int>& flags)
    {
        for (int f : flags)
        {
            obj.flags[f] = 1;
        }
    }

    // Enters the crewmate's room as a room change does, so the room places the crew aboard.
    void enter(const shipspot& s)
    {
        enterworldroom(m, s.rx, s.ry, s.x, s.y, 0);
        settle();
    }

    // Presses the action button at every box until the script has run out; false when it did
    // not within the limit.
    bool readtotheend(int limit = 3000)
    {
        for (int f = 0; f < limit; f++)
        {
            if (!m.script.running)
            {
                return true;
            }
            sawmap = sawmap || game.gamestate == TELEPORTERMODE;
            if (game.pausescript)
            {
                boxes.push_back(m.gxgfx.textbox[m.gxgfx.ntextbox - 1]);
                pad("BUTTON_96", 1);
                run.step();
                pad("BUTTON_96", 0);
            }
            run.step();
        }
        return false;
    }

    // Presses Y in the zone; returns the frames from the press until the first box waits.
    int usezone()
    {
        loads.clear();
        cabinet.clear();
        boxes.clear();
        sawmap = false;
        pad("BUTTON_100", 1);
        run.step();
        pad("BUTTON_100", 0);
        int frames = 0;
        for (; frames < 100 && m.script.running && !game.pausescript; frames++)
        {
            run.step();
        }
        return frames;
    }

    // Presses Y in the zone and reads the talk through; returns the scripts it loaded, the stub
    // first.
    std::vector<std::string> talk()
    {
        usezone();
        EXPECT_TRUE(readtotheend());
        run.run(5);
        return loads;
    }

    // The talks the selector chose, one a talk, N talks in a row.
    std::vector<std::string> talks(int n)
    {
        std::vector<std::string> chosen;
        for (int k = 0; k < n; k++)
        {
            const std::vector<std::string> l = talk();
            chosen.push_back(l.size() > 1 ? l[1] : "nothing");
        }
        return chosen;
    }

    // The active talk zones that start this script.
    int zones(const std::string& script) const
    {
        int n = 0;
        for (int k = 0; k < obj.nblocks; k++)
        {
            const blockclass& b = obj.blocks[k];
            n += b.active && b.type == ACTIVITY && b.script == script ? 1 : 0;
        }
        return n;
    }

    int removezone(const std::string& script)
    {
        for (int k = 0; k < obj.nblocks; k++)
        {
            const blockclass& b = obj.blocks[k];
            if (b.active && b.type == ACTIVITY && b.script == script)
            {
                obj.removeblock(k);
                return 1;
            }
        }
        return 0;
    }

    const entclass& crewman(int crew) { return obj.entities[obj.getcrewman(crew)]; }

    int shownat(int x, int y) const
    {
        int n = 0;
        for (int k = 0; k < obj.nentity; k++)
        {
            const entclass& e = obj.entities[k];
            n += e.active && int(e.xp) == x && int(e.yp) == y ? 1 : 0;
        }
        return n;
    }

    // Trinkets found in this game: N of them, trinket 18 (a crewmate's gift) not among them.
    void found(int n)
    {
        game.trinkets = n;
        for (int k = 0, left = n; k < ALL_TRINKETS && left > 0; k++)
        {
            if (k != 18)
            {
                obj.collect[k] = 1;
                left--;
            }
        }
    }
};
} // namespace

TEST_F(talktest, afirstpurpletalkafterthegreenrescueisaboutgreen)
{
    aboard({CREW_PURPLE, CREW_GREEN});
    enter(PURPLE);
    ASSERT_EQ(zones("talkpurple"), 1);
    EXPECT_EQ(usezone(), 16) << "the stub and its selector take no frame, the bars 15";
    EXPECT_EQ(zones("talkpurple"), 0);
    ASSERT_TRUE(readtotheend());
    EXPECT_EQ(loads, (std::vector<std::string>{"talkpurple", "talkpurple_6"}));
    EXPECT_EQ(obj.flags[FLAG_PURPLE_ON_GREEN], 1);
    EXPECT_EQ(obj.flags[FLAG_TALKPURPLE_INTRO], 0) << "the introduction is still to come";
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(zones("talkpurple"), 1);
    EXPECT_EQ(talks(1), (std::vector<std::string>{"talkpurple_intro"}));
}

TEST_F(talktest, yellowsclosingtalksalternate)
{
    aboard({CREW_PURPLE, CREW_YELLOW});
    set({FLAG_TALKYELLOW_10, FLAG_TALKYELLOW_3, FLAG_TALKYELLOW_4, FLAG_TALKYELLOW_5});
    enter(YELLOW);
    EXPECT_EQ(talks(4), (std::vector<std::string>{"talkyellow_2", "talkyellow_1", "talkyellow_2",
                                                  "talkyellow_1"}));
}

TEST_F(talktest, redcyclesthroughthecrewstillmissing)
{
    aboard({CREW_PURPLE, CREW_YELLOW, CREW_RED});
    set({FLAG_TALKRED_5, FLAG_RED_ON_YELLOW});
    enter(RED);
    EXPECT_EQ(talks(6), (std::vector<std::string>{"talkred_2", "talkred_3", "talkred_1",
                                                  "talkred_2", "talkred_3", "talkred_1"}));
}

// Every conversation, started as its zone starts it (the zone gone), ends with exactly one
// zone of its crewmate again, and leaves the bars out and the player in control.
TEST_F(talktest, everyconversationputsitscrewmateszoneback)
{
    aboard({CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE});
    const std::pair<shipspot, std::vector<std::string>> crew[] = {
        {RED, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
        {YELLOW, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "trinket1"}},
        {GREEN, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {PURPLE,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "intro", "intermission1", "intermission2",
          "intermission3"}},
        {BLUE, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "trinket1", "trinket2", "trinket3"}},
    };
    int conversations = 0;
    for (const auto& [spot, talks] : crew)
    {
        enter(spot);
        for (const std::string& n : talks)
        {
            const std::string name = std::string(spot.zone) + "_" + n;
            ASSERT_EQ(removezone(spot.zone), 1) << name;
            boxes.clear();
            m.script.load(name);
            ASSERT_TRUE(readtotheend()) << name;
            run.run(20);
            EXPECT_EQ(zones(spot.zone), 1) << name;
            EXPECT_GE(boxes.size(), 1u) << name;
            EXPECT_TRUE(game.hascontrol) << name;
            EXPECT_FALSE(m.gxgfx.showcutscenebars) << name;
            conversations += n.find("trinket") == std::string::npos ? 1 : 0;
        }
    }
    EXPECT_EQ(conversations, 59);
}

// The trinket chains: which talks follow one another inside the one cutscene, what the gift
// leaves, and whether the map shows the trinkets.
TEST_F(talktest, thetrinketchainsreadthecountafterthegift)
{
    const int ALL[] = {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE};
    struct chain
    {
        const char* what;
        shipspot spot;
        int missing;
        std::vector<int> flags;
        int trinkets;
        std::vector<std::string> talks;
        bool gift, map;
    };
    const chain chains[] = {
        {"done, 19, nothing told",
         BLUE,
         -1,
         {FLAG_GAME_COMPLETE},
         19,
         {"talkblue", "talkblue_trinket3", "talkblue_trinket6", "startepilogue"},
         true,
         false},
        {"done, 19, told",
         BLUE,
         -1,
         {FLAG_GAME_COMPLETE, FLAG_TRINKETS_MENTIONED},
         19,
         {"talkblue", "talkblue_trinket2", "talkblue_trinket4"},
         false,
         true},
        {"one missing, 18",
         BLUE,
         CREW_RED,
         {FLAG_TALKBLUE_3},
         18,
         {"talkblue", "talkblue_trinket3", "talkblue_trinket5"},
         true,
         false},
        {"blue missing, 10",
         YELLOW,
         CREW_BLUE,
         {FLAG_TALKYELLOW_10},
         10,
         {"talkyellow", "talkyellow_trinket1", "talkyellow_trinket2"},
         true,
         true},
        {"blue missing, 18",
         YELLOW,
         CREW_BLUE,
         {FLAG_TALKYELLOW_10},
         18,
         {"talkyellow", "talkyellow_trinket1", "talkyellow_trinket3"},
         true,
         false},
    };
    for (const chain& c : chains)
    {
        SCOPED_TRACE(c.what);
        aboard({});
        for (int k : ALL)
        {
            game.crewstats[k] = k != c.missing;
        }
        // The epilogue of a chain before ends in the secret laboratory.
        game.insecretlab = false;
        obj.altstates = 0;
        obj.flags.assign(obj.flags.size(), 0);
        obj.collect.assign(obj.collect.size(), 0);
        set(c.flags);
        enter(c.spot);
        found(c.trinkets);
        game.stat_trinkets = c.trinkets;
        m.map.showtrinkets = false;
        ASSERT_EQ(shownat(136, 80), 0);
        EXPECT_EQ(talk(), c.talks);
        EXPECT_EQ(game.trinkets, c.trinkets + (c.gift ? 1 : 0));
        EXPECT_EQ(obj.collect[18], c.gift ? 1 : 0);
        EXPECT_EQ(game.stat_trinkets, c.trinkets) << "the gift leaves the best count alone";
        EXPECT_EQ(cabinet.back(), c.gift && c.spot.crew == CREW_BLUE ? 1 : 0)
            << "the gift stands in the cabinet at once";
        EXPECT_EQ(sawmap, c.map);
        EXPECT_EQ(m.map.showtrinkets, c.map);
        EXPECT_EQ(obj.flags[FLAG_TRINKETS_ON_MAP], 1);
    }
}

// The player's line and the end of Zovare's sentence name whoever is still out there, or the
// Doctor herself once nobody is; each fits its box and the box sits on its speaker.
TEST_F(talktest, themissingcrewlinesreadrightwitheveryname)
{
    const int FOUR[] = {CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE};
    struct line
    {
        const char* talk;
        int box, missing, aboard;
        const char* name;
        int lines;
    };
    std::vector<line> cases;
    for (int k : FOUR)
    {
        cases.push_back({"talkpurple_3", 1, k, 5, CREW_SHORTNAMES[k], 1});
        cases.push_back({"talkpurple_5", 1, k, 5, CREW_SHORTNAMES[k], 2});
    }
    cases.push_back({"talkpurple_3", 1, -1, 6, "you", 1});
    cases.push_back({"talkpurple_5", 1, -1, 6, "you", 2});
    cases.push_back({"talkpurple_5", 1, -1, 3, "", 3});
    for (const line& c : cases)
    {
        aboard({CREW_PURPLE});
        for (int k = 0, more = c.aboard - 2; k < 4 && more > 0; k++)
        {
            if (FOUR[k] != c.missing)
            {
                game.crewstats[FOUR[k]] = true;
                more--;
            }
        }
        enter(PURPLE);
        removezone("talkpurple");
        boxes.clear();
        m.script.load(c.talk);
        ASSERT_TRUE(readtotheend());
        ASSERT_GT(boxes.size(), size_t(c.box));
        const textboxclass& box = boxes[c.box];
        const entclass& speaker =
            c.talk == std::string("talkpurple_3") ? player() : crewman(CREW_PURPLE);
        std::cout << c.talk << " (" << c.aboard << " aboard):";
        for (int l = 0; l < box.numlines; l++)
        {
            std::cout << " | " << box.line[l];
            EXPECT_LE(box.line[l].size(), 35u) << box.line[l];
        }
        std::cout << "\n";
        EXPECT_EQ(box.numlines, c.lines);
        EXPECT_NE(box.line[box.numlines - 1].find(c.name), std::string::npos);
        EXPECT_LE(box.yp + box.h, int(speaker.yp)) << "the box stands clear above its speaker";
        EXPECT_GT(box.yp + box.h, int(speaker.yp) - 8) << "and close to it";
    }
}

// A red zone in a world room of no x his selector knows starts nothing, and does not come back.
TEST_F(talktest, aredzoneinanunknowncolumnstartsnothing)
{
    aboard({CREW_PURPLE, CREW_RED});
    play(corridor(), 152, FLOOR_Y, 110, 110);
    m.script.library.addfixture(
        "stand", {"createcrewman(150,195,red,0,faceleft)", "createactivityzone(red)"});
    m.script.load("stand");
    settle();
    ASSERT_EQ(zones("talkred"), 1);
    EXPECT_EQ(talk(), (std::vector<std::string>{"talkred"}));
    EXPECT_EQ(zones("talkred"), 0);
    EXPECT_FALSE(m.gxgfx.showcutscenebars);
    EXPECT_TRUE(game.hascontrol);
}

// Roroveru's sad face, once a talk ends on it, stays until her room is loaded again.
TEST_F(talktest, bluessadfacelastsuntilherroomreloads)
{
    aboard({CREW_PURPLE, CREW_BLUE});
    enter(BLUE);
    const int happy = crewman(CREW_BLUE).tile;
    EXPECT_EQ(talks(1), (std::vector<std::string>{"talkblue_3"}));
    EXPECT_EQ(crewman(CREW_BLUE).tile, 150);
    run.run(60);
    EXPECT_EQ(crewman(CREW_BLUE).tile, 150);
    enter(BLUE);
    EXPECT_EQ(crewman(CREW_BLUE).tile, happy);
}

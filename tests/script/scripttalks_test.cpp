// The crew's talks as a player has them: stand in a crewmate's talk zone on the ship, press Y,
// read every box to its end, and see which talks the story chose and what they left behind.
#include "shell/playfixture.h"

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
    // The lines of each box the talk waited on, in order.
    std::vector<std::vector<std::string>> boxes;
    bool sawmap = false;

    void SetUp() override
    {
        m.script.onevent = [this](const std::string& event, const std::string& name)
        {
            if (event == "load")
            {
                loads.push_back(name);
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

    void set(std::initializer_list<int> flags)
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
                const textboxclass& box = m.gxgfx.textbox[m.gxgfx.ntextbox - 1];
                boxes.emplace_back(box.line.begin(), box.line.begin() + box.numlines);
                pad("BUTTON_96", 1);
                run.step();
                pad("BUTTON_96", 0);
            }
            run.step();
        }
        return false;
    }

    // Presses Y in the zone and reads the talk through; returns the scripts it loaded, the stub
    // first.
    std::vector<std::string> talk()
    {
        loads.clear();
        boxes.clear();
        sawmap = false;
        pad("BUTTON_100", 1);
        run.step();
        pad("BUTTON_100", 0);
        run.step();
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
    EXPECT_EQ(talk(), (std::vector<std::string>{"talkpurple", "talkpurple_6"}));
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
    EXPECT_EQ(talks(4), (std::vector<std::string>{"talkyellow_2", "talkyellow_1",
                                                  "talkyellow_2", "talkyellow_1"}));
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

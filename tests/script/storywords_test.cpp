// The scenes and talks whose words must hold in every order of play, each run where the game runs
// it under the condition that once made it read wrong: the station's teleporter before any radio
// call, the radio call after the reunion and the rescues, a trinket talk with no trinket found,
// a talk heard for the second time. Each row reads every box the player is shown, to the end.
#include "entities/entityconstants.h"
#include "librarysession.h"
#include "script/scriptconstants.h"

#include <algorithm>

namespace
{
// A place to stand: the room and the player's position in it.
struct spot
{
    int rx, ry;
    double x, y;
};

// The room triggers of the first station, and a place in each crewmate's talk zone on the ship.
constexpr spot RELAYROOM = {113, 104, 150, 100};
constexpr spot STATIONTELEPORTER = {118, 107, 70, 100};
constexpr spot TRINKETROOM = {102, 110, 300, 177};
constexpr spot PURPLESPOT = {104, 110, 170, 177};
constexpr spot YELLOWSPOT = {103, 111, 230, 105};
constexpr spot REDSPOT = {104, 111, 125, 121};
constexpr spot GREENSPOT = {103, 110, 262, 177};
constexpr spot BLUESPOT = {102, 110, 262, 177};

struct wordsrow
{
    std::string name;
    spot at;
    std::vector<int> aboard; // the crew rescued besides the player
    std::vector<int> flags;  // story flags already set
    int trinkets = 0;        // trinkets found in this game, trinket 18 not among them
    bool secretlab = false;
    std::string talk;                // the stub a talk zone loads; empty: the room starts it
    std::vector<std::string> chosen; // the scripts that run, in order
    int hearings = 1;                // the same words each time
    std::vector<std::string> boxes;  // the box (or notice) each wait shows, lines joined by '|'
};

// The radio call reads the same whether it comes first or after the reunion and rescues.
const std::vector<std::string> CALL = {
    "A relay. Let's see if it works.",
    "...hello? Is anyone there?",
    "Captain! Is that you?|You're so faint, I can|barely hear you.",
    "I'm aboard the ship. This|relay is a long way out,|and the signal keeps failing.",
    "Doctor? You're breaking up.",
    "The interference drowns|the relay. Stay with me.",
    "First, let's get you back.",
    "Right. One thing at|a time. How do I get|back to you?",
    "I'll send you the ship's|position. Check your map.",
    "Look at your map.|This is the ship:",
    "And to reach it...",
    "...any teleporter on|the station will bring|you straight to me.",
    "Understood. On my way.",
    "Be careful, Captain.",
    "Find a teleporter and|come through. I'll be waiting.",
};

const std::vector<wordsrow> ROWS = {
    // The station's own route can reach its teleporter without passing the relay room.
    {"teleporterbeforeanyradiocall",
     STATIONTELEPORTER,
     {},
     {},
     0,
     false,
     "",
     {"teleporterback"},
     1,
     {"A teleporter.", "If it reaches the ship,|that's my way back."}},
    // The relay room asks only that the call has not come before.
    {"radiocallfirst", RELAYROOM, {}, {}, 0, false, "", {"communicationstation"}, 1, CALL},
    {"radiocallafterthereunionandtworescues",
     RELAYROOM,
     {CREW_PURPLE, CREW_RED, CREW_BLUE},
     {},
     0,
     false,
     "",
     {"communicationstation"},
     1,
     CALL},
    // Its first visit already has a trinket to speak of.
    {"trinketroomfirstvisitwithatrinket",
     TRINKETROOM,
     {CREW_PURPLE, CREW_BLUE},
     {},
     1,
     false,
     "",
     {"trinketcollector", "newtrinketcollector"},
     1,
     {"Roroveru's room. Her cabinet|has logged every shiny|thing I've picked up.",
      "She'll want them all|catalogued. I'll keep|collecting."}},
    // The trinket talks ask for none found: the gifts, and the talk after Roroveru's own gift.
    {"bluegivesatrinketwithnonefound",
     BLUESPOT,
     {CREW_PURPLE, CREW_BLUE},
     {36},
     0,
     false,
     "talkblue",
     {"talkblue_trinket1"},
     1,
     {"I brought a trinket back from|the laboratory. It's yours.", " One out of Twenty ",
      "My scanner counts twenty in all.", "Twenty. That's a lot of detours.",
      "I'll bring back what I find.", "The crew come first,|though. Trinkets second."}},
    {"bluestudiesherowntrinket",
     BLUESPOT,
     {CREW_PURPLE, CREW_BLUE, CREW_YELLOW, CREW_RED},
     {36, 41},
     0,
     false,
     "talkblue",
     {"talkblue_trinket2", "talkblue_trinket4"},
     1,
     {"I've been studying the one|I found in the laboratory.|It gives off a faint signal.",
      "I've tuned the ship's scanner|to it. It should pick up the|ones still out there.",
      "Let me see what it finds...", "There! Each light is a|trinket still to be found.",
      "The map will show them from|now on. Bring them here|whenever you can.",
      "And please be careful out|there. Some of those places..."}},
    {"bluegivesatrinketlatewithnonefound",
     BLUESPOT,
     {CREW_PURPLE, CREW_BLUE, CREW_YELLOW, CREW_RED},
     {36},
     0,
     false,
     "talkblue",
     {"talkblue_trinket3", "talkblue_trinket4"},
     1,
     {"Captain, I kept something|for you. I picked up a|trinket in the laboratory.",
      "Here. It belongs in the cabinet.", " One out of Twenty ",
      "Close up, it gives off a|faint signal. I've tuned|the ship's scanner to it.",
      "Now, what does it pick up?", "There! Each light is a|trinket still to be found.",
      "The map will show them from|now on. Bring them here|whenever you can.",
      "And please be careful out|there. Some of those places..."}},
    {"yellowgivesatrinketwithnonefound",
     YELLOWSPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN},
     {27},
     0,
     false,
     "talkyellow",
     {"talkyellow_trinket1", "talkyellow_trinket2"},
     1,
     {"Before I forget: I found one|of those shiny trinkets.", " One out of Twenty ",
      "Where was it?", "In my coat pocket. I was|keeping it for Roroveru.",
      "She would have catalogued|it already. I do wish she|were here to see it.",
      "We'll bring her home.", "Quite right. Meanwhile, I|tuned the scanner to them.",
      "They all give off the same|faint signal. Observe!",
      "The map will mark them for|you from now on. My own|small addition to the ship.",
      "Do bring them home safely."}},
    // Zezuredez on the pull that turns over.
    {"yellowonthepull",
     YELLOWSPOT,
     {CREW_PURPLE, CREW_YELLOW},
     {27, 28},
     0,
     false,
     "talkyellow",
     {"talkyellow_4"},
     1,
     {"Have you noticed, Captain,|that the pull here turns|over at our bidding? Ours|never did "
      "anything of the sort.",
      "I have filled a notebook on|that point alone.",
      "The second is about the|trinkets. It is thinner."}},
    // The talks that come back again and again: the fallback, after the game, and in the secret
    // laboratory (the flag it sets, heard where each crewmate stands on the ship).
    {"redfallbacktoacaptainwhoisback",
     REDSPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {48, 49, 50, 51},
     0,
     false,
     "talkred",
     {"talkred_1"},
     2,
     {"Nothing new to report, sir.", "Ship secure, watch posted.|All quiet on every deck."}},
    {"redafterthegame",
     REDSPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {67},
     0,
     false,
     "talkred",
     {"talkred_13"},
     2,
     {"Interference: gone. Course|home: plotted, checked twice.",
      "Navigation console: all green."}},
    {"greenafterthegame",
     GREENSPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {67},
     0,
     false,
     "talkgreen",
     {"talkgreen_10"},
     2,
     {"Teleporter steady, engines warm.|I check them both every hour."}},
    {"purpleafterthegame",
     PURPLESPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {67},
     0,
     false,
     "talkpurple",
     {"talkpurple_8"},
     2,
     {"My list is nearly done:|the crew looked over, the|stores counted, every|cabin in order.",
      "Then I start a new list|for the journey itself.|Lists keep me calm."}},
    {"yellowinthesecretlab",
     YELLOWSPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {67},
     20,
     true,
     "talkyellow",
     {"talkyellow_12"},
     2,
     {"Another hour here, I think.",
      "These instruments are older|than ours and, I suspect,|cleverer. Do not tell Rovazidod.",
      "I could stay here for years."}},
    {"greeninthesecretlab",
     GREENSPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {67},
     20,
     true,
     "talkgreen",
     {"talkgreen_11"},
     2,
     {"I still can't work out what|half of these machines do,|and I'd love to find out.",
      "I'm not touching any. Well.|Not yet."}},
    {"purpleinthesecretlab",
     PURPLESPOT,
     {CREW_PURPLE, CREW_YELLOW, CREW_RED, CREW_GREEN, CREW_BLUE},
     {67},
     20,
     true,
     "talkpurple",
     {"talkpurple_9"},
     2,
     {"I'm cataloguing what's in|here, shelf by shelf. It|will take a while."}},
    // The jukebox says what the trinkets unlock.
    {"jukeboxwithnonefound",
     {103, 110, 150, 177},
     {CREW_PURPLE},
     {},
     0,
     false,
     "terminal_jukebox",
     {"terminal_jukeunlock1"},
     1,
     {"-= JUKEBOX =-||A song keeps playing until you|leave the ship.||Collecting trinkets "
      "unlocks|new songs to play.",
      "NEXT SONG UNLOCKS AT|5 trinkets||Reverse the Pull"}},
};

class storywords : public testing::TestWithParam<wordsrow>, public librarysession
{
public:
    std::vector<std::string> loads;

    void prepare(const wordsrow& row)
    {
        game.crewstats.assign(NUM_CREW, false);
        game.crewstats[CREW_CYAN] = true;
        for (int k : row.aboard)
        {
            game.crewstats[k] = true;
        }
        for (int f : row.flags)
        {
            obj.flags[f] = 1;
        }
        game.insecretlab = row.secretlab;
        script.onevent = [this](const std::string& event, const std::string& name)
        {
            if (event == "load")
            {
                loads.push_back(name);
            }
        };
        enterworldroom(m, row.at.rx, row.at.ry, row.at.x, row.at.y, 0);
        // The start of play counts the trinkets afresh.
        game.trinkets = row.trinkets;
        for (int k = 0, left = row.trinkets; k < ALL_TRINKETS && left > 0; k++)
        {
            if (k != 18)
            {
                obj.collect[k] = 1;
                left--;
            }
        }
    }

    // One hearing: the scripts that ran and the box each wait showed (the newest box on screen).
    std::vector<std::string> hear(const wordsrow& row)
    {
        loads.clear();
        if (row.talk.empty())
        {
            // The room's trigger starts the scene once the player stands in it.
            for (int f = 0; f < 60 && !script.running; f++)
            {
                run.step();
            }
        }
        else
        {
            run.run(5);
            script.load(row.talk);
        }
        std::vector<std::string> shown;
        for (const std::vector<std::string>& wait : playthrough())
        {
            shown.push_back(wait.empty() ? "" : wait.back());
        }
        run.run(5);
        return shown;
    }
};

// Test names show the row's name, not its bytes.
void PrintTo(const wordsrow& row, std::ostream* out)
{
    *out << row.name;
}
} // namespace

TEST_P(storywords, showsthewordsthatholdunderthecondition)
{
    const wordsrow& row = GetParam();
    prepare(row);
    for (int k = 0; k < row.hearings; k++)
    {
        const std::vector<std::string> shown = hear(row);
        std::vector<std::string> ran = loads;
        if (!row.talk.empty() && !ran.empty())
        {
            ran.erase(ran.begin());
        }
        EXPECT_EQ(ran, row.chosen) << "hearing " << k + 1;
        EXPECT_EQ(shown, row.boxes) << "hearing " << k + 1;
        EXPECT_FALSE(script.running) << "hearing " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(story, storywords, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<wordsrow>& info)
                         { return info.param.name; });

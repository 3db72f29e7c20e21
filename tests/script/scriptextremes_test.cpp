// Every command that reads a number, given the farthest numbers a line can say: a player level's
// script is anyone's text. Run under the sanitizer preset, where any overflow on the way stops
// the test; here, the frames go on and no far room aliases onto a real one.
#include "script/scripttestsupport.h"

#include "playerlevels/editor.h"
#include "script/scriptarithmetic.h"
#include "script/scriptcommands.h"
#include "shell/statebundle.h"

#include <climits>

namespace
{
// The word of an argument: a number takes the extreme, the others their first word.
std::string argument(const scriptarg& a, const std::string& extreme)
{
    if (a.kind == ARG_NUMBER || a.kind == ARG_STATE || a.kind == ARG_WORD_OR_NUMBER)
    {
        return extreme;
    }
    const std::string words = a.words;
    return a.kind == ARG_WORD ? words.substr(0, words.find(' ')) : "nothing";
}

bool takesnumbers(const scriptcommandspec& c)
{
    for (int k = 0; k < c.maxargs; k++)
    {
        const scriptargkind kind = c.args[size_t(k)].kind;
        if (kind == ARG_NUMBER || kind == ARG_STATE || kind == ARG_WORD_OR_NUMBER)
        {
            return true;
        }
    }
    return false;
}

// "word(a,b,...)" with every argument the command takes.
std::string lineof(const scriptcommandspec& c, const std::string& extreme)
{
    std::string line = std::string(c.word) + "(";
    for (int k = 0; k < c.maxargs; k++)
    {
        line += k ? "," : "";
        line += argument(c.args[size_t(k)], extreme);
    }
    return line + ")";
}
} // namespace

TEST(scriptarithmetic, farnumberssaturateandfarrecordsareoffthegrid)
{
    EXPECT_EQ(saturated(LLONG_MAX), INT_MAX);
    EXPECT_EQ(saturated(-(1LL << 40)), INT_MIN);
    EXPECT_EQ(saturated(-7), -7);
    const struct
    {
        long long x;
        long long y;
        int record;
    } cases[] = {
        {0, 0, 0},
        {19, 19, 399},
        {20, 0, 20},
        {0, 20, -1},
        {-1, 0, -1},
        // In 32 bits 20 * 214748365 wraps to 4; the record is far off the grid.
        {0, 214748365, -1},
        {INT_MAX, INT_MAX, -1},
        {INT_MIN - 1LL, INT_MIN - 1LL, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(gridrecord(c.x, c.y, 20, 400), c.record) << c.x << "," << c.y;
    }
}

TEST_F(scripttest, everycommandtakesthefarthestnumbers)
{
    const char* const extremes[] = {"2147483647", "-2147483648", "99999999999", "-99999999999",
                                    "-1"};
    // Each line from the same moment of play: a delay or a state one line leaves stops no other.
    const statebundle moment(m);
    int cases = 0;
    for (const scriptcommandspec& c : scriptcommandtable())
    {
        if (!takesnumbers(c))
        {
            continue;
        }
        for (const char* extreme : extremes)
        {
            const std::string line = lineof(c, extreme);
            // A box is shown where the text put it; a loop ends the do before it.
            std::vector<std::string> lines = {line};
            if (line.rfind("text(", 0) == 0)
            {
                lines.push_back("speak_active");
            }
            lines.push_back(line.rfind("do(", 0) == 0 ? "loop" : "delay(1)");
            moment.restore(m);
            start(line, lines);
            for (int f = 0; f < 3; f++)
            {
                run.step();
            }
            // Play goes on, with the player, and the pools hold what they count.
            EXPECT_EQ(game.gamestate, GAMEMODE) << line;
            EXPECT_GT(obj.getplayer(), -1) << line;
            EXPECT_LE(obj.nentity, int(obj.entities.size())) << line;
            EXPECT_LE(m.gxgfx.ntextbox, int(m.gxgfx.textbox.size())) << line;
            cases++;
        }
    }
    EXPECT_GT(cases, 150);
}

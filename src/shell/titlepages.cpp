// The texts and pictures each menu page shows above its options: notices, the play-mode and
// time-trial descriptions, the results after play and the credits pages.
#include "shell/main.h"

#include "game/gameconstants.h"
#include "graphics/colourcodes.h"
#include "shell/creditstext.h"
#include "shell/titledrawing.h"

#include <algorithm>

using namespace titledrawing;

namespace
{
// A text or tint colour. The halves are integer divisions, so 255 becomes 127, while scaled() goes
// through channel() and so cannot leave 0..255.
struct pagecolour
{
    int r = 0;
    int g = 0;
    int b = 0;
    pagecolour half() const { return {r / 2, g / 2, b / 2}; }
    pagecolour scaled(double f) const { return {channel(r * f), channel(g * f), channel(b * f)}; }
};

// The graphics object and the page's colour, carried together so that the page functions need not
// pass both. Helpers without a colour parameter draw in c. It holds a reference and a copy of the
// colour, so it serves one call of titlepagetext and is built anew for the next, when the pulsing
// colour has moved on.
struct pen
{
    gxgraphicsclass& gxgfx;
    pagecolour c;

    void centred(int y, std::string_view text) const { at(-1, y, text, c, true); }
    void centred(int y, std::string_view text, pagecolour colour) const
    {
        at(-1, y, text, colour, true);
    }
    void at(int x, int y, std::string_view text, pagecolour colour, bool cen = false) const
    {
        gxgfx.print(x, y, text, colour.r, colour.g, colour.b, cen);
    }
    void big(int y, std::string_view text, int scale = 2) const
    {
        gxgfx.bigprint(-1, y, text, c.r, c.g, c.b, true, scale);
    }
    void bigat(int x, int y, std::string_view text, pagecolour colour, int scale = 2) const
    {
        gxgfx.bigprint(x, y, text, colour.r, colour.g, colour.b, false, scale);
    }
};

constexpr pagecolour WHITE = {255, 255, 255};

// Ranks run from 0 to 3, lowest first. Any other value gives an empty text, so the -1 that
// arrayentry returns for a missing rank prints nothing.
const char* rankletter(int rank)
{
    static const char* const letters[] = {"B", "A", "S", "Q"};
    return rank >= 0 && rank < 4 ? letters[rank] : "";
}

// What the trial page prints for one trial. The trinket total starts with its slash because it is
// joined straight onto the best count: 3 and "/4" print as "BEST SHINY 3/4". The par and the
// conditions are display text only; nothing here computes with them.
struct trialinfo
{
    const char* title;
    const char* trinkettotal;
    const char* par;
    const char* condition1;
    const char* condition2;
};

// The order is the trial index used everywhere on the page: the menu option, the offset from the
// first trial's unlock flag and the place in the lists of best results. Moving a row without the
// others would pair a title with another trial's records.
const trialinfo TRIALS[NUM_TRIALS] = {
    {"Space Station 1", "/2", "PAR TIME    1:15", "Rescue Zovare", "Find three trinkets"},
    {"The Laboratory", "/4", "PAR TIME    2:45", "Rescue Roroveru", "Find six trinkets"},
    {"The Tower", "/2", "PAR TIME    1:45", "Rescue Riravuvod", "Find nine trinkets"},
    {"Space Station 2", "/5", "PAR TIME    3:20", "Rescue Zezuredez", "Find twelve trinkets"},
    {"The Warp Zone", "/1", "PAR TIME    2:00", "Rescue Rovazidod", "Find fifteen trinkets"},
    {"The Final Level", "/1", "PAR TIME    2:15", "Complete the game", "Find eighteen trinkets"}};

void congratulations(const pen& p, const char* line1, const char* line2)
{
    p.big(45, "Congratulations!");
    p.centred(125, line1);
    p.centred(135, line2);
}

// The case numbers are positions in the menu, so reordering its options means reordering these
// cases. An option with no case leaves the space above the menu empty.
void playmodespage(const pen& p, const gameclass& game)
{
    switch (game.currentmenuoption)
    {
    case 0:
        p.big(30, "Time Trials");
        p.centred(65, "Replay any level in the game in");
        p.centred(75, "a competitive time trial mode.");
        break;
    case 1:
        p.big(30, "Intermissions");
        p.centred(65, "Replay the intermission levels.");
        // Either flag is enough to hide the hint; it shows only while both are unset.
        if (!game.unlock[UNLOCK_SPARE_15] && !game.unlock[UNLOCK_INTERMISSIONS])
        {
            p.centred(75, "TO UNLOCK: Complete the");
            p.centred(85, "intermission levels in-game.");
        }
        break;
    case 2:
        p.big(30, "No Death Mode");
        p.centred(65, "Play the entire game");
        p.centred(75, "without dying once.");
        if (!game.unlock[UNLOCK_NODEATHMODE])
        {
            p.centred(85, "TO UNLOCK: Achieve an S-rank or");
            p.centred(95, "above in at least 4 time trials.");
        }
        break;
    case 3:
        p.big(30, "Flip Mode");
        p.centred(65, "Flip the entire game vertically.");
        p.centred(75, "Compatible with other game modes.");
        break;
    }
}

// A list shorter than the trial table reads as -1 past its end, the same value the page takes as
// not attempted. Only the upper end is checked: k must not be negative, which timetrialspage makes
// sure of before it calls.
int arrayentry(const std::vector<int>& values, int k)
{
    return k < int(values.size()) ? values[k] : -1;
}

// One of three pages for the highlighted trial: the unlock conditions while it is locked, a short
// notice while it has no best time, and otherwise the full record.
void timetrialspage(const pen& p, gameclass& game, helpclass& help)
{
    const int k = game.currentmenuoption;
    // An option outside the table has no page. This check also guards the lookups by k that
    // follow, in the table and among the unlock flags.
    if (k < 0 || k >= NUM_TRIALS)
    {
        return;
    }
    const trialinfo& trial = TRIALS[k];
    // The trials' unlock flags lie next to each other in table order, so option 2, The Tower,
    // reads the flag two past the first.
    if (!game.unlock[UNLOCK_TRIAL_STATION1 + k])
    {
        p.big(30, "???");
        p.centred(60, "TO UNLOCK:");
        p.centred(75, trial.condition1);
        p.centred(85, trial.condition2);
        return;
    }
    p.big(30, trial.title);
    const int besttime = arrayentry(game.besttimes, k);
    // The best time alone decides whether the trial counts as attempted; the other lists are read
    // only after this test.
    if (besttime == -1)
    {
        p.centred(65, "Not yet attempted");
        return;
    }
    p.at(16, 65, "BEST TIME  " + game.timetstring(besttime, help), p.c);
    p.at(16, 75,
         "BEST SHINY " + std::to_string(arrayentry(game.besttrinkets, k)) + trial.trinkettotal,
         p.c);
    p.at(16, 85, "BEST LIVES " + std::to_string(arrayentry(game.bestlives, k)), p.c);
    p.at(170, 65, trial.par, p.c);
    p.at(170, 85, "Best Rank", p.c);
    p.bigat(275, 78, rankletter(arrayentry(game.bestrank, k)), {225, 225, 225});
}

// One line of the results, placed around the label's y. For y 65 the icon is at 55, the label at
// 65, the value at 75 and the bonus mark at 70, halfway between the two texts.
void resultrow(const pen& p, helpclass& help, int y, int sprite, const char* label,
               const std::string& value, bool earned)
{
    p.gxgfx.drawspritesetcol(30, y - 10, sprite, COL_NEAR_WHITE, help);
    p.at(72, y, label, WHITE);
    p.at(72, y + 10, value, p.c);
    if (earned)
    {
        p.at(240, y + 5, "+1 Rank!", WHITE);
    }
}

// Serves three menus that follow one another and reveal the result in stages. The bonus marks are
// decided here from the run's figures, while the letter comes ready from timetrialrank, so a
// change to how ranks are earned has to keep the two in agreement.
void resultspage(const pen& p, gameclass& game, helpclass& help)
{
    p.big(20, "Results", 3);
    // A time equal to the par still earns the mark.
    resultrow(p, help, 65, 50,
              "TIME TAKEN:", game.resulttimestring(help) + " / " + game.partimestring(help),
              game.timetrialresulttime <= game.timetrialpar);
    resultrow(p, help, 105, 12, "NUMBER OF DEATHS:", std::to_string(game.deathcounts),
              game.deathcounts == 0);
    resultrow(p, help, 145, 22, "SHINY TRINKETS:",
              std::to_string(game.trinkets) + " of " + std::to_string(game.timetrialshinytarget),
              game.trinkets >= game.timetrialshinytarget);
    // The first stage shows the rows alone, the second adds the word and the third adds the letter
    // beside it.
    if (game.currentmenuname != "timetrialcomplete")
    {
        p.bigat(70, 180, "Rank:", p.c);
    }
    if (game.currentmenuname == "timetrialcomplete3")
    {
        p.bigat(170, 170, rankletter(game.timetrialrank), WHITE, 4);
    }
}

// The crew stands in a row; the rescued ones step between their first two frames.
void crewrow(gxgraphicsclass& gxgfx, const gameclass& game, helpclass& help, int y)
{
    // The delay drops once per drawn row and is set back to 8 at zero, so the frame switches
    // between 0 and 1 every eighth call. The counter lives in the graphics object, which lets the
    // step carry on when one menu gives way to the next that shows the row.
    gxgfx.crewframedelay--;
    if (gxgfx.crewframedelay <= 0)
    {
        gxgfx.crewframedelay = 8;
        gxgfx.crewframe = (gxgfx.crewframe + 1) % 2;
    }
    // Six places 42 pixels apart, from x 39 to x 249. The list of rescued crew needs an entry for
    // each of the six.
    for (int t = 0; t < 6; t++)
    {
        gxgfx.drawcrewman(39 + 42 * t, y, t, game.crewstats[t], help, true);
    }
}

void gameoverpage(const pen& p, const gameclass& game, helpclass& help)
{
    static const char* const closing[] = {
        "Keep trying! You'll get there!", "Nice one!",
        "Wow! Congratulations!",          "Incredible!",
        "Unbelievable! Well done!",       "Er, how did you do that?"};
    p.big(20, "GAME OVER", 3);
    crewrow(p.gxgfx, game, help, 60);
    // The number rescued is counted from the same list the row is drawn from, so text and picture
    // agree.
    const int rescued = int(std::count(game.crewstats.begin(), game.crewstats.end(), true));
    p.centred(110, "You rescued " + help.number(rescued) + " crewmates");
    p.centred(120, "and found " + help.number(game.trinkets) + " trinkets.");
    p.centred(150, "You managed to reach:");
    p.centred(160, game.hardestroom);
    // The closing lines start at one rescued, hence the minus one: three rescued picks the third
    // line, "Wow! Congratulations!". With none rescued no line is shown, and the range test keeps
    // the index inside the array.
    if (rescued >= 1 && rescued <= 6)
    {
        p.centred(190, closing[rescued - 1]);
    }
}

// The text says all were rescued without counting, but the row above it still draws each member
// from the crew list.
void nodeathcompletepage(const pen& p, const gameclass& game, helpclass& help)
{
    p.big(15, "WOW", 4);
    crewrow(p.gxgfx, game, help, 60);
    p.centred(110, "You rescued all the crewmates!");
    p.centred(120, "And you found " + help.number(game.trinkets) + " trinkets.");
    p.centred(150, "A new trophy has been awarded and");
    p.centred(160, "placed in the secret lab to");
    p.centred(170, "acknowledge your achievement!");
}

// The title stands at y, the name 10 below it and a second name, when there is one, 20 below that.
// A null second name means there is none. Roles further down a page have to be placed with the
// taller form in mind.
void rolewithname(const pen& p, int y, const creditstext::role& role)
{
    p.centred(y, role.title);
    p.big(y + 10, role.name);
    if (role.secondname != nullptr)
    {
        p.big(y + 30, role.secondname);
    }
}

// The tint is three quarters of the page's colour, so the picture pulses with the text but stays
// darker: a channel of 200 becomes 150.
void creditspicture(const pen& p, int picture, int y)
{
    const pagecolour c = p.c.scaled(0.75);
    p.gxgfx.drawimagecol(picture, 0, y, c.r, c.g, c.b, true);
}

// The caller passes only numbers above 0. Anything that is not 1, 2 or 3 falls to the closing
// page, so a new page needs its own case before the default.
void creditspage(const pen& p, int page)
{
    using namespace creditstext;
    switch (page)
    {
    case 1:
        rolewithname(p, 25, AUTHOR);
        creditspicture(p, 7, 58);
        rolewithname(p, 105, MUSIC);
        creditspicture(p, 8, 138);
        return;
    case 2:
        rolewithname(p, 10, ROOMNAMES);
        creditspicture(p, 9, 42);
        rolewithname(p, 85, TESTING);
        rolewithname(p, 145, ENDING);
        return;
    case 3:
        p.centred(20, "Built with these libraries,");
        p.centred(30, "each under its own licence:");
        // Each library takes 24 rows, its licence indented under the name. The eighth would put
        // its licence at y 228, close to the bottom of the 240-row picture, before any room for
        // the menu's options.
        for (int n = 0; n < NUM_LIBRARIES; n++)
        {
            p.at(48, 50 + 24 * n, LIBRARIES[n].name, p.c);
            p.at(64, 60 + 24 * n, LIBRARIES[n].licence, p.c);
        }
        return;
    default:
        p.centred(30, "And most of all, thanks to");
        p.big(45, "you!");
        p.centred(85, "QOPPLE was made to be played,");
        p.centred(95, "and you played it. We hope you");
        p.centred(105, "had as much fun flipping about");
        p.centred(115, "as we had making the rooms.");
        p.centred(150, "Thank you for playing!");
        return;
    }
}
} // namespace

// Picks the page by the menu's name; a name no branch knows draws nothing, leaving just the
// options. The colour is read from tr, tg and tb, so settextcolour must have run earlier in the
// frame, as titlerender sees to.
void Main::titlepagetext(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    const pen p{gxgfx, {tr, tg, tb}};
    const std::string& menu = game.currentmenuname;
    if (menu == "mainmenu")
    {
        drawlogo(gxgfx, 50, tr, tg, tb);
        const char* const version = "ouya version 1.0";
        // Subtracting the text's width makes it end at x 312 whatever its length, 8 pixels short
        // of the right edge.
        p.at(312 - gxgfx.len(version), 228, version, p.c.half());
    }
    else if (menu == "tvoverlay")
    {
        p.centred(100, "Use the OUYA D-Pad to adjust");
        p.centred(110, "TV zoom size.");
        // The outline follows the very edge of the 320 by 240 picture, so it shows the player
        // where the resized picture ends.
        gxgfx.drawrect(0, 0, 320, 240, 255, 255, 255);
    }
    else if (menu == "accessibility")
    {
        p.big(25, "Accessibility");
        if (game.colourblindmode)
        {
            // Half brightness marks a setting that is off, here and on the flip mode page. Both
            // flags on this page are negative: true means the feature is off.
            p.centred(75, "Backgrounds are OFF.", p.c.half());
        }
        else
        {
            p.centred(75, "Backgrounds are ON.");
        }
        if (game.noflashingmode)
        {
            p.centred(95, "Screen Effects are OFF.", p.c.half());
        }
        else
        {
            p.centred(95, "Screen Effects are ON.");
        }
    }
    else if (menu == "newgamewarning")
    {
        p.centred(100, "Are you sure? This will");
        p.centred(110, "delete your current saves...");
    }
    else if (menu == "cleardatamenu")
    {
        p.centred(100, "Are you sure you want to");
        p.centred(110, "delete all your saved data?");
    }
    else if (menu == "startnodeathmode")
    {
        p.centred(60, "Good luck!");
        p.centred(100, "You cannot save in this mode.");
        p.centred(120, "Would you like to disable the");
        p.centred(130, "cutscenes during the game?");
    }
    else if (menu == "playint1" || menu == "playint2")
    {
        p.centred(65, "Who do you want to play");
        p.centred(75, "the level with?");
    }
    else if (menu == "flipmode_mobile")
    {
        p.big(50, "Flip Mode");
        p.centred(90, "Flip the entire game vertically.");
        p.centred(100, "Compatible with other game modes.");
        if (gxgfx.setflipmode)
        {
            p.centred(140, "Currently ENABLED!");
        }
        else
        {
            p.centred(140, "Currently Disabled.", p.c.half());
        }
    }
    else if (menu == "gamecompletecontinue")
    {
        p.big(45, "Congratulations!");
        p.centred(110, "Your save files have been updated.");
        p.centred(150, "If you want to keep exploring");
        p.centred(160, "the game, select CONTINUE");
        p.centred(170, "from the play menu.");
    }
    else if (menu == "unlocktimetrial")
    {
        congratulations(p, "Your have unlocked", "a new Time Trial.");
    }
    else if (menu == "unlocktimetrials")
    {
        congratulations(p, "Your have unlocked some", "new Time Trials.");
    }
    else if (menu == "unlocknodeathmode")
    {
        congratulations(p, "Your have unlocked", "No Death Mode.");
    }
    else if (menu == "unlockflipmode")
    {
        congratulations(p, "Your have unlocked", "Flip Mode.");
    }
    else if (menu == "unlockintermission")
    {
        congratulations(p, "Your have unlocked", "the intermission levels.");
    }
    else if (menu == "playmodes")
    {
        playmodespage(p, game);
    }
    else if (menu == "timetrials")
    {
        timetrialspage(p, game, help);
    }
    else if (menu == "timetrialcomplete" || menu == "timetrialcomplete2" ||
             menu == "timetrialcomplete3")
    {
        resultspage(p, game, help);
    }
    else if (menu == "gameover" || menu == "gameover2")
    {
        gameoverpage(p, game, help);
    }
    else if (menu == "nodeathmodecomplete" || menu == "nodeathmodecomplete2")
    {
        nodeathcompletepage(p, game, help);
    }
    else if (const int page = creditstext::pagenumber(menu); page > 0)
    {
        // Credits come last, after the fixed names. A page number of 0 or less means the menu is
        // not a credits page, and nothing is drawn.
        creditspage(p, page);
    }
}

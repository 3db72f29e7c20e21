// What the main menu and the menus reached through "play" do with the chosen option.
#include "shell/main.h"

#include "game/gameconstants.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "shell/menusteps.h"

using namespace menusteps;

namespace
{
// An optional that holds no value is unequal to every string, so this gives false for it.
bool nosave(const std::optional<std::string>& summary)
{
    return summary == "";
}

// The teleporter save is read only when it is the one save there is. With no save at all
// there is nothing to load, so the game starts afresh.
int continuemode(const gameclass& game)
{
    if (nosave(game.telesummary))
    {
        return nosave(game.quicksummary) ? STARTMODE_NEWGAME : STARTMODE_LOADQUICK;
    }
    return nosave(game.quicksummary) ? STARTMODE_LOADTELE : STARTMODE_LOADQUICK;
}

// Both conditions are needed: invincibility rules it out even with slowdown at 30. It gates the
// time trials and no death mode in the "playmodes" menu.
bool normalspeed(const gameclass& game, const mapclass& map)
{
    return game.slowdown == 30 && !map.invincibility;
}
} // namespace

// Each handler returns true when the menu's name is one of its own, and the && stops there, so
// listmenuaction runs only for names that both turned down.
void Main::menuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game, musicclass& music)
{
    if (!playmenuaction(gxgfx, map, game, music) && !optionsmenuaction(gxgfx, map, game, music))
    {
        listmenuaction(gxgfx, map, game, music);
    }
}

// An option without a case does nothing but still gives true, so the other handlers never see this
// menu.
bool Main::playmenuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game, musicclass& music)
{
    const std::string& menu = game.currentmenuname;
    const int option = game.currentmenuoption;
    if (menu == "mainmenu")
    {
        switch (option)
        {
        case 0:
            // Without either save the "play" menu is skipped and a new game starts at once.
            if (nosave(game.telesummary) && nosave(game.quicksummary))
            {
                start(STARTMODE_NEWGAME, game, gxgfx);
            }
            else
            {
                open("play", game, map, music);
            }
            break;
        case 1:
            // The page is put back to 0 and the levels are read before the list is opened, so it
            // opens with both in place.
            game.levelpage = 0;
            editor::getDirectoryData();
            game.loadcustomlevelstats();
            open("levellist", game, map, music);
            break;
        case 2:
            open("options", game, map, music);
            break;
        case 3:
            open("credits", game, map, music);
            break;
        }
    }
    else if (menu == "play" || menu == "playsecretlab")
    {
        // The secret lab sits in the second row and pushes the others down.
        const bool lab = menu == "playsecretlab";
        if (lab && option == 1)
        {
            start(STARTMODE_SECRETLAB, game, gxgfx);
            return true;
        }
        // With the lab shown, rows after it are moved back by one to share these cases: its option
        // 2 becomes 1 and opens "playmodes", and 4 becomes 3. Option 0 stays, and without the lab
        // nothing moves.
        switch (lab && option > 1 ? option - 1 : option)
        {
        case 0:
            start(continuemode(game), game, gxgfx);
            break;
        case 1:
            open("playmodes", game, map, music);
            break;
        case 2:
            open("newgamewarning", game, map, music);
            break;
        case 3:
            open("mainmenu", game, map, music);
            break;
        }
    }
    else if (menu == "newgamewarning")
    {
        // Only row 0 gives up the two saves; any other option goes back and leaves them.
        if (option == 0)
        {
            start(STARTMODE_NEWGAME, game, gxgfx);
            game.deletequick();
            game.deletetele();
        }
        else
        {
            open("play", game, map, music);
        }
    }
    else if (menu == "playmodes")
    {
        // Built anew on each call, so the conditions are those of this moment. With slowdown at 24
        // rows 0 and 2 are refused whatever is unlocked, while the last row always leads back. An
        // option outside the table is ignored without the refusal.
        const struct
        {
            bool allowed;
            const char* opens;
        } modes[] = {
            {normalspeed(game, map), "timetrials"},
            {game.unlock[UNLOCK_INTERMISSIONS], "intermissionmenu"},
            {game.unlock[UNLOCK_NODEATHMODE] && normalspeed(game, map), "startnodeathmode"},
            {game.unlock[UNLOCK_FLIPMODE], "flipmode_mobile"},
            {true, "play"}};
        if (option >= 0 && option < 5)
        {
            if (modes[option].allowed)
            {
                open(modes[option].opens, game, map, music);
            }
            else
            {
                refuse(music);
            }
        }
    }
    else if (menu == "timetrials")
    {
        if (option >= 0 && option < NUM_TRIALS)
        {
            // The unlocks and the start modes of the trials must run in the same order, since one
            // option is added to both. A locked trial is refused; only rows from NUM_TRIALS on, or
            // a negative option, go back.
            if (game.unlock[UNLOCK_TRIAL_STATION1 + option])
            {
                start(STARTMODE_TIMETRIAL + option, game, gxgfx);
            }
            else
            {
                refuse(music);
            }
        }
        else
        {
            open("play", game, map, music);
        }
    }
    else if (menu == "startnodeathmode")
    {
        const int modes[] = {STARTMODE_NODEATH_NOCUTSCENES, STARTMODE_NODEATH};
        if (option == 0 || option == 1)
        {
            start(modes[option], game, gxgfx);
        }
        else
        {
            open("play", game, map, music);
        }
    }
    else if (menu == "intermissionmenu")
    {
        const char* const partners[] = {"playint1", "playint2"};
        if (option == 0 || option == 1)
        {
            openwithtitlesong(partners[option], game, map, music);
        }
        else
        {
            open("play", game, map, music);
        }
    }
    else if (menu == "playint1" || menu == "playint2")
    {
        // Each intermission has four start modes in a row: option 2 of "playint2" starts
        // STARTMODE_INTERMISSION2 + 2. Any other option goes to "play", not to the intermission
        // list.
        const int first = menu == "playint1" ? STARTMODE_INTERMISSION1 : STARTMODE_INTERMISSION2;
        if (option >= 0 && option < 4)
        {
            start(first + option, game, gxgfx);
        }
        else
        {
            open("play", game, map, music);
        }
    }
    else if (menu == "flipmode_mobile")
    {
        // The unlock is tested here as well as in "playmodes"; while it is missing, option 0 falls
        // through to the refusal.
        if (option == 0 && game.unlock[UNLOCK_FLIPMODE])
        {
            fanfare(game, music);
            gxgfx.setflipmode = !gxgfx.setflipmode;
            // Only a flag is raised: unlike the options menus, this branch does not call savestats
            // itself.
            game.savemystats = true;
        }
        else if (option == 1)
        {
            open("play", game, map, music);
        }
        else
        {
            refuse(music);
        }
    }
    else
    {
        return false;
    }
    return true;
}

// What the options menus do: the picture height, accessibility, clearing the data and
// switching unlocks by hand. Every change is written to the settings store at once.
#include "shell/main.h"

#include "game/gameconstants.h"
#include "platform/device.h"
#include "platform/soundconstants.h"
#include "shell/menusteps.h"

using namespace menusteps;

namespace
{
// An unlock and its notice flag both take the opposite of the unlock, so a mode unlocked by
// hand is never announced, and one taken away can be earned and announced again.
void toggleunlock(gameclass& game, int index)
{
    // Worked out once, before either flag is written, and from the unlock alone: a locked mode
    // whose notice flag is already set ends with both set.
    const bool value = !game.unlock[index];
    game.unlock[index] = value;
    game.unlocknotify[index] = value;
}

// Called after the fields have changed, so that the new values are the ones stored.
void storeandrebuild(gameclass& game, mapclass& map, gxgraphicsclass& gxgfx)
{
    game.savestats(map, gxgfx);
    rebuild(game);
}
} // namespace

// The result tells menuaction whether the menu's name was known here, not whether the option did
// anything: a refused option still gives true.
bool Main::optionsmenuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game,
                             musicclass& music)
{
    const std::string& menu = game.currentmenuname;
    const int option = game.currentmenuoption;
    if (menu == "options")
    {
        // In the order of the menu's rows, so option 0 opens the first name and option 4 the last.
        // The bound of 5 below must follow the table's length.
        const char* const opens[] = {"tvoverlay", "accessibility", "unlockmenu", "cleardatamenu",
                                     "mainmenu"};
        if (option >= 0 && option < 5)
        {
            open(opens[option], game, map, music);
        }
        else
        {
            refuse(music);
        }
    }
    else if (menu == "tvoverlay")
    {
        // The option is not looked at: every row of this menu stores the height and leaves. The
        // height is set before savestats, which is handed gxgfx.
        gxgfx.ouyazoom = device::yres;
        game.savestats(map, gxgfx);
        open("mainmenu", game, map, music);
    }
    else if (menu == "accessibility")
    {
        if (option == 0)
        {
            game.colourblindmode = !game.colourblindmode;
            game.savestats(map, gxgfx);
            map.tdrawback = true;
            sound(SFX_CREW1, music);
        }
        else if (option == 1)
        {
            game.noflashingmode = !game.noflashingmode;
            game.savestats(map, gxgfx);
            // The flag has already been turned over here, so the fanfare goes with flashing being
            // allowed again; going from false to true plays nothing.
            if (!game.noflashingmode)
            {
                fanfare(game, music);
            }
        }
        else if (option == 2)
        {
            open("options", game, map, music);
        }
        else
        {
            refuse(music);
        }
    }
    else if (menu == "cleardatamenu")
    {
        // Only row 0 backs out; any other option clears the data.
        if (option == 0)
        {
            open("options", game, map, music);
        }
        else
        {
            sound(SFX_CRASH, music);
            game.deletequick();
            game.deletetele();
            game.deletestats(map, gxgfx);
            game.flashlight = 5;
            game.screenshake = 15;
            game.createmenu("mainmenu");
            map.nexttowercolour();
        }
    }
    else if (menu == "unlockmenu")
    {
        switch (option)
        {
        case 0:
            open("unlockmenutrials", game, map, music);
            break;
        case 1:
        {
            sound(SFX_CREW1, music);
            // The story's intermission completions go with it, so they do not bring the
            // replays back by themselves.
            const bool value = !game.unlock[UNLOCK_INTERMISSIONS];
            // All three take the one value rather than each its own opposite. With the replays
            // unlocked and just the first intermission done, all three become false; from locked,
            // all three become true.
            for (int index :
                 {UNLOCK_INTERMISSIONS, UNLOCK_DONE_INTERMISSION1, UNLOCK_DONE_INTERMISSION2})
            {
                game.unlock[index] = value;
            }
            // Only the replays' notice flag is written; those of the two completions stay as they
            // were.
            game.unlocknotify[UNLOCK_INTERMISSIONS] = value;
            storeandrebuild(game, map, gxgfx);
            break;
        }
        case 2:
        case 3:
        case 5:
            sound(SFX_CREW1, music);
            // Options 2 and 3 are named and whatever is left means the secret lab, so another case
            // label added above needs its own arm here.
            toggleunlock(game, option == 2   ? UNLOCK_NODEATHMODE
                               : option == 3 ? UNLOCK_FLIPMODE
                                             : UNLOCK_SECRETLAB);
            storeandrebuild(game, map, gxgfx);
            break;
        case 4:
            sound(SFX_CREW1, music);
            // Any count but 20 goes to 20, and 20 goes to 0: from 7 two presses give 20 and then
            // 0, not 7 again.
            game.stat_trinkets = game.stat_trinkets == 20 ? 0 : 20;
            storeandrebuild(game, map, gxgfx);
            break;
        default:
            open("mainmenu", game, map, music);
            break;
        }
    }
    else if (menu == "unlockmenutrials")
    {
        if (option >= 0 && option < NUM_TRIALS)
        {
            // The trial unlocks lie one after another in row order, so option 2 switches
            // UNLOCK_TRIAL_STATION1 + 2. Rows from NUM_TRIALS on lead back.
            toggleunlock(game, UNLOCK_TRIAL_STATION1 + option);
            sound(SFX_CREW1, music);
            storeandrebuild(game, map, gxgfx);
        }
        else
        {
            open("unlockmenu", game, map, music);
        }
    }
    else
    {
        return false;
    }
    return true;
}

// What the player-level list, the credits pages, the unlock notices and the pages after play
// do with the chosen option.
#include "shell/main.h"

#include "game/gameconstants.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "shell/creditstext.h"
#include "shell/menusteps.h"

using namespace menusteps;

namespace
{
bool isunlocknotice(const std::string& menu)
{
    return menu == "unlocktimetrial" || menu == "unlocktimetrials" || menu == "unlocknodeathmode" ||
           menu == "unlockintermission" || menu == "unlockflipmode";
}

bool levelhassave(const gameclass& game, int level)
{
    // The bounds are tested first, so a level beyond the end of customcookieexists counts as
    // having no save.
    return level >= 0 && level < int(game.customcookieexists.size()) &&
           game.customcookieexists[level];
}

void chooselevel(gameclass& game, gxgraphicsclass& gxgfx, mapclass& map, musicclass& music)
{
    sound(SFX_CREW1, music);
    // A page holds three levels, so option 1 on page 2 is level 2 * 3 + 1 = 7.
    game.playcustomlevel = game.levelpage * 3 + game.currentmenuoption;
    const LevelMetaData& level = editor::ListOfMetaData[game.playcustomlevel];
    game.customleveltitle = level.title;
    game.customlevelfilename = level.filename;
    if (levelhassave(game, game.playcustomlevel))
    {
        open("quickloadlevel", game, map, music);
    }
    else
    {
        game.showloadingnotice = true;
        start(STARTMODE_PLAYERLEVEL, game, gxgfx);
    }
}

void turnpage(gameclass& game, mapclass& map, musicclass& music)
{
    sound(SFX_CREW1, music);
    // With 7 levels, page 1 gives 6 and is not the last, while page 2 gives 9 and wraps to page 0.
    // With 6 levels, page 1 is already the last, so no empty page is shown.
    const bool lastpage = game.levelpage * 3 + 3 >= int(editor::ListOfMetaData.size());
    game.levelpage = lastpage ? 0 : game.levelpage + 1;
    game.createmenu("levellist");
    // Puts the cursor back on the page-turning option for another press. It must follow
    // createmenu, as the number of options depends on the page.
    game.currentmenuoption = game.nummenuoptions - 2;
    map.nexttowercolour();
}
} // namespace

// Returns false, having done nothing, when the menu is not one of those handled here.
bool Main::listmenuaction(gxgraphicsclass& gxgfx, mapclass& map, gameclass& game, musicclass& music)
{
    // This is a reference into game, so it may name the new menu once one has been opened. Do not
    // test it after that.
    const std::string& menu = game.currentmenuname;
    const int option = game.currentmenuoption;
    if (menu == "levellist")
    {
        // The return and page options are counted from the end, because a short last page has
        // fewer levels before them.
        if (option == game.nummenuoptions - 1)
        {
            open("mainmenu", game, map, music);
        }
        else if (option == game.nummenuoptions - 2)
        {
            turnpage(game, map, music);
        }
        else
        {
            chooselevel(game, gxgfx, map, music);
        }
    }
    else if (menu == "quickloadlevel")
    {
        if (option == 0 || option == 1)
        {
            game.showloadingnotice = true;
            start(option == 0 ? STARTMODE_PLAYERLEVEL_CONTINUE : STARTMODE_PLAYERLEVEL, game,
                  gxgfx);
        }
        else
        {
            game.levelpage = 0;
            open("levellist", game, map, music);
        }
    }
    else if (const int page = creditstext::pagenumber(menu); page > 0)
    {
        if (option == 0)
        {
            // The last page leads round to page 1.
            open(creditstext::pagename(page == creditstext::NUM_CREDITS_PAGES ? 1 : page + 1), game,
                 map, music);
        }
        else
        {
            open("mainmenu", game, map, music);
            // Only the last credits page starts the title song on leaving. It is known by page,
            // which was worked out before the menu changed.
            if (page == creditstext::NUM_CREDITS_PAGES)
            {
                music.niceplay(SONG_TITLE);
            }
        }
    }
    else if (isunlocknotice(menu))
    {
        open("play", game, map, music);
    }
    else if (menu == "timetrialcomplete3")
    {
        if (option == 0)
        {
            // The trials' start modes follow one another, so the level number is added to the
            // first.
            start(STARTMODE_TIMETRIAL + game.timetriallevel, game, gxgfx);
        }
        else
        {
            openwithtitlesong("play", game, map, music);
        }
    }
    else if (menu == "gameover2")
    {
        openwithtitlesong("mainmenu", game, map, music);
    }
    else if (menu == "nodeathmodecomplete2" || menu == "gamecompletecontinue")
    {
        openwithtitlesong("play", game, map, music);
    }
    else
    {
        return false;
    }
    return true;
}

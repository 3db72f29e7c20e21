// The event states of things picked up: the trinket notice, the crewmate notice of player levels
// (which ends the level when the last one is found) and the notice of a teleporter's save.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gameconstants.h"
#include "game/gamestatesteps.h"
#include "platform/helpclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "world/mapclass.h"

using namespace statesteps;

namespace
{
constexpr int NOTICE_DELAY = 15;
constexpr int MUSIC_RETURN_FRAMES = 90;

// The line under the congratulations: how many of the level's crewmates are still missing.
std::string crewmatesleft(int r, helpclass& help)
{
    if (r == 0)
    {
        return "     All crewmates rescued!    ";
    }
    return (r == 1 ? "    " : "     ") + help.number(r) + (r == 1 ? " remains    " : " remain    ");
}

void noticeboxes(gxgraphicsclass& gxgfx, const std::string& found, const std::string& count)
{
    centredbox(gxgfx, {"        Congratulations!       ", "", found}, flipy(gxgfx, 85, 105),
               TEXTCOL_GRAY);
    centredbox(gxgfx, {count}, flipy(gxgfx, 135, 65), TEXTCOL_GRAY);
}
} // namespace

void gameclass::pickupstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                             helpclass& help, musicclass& music)
{
    const int missing = map.customcrewmates - crewmates;
    switch (state)
    {
    case STATE_TRINKET_FOUND:
    case STATE_CREWMATE_FOUND:
        gxgfx.showcutscenebars = true;
        hascontrol = false;
        completestop = true;
        statedelay = NOTICE_DELAY;
        state++;
        break;
    case STATE_TRINKET_FOUND + 1:
    {
        advancetext = true;
        // Built piece by piece: a text added to a literal trips the compiler's overlap check.
        std::string count = " ";
        count += help.number(trinkets);
        count += " out of ";
        count += map.custommode ? help.number(map.customtrinkets) : std::string("Twenty ");
        noticeboxes(gxgfx, "You have found a shiny trinket!", count);
        state++;
        break;
    }
    case STATE_CREWMATE_FOUND + 1:
        advancetext = true;
        noticeboxes(gxgfx, "You have found a lost crewmate!", crewmatesleft(missing, help));
        state++;
        break;
    case STATE_TRINKET_FOUND + 3:
        closenotice(gxgfx);
        music.musicfadein = MUSIC_RETURN_FRAMES;
        state = 0;
        break;
    case STATE_CREWMATE_FOUND + 3:
        closenotice(gxgfx);
        if (!muted && editor::levmusic > 0)
        {
            music.musicfadein = MUSIC_RETURN_FRAMES;
        }
        state = 0;
        if (missing == 0)
        {
            // The last crewmate ends the level.
            gxgfx.fademode = FADE_OUT_START;
            if (editor::levmusic > 0)
            {
                music.fadeout();
            }
            state = STATE_CREWMATE_FOUND + 4;
        }
        break;
    case STATE_CREWMATE_FOUND + 4:
        // The clock stands still while the screen fades.
        frames--;
        fadewait(gxgfx, state + 1);
        break;
    case STATE_CREWMATE_FOUND + 5:
        music.play(SONG_TITLE);
        updatecustomlevelstats(customlevelfilename, map.customtrinkets - trinkets == 0
                                                        ? LEVELSCORE_ALLTRINKETS
                                                        : LEVELSCORE_COMPLETE);
        backtotitle(gxgfx, map, "levellist");
        break;
    case STATE_GAME_SAVED:
        if (!intimetrial && !nodeathmode && !inintermission)
        {
            savednotice(gxgfx, savetele(map, obj, music, help));
        }
        state = 0;
        break;
    }
}

void gameclass::closenotice(gxgraphicsclass& gxgfx)
{
    gxgfx.textboxremove();
    hascontrol = true;
    advancetext = false;
    completestop = false;
    gxgfx.showcutscenebars = false;
}

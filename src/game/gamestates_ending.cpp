// The event states that close a game: the time trial's finish with its rank and records, the
// statistics at the end of the story, the last teleport home and the end of no-death mode.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gameconstants.h"
#include "game/gamestatesteps.h"
#include "game/playconstants.h"
#include "graphics/graphicsconstants.h"
#include "platform/helpclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"

using namespace statesteps;

namespace
{
// The teleport has to start at the number straight after the records state, because gamerecords at
// 3510 gets here only by adding one to the state.
constexpr int ENDING_TELEPORT = 3511;
// Has to stay above the teleport's last step, 3518, since endingstates tells the two sequences
// apart by number alone.
constexpr int NODEATH_END = 3520;
constexpr rgbcolour PROMPT_COLOUR{164, 164, 255};

// A record that only ever improves; -1 means none yet.
void improve(int& best, int value, bool lowerisbetter)
{
    // Without the -1 test a first time or death count could never be stored, as -1 is lower than
    // any real one. With a best of 95 and lower being better, 90 replaces it, while 95 or 100
    // leaves it alone.
    if (best == -1 || (lowerisbetter ? value < best : value > best))
    {
        best = value;
    }
}

// 82: the rank counts the par, the trinket target and a run without deaths.
void finishtrial(gameclass& g, gxgraphicsclass& gxgfx, mapclass& map, musicclass& music)
{
    // Whole seconds, the unit the par is compared in: 1 minute 35 gives 95, and leftover frames
    // are dropped.
    g.timetrialresulttime = g.seconds + 60 * g.minutes;
    // One point for each goal, so the rank runs from 0 to 3. With a par of 75 and a target of 2, a
    // run of 72 seconds with 2 trinkets and 1 death scores 1 + 1 + 0 = 2.
    g.timetrialrank = (g.timetrialresulttime <= g.timetrialpar ? 1 : 0) +
                      (g.trinkets >= g.timetrialshinytarget ? 1 : 0) + (g.deathcounts == 0 ? 1 : 0);
    const int t = g.timetriallevel;
    // Each record improves on its own, so the best time, trinkets and deaths kept for one trial
    // can come from different runs.
    improve(g.besttimes[t], g.timetrialresulttime, true);
    improve(g.besttrinkets[t], g.trinkets, false);
    improve(g.bestlives[t], g.deathcounts, true);
    if (g.timetrialrank > g.bestrank[t])
    {
        g.bestrank[t] = g.timetrialrank;
        g.scores.reportAchievement(scoreclass::qoppletimetrial_station1 + t);
    }
    g.savestats(map, gxgfx);
    gxgfx.fademode = FADE_OUT_START;
    music.fadeout();
}

// One line of the statistics: a label and its value side by side.
void statline(gxgraphicsclass& gxgfx, const std::string& label, int labelx,
              const std::string& value, int y)
{
    // The value column is fixed and the caller places the label: a 15-character label starts at 48
    // and a 13-character one at 64, which makes their right ends level at 8 pixels a character.
    box(gxgfx, {label}, labelx, y, TEXTBOX_PLAIN);
    box(gxgfx, {value}, 180, y, TEXTBOX_PLAIN);
}

// 3500 to 3509: the game-complete screen, row by row.
void statistics(gameclass& g, gxgraphicsclass& gxgfx, mapclass& map, helpclass& help,
                musicclass& music)
{
    // Frames to wait after each step, indexed by step, so a step added to the switch needs its
    // entry here. Step 3 waits 45 frames before step 4 runs; the 0 at step 8 lets the key check
    // begin on the next frame.
    static constexpr int DELAYS[] = {120, 75, 60, 45, 60, 45, 60, 60, 0, 30};
    const int step = g.state - STATE_GAME_COMPLETE;
    switch (step)
    {
    case 0:
        music.fadeout();
        break;
    case 1:
        g.scores.reportAchievement(scoreclass::zoderurazevazadove);
        g.unlocknum(UNLOCK_GAMECOMPLETE, map, gxgfx);
        g.crewstats[CREW_CYAN] = true;
        music.play(SONG_ENDGAME);
        centredbox(gxgfx, {"", std::string(35, ' '), "", ""}, flipy(gxgfx, 12, 180),
                   TEXTBOX_GAMECOMPLETE);
        break;
    case 2:
        centredbox(gxgfx, {"  All Crew Members Rescued!  "}, flipy(gxgfx, 64, 151), TEXTBOX_PLAIN);
        // The time is fixed as text here and shown two steps later, so the delays in between
        // cannot change the figure on screen.
        g.savetime = g.timestring(help);
        break;
    case 3:
        statline(gxgfx, "Trinkets Found:", 48, help.number(g.trinkets), flipy(gxgfx, 84, 131));
        break;
    case 4:
        statline(gxgfx, "   Game Time:", 64, g.savetime, flipy(gxgfx, 96, 119));
        break;
    case 5:
        statline(gxgfx, " Total Flips:", 64, std::to_string(g.totalflips), flipy(gxgfx, 123, 92));
        break;
    case 6:
        statline(gxgfx, "Total Deaths:", 64, std::to_string(g.deathcounts), flipy(gxgfx, 135, 80));
        break;
    case 7:
        centredbox(gxgfx,
                   {"Hardest Room (with " + std::to_string(g.hardestroomdeaths) + " deaths)"},
                   flipy(gxgfx, 158, 57), TEXTBOX_PLAIN);
        centredbox(gxgfx, {g.hardestroom}, flipy(gxgfx, 170, 45), TEXTBOX_PLAIN);
        break;
    case 8:
        centredbox(gxgfx, {PRESS_TO_CONTINUE}, flipy(gxgfx, 196, 20), PROMPT_COLOUR);
        break;
    default:
        // Returning before the shared lines at the end leaves the state and the delay as they are,
        // so this step runs again every frame until jump is pressed.
        if (g.jumppressed == 0)
        {
            return;
        }
        gxgfx.textboxremove();
        break;
    }
    g.statedelay = DELAYS[step];
    g.state++;
}

// 3510: the records of a finished game, written in one go.
void gamerecords(gameclass& g, gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj)
{
    if (obj.flags[FLAG_TELEPORTED_UNFLIPPED] == 0)
    {
        g.scores.reportAchievement(scoreclass::qopplegamecompleteflip);
        g.unlock[UNLOCK_FLIPCOMPLETE] = true;
    }
    // The best count has to be updated before the marks are tested: left at -1 it would pass all
    // four. The marks look at the best game, not only this one, so a first game with 180 deaths
    // reports the 500 and 250 marks, and a later one with 300 reports the same two.
    improve(g.bestgamedeaths, g.deathcounts, true);
    static constexpr int DEATH_MARKS[][2] = {{500, scoreclass::qopplecomplete500},
                                             {250, scoreclass::qopplecomplete250},
                                             {100, scoreclass::qopplecomplete100},
                                             {50, scoreclass::qopplecomplete50}};
    for (const auto& mark : DEATH_MARKS)
    {
        if (g.bestgamedeaths <= mark[0])
        {
            g.scores.reportAchievement(mark[1]);
        }
    }
    if (g.nodeathmode)
    {
        g.unlock[UNLOCK_NODEATHCOMPLETE] = true;
    }
    // Comes after the unlocks and the best death count are set, so that this one write includes
    // them, and before the no-death branch leaves.
    g.savestats(map, gxgfx);
    if (g.nodeathmode)
    {
        g.scores.reportAchievement(scoreclass::qopplemaster);
        g.state = NODEATH_END;
        g.statedelay = 0;
        return;
    }
    g.statedelay = 120;
    g.state++;
}

// 3511 to 3518: the player flashes away and the arrival routine takes over at the ship.
void lastteleport(gameclass& g, gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                  musicclass& music)
{
    // Looked up afresh on each call and tested before each use, so the sequence still runs to its
    // end when there is no player entity.
    const int p = obj.getplayer();
    const int step = g.state - ENDING_TELEPORT;
    if (step == 0)
    {
        if (p > -1)
        {
            obj.entities[p].colour = COL_RANDOM;
        }
        obj.flags[FLAG_GAME_COMPLETE] = 1;
        g.teleportflash(90, SFX_PRETELEPORT, 30, music);
    }
    else if (step <= 3)
    {
        // A negative shake makes teleportflash leave screenshake alone, so these three flashes do
        // not disturb the 90 set at step 0.
        g.teleportflash(-1, SFX_PRETELEPORT, 15, music);
    }
    else if (step == 4)
    {
        if (p > -1)
        {
            obj.entities[p].colour = COL_CREW_CYAN;
            obj.entities[p].invis = true;
        }
        // The first four steps take 30 + 15 + 15 + 15 = 75 frames; the shake of 0 then overrides
        // whatever is left of the 90.
        g.teleportflash(0, SFX_TELEPORT, 60, music);
    }
    else if (step == 5)
    {
        gxgfx.fademode = FADE_OUT_START;
        g.state++;
    }
    else if (step == 6)
    {
        // The room change waits for full black, so the player never sees the final level's frame
        // being swapped out.
        if (gxgfx.fademode == FADE_BLACK)
        {
            g.statedelay = 30;
            g.state++;
        }
    }
    else
    {
        gxgfx.fademode = FADE_IN_START;
        g.state = 0;
        g.statedelay = 30;
        // The final level's frame and colours are dropped before the arrival, because the ship's
        // room is addressed in the world's frame.
        map.finalmode = false;
        map.final_colormode = false;
        map.finalstretch = false;
        map.final_mapcol = 0;
        map.final_colorframe = 0;
        map.finalx = 100;
        map.finaly = 100;
        gxgfx.cutscenebarspos = 320;
        g.teleportscript = "gamecomplete";
        g.teleport_to_new_area = true;
    }
}
} // namespace

void gameclass::trialstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj, helpclass&,
                            musicclass& music)
{
    switch (state)
    {
    case STATE_TRIAL_FINISH:
        obj.removetrigger(STATE_TRIAL_FINISH);
        hascontrol = false;
        finishtrial(*this, gxgfx, map, music);
        // Moving on at once makes finishtrial run a single time; the next state only waits for
        // black, and the one after it opens the menu.
        state++;
        break;
    case STATE_TRIAL_FINISH + 1:
        // The clock stands still while the screen fades.
        frames--;
        fadewait(gxgfx, state + 1);
        break;
    default:
        backtotitle(gxgfx, map, "timetrialcomplete");
        break;
    }
}

// Splits the closing numbers by range, each test relying on the ones before it: 3500 to 3509
// statistics, 3510 records, 3511 to 3518 the teleport, 3520 to 3522 the no-death ending. 3519
// matches no branch and so does nothing.
void gameclass::endingstates(gxgraphicsclass& gxgfx, mapclass& map, entityclass& obj,
                             helpclass& help, musicclass& music)
{
    if (state < STATE_GAME_COMPLETE + 10)
    {
        statistics(*this, gxgfx, map, help, music);
    }
    else if (state == STATE_GAME_COMPLETE + 10)
    {
        gamerecords(*this, gxgfx, map, obj);
    }
    else if (state < NODEATH_END - 1)
    {
        lastteleport(*this, gxgfx, map, obj, music);
    }
    else if (state == NODEATH_END)
    {
        hascontrol = false;
        crewstats[CREW_CYAN] = true;
        gxgfx.fademode = FADE_OUT_START;
        state++;
    }
    else if (state == NODEATH_END + 1)
    {
        fadewait(gxgfx, state + 1);
    }
    else if (state == NODEATH_END + 2)
    {
        backtotitle(gxgfx, map, "nodeathmodecomplete");
    }
}

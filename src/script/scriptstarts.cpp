// The starters of every play mode: a menu's choice becomes a running game here. Each mode runs
// the full reset, turns on its own switches, places the start and ends with the common tail.
#include "script/scriptclass.h"

#include "entities/entityclass.h"
#include "entities/entityconstants.h"
#include "game/gameclass.h"
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "host/hostservices.h"
#include "host/hosttrace.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "world/mapclass.h"

namespace
{
struct trial
{
    int par;
    int target;
};

// Indexed by the trial's number, t - STARTMODE_TIMETRIAL; trial 0 has par 75 and target 2.
constexpr trial TRIALS[NUM_TRIALS] = {{75, 2}, {165, 4}, {105, 2}, {200, 5}, {120, 1}, {135, 1}};
constexpr int TRIAL_COUNTDOWN = 150;
constexpr int BARS_NEARLY_IN = 320;
constexpr int TOWER_VIEW_OFFSET = 120;

// The final frame's room of a mode's first room, its colours still.
void enterfinalframe(mapclass& map, int x, int y)
{
    map.finalmode = true;
    map.finalx = x;
    map.finaly = y;
    map.final_colormode = false;
    map.final_mapcol = 0;
    map.final_colorframe = 0;
}

// Valid numbers run from 0 to one below the list's size; any other is traced and refused before
// the list is indexed.
bool levelinlist(int level)
{
    if (level >= 0 && level < int(editor::ListOfMetaData.size()))
    {
        return true;
    }
    hosttrace("start: there is no player level " + std::to_string(level));
    return false;
}
} // namespace

// Expects the mode to have filled in the save position and room already, since both the player and
// the room are placed from them.
void scriptclass::commontail(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                             entityclass& obj, musicclass& music)
{
    // The press that chose the mode counts as already held, not as a new one in the game.
    game.jumpheld = true;
    // Puts back the player's flip setting, which hardreset has cleared.
    gxgfx.flipmode = gxgfx.setflipmode;
    // hardreset keeps the entities, so a later start usually finds the old player and resets it.
    // resetgametomenu sets the count to 0, and the start after it comes through here.
    if (obj.nentity == 0)
    {
        // The first game of a run: a new player, facing right whatever the save says.
        obj.createentity(game, game.savex, game.savey, ENTITY_PLAYER, 0);
    }
    else
    {
        map.resetplayer(gxgfx, game, obj, music);
    }
    map.gotoroom(game.saverx, game.savery, gxgfx, game, obj, music);
}

// Sorts the mode number by ranges, and the order of the tests matters: player levels are taken out
// before the bounds test, which would turn away a number above STARTMODE_EDITOR. Time trials and
// player levels leave before the shared reset and run their own.
void scriptclass::startgamemode(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game,
                                mapclass& map, entityclass& obj, helpclass& help, musicclass& music)
{
    laststartmode = t;
    game.showloadingnotice = false;
    if (t == STARTMODE_QUIT)
    {
        // The host ends the program after this frame.
        game.savestats(map, gxgfx);
        host().quitrequested = true;
        return;
    }
    if (t >= STARTMODE_EDITORTEST && t <= STARTMODE_PLAYERLEVEL_CONTINUE)
    {
        startplayerlevel(t, key, gxgfx, game, map, obj, help, music);
        return;
    }
    if (t < 0 || t > STARTMODE_EDITOR)
    {
        return;
    }
    // The upper end is open, so STARTMODE_NODEATH goes on to the switch. starttimetrial indexes
    // TRIALS without a check and relies on this range.
    if (t >= STARTMODE_TIMETRIAL && t < STARTMODE_NODEATH)
    {
        starttimetrial(t, key, gxgfx, game, map, obj, help, music);
        return;
    }
    game.gamestate = GAMEMODE;
    // Must come before the switch, as it clears nodeathmode, nocutscenes and insecretlab, which
    // the cases set.
    hardreset(key, gxgfx, game, map, obj, help, music);
    switch (t)
    {
    case STARTMODE_NEWGAME:
    case STARTMODE_NODEATH:
    case STARTMODE_NODEATH_NOCUTSCENES:
        game.nodeathmode = t != STARTMODE_NEWGAME;
        game.nocutscenes = t == STARTMODE_NODEATH_NOCUTSCENES;
        game.start(obj, music);
        gxgfx.showcutscenebars = true;
        gxgfx.cutscenebarspos = BARS_NEARLY_IN;
        commontail(gxgfx, game, map, obj, music);
        // The script fades in.
        load("intro");
        return;
    case STARTMODE_LOADTELE:
    case STARTMODE_LOADQUICK:
        continuegame(t, gxgfx, game, map, obj, music);
        break;
    case STARTMODE_SECRETLAB:
        game.startspecial(SPECIALSTART_SECRETLAB, obj, music);
        // hardreset has just zeroed both lists; here every entry is marked as found and explored.
        obj.collect.assign(obj.collect.size(), 1);
        map.explored.assign(map.explored.size(), 1);
        game.trinkets = 20;
        game.insecretlab = true;
        map.showteleporters = true;
        commontail(gxgfx, game, map, obj, music);
        music.play(SONG_SECRETLAB);
        break;
    case STARTMODE_EDITOR:
        // The level editor is not part of this build; its mode has no handlers.
        game.gamestate = EDITORMODE;
        return;
    default:
        // Every mode number left over lands here and is turned into a crew index, so a new mode
        // needs its own case above.
        startintermission(t, gxgfx, game, map, obj, music);
        return;
    }
    // Reached by the cases that break: the two saved games and the secret lab.
    gxgfx.fademode = FADE_IN_START;
}

void scriptclass::continuegame(int t, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                               entityclass& obj, musicclass& music)
{
    // Runs first so that what the save holds replaces the values of a fresh start.
    game.start(obj, music);
    if (t == STARTMODE_LOADTELE)
    {
        game.loadtele(map, obj, music);
    }
    else
    {
        game.loadquick(map, obj, music);
    }
    // hardreset set gravitycontrol to 0; the saved direction has to be in place before the player
    // is set up.
    game.gravitycontrol = game.savegc;
    commontail(gxgfx, game, map, obj, music);
    const int p = obj.getplayer();
    if (t == STARTMODE_LOADQUICK && map.towermode && p > -1)
    {
        // The tower view puts the player 120 pixels below its top edge.
        map.resetplayer(gxgfx, game, obj, music);
        // A player at yp 500 gives ypos 380, and the background, at half of that, 190.
        map.ypos = obj.entities[p].yp - TOWER_VIEW_OFFSET;
        map.bypos = map.ypos / 2;
        map.cameramode = 0;
        map.colsuperstate = 0;
    }
}

void scriptclass::starttimetrial(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game,
                                 mapclass& map, entityclass& obj, helpclass& help,
                                 musicclass& music)
{
    // startgamemode branches off before its own reset, so this one is needed, and the trial's
    // switches have to follow it.
    hardreset(key, gxgfx, game, map, obj, help, music);
    game.nocutscenes = true;
    game.intimetrial = true;
    game.timetrialcountdown = TRIAL_COUNTDOWN;
    game.timetrialparlost = false;
    game.timetriallevel = t - STARTMODE_TIMETRIAL;
    game.timetrialpar = TRIALS[game.timetriallevel].par;
    game.timetrialshinytarget = TRIALS[game.timetriallevel].target;
    // The trial's song starts at "Go!".
    music.fadeout();
    if (game.timetriallevel == TRIAL_FINAL)
    {
        enterfinalframe(map, 46, 54);
    }
    game.gamestate = GAMEMODE;
    game.starttrial(game.timetriallevel, obj, music);
    commontail(gxgfx, game, map, obj, music);
    gxgfx.fademode = FADE_IN_START;
}

void scriptclass::startintermission(int t, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                                    entityclass& obj, musicclass& music)
{
    const bool first = t < STARTMODE_INTERMISSION2;
    music.fadeout();
    // Turns the mode number into a crew index. The offsets differ by 4, so t in the first
    // intermission and t + 4 in the second name the same crewmate: 13 - 10 and 17 - 14 are both 3.
    game.lastsaved = first ? t - 10 : t - 14;
    game.crewstats[game.lastsaved] = true;
    game.inintermission = true;
    if (first)
    {
        game.companion = 11;
        game.supercrewmate = true;
        game.scmprogress = 0;
    }
    // Set before commontail, which enters the room while finalmode is already on.
    enterfinalframe(map, 41, 56);
    game.startspecial(SPECIALSTART_INTERMISSION, obj, music);
    commontail(gxgfx, game, map, obj, music);
    // The scripts fade in themselves.
    load(first ? "intermission_1" : "intermission_2");
}

void scriptclass::startplayerlevel(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game,
                                   mapclass& map, entityclass& obj, helpclass& help,
                                   musicclass& music)
{
    // The play-test of the edited level (21) plays the model as it stands.
    if (t != STARTMODE_EDITORTEST && !levelinlist(game.playcustomlevel))
    {
        // Nothing to start: the title comes back.
        gxgfx.fademode = FADE_IN_START;
        return;
    }
    if (t != STARTMODE_EDITORTEST)
    {
        editor::weirdloadthing(editor::ListOfMetaData[game.playcustomlevel].file_num);
    }
    // hardreset runs after this, so a start value put in a field that resetgame clears would be
    // lost.
    editor::findstartpoint(game);
    // resetgame does not touch this switch, so it stays on through the reset below.
    game.showloadingnotice = true;
    game.gamestate = GAMEMODE;
    music.fadeout();
    hardreset(key, gxgfx, game, map, obj, help, music);
    // Both switches are cleared by hardreset and can only be turned on after it.
    map.custommodeforreal = true;
    map.custommode = true;
    map.customx = 100;
    map.customy = 100;
    game.customstart(obj, music);
    // Comes after customstart, so that the saved values replace those of the level's start.
    if (t == STARTMODE_PLAYERLEVEL_CONTINUE)
    {
        // The level's own save: the save point, the finds, the clock, the minimap switch and
        // the song.
        game.customloadquick(editor::ListOfMetaData[game.playcustomlevel].file_num, map, obj,
                             music);
        game.gravitycontrol = game.savegc;
    }
    commontail(gxgfx, game, map, obj, music);
    editor::generatecustomminimap(gxgfx, map);
    // A continued level keeps the minimap switch and song of its save; the other starts set them
    // here.
    if (t != STARTMODE_PLAYERLEVEL_CONTINUE)
    {
        map.customshowmm = true;
        if (editor::levmusic > 0)
        {
            music.play(editor::levmusic);
        }
        else
        {
            // A levmusic of 0 or less starts no song and leaves -1 as the current one.
            music.currentsong = -1;
        }
    }
    gxgfx.fademode = FADE_IN_START;
}

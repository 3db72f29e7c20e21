// The event states of the story: the triggers that start a story script once, the song
// trigger, the final stretch, the expo starts and the script boxes of player levels.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gamestatesteps.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

using namespace statesteps;

namespace
{
struct storytrigger
{
    int state;
    int flag;
    const char* script;
};

// Story triggers 30 to 36 and 47, 48: each once, by its flag.
constexpr storytrigger STORY_TRIGGERS[] = {{30, FLAG_FIRSTSTEPS, "firststeps"},
                                           {31, FLAG_COMMSTATION, "communicationstation"},
                                           {32, FLAG_TELEPORTERBACK, "teleporterback"},
                                           {33, FLAG_RESCUED_BLUE, "rescueblue"},
                                           {34, FLAG_RESCUED_YELLOW, "rescueyellow"},
                                           {35, FLAG_RESCUED_GREEN, "rescuegreen"},
                                           {36, FLAG_RESCUED_RED, "rescuered"},
                                           {47, FLAG_TRENCHWARFARE, "trenchwarfare"},
                                           {48, FLAG_TRINKETCOLLECTOR, "trinketcollector"}};

// The second intermission's partners (37 to 40) and the first intermission's, by lastsaved.
constexpr const char* INT2_SCRIPTS[] = {"int2_yellow", "int2_red", "int2_green", "int2_blue"};
constexpr const char* INT1_PARTNERS[] = {"int1yellow_", "int1red_", "int1green_", "int1blue_"};
// The flag of each first-intermission talk, 2 to 7 (41 to 46).
constexpr int INT1_TALK_FLAGS[] = {60, 62, 63, 64, 65, 66};

constexpr const char* EXPO_SCRIPTS[] = {"startexpolevel_station1", "startexpolevel_lab",
                                        "startexpolevel_warp",     "startexpolevel_tower",
                                        "startexpolevel_station2", "startexpolevel_final"};

// What state 85 and the final terminal change in the world: the last rooms stop wrapping,
// the stars rise and the level's colours start to cycle.
void beginfinalstretch(gameclass& game, mapclass& map, entityclass& obj, musicclass& music)
{
    music.playef(SFX_PRETELEPORT, 10);
    obj.flags[FLAG_FINALSTRETCH] = 1;
    game.screenshake = 10;
    game.flashlight = 5;
    map.finalstretch = true;
    map.warpx = false;
    map.warpy = false;
    map.background = BACKGROUND_STARS_UP;
    map.final_colormode = true;
    map.final_colorframe = 1;
}
} // namespace

void gameclass::storystates(gxgraphicsclass&, mapclass& map, entityclass& obj, helpclass&,
                            musicclass& music)
{
    for (const storytrigger& t : STORY_TRIGGERS)
    {
        if (state == t.state && firsttime(obj, t.flag))
        {
            if (state == 31)
            {
                obj.flags[FLAG_RADIO_ANSWERED] = 1;
            }
            requestscript(t.script);
        }
    }
    if (state >= 37 && state <= 40 && companion == 0)
    {
        requestscript(INT2_SCRIPTS[state - 37]);
    }
    if (state >= 41 && state <= 46 && firsttime(obj, INT1_TALK_FLAGS[state - 41]) &&
        lastsaved >= CREW_YELLOW && lastsaved <= CREW_BLUE)
    {
        std::string talk = INT1_PARTNERS[lastsaved - CREW_YELLOW];
        talk += char('0' + state - 39);
        requestscript(talk);
    }
    if (state == 49 && firsttime(obj, FLAG_SONG15_PLAYED))
    {
        music.niceplay(SONG_FINALLEVEL);
    }
    if (state == 85)
    {
        beginfinalstretch(*this, map, obj, music);
        music.play(SONG_TOWER);
    }
    if (state >= 90 && state <= 95)
    {
        requestscript(EXPO_SCRIPTS[state - 90]);
    }
    if (state == STATE_FINAL_TERMINAL)
    {
        beginfinalstretch(*this, map, obj, music);
        requestscript("finalterminal_finish");
        state = 0;
        return;
    }
    if (state >= STATE_SCRIPTBOX)
    {
        const int k = state - STATE_SCRIPTBOX;
        std::string name = "custom_";
        if (k < int(customscript.size()))
        {
            name += customscript[k];
        }
        requestscript(name);
    }
    obj.removetrigger(state);
    state = 0;
}

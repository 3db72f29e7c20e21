/*
 * Changes menus by writing to the shared game, map and graphics objects, with each sound going
 * through one helper that applies the common offset. Nothing here draws or waits; start only
 * records the mode and begins the fade.
 */
#include "shell/menusteps.h"

#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"

namespace menusteps
{
void sound(int effect, musicclass& music)
{
    music.playef(effect, MENU_SOUND_OFFSET);
}

void fanfare(gameclass& game, musicclass& music)
{
    sound(SFX_GAMESAVED, music);
    game.screenshake = 10;
    game.flashlight = 5;
}

void open(const std::string& name, gameclass& game, mapclass& map, musicclass& music)
{
    sound(SFX_CREW1, music);
    game.createmenu(name);
    map.nexttowercolour();
}

void openwithtitlesong(const std::string& name, gameclass& game, mapclass& map, musicclass& music)
{
    sound(SFX_CREW1, music);
    music.play(SONG_TITLE);
    game.createmenu(name);
    map.nexttowercolour();
}

void start(int mode, gameclass& game, gxgraphicsclass& gxgfx)
{
    game.mainmenu = mode;
    gxgfx.fademode = FADE_OUT_START;
}

void refuse(musicclass& music)
{
    sound(SFX_HURT, music);
}

// The option is saved first and put back after createmenu, so the build can't move the cursor. It
// goes back unchecked, so the rebuilt menu must still have that option.
void rebuild(gameclass& game)
{
    const int chosen = game.currentmenuoption;
    game.createmenu(game.currentmenuname);
    game.currentmenuoption = chosen;
}
} // namespace menusteps

// The steps every menu action is made of: open a menu, start a play mode, refuse a choice,
// and build the same menu again with the cursor where it was.
#pragma once

#include <string>

class gameclass;
class gxgraphicsclass;
class mapclass;
class musicclass;

namespace menusteps
{
// Every menu sound starts 10 ms into its effect.
inline constexpr int MENU_SOUND_OFFSET = 10;

void sound(int effect, musicclass& music);
// The saved-game sound with a 10-frame shake and a 5-frame flash.
void fanfare(gameclass& game, musicclass& music);
// The select sound, the new menu and the backdrop's next colour.
void open(const std::string& name, gameclass& game, mapclass& map, musicclass& music);
// The same, with the title song asked for between the sound and the build.
void openwithtitlesong(const std::string& name, gameclass& game, mapclass& map, musicclass& music);
// The mode starts once the fade-out is black.
void start(int mode, gameclass& game, gxgraphicsclass& gxgfx);
void refuse(musicclass& music);
void rebuild(gameclass& game);
} // namespace menusteps

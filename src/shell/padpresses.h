// The frame's four presses read from the pad: in play and on the screens that follow play only
// left and right steer; on the menus and the pause screen up and down count as them too.
#pragma once

class gameclass;

namespace padpresses
{
void readplay(gameclass& game);
void readmenu(gameclass& game);
} // namespace padpresses

/*
 * Rewrites the game's presses from the pad's flags on each call, so none outlasts the flag behind
 * it.
 */
#include "shell/padpresses.h"

#include "game/gameclass.h"
#include "platform/joypad.h"

namespace padpresses
{
void readplay(gameclass& game)
{
    game.press_left = joypad::LEFT_STICK_LEFT || joypad::BUTTON_LEFT || joypad::DPAD_LEFT;
    game.press_right = joypad::LEFT_STICK_RIGHT || joypad::BUTTON_RIGHT || joypad::DPAD_RIGHT;
    game.press_map = joypad::BUTTON_Y;
    game.press_action = joypad::BUTTON_O || joypad::BUTTON_U || joypad::BUTTON_A;
}

void readmenu(gameclass& game)
{
    // Must come first: it assigns the presses, and the lines below only add up and down to them.
    readplay(game);
    game.press_left = game.press_left || joypad::LEFT_STICK_UP || joypad::DPAD_UP;
    game.press_right = game.press_right || joypad::LEFT_STICK_DOWN || joypad::DPAD_DOWN;
}
} // namespace padpresses

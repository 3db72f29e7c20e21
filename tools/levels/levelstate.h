// What the level tools ask of the game's state while a player level is played.
#pragma once

#include <functional>
#include <tuple>

class Main;
class headlessgame;

// The player moves freely: no notice, scene or box holds play.
bool playerfree(Main& m);
// The level is over: the title's level list is up and its fade is done.
bool onlevellist(Main& m);
// The room the player is in, counted from 0 in the level; -1 outside it.
int levelroom(Main& m);
// Where the save point stands (x, y, room x, room y, gravity): it moves on when a checkpoint is
// touched.
std::tuple<int, int, int, int, int> savepoint(Main& m);
// Presses through the notice a taken target shows, as a player would, until play goes on.
void presson(headlessgame& run);
// Reads through whatever holds play (a scene, a box, a notice) as the runner's reader does,
// pressing `delay` frames after each wait begins, until the player is free or the level list is
// up; false when neither comes within `frames`. `pressed` hears each change of the button, with
// the frame it takes effect on.
bool readthrough(headlessgame& run, int frames, int delay,
                 const std::function<void(int frame, bool down)>& pressed = {});

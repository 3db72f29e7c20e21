// The desktop back end: an SDL2 window, SDL_mixer sound, SDL game controllers (and the
// keyboard presented as one more pad), stores as files.
#pragma once

#include "host/hostservices.h"
#include "host/surface.h"

#include <memory>

class sdlhost
{
public:
    sdlhost();
    ~sdlhost();

    hostservices services;

    // Opens the window (full screen on the desktop; QOPPLE_WINDOW=WIDTHxHEIGHT asks for a window
    // of that size instead), sound and controllers, and fills in the screen size. False, with a
    // message on stderr, when SDL cannot start.
    bool open();

    // Between frames: delivers controller, keyboard-pad, focus and sound-completion events.
    void pollevents();
    // True once the window has been closed (or the game asked to quit).
    bool quit() const;

    // Shows the 320x240 screen buffer scaled with smoothing into the picture rectangle
    // (x, y, w, h in screen pixels, fractions allowed); the rest of the screen is black.
    void present(const surface& screenbuffer, double x, double y, double w, double h);

    // Waits for the next 1/30 s tick; frames are never skipped or caught up.
    void waitframe();

private:
    struct impl;
    std::unique_ptr<impl> p;
};

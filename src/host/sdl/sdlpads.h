// SDL game controllers, and the keyboard as one more pad, fed into the controller service.
#pragma once

#include "host/hostcontrollers.h"

#include <SDL.h>
#include <map>
#include <set>

class sdlpads
{
public:
    explicit sdlpads(hostcontrollers& service) : controllers(service) {}
    ~sdlpads();
    sdlpads(const sdlpads&) = delete;
    sdlpads& operator=(const sdlpads&) = delete;

    // Reports the keyboard and every pad already plugged in, as if each had just arrived.
    void start();
    // Takes the controller and keyboard events; the rest it leaves alone.
    void handle(const SDL_Event& e);
    // Lets go of every pad; SDL must still be running.
    void close();

private:
    struct pad
    {
        SDL_GameController* controller = nullptr;
        int device = -1;
    };

    hostcontrollers& controllers;
    std::map<SDL_JoystickID, pad> pads;
    int keyboard = -1;
    std::set<SDL_Keycode> keysdown;

    void addpad(int joystickindex);
    void removepad(SDL_JoystickID instance);
    void key(const SDL_KeyboardEvent& e);
    bool held(const char* id) const;
    int deviceof(SDL_JoystickID instance) const;
};

// The controller state: one flag per button, d-pad direction and stick direction, shared by
// every connected pad and changed only by controller events between frames.
#pragma once

#include "host/hostcontrollers.h"

#include <string>

class joypad
{
public:
    static bool BUTTON_O;
    static bool BUTTON_U;
    static bool BUTTON_A;
    static bool BUTTON_Y;
    static bool BUTTON_LEFT;
    static bool BUTTON_RIGHT;
    static bool DPAD_UP;
    static bool DPAD_DOWN;
    static bool DPAD_LEFT;
    static bool DPAD_RIGHT;
    static bool LEFT_STICK_LEFT;
    static bool LEFT_STICK_RIGHT;
    static bool LEFT_STICK_UP;
    static bool LEFT_STICK_DOWN;
    static bool RIGHT_STICK_LEFT;
    static bool RIGHT_STICK_RIGHT;
    static bool RIGHT_STICK_UP;
    static bool RIGHT_STICK_DOWN;

    static std::string control; // the control handled last; nothing reads it

    static void init();
    static void handleDeviceAttached(int device);
    static void handleDeviceRemoved(int device);

    static void buttonOChangeHandler(const controlchange& e);
    static void buttonAChangeHandler(const controlchange& e);
    static void buttonUChangeHandler(const controlchange& e);
    static void buttonYChangeHandler(const controlchange& e);
    static void buttonlefttriggerChangeHandler(const controlchange& e);
    static void buttonrighttriggerChangeHandler(const controlchange& e);
    static void buttondpadupChangeHandler(const controlchange& e);
    static void buttondpaddownChangeHandler(const controlchange& e);
    static void buttondpadleftChangeHandler(const controlchange& e);
    static void buttondpadrightChangeHandler(const controlchange& e);
    static void leftxaxisChangeHandler(const controlchange& e);
    static void leftyaxisChangeHandler(const controlchange& e);
    static void rightxaxisChangeHandler(const controlchange& e);
    static void rightyaxisChangeHandler(const controlchange& e);

    static bool anybutton();
    static bool pressup();
    static bool pressdown();
    static bool pressleft();
    static bool pressright();

    // Every flag false again: only tests need this, the game never resets the flags.
    static void resetforrun();
};

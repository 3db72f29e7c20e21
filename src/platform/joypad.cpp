/*
 * Turns controller events into shared flags that can be polled. init hooks the host's device
 * callbacks, handleDeviceAttached subscribes the handlers in the table to the matching controls,
 * and each handler passes its event to setbutton or setaxis, which write the flags. The press
 * queries then combine the left stick with the d-pad. The flags belong to no single pad, so the
 * latest event for a control decides its flag, whichever pad sent it.
 */
#include "platform/joypad.h"

#include "host/hostservices.h"
#include "platform/gameinputcontrolname.h"

#include <utility>

bool joypad::BUTTON_O = false;
bool joypad::BUTTON_U = false;
bool joypad::BUTTON_A = false;
bool joypad::BUTTON_Y = false;
bool joypad::BUTTON_LEFT = false;
bool joypad::BUTTON_RIGHT = false;
bool joypad::DPAD_UP = false;
bool joypad::DPAD_DOWN = false;
bool joypad::DPAD_LEFT = false;
bool joypad::DPAD_RIGHT = false;
bool joypad::LEFT_STICK_LEFT = false;
bool joypad::LEFT_STICK_RIGHT = false;
bool joypad::LEFT_STICK_UP = false;
bool joypad::LEFT_STICK_DOWN = false;
bool joypad::RIGHT_STICK_LEFT = false;
bool joypad::RIGHT_STICK_RIGHT = false;
bool joypad::RIGHT_STICK_UP = false;
bool joypad::RIGHT_STICK_DOWN = false;
std::string joypad::control;

namespace
{
// A button reports exactly 1 when pressed and 0 when released; other values change nothing.
void setbutton(bool& flag, const controlchange& e)
{
    joypad::control = e.id;
    if (e.value == 1)
    {
        flag = true;
    }
    else if (e.value == 0)
    {
        flag = false;
    }
}

void setaxis(bool& negative, bool& positive, const controlchange& e)
{
    joypad::control = e.id;
    // Both flags are rewritten on each event, so a stick that jumps from -0.8 to 0.8 drops the
    // negative side as it sets the positive one. The limits are strict: exactly 0.5 sets neither,
    // and one axis can never set both.
    negative = e.value < -0.5;
    positive = e.value > 0.5;
}

// Matched by control id when a pad is attached; a control whose id has no row here gets no
// handler.
const std::pair<const char*, controlhandler> handlers[] = {
    {"BUTTON_96", joypad::buttonOChangeHandler},
    {"BUTTON_97", joypad::buttonAChangeHandler},
    {"BUTTON_99", joypad::buttonUChangeHandler},
    {"BUTTON_100", joypad::buttonYChangeHandler},
    {"BUTTON_102", joypad::buttonlefttriggerChangeHandler},
    {"BUTTON_103", joypad::buttonrighttriggerChangeHandler},
    {"BUTTON_19", joypad::buttondpadupChangeHandler},
    {"BUTTON_20", joypad::buttondpaddownChangeHandler},
    {"BUTTON_21", joypad::buttondpadleftChangeHandler},
    {"BUTTON_22", joypad::buttondpadrightChangeHandler},
    {"AXIS_0", joypad::leftxaxisChangeHandler},
    {"AXIS_1", joypad::leftyaxisChangeHandler},
    {"AXIS_11", joypad::rightxaxisChangeHandler},
    {"AXIS_14", joypad::rightyaxisChangeHandler},
};
} // namespace

void joypad::init()
{
    hostcontrollers& service = *host().controllers;
    service.ondeviceadded = handleDeviceAttached;
    service.ondeviceremoved = handleDeviceRemoved;
    // Pads that were connected before the game started listening count as added now.
    for (int index : service.connected())
    {
        handleDeviceAttached(index);
    }
}

void joypad::handleDeviceAttached(int device)
{
    hostcontrollers& service = *host().controllers;
    GameInputControlName::initialize(service.devices[device]);
    // Every connected pad is walked, not just the one that arrived. The handlers store the
    // reported state instead of toggling it, so running one twice for the same event leaves the
    // same flags.
    for (int index : service.connected())
    {
        hostdevice& d = service.devices[index];
        d.enabled = true;
        for (hostcontrol& c : d.controls)
        {
            for (const auto& [id, handler] : handlers)
            {
                if (c.id == id)
                {
                    c.subscribe(handler);
                }
            }
        }
    }
}

void joypad::handleDeviceRemoved(int) {}

void joypad::buttonOChangeHandler(const controlchange& e)
{
    setbutton(BUTTON_O, e);
}
void joypad::buttonAChangeHandler(const controlchange& e)
{
    setbutton(BUTTON_A, e);
}
void joypad::buttonUChangeHandler(const controlchange& e)
{
    setbutton(BUTTON_U, e);
}
void joypad::buttonYChangeHandler(const controlchange& e)
{
    setbutton(BUTTON_Y, e);
}
void joypad::buttonlefttriggerChangeHandler(const controlchange& e)
{
    setbutton(BUTTON_LEFT, e);
}
void joypad::buttonrighttriggerChangeHandler(const controlchange& e)
{
    setbutton(BUTTON_RIGHT, e);
}
void joypad::buttondpadupChangeHandler(const controlchange& e)
{
    setbutton(DPAD_UP, e);
}
void joypad::buttondpaddownChangeHandler(const controlchange& e)
{
    setbutton(DPAD_DOWN, e);
}
void joypad::buttondpadleftChangeHandler(const controlchange& e)
{
    setbutton(DPAD_LEFT, e);
}
void joypad::buttondpadrightChangeHandler(const controlchange& e)
{
    setbutton(DPAD_RIGHT, e);
}
void joypad::leftxaxisChangeHandler(const controlchange& e)
{
    setaxis(LEFT_STICK_LEFT, LEFT_STICK_RIGHT, e);
}
void joypad::leftyaxisChangeHandler(const controlchange& e)
{
    // The negative end of the vertical axis is up, so a value of -1 sets LEFT_STICK_UP.
    setaxis(LEFT_STICK_UP, LEFT_STICK_DOWN, e);
}
void joypad::rightxaxisChangeHandler(const controlchange& e)
{
    setaxis(RIGHT_STICK_LEFT, RIGHT_STICK_RIGHT, e);
}
void joypad::rightyaxisChangeHandler(const controlchange& e)
{
    setaxis(RIGHT_STICK_UP, RIGHT_STICK_DOWN, e);
}

bool joypad::anybutton()
{
    // BUTTON_LEFT, BUTTON_RIGHT, the d-pad and the sticks do not count here.
    return BUTTON_O || BUTTON_U || BUTTON_Y || BUTTON_A;
}
bool joypad::pressup()
{
    // Either source is enough, so releasing one keeps the direction while the other is held.
    // Opposite directions can both be true, with the stick pushed one way and the d-pad the other.
    return LEFT_STICK_UP || DPAD_UP;
}
bool joypad::pressdown()
{
    return LEFT_STICK_DOWN || DPAD_DOWN;
}
bool joypad::pressleft()
{
    return LEFT_STICK_LEFT || DPAD_LEFT;
}
bool joypad::pressright()
{
    return LEFT_STICK_RIGHT || DPAD_RIGHT;
}

void joypad::resetforrun()
{
    // A flag added to the class has to be added to this list too, or it keeps its value from one
    // run to the next.
    for (bool* flag : {&BUTTON_O, &BUTTON_U, &BUTTON_A, &BUTTON_Y, &BUTTON_LEFT, &BUTTON_RIGHT,
                       &DPAD_UP, &DPAD_DOWN, &DPAD_LEFT, &DPAD_RIGHT, &LEFT_STICK_LEFT,
                       &LEFT_STICK_RIGHT, &LEFT_STICK_UP, &LEFT_STICK_DOWN, &RIGHT_STICK_LEFT,
                       &RIGHT_STICK_RIGHT, &RIGHT_STICK_UP, &RIGHT_STICK_DOWN})
    {
        *flag = false;
    }
    control.clear();
}

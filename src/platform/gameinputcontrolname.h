// Descriptive names for the controls of two known pads; nothing reads them.
#pragma once

#include "host/hostcontrollers.h"

// The names are string literals, which last as long as the program, so the lookup tables can hold
// plain pointers to them.
class GameInputControlName
{
public:
    static constexpr const char* DPAD_UP = "dpadUp";
    static constexpr const char* DPAD_DOWN = "dpadDown";
    static constexpr const char* DPAD_LEFT = "dpadLeft";
    static constexpr const char* DPAD_RIGHT = "dpadRight";
    static constexpr const char* BUTTON_O = "buttonO";
    // BUTTON_A and BUTTON_Y occur in both pads' tables, but BUTTON_A stands for a different id in
    // each: BUTTON_97 on the OUYA pad, BUTTON_96 on the X-Box one.
    static constexpr const char* BUTTON_A = "buttonA";
    static constexpr const char* BUTTON_U = "buttonU";
    static constexpr const char* BUTTON_Y = "buttonY";
    static constexpr const char* TRIGGER_TOP_LEFT = "triggerTopLeft";
    static constexpr const char* TRIGGER_TOP_RIGHT = "triggerTopRight";
    static constexpr const char* TRIGGER_BOTTOM_LEFT = "triggerBottomLeft";
    static constexpr const char* TRIGGER_BOTTOM_RIGHT = "triggerBottomRight";
    static constexpr const char* JOYSTICK_LEFT = "joystickLeft";
    static constexpr const char* JOYSTICK_RIGHT = "joystickRight";
    static constexpr const char* JOYSTICK_LEFT_X = "joystickLeftX";
    static constexpr const char* JOYSTICK_LEFT_Y = "joystickLeftY";
    static constexpr const char* JOYSTICK_LEFT_TRIGGER = "joystickLeftTrigger";
    static constexpr const char* JOYSTICK_RIGHT_X = "joystickRightX";
    static constexpr const char* JOYSTICK_RIGHT_Y = "joystickRightY";
    static constexpr const char* JOYSTICK_RIGHT_TRIGGER = "joystickRightTrigger";
    static constexpr const char* JOYSTICK_GENERIC = "joystickGeneric";
    // For a directional pad that reports each pair of directions as one axis instead of as two
    // buttons.
    static constexpr const char* DPAD_UP_DOWN = "dpadUpDown";
    static constexpr const char* DPAD_LEFT_RIGHT = "dpadLeftRight";
    static constexpr const char* BUTTON_START = "buttonStart";
    static constexpr const char* BUTTON_B = "buttonB";
    static constexpr const char* BUTTON_X = "buttonX";
    // Marks a control of a pad that has no table, not an id missing from a known pad's table.
    static constexpr const char* UNKNOWN = "unknown";

    // Changes the device's controls in place. It asks host() for the manufacturer, so the host
    // must be set first.
    static void initialize(hostdevice& device);
};

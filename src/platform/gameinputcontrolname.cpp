/*
 * Replaces the names of a pad's controls with descriptive ones, looked up by control id.
 * initialize chooses a table from the host's manufacturer and the device's name, then goes through
 * the controls once. The two tables are kept apart because the same id can mean different buttons:
 * BUTTON_97 is BUTTON_A in one and BUTTON_B in the other.
 */
#include "platform/gameinputcontrolname.h"

#include "host/hostservices.h"

#include <map>
#include <string>

namespace
{
using namemap = std::map<std::string, const char*>;

const namemap& ouyanames()
{
    using G = GameInputControlName;
    // Built on the first call and kept until the program ends, so initialize can hold a pointer to
    // it.
    static const namemap names = {{"AXIS_0", G::JOYSTICK_LEFT_X},
                                  {"AXIS_1", G::JOYSTICK_LEFT_Y},
                                  {"AXIS_11", G::JOYSTICK_RIGHT_X},
                                  {"AXIS_14", G::JOYSTICK_RIGHT_Y},
                                  {"AXIS_17", G::JOYSTICK_LEFT_TRIGGER},
                                  {"AXIS_18", G::JOYSTICK_RIGHT_TRIGGER},
                                  {"AXIS_32", G::JOYSTICK_GENERIC},
                                  {"BUTTON_19", G::DPAD_UP},
                                  {"BUTTON_20", G::DPAD_DOWN},
                                  {"BUTTON_21", G::DPAD_LEFT},
                                  {"BUTTON_22", G::DPAD_RIGHT},
                                  {"BUTTON_96", G::BUTTON_O},
                                  {"BUTTON_97", G::BUTTON_A},
                                  {"BUTTON_99", G::BUTTON_U},
                                  {"BUTTON_100", G::BUTTON_Y},
                                  {"BUTTON_102", G::TRIGGER_TOP_LEFT},
                                  {"BUTTON_103", G::TRIGGER_TOP_RIGHT},
                                  {"BUTTON_104", G::TRIGGER_BOTTOM_LEFT},
                                  {"BUTTON_105", G::TRIGGER_BOTTOM_RIGHT},
                                  {"BUTTON_106", G::JOYSTICK_LEFT},
                                  {"BUTTON_107", G::JOYSTICK_RIGHT}};
    return names;
}

// Here the directional pad is two axes, AXIS_15 and AXIS_16, where the other table has four
// buttons, BUTTON_19 to BUTTON_22.
const namemap& xboxnames()
{
    using G = GameInputControlName;
    static const namemap names = {{"AXIS_0", G::JOYSTICK_LEFT_X},
                                  {"AXIS_1", G::JOYSTICK_LEFT_Y},
                                  {"AXIS_11", G::JOYSTICK_RIGHT_X},
                                  {"AXIS_14", G::JOYSTICK_RIGHT_Y},
                                  {"AXIS_15", G::DPAD_LEFT_RIGHT},
                                  {"AXIS_16", G::DPAD_UP_DOWN},
                                  {"AXIS_17", G::JOYSTICK_LEFT_TRIGGER},
                                  {"AXIS_18", G::JOYSTICK_RIGHT_TRIGGER},
                                  {"BUTTON_96", G::BUTTON_A},
                                  {"BUTTON_97", G::BUTTON_B},
                                  {"BUTTON_99", G::BUTTON_X},
                                  {"BUTTON_100", G::BUTTON_Y},
                                  {"BUTTON_102", G::TRIGGER_TOP_LEFT},
                                  {"BUTTON_103", G::TRIGGER_TOP_RIGHT},
                                  {"BUTTON_106", G::JOYSTICK_LEFT},
                                  {"BUTTON_107", G::JOYSTICK_RIGHT},
                                  {"BUTTON_108", G::BUTTON_START}};
    return names;
}
} // namespace

void GameInputControlName::initialize(hostdevice& device)
{
    // The manufacturer need only contain "Android", while the device names below must match
    // exactly, including case and spaces.
    const bool android = host().manufacturer.find("Android") != std::string::npos;
    // Stays nullptr for an unknown pad, or for a known one when the manufacturer does not match.
    const namemap* names = nullptr;
    if (android && device.name == "OUYA Game Controller")
    {
        names = &ouyanames();
    }
    else if (android && device.name == "Microsoft X-Box 360 pad")
    {
        names = &xboxnames();
    }
    // An unknown pad has all its controls named UNKNOWN. On a known pad, a control whose id is not
    // in the table keeps the name it already had.
    for (hostcontrol& c : device.controls)
    {
        if (names == nullptr)
        {
            c.name = UNKNOWN;
        }
        else if (auto it = names->find(c.id); it != names->end())
        {
            c.name = it->second;
        }
    }
}

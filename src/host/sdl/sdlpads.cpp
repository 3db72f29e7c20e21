// Maps SDL's controller buttons and axes, and a few keys, onto the pad control ids the game
// subscribes to. Buttons report exactly 1 and 0; axes report -1 to 1.
#include "host/sdl/sdlpads.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
// Turns SDL events into changes on the controller service, each addressed by a device number and a
// control id. start() registers the keyboard and the pads already present; after that handle()
// sends hot-plug events to addpad and removepad, keys to key(), and button and axis events
// straight to the service. The pads map ties SDL's instance id to the open controller and to the
// device number the service gave it. SDL has to be running from start() until close().
constexpr double AXIS_FULL = 32767.0;
const char* const KEYBOARD_NAME = "Keyboard";

const std::pair<SDL_GameControllerButton, const char*> BUTTON_IDS[] = {
    {SDL_CONTROLLER_BUTTON_A, "BUTTON_96"},
    {SDL_CONTROLLER_BUTTON_B, "BUTTON_97"},
    {SDL_CONTROLLER_BUTTON_X, "BUTTON_99"},
    {SDL_CONTROLLER_BUTTON_Y, "BUTTON_100"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "BUTTON_102"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "BUTTON_103"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "BUTTON_106"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "BUTTON_107"},
    {SDL_CONTROLLER_BUTTON_START, "BUTTON_108"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "BUTTON_19"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "BUTTON_20"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "BUTTON_21"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "BUTTON_22"},
};

// SDL's trigger axes rest at 0 and run to 32767, so these two report 0 to 1 where the sticks
// report -1 to 1.
const std::pair<SDL_GameControllerAxis, const char*> AXIS_IDS[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "AXIS_0"},        {SDL_CONTROLLER_AXIS_LEFTY, "AXIS_1"},
    {SDL_CONTROLLER_AXIS_RIGHTX, "AXIS_11"},      {SDL_CONTROLLER_AXIS_RIGHTY, "AXIS_14"},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "AXIS_17"}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "AXIS_18"},
};

// By the key's label, so Z and X are where the keyboard says they are.
const std::pair<SDL_Keycode, const char*> KEY_IDS[] = {
    {SDLK_UP, "BUTTON_19"},    {SDLK_DOWN, "BUTTON_20"},    {SDLK_LEFT, "BUTTON_21"},
    {SDLK_RIGHT, "BUTTON_22"}, {SDLK_z, "BUTTON_96"},       {SDLK_x, "BUTTON_97"},
    {SDLK_SPACE, "BUTTON_99"}, {SDLK_RETURN, "BUTTON_100"}, {SDLK_KP_ENTER, "BUTTON_100"},
};

// Gives nullptr for a key the table lacks, which callers take to mean the control is ignored.
template <typename K, size_t N>
const char* lookup(const std::pair<K, const char*> (&table)[N], K key)
{
    for (const auto& [k, id] : table)
    {
        if (k == key)
        {
            return id;
        }
    }
    return nullptr;
}
} // namespace

sdlpads::~sdlpads()
{
    close();
}

// Emptying the map makes a second call harmless: the host closes the pads before SDL_Quit, and the
// destructor then finds nothing left to close.
void sdlpads::close()
{
    for (auto& [instance, p] : pads)
    {
        SDL_GameControllerClose(p.controller);
    }
    pads.clear();
}

void sdlpads::start()
{
    keyboard = controllers.adddevice(KEYBOARD_NAME, standardcontrolids());
    for (int i = 0; i < SDL_NumJoysticks(); i++)
    {
        addpad(i);
    }
}

void sdlpads::handle(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        // Here which is a joystick index, as addpad expects; in the removed, button and axis
        // events it is the instance id.
        addpad(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        removepad(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* id = lookup(BUTTON_IDS, SDL_GameControllerButton(e.cbutton.button)))
        {
            controllers.change(deviceof(e.cbutton.which), id,
                               e.cbutton.state == SDL_PRESSED ? 1 : 0);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const char* id = lookup(AXIS_IDS, SDL_GameControllerAxis(e.caxis.axis)))
        {
            // SDL's lowest axis value is -32768, and -32768 / 32767 falls just below -1, hence the
            // clamp.
            controllers.change(deviceof(e.caxis.which), id,
                               std::clamp(e.caxis.value / AXIS_FULL, -1.0, 1.0));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key);
        break;
    default:
        break;
    }
}

void sdlpads::addpad(int joystickindex)
{
    // A pad present at start is reported both by start() and by SDL's own added event.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(joystickindex);
    if (instance < 0 || pads.count(instance) || !SDL_IsGameController(joystickindex))
    {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(joystickindex);
    if (!controller)
    {
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    // The device stays -1 until adddevice returns the number that later events are sent under.
    pads[instance] = {controller, -1};
    pads[instance].device =
        controllers.adddevice(name ? name : "Game controller", standardcontrolids());
}

void sdlpads::removepad(SDL_JoystickID instance)
{
    const auto it = pads.find(instance);
    if (it == pads.end())
    {
        return;
    }
    // Copied out first, since erase destroys the entry it points to.
    const int device = it->second.device;
    SDL_GameControllerClose(it->second.controller);
    pads.erase(it);
    controllers.removedevice(device);
}

int sdlpads::deviceof(SDL_JoystickID instance) const
{
    const auto it = pads.find(instance);
    return it == pads.end() ? -1 : it->second.device;
}

// Needs every key in keysdown to be in KEY_IDS, because a string cannot be built from nullptr;
// key() ensures it by returning early on unmapped keys.
bool sdlpads::held(const char* id) const
{
    // Two keys share an id: it stays pressed while either is down.
    return std::any_of(keysdown.begin(), keysdown.end(),
                       [&](SDL_Keycode k) { return std::string(lookup(KEY_IDS, k)) == id; });
}

void sdlpads::key(const SDL_KeyboardEvent& e)
{
    const char* id = lookup(KEY_IDS, e.keysym.sym);
    if (e.repeat || !id || keyboard < 0)
    {
        return;
    }
    // Comparing before and after reports only real changes: with Return held, pressing keypad
    // Enter sends nothing, releasing Return sends nothing, and releasing Enter sends the 0.
    const bool before = held(id);
    if (e.state == SDL_PRESSED)
    {
        keysdown.insert(e.keysym.sym);
    }
    else
    {
        keysdown.erase(e.keysym.sym);
    }
    const bool after = held(id);
    if (before != after)
    {
        controllers.change(keyboard, id, after ? 1 : 0);
    }
}

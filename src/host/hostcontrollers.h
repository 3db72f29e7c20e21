// The controller service: connected devices, their controls by id, and value-change events.
// Both back ends feed it; the game subscribes handlers to controls.
#pragma once

#include <string>
#include <vector>

struct controlchange
{
    std::string id;
    double value = 0;
};

using controlhandler = void (*)(const controlchange&);

class hostcontrol
{
public:
    std::string id;   // "BUTTON_96", "AXIS_0", ...
    std::string name; // a label the game gives it; nothing reads it
    std::vector<controlhandler> handlers;

    // Subscribing a handler that is already subscribed adds nothing.
    void subscribe(controlhandler handler);
};

class hostdevice
{
public:
    std::string name;
    bool connected = true;
    bool enabled = false;
    std::vector<hostcontrol> controls;
};

class hostcontrollers
{
public:
    std::vector<hostdevice> devices;
    void (*ondeviceadded)(int device) = nullptr;
    void (*ondeviceremoved)(int device) = nullptr;

    // Called by the back ends between frames.
    int adddevice(const std::string& name, const std::vector<std::string>& controlids);
    void removedevice(int device);
    // Delivers a new value to the handlers of that control, when the device is enabled.
    void change(int device, const std::string& id, double value);

    // The devices still connected, in the order they came.
    std::vector<int> connected() const;
};

// The control ids every pad reports, in the order a device lists them.
const std::vector<std::string>& standardcontrolids();

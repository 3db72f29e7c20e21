// The controller service both back ends feed: devices are never forgotten, so a device's index
// stays valid after it is removed.
#include "host/hostcontrollers.h"

#include <algorithm>

void hostcontrol::subscribe(controlhandler handler)
{
    // Handlers are compared as function pointers, and new ones go to the back, so they are called
    // in the order they subscribed.
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
    {
        handlers.push_back(handler);
    }
}

int hostcontrollers::adddevice(const std::string& name, const std::vector<std::string>& controlids)
{
    hostdevice device;
    device.name = name;
    for (const std::string& id : controlids)
    {
        hostcontrol control;
        control.id = id;
        device.controls.push_back(control);
    }
    // The device is stored before the callback runs, so the callback can already look it up by
    // index. Growing the vector may move the devices: keep indices, not references.
    devices.push_back(std::move(device));
    const int index = int(devices.size()) - 1;
    if (ondeviceadded)
    {
        ondeviceadded(index);
    }
    return index;
}

void hostcontrollers::removedevice(int device)
{
    // An unknown index or a second removal ends here, so ondeviceremoved is called once for a
    // device.
    if (device < 0 || device >= int(devices.size()) || !devices[device].connected)
    {
        return;
    }
    devices[device].connected = false;
    if (ondeviceremoved)
    {
        ondeviceremoved(device);
    }
}

void hostcontrollers::change(int device, const std::string& id, double value)
{
    if (device < 0 || device >= int(devices.size()))
    {
        return;
    }
    const hostdevice& d = devices[device];
    // A new device starts with enabled false, so its changes are dropped until something sets the
    // flag.
    if (!d.connected || !d.enabled)
    {
        return;
    }
    for (const hostcontrol& control : d.controls)
    {
        if (control.id == id)
        {
            // A handler may subscribe further handlers; deliver to the ones present now.
            const std::vector<controlhandler> handlers = control.handlers;
            const controlchange event{id, value};
            // The loop uses only local copies, and the return follows at once, so a handler that
            // adds a device and moves the vector does not disturb it.
            for (controlhandler handler : handlers)
            {
                handler(event);
            }
            return;
        }
    }
}

std::vector<int> hostcontrollers::connected() const
{
    std::vector<int> out;
    for (size_t i = 0; i < devices.size(); i++)
    {
        // Indices are not renumbered: with devices 0, 1 and 2 and the second removed, the result
        // is 0 and 2.
        if (devices[i].connected)
        {
            out.push_back(int(i));
        }
    }
    return out;
}

const std::vector<std::string>& standardcontrolids()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> ids = {
        "BUTTON_96",  "BUTTON_97",  "BUTTON_99",  "BUTTON_100", "BUTTON_102", "BUTTON_103",
        "BUTTON_104", "BUTTON_105", "BUTTON_106", "BUTTON_107", "BUTTON_108", "BUTTON_19",
        "BUTTON_20",  "BUTTON_21",  "BUTTON_22",  "AXIS_0",     "AXIS_1",     "AXIS_11",
        "AXIS_14",    "AXIS_17",    "AXIS_18",
    };
    return ids;
}

/*
 * Resets static state in place, so it must run before the next game sets any of it.
 */
#include "shell/sharedstate.h"

#include "platform/device.h"
#include "platform/joypad.h"
#include "playerlevels/editor.h"
#include "world/tmap.h"

void resetsharedstate()
{
    joypad::resetforrun();
    tmap::clear();
    editor::clearmodel();
    device::xres = 0;
    device::yres = 0;
    device::deviceresolution = 0;
    device::devicetype = 0;
}

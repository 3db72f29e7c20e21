/*
 * Everything starts at zero, which for devicetype means DESKTOP.
 */
#include "platform/device.h"

int device::xres = 0;
int device::yres = 0;
int device::deviceresolution = 0;
int device::devicetype = 0;

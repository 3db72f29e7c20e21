// Numbers the host layer shares between its back ends.
#pragma once

#include <cstdint>

// The game runs at a fixed 30 frames a second, in play and headless alike.
constexpr int HOST_FRAMERATE = 30;
constexpr double HOST_FRAMEMS = 1000.0 / HOST_FRAMERATE;

// The alpha and the colour parts of a 0xAARRGGBB pixel.
constexpr uint32_t HOST_ALPHAMASK = 0xFF000000u;
constexpr uint32_t HOST_RGBMASK = 0x00FFFFFFu;

// The desktop mixer: CD rate in stereo, a short buffer for little delay, and mixer channels for
// every effect the game can have sounding at once, with some to spare.
constexpr int HOST_AUDIORATE = 44100;
constexpr int HOST_AUDIOOUTPUTS = 2;
constexpr int HOST_AUDIOBUFFER = 1024;
constexpr int HOST_MIXERCHANNELS = 32;

// Larger windows and pictures than this are refused rather than allocated.
constexpr int HOST_WINDOWMAXSIDE = 16384;
constexpr int HOST_PICTUREMAXSIDE = 8192;

// Planted uses: game code asking the clock, the platform library and the C random source.
#include "SDL2/SDL.h"
#include <chrono>

int seconds()
{
    return int(std::chrono::steady_clock::now().time_since_epoch().count()) + rand();
}

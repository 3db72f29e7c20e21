// Planted use: game code timing itself with the processor clock.
#include <ctime>

long elapsed(long since)
{
    return long(clock()) - since;
}

// The one seeded random source of the game.
#pragma once

#include <cstdint>

class hostrandom
{
public:
    explicit hostrandom(uint64_t seed = 1);
    void reseed(uint64_t seed);
    // A real in [0, 1), the same sequence for the same seed on every machine.
    double next();

private:
    uint64_t s[4] = {};
};

// The one seeded random source of the game.
#pragma once

#include <array>
#include <cstdint>

class hostrandom
{
public:
    explicit hostrandom(uint64_t seed = 1);
    void reseed(uint64_t seed);
    // A real in [0, 1), the same sequence for the same seed on every machine.
    double next();

    // The generator's whole state: a replay that restores it draws the same numbers again.
    std::array<uint64_t, 4> s = {};

    template <class visitor> static void fields(visitor& v) { v.list("s", &hostrandom::s, 4); }
};

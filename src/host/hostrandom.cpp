// xoshiro256** seeded through splitmix64: small, fast and the same on every machine.
#include "host/hostrandom.h"

namespace
{
uint64_t splitmix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}
} // namespace

hostrandom::hostrandom(uint64_t seed)
{
    reseed(seed);
}

void hostrandom::reseed(uint64_t seed)
{
    uint64_t state = seed;
    for (uint64_t& word : s)
    {
        word = splitmix64(state);
    }
}

double hostrandom::next()
{
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    // The top 53 bits fill a double's mantissa exactly, so the result is below 1.
    return double(result >> 11) * 0x1.0p-53;
}

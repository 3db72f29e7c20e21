/*
 * Folds seed, level, stage, room and attempt into one 64-bit state, which each draw then steps by
 * a fixed odd amount and scrambles.
 */
#include "levelgen/genrandom.h"

namespace
{
uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
} // namespace

genrandom::genrandom(int seed, int level, int stage, int room, int attempt)
{
    state = mix(uint64_t(uint32_t(seed)) + 0x9e3779b97f4a7c15ull);
    state = mix(state ^ (uint64_t(uint32_t(level)) << 8 | uint64_t(uint32_t(stage))));
    state = mix(state ^ (uint64_t(uint32_t(room)) + 0x632be59bd9b4e019ull));
    if (attempt)
    {
        state = mix(state ^ (uint64_t(uint32_t(attempt)) * 0xd6e8feb86659fd93ull));
    }
}

uint64_t genrandom::next()
{
    state += 0x9e3779b97f4a7c15ull;
    return mix(state);
}

int genrandom::below(int n)
{
    // Scales the draw's high 32 bits to the range: 0x80000000 with n 10 gives 5.
    return int(((next() >> 32) * uint64_t(n)) >> 32);
}

// The generator's own random source: a counter-based mix seeded per level, stage and room, so
// a change in one room's draws changes nothing elsewhere, and the same inputs give the same
// numbers with any compiler and library (no standard distributions, no unordered containers).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The generator's stages, as the seeds name them.
enum
{
    STAGE_MAZE = 1,
    STAGE_ROUTE = 2,
    STAGE_COMPOSE = 3,
    STAGE_OBJECTS = 5
};

class genrandom
{
public:
    // A room's later candidates (attempt 1, 2, ...) draw numbers of their own; attempt 0 is the
    // room's first.
    genrandom(int seed, int level, int stage, int room, int attempt = 0);

    uint64_t next();
    // 0 to n - 1; n above 0.
    int below(int n);
    template <typename T> void shuffle(std::vector<T>& v)
    {
        for (int i = int(v.size()) - 1; i > 0; i--)
        {
            std::swap(v[i], v[below(i + 1)]);
        }
    }

    uint64_t state = 0;
};

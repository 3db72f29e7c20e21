// FNV-1a over bytes, 64 bits: a stable hash of file contents and tile grids that any machine
// computes the same.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint64_t BYTEHASH_START = 14695981039346656037ull;

inline uint64_t bytehash(const void* data, size_t size, uint64_t h = BYTEHASH_START)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t k = 0; k < size; k++)
    {
        h = (h ^ bytes[k]) * 1099511628211ull;
    }
    return h;
}

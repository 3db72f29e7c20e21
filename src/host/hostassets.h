// Compiled-in assets (pictures, sounds, player levels), addressed by name. The build generates
// the table; nothing is read from disk at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct embeddedasset
{
    const char* name;
    const uint8_t* data;
    size_t size;
};

// Empty span when no asset has that name.
std::span<const uint8_t> findasset(const std::string& name);
std::vector<std::string> assetnames();
// Bytes of a compiled-in asset that are not needed again once read: the whole pages they fill
// leave the program's memory. The assets lie in the program's file, mapped read-only, so their
// pages come back unchanged should they be read after all.
void releaseasset(std::span<const uint8_t> bytes);

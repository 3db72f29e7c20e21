// Planted use: game code looking at the disk's folders.
#include <filesystem>

bool haslevels()
{
    return std::filesystem::exists("levels");
}

// Where stores are kept between runs. The game sees only this; the folder on disk behind it
// (host/storefolder.h) belongs to the programs.
#pragma once

#include <optional>
#include <string>

class hoststore;

// What became of a store's latest write or removal.
enum class storestate
{
    ondisk,
    writing,
    failed,
};

// The whole new content of a store's file, in place of what it held, in one step; no text: the
// file is removed.
struct storechange
{
    std::string path;
    std::optional<std::string> text;
};

class storebacking
{
public:
    virtual ~storebacking() = default;
    // Fills a store just opened with what was kept under its name, and gives it a path when it
    // may be written back there.
    virtual void load(hoststore& store) = 0;
    // Starts the change; its number asks outcome what became of it.
    virtual long put(storechange change) = 0;
    // What became of change n of path, the last asked for it; error says why it failed.
    virtual storestate outcome(const std::string& path, long n, std::string& error) = 0;
    // Returns once every change asked for has been made.
    virtual void waitall() = 0;
};

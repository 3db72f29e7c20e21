// The folder of the stores: each store's file is read once as it opens and replaced whole on
// every write.
#include "host/storefolder.h"

#include "host/hostfiles.h"
#include "host/hosttrace.h"
#include "host/storetext.h"

#include <memory>

namespace
{
// Well above the largest store the game writes (a saved game is a few kilobytes), well below
// anything that would strain memory.
constexpr size_t STORE_FILE_LIMIT = 1 << 20;

// Reads the store's file into it. True when the store may go on writing to that file: it was
// read, or it was missing, or its unreadable content has been moved out of the way.
bool loadstore(hoststore& store, const std::string& file, bool canmoveaside)
{
    std::string text;
    std::string problem;
    switch (readwholefile(file, STORE_FILE_LIMIT, text, problem))
    {
    case readresult::missing:
        return true;
    case readresult::ok:
        if (storefromtext(text, store.data, problem))
        {
            return true;
        }
        store.data.clear();
        break;
    case readresult::failed:
        break;
    case readresult::notregular:
        // Whatever it is, it is not ours to move or replace.
        store.trace(problem + "; starting empty and keeping the store in memory only");
        return false;
    }
    if (!canmoveaside)
    {
        store.trace(file + " cannot be read (" + problem + "); starting empty");
        return false;
    }
    std::string bad;
    std::string error;
    if (!renametofreename(file, file + ".bad", bad, error))
    {
        store.trace(file + " cannot be read (" + problem + ") nor moved aside (" + error +
                    "); starting empty and keeping the store in memory only");
        return false;
    }
    store.trace(file + " cannot be read (" + problem + "); moved aside to " + bad +
                "; starting empty");
    return true;
}
} // namespace

storefolder::storefolder(std::string folder) : dir(std::move(folder))
{
    std::string error;
    if (!makefolders(dir, error))
    {
        hosttrace("stores: " + error + "; every store is kept in memory only");
        return;
    }
    readable = true;
    writable = writablefolder(dir);
    if (!writable)
    {
        hosttrace("stores: " + dir + " cannot be written; stores are read from it but kept in " +
                  "memory only");
    }
}

void storefolder::load(hoststore& store)
{
    if (!readable)
    {
        return;
    }
    const std::string file = dir + (dir.back() == '/' ? "" : "/") + store.name;
    if (loadstore(store, file, writable) && writable)
    {
        store.path = file;
        store.backing = this;
    }
}

bool storefolder::write(const std::string& path, const std::string& text, std::string& error)
{
    return replacefile(path, text, error);
}

bool storefolder::erase(const std::string& path, std::string& error)
{
    return removefile(path, error);
}

hoststores folderstores(const std::string& dir)
{
    return hoststores(dir.empty() ? nullptr : std::make_unique<storefolder>(dir));
}

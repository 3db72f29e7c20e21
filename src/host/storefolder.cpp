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
// anything that would strain memory. Writes keep to it as well as reads, or a store read in
// its compact spelling could be written back too large to be read again.
constexpr size_t STORE_FILE_LIMIT = 1 << 20;

bool makechange(const storechange& change, filesync sync, std::string& error)
{
    if (!change.text)
    {
        return removefile(change.path, error, sync);
    }
    if (change.text->size() > STORE_FILE_LIMIT)
    {
        error = "it would take " + std::to_string(change.text->size()) + " bytes, more than the " +
                std::to_string(STORE_FILE_LIMIT) + " a store file may hold; " + change.path +
                " stays as it was";
        return false;
    }
    return replacefile(change.path, *change.text, error, sync);
}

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

storefolder::storefolder(std::string folder, storewrites when, filesync how)
    : dir(std::move(folder)), sync(how),
      writer([this](const storechange& change, std::string& error)
             { return makechange(change, sync, error); },
             when)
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

long storefolder::put(storechange change)
{
    return writer.put(std::move(change));
}

storestate storefolder::outcome(const std::string& path, long n, std::string& error)
{
    return writer.outcome(path, n, error);
}

void storefolder::waitall()
{
    writer.waitall();
}

hoststores folderstores(const std::string& dir, storewrites when, filesync sync)
{
    return hoststores(dir.empty() ? nullptr : std::make_unique<storefolder>(dir, when, sync));
}

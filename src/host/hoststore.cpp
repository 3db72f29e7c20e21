// Key-value stores kept in memory and written whole to one text file each. A file that cannot be
// read is moved aside, never written over, so whatever it held can still be rescued by hand.
#include "host/hoststore.h"

#include "host/hostfiles.h"
#include "host/hosttrace.h"
#include "host/storetext.h"

#include <cstdlib>

namespace
{
// Integers and truth values read as each other; any other kind reads as 0 or "". Works on a
// stored value and on an array element alike.
template <typename V> int asint(const V& v)
{
    if (const int* i = std::get_if<int>(&v))
    {
        return *i;
    }
    if (const bool* b = std::get_if<bool>(&v))
    {
        return *b ? 1 : 0;
    }
    return 0;
}

template <typename V> std::string astext(const V& v)
{
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

const std::vector<storescalar>* asarray(const std::map<std::string, storevalue>& data,
                                        const std::string& key)
{
    const auto it = data.find(key);
    return it == data.end() ? nullptr : std::get_if<std::vector<storescalar>>(&it->second);
}

template <typename T> std::vector<storescalar> toarray(const std::vector<T>& values)
{
    std::vector<storescalar> out;
    out.reserve(values.size());
    for (T v : values)
    {
        out.push_back(storescalar(std::move(v)));
    }
    return out;
}

// Only plain names become file names: nothing a name holds can reach outside the folder.
bool plainname(const std::string& name)
{
    if (name.empty())
    {
        return false;
    }
    for (char c : name)
    {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_')
        {
            return false;
        }
    }
    return true;
}

void tracestore(const std::string& name, const std::string& what)
{
    hosttrace("store " + name + ": " + what);
}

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
        tracestore(store.name, problem + "; starting empty and keeping the store in memory only");
        return false;
    }
    if (!canmoveaside)
    {
        tracestore(store.name, file + " cannot be read (" + problem + "); starting empty");
        return false;
    }
    std::string bad;
    std::string error;
    if (!renametofreename(file, file + ".bad", bad, error))
    {
        tracestore(store.name, file + " cannot be read (" + problem + ") nor moved aside (" +
                                   error +
                                   "); starting empty and keeping the store in memory only");
        return false;
    }
    tracestore(store.name, file + " cannot be read (" + problem + "); moved aside to " + bad +
                               "; starting empty");
    return true;
}
} // namespace

bool hoststore::has(const std::string& key) const
{
    return data.count(key) != 0;
}

int hoststore::getint(const std::string& key) const
{
    const auto it = data.find(key);
    return it == data.end() ? 0 : asint(it->second);
}

bool hoststore::getbool(const std::string& key) const
{
    return getint(key) != 0;
}

std::string hoststore::gettext(const std::string& key) const
{
    const auto it = data.find(key);
    return it == data.end() ? std::string() : astext(it->second);
}

std::vector<int> hoststore::getintarray(const std::string& key) const
{
    std::vector<int> out;
    if (const auto* items = asarray(data, key))
    {
        for (const storescalar& v : *items)
        {
            out.push_back(asint(v));
        }
    }
    return out;
}

std::vector<bool> hoststore::getboolarray(const std::string& key) const
{
    std::vector<bool> out;
    for (int v : getintarray(key))
    {
        out.push_back(v != 0);
    }
    return out;
}

std::vector<std::string> hoststore::gettextarray(const std::string& key) const
{
    std::vector<std::string> out;
    if (const auto* items = asarray(data, key))
    {
        for (const storescalar& v : *items)
        {
            out.push_back(astext(v));
        }
    }
    return out;
}

void hoststore::setint(const std::string& key, int value)
{
    data[key] = value;
    unsaved = true;
}
void hoststore::setbool(const std::string& key, bool value)
{
    data[key] = value;
    unsaved = true;
}
void hoststore::settext(const std::string& key, const std::string& value)
{
    data[key] = value;
    unsaved = true;
}

void hoststore::setintarray(const std::string& key, const std::vector<int>& values)
{
    data[key] = toarray(values);
    unsaved = true;
}

void hoststore::setboolarray(const std::string& key, const std::vector<bool>& values)
{
    data[key] = toarray(values);
    unsaved = true;
}

void hoststore::settextarray(const std::string& key, const std::vector<std::string>& values)
{
    data[key] = toarray(values);
    unsaved = true;
}

void hoststore::remove(const std::string& key)
{
    data.erase(key);
    unsaved = true;
}

bool hoststore::flush()
{
    if (path.empty())
    {
        return false;
    }
    std::string error;
    if (!replacefile(path, storetotext(data), error))
    {
        tracestore(name, "not written: " + error);
        return false;
    }
    unsaved = false;
    return true;
}

void hoststore::clear()
{
    data.clear();
    unsaved = false;
    std::string error;
    if (!path.empty() && !removefile(path, error))
    {
        tracestore(name, "not cleared on disk: " + error);
    }
}

void hoststores::flushunsaved()
{
    for (auto& [storename, store] : stores)
    {
        if (store->unsaved)
        {
            store->flush();
        }
    }
}

hoststores::hoststores(std::string folder) : dir(std::move(folder))
{
    if (dir.empty())
    {
        return;
    }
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

hoststore& hoststores::open(const std::string& name)
{
    const auto found = stores.find(name);
    if (found != stores.end())
    {
        return *found->second;
    }
    auto store = std::make_unique<hoststore>();
    store->name = name;
    if (!plainname(name))
    {
        tracestore("\"" + name + "\"", "not a plain name; kept in memory only");
    }
    else if (readable)
    {
        const std::string file = dir + (dir.back() == '/' ? "" : "/") + name;
        if (loadstore(*store, file, writable) && writable)
        {
            store->path = file;
        }
    }
    hoststore& opened = *store;
    stores.emplace(name, std::move(store));
    return opened;
}

std::string defaultstoredir()
{
    const char* own = std::getenv("QOPPLE_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string dir;
    if (own && *own)
    {
        dir = own;
    }
    else if (xdg && xdg[0] == '/')
    {
        // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
        dir = std::string(xdg) + "/qopple";
    }
    else if (home && *home)
    {
        dir = std::string(home) + "/.local/share/qopple";
    }
    else
    {
        hosttrace("stores: neither QOPPLE_DATA_DIR, XDG_DATA_HOME nor HOME is set");
        return "";
    }
    std::string error;
    if (!makefolders(dir, error))
    {
        hosttrace("stores: " + error);
        return "";
    }
    return dir;
}

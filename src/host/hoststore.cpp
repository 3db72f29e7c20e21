// Key-value stores kept in memory and written whole, as text, through their backing.
#include "host/hoststore.h"

#include "host/hosttrace.h"
#include "host/storetext.h"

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

// Null both for a missing key and for one that holds a single value. The pointer reaches into
// data, so it holds only until that key is set again or removed.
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
    // Taking each element as a T turns the proxy that a vector of bool hands out into a real bool,
    // so storescalar gets its bool alternative.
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
    // Goes through asint, so an array of 2, "x" and true reads as true, false, true.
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
    // Marked even when the key was not there.
    unsaved = true;
}

storestate hoststore::flush()
{
    if (path.empty())
    {
        return storestate::failed;
    }
    // The write before is settled first, so that its failure is told.
    state();
    // The whole map goes out as one text, and state() later asks about the number put returns.
    // unsaved is cleared now rather than when the write ends, so a change made meanwhile marks the
    // store again.
    change = backing->put({path, storetotext(data)});
    clearing = false;
    unsaved = false;
    return state();
}

storestate hoststore::state()
{
    if (change == 0)
    {
        return last;
    }
    std::string error;
    const storestate now = backing->outcome(path, change, error);
    if (now == storestate::writing)
    {
        return now;
    }
    // Forgetting the number makes the outcome final: a failure is traced once, and later calls
    // give last without asking the backing.
    change = 0;
    last = now;
    if (now == storestate::failed)
    {
        trace((clearing ? "not cleared on disk: " : "not written: ") + error);
        // A failed write marks the store unsaved, so flushunsaved tries it again. A failed removal
        // leaves the flag alone: it is true only if a key was set or removed since the clear.
        unsaved = unsaved || !clearing;
    }
    return now;
}

void hoststore::clear()
{
    data.clear();
    unsaved = false;
    if (path.empty())
    {
        return;
    }
    // The write before must be settled while change and clearing still describe it; after the next
    // lines its number is gone and its failure would be traced as a removal.
    state();
    change = backing->put({path, std::nullopt});
    clearing = true;
    state();
}

void hoststore::trace(const std::string& what) const
{
    hosttrace("store " + name + ": " + what);
}

void hoststores::flushunsaved()
{
    for (auto& [storename, store] : stores)
    {
        // A write that fails after flush has returned sets unsaved only when it is asked about, so
        // state() has to come before the test.
        store->state();
        if (store->unsaved)
        {
            store->flush();
        }
    }
}

hoststores::hoststores(std::unique_ptr<storebacking> kept) : backing(std::move(kept)) {}

hoststores::~hoststores()
{
    if (!backing)
    {
        return;
    }
    // After the wait, state() can find and trace the failures. Changes not yet flushed are not
    // written here, so flushunsaved has to be called before.
    backing->waitall();
    for (auto& [storename, store] : stores)
    {
        store->state();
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
        // The store is still entered under this name, so opening it again gives the same one
        // without a second trace. Its path stays empty, so flush fails and clear touches memory
        // only.
        hosttrace("store \"" + name + "\": not a plain name; kept in memory only");
    }
    else if (backing)
    {
        backing->load(*store);
    }
    hoststore& opened = *store;
    // The map holds the store through a pointer, so the reference handed out stays good while
    // further stores are opened.
    stores.emplace(name, std::move(store));
    return opened;
}

// Local persistent key-value stores, opened by name, kept in memory and written whole to their
// backing, which replaces them in one step, so a crash never leaves a torn store.
#pragma once

#include "host/storebacking.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using storescalar = std::variant<int, bool, std::string>;
using storevalue = std::variant<int, bool, std::string, std::vector<storescalar>>;

class hoststore
{
public:
    std::string name;
    std::map<std::string, storevalue> data;
    // Where the store lives on disk; empty when it is kept in memory only.
    std::string path;
    // What path is written through; set whenever path is.
    storebacking* backing = nullptr;
    // Set by every change, cleared once the store is on its way to disk, and set again when it
    // does not get there.
    bool unsaved = false;
    // The number of the store's write or removal that may still be going on, 0 when none; what
    // became of the last one, and whether it was a removal.
    long change = 0;
    storestate last = storestate::ondisk;
    bool clearing = false;

    bool has(const std::string& key) const;

    // Missing keys read as 0, false, "" or an empty array. Integers and truth values read as
    // each other (false and 0 alike, true as 1).
    int getint(const std::string& key) const;
    bool getbool(const std::string& key) const;
    std::string gettext(const std::string& key) const;
    std::vector<int> getintarray(const std::string& key) const;
    std::vector<bool> getboolarray(const std::string& key) const;
    std::vector<std::string> gettextarray(const std::string& key) const;

    void setint(const std::string& key, int value);
    void setbool(const std::string& key, bool value);
    void settext(const std::string& key, const std::string& value);
    void setintarray(const std::string& key, const std::vector<int>& values);
    void setboolarray(const std::string& key, const std::vector<bool>& values);
    void settextarray(const std::string& key, const std::vector<std::string>& values);
    void remove(const std::string& key);

    // Writes the store to disk (temp file, fsync, rename), at once or on the backing's writer
    // thread. A failure is traced when it is found; the store in memory stays as it is, and the
    // next write tries again. A store kept in memory only fails at once.
    storestate flush();
    // What became of the last flush or clear, as far as it has got.
    storestate state();
    // Nothing to release: the store stays readable, as the game expects of a reopened store.
    void close() {}
    // Removes every key, in memory at once and on disk as flush writes.
    void clear();

    // A trace line about this store.
    void trace(const std::string& what) const;
};

class hoststores
{
public:
    // No backing: every store lives in memory only.
    explicit hoststores(std::unique_ptr<storebacking> backing = nullptr);
    // Waits for every write still going on and traces those that failed.
    ~hoststores();
    hoststores(hoststores&&) = default;
    hoststores& operator=(hoststores&&) = delete;

    // Opening a name that is already open gives the same store. A name other than letters,
    // digits and underscores never becomes a path: such a store is kept in memory only.
    hoststore& open(const std::string& name);
    // Writes every store changed since its last write, or whose last write failed. The game sets
    // some keys without writing them (the ship start put into the teleporter save at the end of
    // the game); the desktop program calls this as it closes so that they are not lost.
    void flushunsaved();

private:
    std::unique_ptr<storebacking> backing;
    std::map<std::string, std::unique_ptr<hoststore>> stores;
};

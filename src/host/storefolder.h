// Stores kept as one text file each in a folder on disk. A file that cannot be read is moved
// aside, never written over, so whatever it held can still be rescued by hand.
#pragma once

#include "host/hostfiles.h"
#include "host/hoststore.h"
#include "host/storewriter.h"

#include <string>

class storefolder : public storebacking
{
public:
    // Creates the folder when missing. When it cannot be made, every store is kept in memory
    // only; when it cannot be written, stores are read from it and kept in memory only.
    storefolder(std::string dir, storewrites when, filesync sync);

    void load(hoststore& store) override;
    long put(storechange change) override;
    storestate outcome(const std::string& path, long n, std::string& error) override;
    void waitall() override;

private:
    std::string dir;
    // Whether dir exists as a folder, and whether stores may be written into it.
    bool readable = false;
    bool writable = false;
    filesync sync;
    // Last, so that its thread has made every change before the rest goes.
    storewriter writer;
};

// The stores of the folder dir; dir empty: every store lives in memory only. The desktop writes
// them in the background, so that no frame waits for the disk; the headless runner and the
// tests write them at once, so that the frames of a run never depend on the disk's speed.
// Unsynced, a write is still made whole in its call, and fails or not there, but does not wait
// for the disk.
hoststores folderstores(const std::string& dir, storewrites when = storewrites::atonce,
                        filesync sync = filesync::synced);

// Stores kept as one text file each in a folder on disk. A file that cannot be read is moved
// aside, never written over, so whatever it held can still be rescued by hand.
#pragma once

#include "host/hoststore.h"

#include <string>

class storefolder : public storebacking
{
public:
    // Creates the folder when missing. When it cannot be made, every store is kept in memory
    // only; when it cannot be written, stores are read from it and kept in memory only.
    explicit storefolder(std::string dir);

    void load(hoststore& store) override;
    bool write(const std::string& path, const std::string& text, std::string& error) override;
    bool erase(const std::string& path, std::string& error) override;

private:
    std::string dir;
    // Whether dir exists as a folder, and whether stores may be written into it.
    bool readable = false;
    bool writable = false;
};

// The stores of the folder dir; dir empty: every store lives in memory only.
hoststores folderstores(const std::string& dir);

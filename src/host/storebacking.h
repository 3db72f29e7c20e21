// Where stores are kept between runs. The game sees only this; the folder on disk behind it
// (host/storefolder.h) belongs to the programs.
#pragma once

#include <string>

class hoststore;

class storebacking
{
public:
    virtual ~storebacking() = default;
    // Fills a store just opened with what was kept under its name, and gives it a path when it
    // may be written back there.
    virtual void load(hoststore& store) = 0;
    // Puts text in place of what path held, in one step.
    virtual bool write(const std::string& path, const std::string& text, std::string& error) = 0;
    virtual bool erase(const std::string& path, std::string& error) = 0;
};

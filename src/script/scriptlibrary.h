// The named scripts the interpreter can load: fixture scripts that tests and the runner register,
// looked up first, then the library built from content/scripts and embedded at build time.
#pragma once

#include "script/scriptsources.h"

#include <string>
#include <unordered_map>
#include <vector>

class scriptlibrary
{
public:
    // The embedded library, read once.
    scriptlibrary();

    // The lines of the first script of that exact name, fixtures first; nullptr for none.
    const std::vector<std::string>* find(const std::string& name) const;

    // A fixture of a name already registered replaces it.
    void addfixture(const std::string& name, const std::vector<std::string>& lines);
    void clearfixtures();

    // The library's names in its fixed order.
    std::vector<std::string> names() const;

private:
    std::vector<scriptsource> fixtures;
    std::vector<scriptsource> scripts;
    std::unordered_map<std::string, int> index;
};

// The library's asset name.
inline constexpr const char* SCRIPT_LIBRARY_ASSET = "scripts/library.txt";

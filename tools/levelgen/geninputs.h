// Everything a level is made from: its brief, the pieces of the files it names, and the names
// and lines of its scripts, read and held to one another.
#pragma once

#include "levelgen/genbrief.h"
#include "levelgen/genpiece.h"

#include <optional>
#include <string>
#include <vector>

class geninputs
{
public:
    genbrief brief;
    std::vector<genpiece> pieces;
    // The level's script lines in file order, and the scripts they begin.
    std::vector<std::string> scriptlines;
    std::vector<std::string> scriptnames;

    const genpiece* find(const std::string& name) const;
    // Reads the brief, then its piece and script files, named from the brief's folder.
    static std::optional<std::string> load(const std::string& briefpath, geninputs& out);

private:
    std::optional<std::string> readscripts(const std::string& path);
    std::optional<std::string> crosscheck() const;
    std::optional<std::string> checkplacement(const genplacement& p, bool start) const;
};

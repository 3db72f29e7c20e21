// A sound source read into its non-empty lines; "use <file>" lines are replaced by that file's
// lines, so songs can share one set of instruments.
#pragma once

#include "synth/sourceline.h"

#include <string>
#include <vector>

namespace synth
{
class sourcetext
{
public:
    std::string file;
    std::vector<sourceline> lines;
    // Every file read, the source first: what a build must watch.
    std::vector<std::string> files;

    static sourcetext load(const std::string& path);
    // Reads a source held in memory; "use" paths are taken relative to the folder of file.
    static sourcetext parse(const std::string& file, const std::string& text);

private:
    void append(const std::string& name, const std::string& text, int depth);
    void appendfile(const std::string& path, const sourceline* user, int depth);
};
} // namespace synth

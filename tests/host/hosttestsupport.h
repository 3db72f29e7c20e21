// Shared by the host tests: files in a scratch folder, and a capture of the trace.
#pragma once

#include "host/hosttrace.h"
#include "testsupport.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string filein(const tempfolder& folder, const std::string& name)
{
    return folder.path + "/" + name;
}

class tracecapture
{
public:
    std::vector<std::string> lines;

    tracecapture()
    {
        // The sink keeps this object's address, so the object must stay in place while installed,
        // which is why copying is deleted below.
        sethosttracesink([this](const std::string& line) { lines.push_back(line); });
    }
    ~tracecapture() { sethosttracesink({}); }
    tracecapture(const tracecapture&) = delete;
    tracecapture& operator=(const tracecapture&) = delete;
};

inline std::string filetext(const std::string& path)
{
    // Binary mode keeps the bytes exact. A path that cannot be opened gives an empty string, the
    // same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void putfile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

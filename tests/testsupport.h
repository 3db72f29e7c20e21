// Small helpers shared by the tests.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A fresh empty folder, removed again when the test ends.
class tempfolder
{
public:
    tempfolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qopple-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
        {
            path = pattern;
        }
    }
    ~tempfolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    tempfolder(const tempfolder&) = delete;
    tempfolder& operator=(const tempfolder&) = delete;

    std::string path;
};

// What the headless runner printed on its standard output, and how it exited (-1 when it could
// not be started or did not exit by itself). ERRORS says where its error output goes, as the
// shell writes it: "2>&1" to read it with the rest, "2>/dev/null" to drop it.
struct runnerresult
{
    int status = -1;
    std::string out;
};

inline runnerresult runheadless(const std::string& args, const std::string& errors)
{
    runnerresult r;
    const std::string command = std::string(QOPPLE_HEADLESS) + " " + args + " " + errors;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return r;
    }
    std::array<char, 4096> chunk;
    size_t n = 0;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    {
        r.out.append(chunk.data(), n);
    }
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The runner's standard output, or "exit N" when it fails.
inline std::string headlessoutput(const std::string& args)
{
    const runnerresult r = runheadless(args, "2>/dev/null");
    return r.status == 0 ? r.out : "exit " + std::to_string(r.status);
}

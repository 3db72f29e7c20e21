// Small helpers shared by the tests.
#pragma once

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

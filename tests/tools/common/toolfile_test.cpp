// The tools' one reader: regular files only and at most TOOL_FILE_LIMIT bytes, so that a pipe or
// a device given in place of a file ends the tool at once instead of hanging it or filling memory.
#include "common/toolfile.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

TEST(toolfile, readsregularfilesandrefuseseverythingelseatonce)
{
    tempfolder folder;
    const std::string good = folder.path + "/good.txt";
    std::ofstream(good, std::ios::binary) << "two\nlines\n";
    const std::string fifo = folder.path + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.path + "/huge.txt";
    std::ofstream(huge, std::ios::binary).close();
    ASSERT_EQ(::truncate(huge.c_str(), off_t(TOOL_FILE_LIMIT) + 1), 0);
    const std::string atlimit = folder.path + "/atlimit.txt";
    std::ofstream(atlimit, std::ios::binary).close();
    ASSERT_EQ(::truncate(atlimit.c_str(), off_t(TOOL_FILE_LIMIT)), 0);

    std::string text;
    EXPECT_EQ(readtextfile(good, text), std::nullopt);
    EXPECT_EQ(text, "two\nlines\n");
    EXPECT_EQ(readtextfile(atlimit, text), std::nullopt);
    EXPECT_EQ(text.size(), TOOL_FILE_LIMIT);
    const struct
    {
        std::string path;
        std::string says;
    } refused[] = {
        {folder.path + "/missing.txt", folder.path + "/missing.txt: no such file"},
        {folder.path, folder.path + " is not a regular file"},
        {fifo, fifo + " is not a regular file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {"/dev/full", "/dev/full is not a regular file"},
        {huge, huge + " is larger than " + std::to_string(TOOL_FILE_LIMIT) + " bytes"},
    };
    for (const auto& r : refused)
    {
        const auto began = std::chrono::steady_clock::now();
        text = "stale";
        EXPECT_EQ(readtextfile(r.path, text), r.says);
        EXPECT_EQ(text, "") << r.path;
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1)) << r.path;
    }
    // A missing file may read as empty, for an output compared before it is written; a pipe
    // still may not.
    EXPECT_EQ(readtextfile(folder.path + "/missing.txt", text, true), std::nullopt);
    EXPECT_EQ(text, "");
    EXPECT_EQ(readtextfile(fifo, text, true), fifo + " is not a regular file");
}

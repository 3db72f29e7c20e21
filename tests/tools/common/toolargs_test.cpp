// Every tool answers --help with its usage and refuses an option it does not take with one line,
// before it reads or writes anything; the room compiler given a pipe or a device for a file
// stops at once with one line.
#include "common/toolargs.h"
#include "common/toolfile.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace
{
struct toolrun
{
    int status = -1;
    std::string out;
    std::string err;
    double seconds = 0;
};

// The program with the arguments, its outputs caught in the folder; a run that hangs is ended
// after a few seconds and counts as failed.
toolrun runtool(const std::string& program, const std::string& args, const std::string& folder)
{
    const std::string out = folder + "/out.txt";
    const std::string err = folder + "/err.txt";
    const std::string command =
        "timeout 10 " + program + " " + args + " </dev/null >" + out + " 2>" + err;
    toolrun r;
    const auto began = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    readtextfile(out, r.out);
    readtextfile(err, r.err);
    return r;
}

std::vector<std::string> toolprograms()
{
    std::vector<std::string> programs;
    std::istringstream in(QOPPLE_TOOL_PROGRAMS);
    for (std::string path; std::getline(in, path, ':');)
    {
        programs.push_back(path);
    }
    return programs;
}

std::string nameof(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

size_t linecount(const std::string& text)
{
    return size_t(std::count(text.begin(), text.end(), '\n'));
}
} // namespace

TEST(toolargs, everytoolanswershelpandrefusesanunknownoption)
{
    tempfolder folder;
    const std::vector<std::string> programs = toolprograms();
    ASSERT_EQ(programs.size(), 16u);
    for (const std::string& program : programs)
    {
        const std::string name = nameof(program);
        const toolrun help = runtool(program, "--help", folder.path);
        EXPECT_EQ(help.status, 0) << name << "\n" << help.err;
        EXPECT_EQ(help.out.rfind("usage: " + name + " ", 0), 0u) << name << "\n" << help.out;
        EXPECT_EQ(help.err, "") << name;
        // Where a tool once took --help for its output's name, it must write nothing.
        EXPECT_FALSE(std::filesystem::exists("--help")) << name;

        const toolrun unknown = runtool(program, "--no-such-option", folder.path);
        EXPECT_EQ(unknown.status, 2) << name << "\n" << unknown.err;
        EXPECT_EQ(linecount(unknown.err), 1u) << name << "\n" << unknown.err;
        EXPECT_EQ(unknown.err.rfind(name + ": unknown option ", 0), 0u) << name << "\n"
                                                                        << unknown.err;
        EXPECT_EQ(unknown.out, "") << name;
    }
}

TEST(toolargs, optionsarethosenamedandnotnumbersoralonedash)
{
    const std::string usage = "usage: qopple-x [--a N] [--b=N] X,Y...";
    const struct
    {
        std::vector<std::string> args;
        std::optional<int> code;
    } cases[] = {
        {{"--a", "3", "-5,2", "-", "-.5"}, std::nullopt},
        {{"--b=3", "10,10"}, std::nullopt},
        {{"--b"}, 2},
        {{"--a=3"}, 2},
        {{"-a"}, 2},
        {{"10,10", "--c"}, 2},
        {{"--c", "--help"}, 0},
    };
    for (const auto& c : cases)
    {
        std::vector<char*> argv = {const_cast<char*>("qopple-x")};
        for (const std::string& a : c.args)
        {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(answertoolargs(int(argv.size()), argv.data(), usage, {"--a", "--b="}), c.code)
            << c.args.front();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, c.code == 0 ? usage + "\n" : "") << c.args.front();
        EXPECT_EQ(err.rfind("qopple-x: unknown option '", 0) == 0, c.code == 2) << err;
    }
}

// A room or an output that is a pipe or a device ends the compiler with one line and exit 1,
// within a second: nothing is waited on or read without end.
TEST(toolargs, theroomcompilerrefusespipesanddevices)
{
    tempfolder folder;
    const std::string roomc = toolprograms().front();
    ASSERT_EQ(nameof(roomc), "qopple-roomc");
    const std::string fifo = folder.path + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string out = folder.path + "/rows.cpp";
    const std::string room = std::string(QOPPLE_CONTENT) + "/rooms/ship/102-110.room";
    for (const std::string& args :
         {out + " " + fifo, out + " /dev/zero", out + " /dev/full", fifo + " " + room,
          "/dev/full " + room, "--resave " + fifo, "--tables /dev/zero " + out + " " + room})
    {
        const toolrun r = runtool(roomc, args, folder.path);
        EXPECT_EQ(r.status, 1) << args << "\n" << r.err;
        EXPECT_EQ(linecount(r.err), 1u) << args << "\n" << r.err;
        EXPECT_NE(r.err.find("is not a regular file"), std::string::npos) << args << "\n" << r.err;
        EXPECT_LT(r.seconds, 1.0) << args;
    }
}

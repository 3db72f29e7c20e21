// The room checker: compiles every room source named and checks it against the room tables'
// data file, and the reach file's lines against the sources. Prints one line per failure and
// exits 1 when there is any.
#include "common/toolargs.h"
#include "rooms/roomchecker.h"

#include <chrono>
#include <iostream>
#include <map>

namespace
{
const char* const USAGE = "usage: qopple-roomcheck TABLES.txt [--reach FILE] [ROOM...]";
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--reach"}))
    {
        return *code;
    }
    // With no rooms it only reads the tables, which shows whether they are well formed.
    if (argc < 2)
    {
        std::cerr << USAGE << "\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    roomexpectfile expect;
    if (auto error = roomexpectfile::readall(argv[1], expect))
    {
        std::cerr << *error << "\n";
        return 2;
    }
    std::map<std::pair<int, int>, reachfacts> reach;
    const bool withreach = argc > 3 && std::string(argv[2]) == "--reach";
    if (withreach)
    {
        if (auto error = reachfacts::read(argv[3], reach))
        {
            std::cerr << *error << "\n";
            return 2;
        }
    }
    std::vector<roomsource> rooms;
    if (auto error = roomsource::readall({argv + (withreach ? 4 : 2), argv + argc}, rooms))
    {
        std::cerr << *error << "\n";
        return 1;
    }
    roomchecker checker;
    checker.checkall(rooms, expect);
    checker.checkreach(rooms, reach);
    for (const std::string& f : checker.failures)
    {
        std::cout << f << "\n";
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::cout << rooms.size() << " rooms checked in " << ms << " ms, " << checker.failures.size()
              << " failures\n";
    return checker.failures.empty() ? 0 : 1;
}

// qopple-roomprove [--exhaustive] [--set FIELD=VALUE]... [--from X,Y[,G]]... [--reach FILE]
// X,Y...: for each room named, what the game's own physics cannot reach from the room's entrances
// and the starts given with --from (the player at pixel (X,Y) with gravity G, 0 down or 1 up) or
// by the reach file. Prints one line per unproved exit, figure or open pocket, one per pocket or
// sealed room the reach file allows, with its reason, and a note for each search cut short at its
// limit; exits 1 when anything is unproved. The searches of a room stop once everything is
// reached; --exhaustive runs each to its end.
#include "common/toolargs.h"
#include "harness/traceregistry.h"
#include "rooms/roomproof.h"

#include <chrono>
#include <iostream>
#include <map>

namespace
{
const char* const USAGE = "usage: qopple-roomprove [--exhaustive] [--set FIELD=VALUE]... "
                          "[--from X,Y[,G]]... [--reach FILE] X,Y...";
} // namespace

int main(int argc, char** argv)
{
    if (auto code =
            answertoolargs(argc, argv, USAGE, {"--exhaustive", "--set", "--reach", "--from"}))
    {
        return *code;
    }
    int unproved = 0;
    std::vector<std::string> sets;
    bool exhaustive = false;
    std::vector<roomstart> starts;
    std::map<std::pair<int, int>, reachfacts> facts;
    // Conditions given with --set, applied before each room is loaded.
    auto setup = [&sets](Main& m)
    {
        for (const std::string& set : sets)
        {
            const auto eq = set.find('=');
            traceregistry::binding b;
            if (eq == std::string::npos || gametraceregistry().resolve(set.substr(0, eq), b) ||
                !gametraceregistry().set(m, b, set.substr(eq + 1)))
            {
                std::cerr << "cannot set " << set << "\n";
            }
        }
    };
    for (int a = 1; a < argc; a++)
    {
        if (std::string(argv[a]) == "--exhaustive")
        {
            exhaustive = true;
            continue;
        }
        if (std::string(argv[a]) == "--set" && a + 1 < argc)
        {
            sets.push_back(argv[++a]);
            continue;
        }
        if (std::string(argv[a]) == "--reach" && a + 1 < argc)
        {
            if (auto error = reachfacts::read(argv[++a], facts))
            {
                std::cerr << *error << "\n";
                return 2;
            }
            continue;
        }
        if (std::string(argv[a]) == "--from" && a + 1 < argc)
        {
            roomstart s;
            if (std::sscanf(argv[++a], "%lf,%lf,%d", &s.x, &s.y, &s.gravity) < 2)
            {
                std::cerr << "bad start '" << argv[a] << "'\n";
                return 2;
            }
            starts.push_back(s);
            continue;
        }
        int x = 0;
        int y = 0;
        if (std::sscanf(argv[a], "%d,%d", &x, &y) != 2)
        {
            std::cerr << "bad room '" << argv[a] << "'\n";
            return 2;
        }
        const auto start = std::chrono::steady_clock::now();
        reachfacts room = facts[{x, y}];
        room.starts.insert(room.starts.begin(), starts.begin(), starts.end());
        for (const std::string& line : roomproof::prove(x, y, 20000, {}, setup, exhaustive, room))
        {
            std::cout << line << "\n";
            for (const char* failed :
                 {"reached from no entrance", "which the reach file", "no open cell of the room",
                  "is a blind drop", "no exit run of the room"})
            {
                unproved += line.find(failed) != std::string::npos;
            }
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::cout << "(" << x << "," << y << ") searched in " << ms << " ms\n";
    }
    return unproved ? 1 : 0;
}

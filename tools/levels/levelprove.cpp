// qopple-levelprove LEVEL.xml [--last X,Y] [--certificate OUT.proof] [--check CERT.proof [--full]]
// [--difficulty N]:
// proves on the real game that the level can be finished: every trinket and crewmate reached
// from the start, the last crewmate (the one in room X,Y, from 0; else the document's last)
// after all the others, and no place the player can be shut in. Prints one line per failure,
// naming the room and the way in, and exits 1 when there is any; on success writes the
// certificate. --room X,Y prints that room's matrix alone. --progress prints each room as it is
// proved, on the error output. --check holds the document to a certificate: its hash must be the
// document's, every witness must reach its fact on the game and the search over its rows must
// prove the level, taking its last crewmate; with --full the level is proved again as well, and
// the proof must write the certificate's lines. Every room the search comes to is held to the
// fairness rules of the level's difficulty: its slot's (the number that ends the file name), or N.
// --jobs N searches the rooms of a full proof N at a time, in worker processes (default 4, or the
// cores where there are fewer); the proof and its certificate are the same whatever N.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "levels/levelcertificate.h"
#include "levels/levelchecker.h"
#include "levels/levelfairness.h"
#include "levels/levelproof.h"
#include "rooms/searchworkers.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

namespace
{
const char* const USAGE =
    "usage: qopple-levelprove LEVEL.xml [--last X,Y] [--certificate OUT.proof] "
    "[--check CERT.proof [--full]] [--progress] [--room X,Y] [--difficulty N] [--jobs N]";

int usage()
{
    std::cerr << USAGE << "\n";
    return 2;
}

// The room a certificate names for its last crewmate: "last crewmate N in room X,Y".
bool lastroom(const levelcertificate& c, int& x, int& y)
{
    for (const std::string& line : c.lines)
    {
        int n = 0;
        char tail = 0;
        if (std::sscanf(line.c_str(), "last crewmate %d in room %d,%d%c", &n, &x, &y, &tail) == 3)
        {
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE,
                                   {"--last", "--certificate", "--room", "--progress", "--check",
                                    "--full", "--difficulty", "--jobs"}))
    {
        return *code;
    }
    std::string document;
    std::string certificate;
    std::string check;
    int lastx = -1;
    int lasty = -1;
    bool progress = false;
    bool full = false;
    int roomx = -1;
    int roomy = -1;
    int difficulty = 0;
    int jobs = searchworkers::defaultjobs();
    for (int a = 1; a < argc; a++)
    {
        const std::string arg = argv[a];
        char tail = 0;
        if (arg == "--last" && a + 1 < argc)
        {
            if (std::sscanf(argv[++a], "%d,%d%c", &lastx, &lasty, &tail) != 2 || lastx < 0 ||
                lasty < 0)
            {
                std::cerr << "bad room '" << argv[a] << "' for --last\n";
                return 2;
            }
        }
        else if (arg == "--certificate" && a + 1 < argc)
        {
            certificate = argv[++a];
        }
        else if (arg == "--room" && a + 1 < argc)
        {
            if (std::sscanf(argv[++a], "%d,%d%c", &roomx, &roomy, &tail) != 2 || roomx < 0 ||
                roomy < 0)
            {
                std::cerr << "bad room '" << argv[a] << "' for --room\n";
                return 2;
            }
        }
        else if (arg == "--difficulty" && a + 1 < argc)
        {
            if (std::sscanf(argv[++a], "%d%c", &difficulty, &tail) != 1 || difficulty < 1 ||
                difficulty > 5)
            {
                std::cerr << "bad difficulty '" << argv[a] << "': 1 to 5\n";
                return 2;
            }
        }
        else if (arg == "--jobs" && a + 1 < argc)
        {
            const auto n = searchworkers::parsejobs(argv[++a]);
            if (!n)
            {
                std::cerr << "bad number '" << argv[a] << "' for --jobs: 1 to 64\n";
                return 2;
            }
            jobs = *n;
        }
        else if (arg == "--progress")
        {
            progress = true;
        }
        else if (arg == "--full")
        {
            full = true;
        }
        else if (arg == "--check" && a + 1 < argc)
        {
            check = argv[++a];
        }
        else if (document.empty() && arg.rfind("--", 0) != 0)
        {
            document = arg;
        }
        else
        {
            return usage();
        }
    }
    if (document.empty() || (full && check.empty()))
    {
        return usage();
    }
    std::string bytes;
    if (auto error = readtextfile(document, bytes))
    {
        std::cerr << "cannot read level file: " << *error << "\n";
        return 2;
    }
    const std::string hash = levelcertificate::documenthash(bytes);
    levelcertificate held;
    if (!check.empty())
    {
        if (auto error = levelcertificate::read(check, held))
        {
            std::cerr << *error << "\n";
            return 2;
        }
        if (held.document != hash)
        {
            std::cout << check << ": stale: it proves the document " << held.document << ", "
                      << document << " hashes to " << hash << "\n";
            return 1;
        }
        if (held.version < levelcertificate::VERSION)
        {
            std::cout << check << ": version " << held.version
                      << " holds no witnesses: prove the level again\n";
            return 1;
        }
        if (lastx < 0 && !lastroom(held, lastx, lasty))
        {
            lastx = lasty = -1;
        }
    }
    const auto began = std::chrono::steady_clock::now();
    auto last = began;
    // Each room as it is proved, on the error output, with --progress.
    const auto heard = [&](const roommatrix& m)
    {
        const auto now = std::chrono::steady_clock::now();
        std::fprintf(stderr, "room %d,%d: %zu ways in, %zu states, %.1f s\n", m.x, m.y,
                     m.rows.size(), m.states, std::chrono::duration<double>(now - last).count());
        last = now;
    };
    levelroomproof rooms(bytes, document);
    rooms.difficulty =
        difficulty > 0 ? difficulty : levelfairness::slotdifficulty(levelindexof(document));
    if (roomx >= 0)
    {
        for (const std::string& line : rooms.room(roomx, roomy).lines())
        {
            std::cout << line << "\n";
        }
        return rooms.error ? 2 : 0;
    }
    std::vector<std::string> failures;
    char figures[200];
    if (!check.empty())
    {
        const levelproof quick = levelproof::check(rooms, held.lines, lastx, lasty);
        failures = quick.failures;
        std::snprintf(
            figures, sizeof figures, "%s: %s in %.1f s, %zu rooms, %zu witnesses\n",
            document.c_str(), failures.empty() ? "checked" : "not checked",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
            quick.matrices.size(), quick.witnesses);
    }
    std::optional<levelproof> proof;
    if (check.empty() || (full && failures.empty()))
    {
        proof = levelproof::prove(
            rooms, lastx, lasty, progress ? std::function<void(const roommatrix&)>(heard) : nullptr,
            jobs);
        failures.insert(failures.end(), proof->failures.begin(), proof->failures.end());
        const auto d = levelproof::differs(proof->lines(rooms), held.lines);
        if (full && failures.empty() && d)
        {
            failures.push_back(check + ": the proof writes " + *d);
        }
        std::snprintf(
            figures, sizeof figures, "%s: %s in %.1f s, %zu rooms searched\n", document.c_str(),
            failures.empty() ? "proved" : "not proved",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
            proof->matrices.size());
    }
    for (const std::string& failure : failures)
    {
        std::cout << failure << "\n";
    }
    std::cout << figures;
    if (!failures.empty())
    {
        return 1;
    }
    if (!certificate.empty() && proof)
    {
        levelcertificate out;
        out.document = hash;
        out.lines = proof->lines(rooms);
        if (auto error = out.write(certificate))
        {
            std::cerr << *error << "\n";
            return 2;
        }
    }
    return 0;
}

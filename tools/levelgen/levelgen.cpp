// qopple-levelgen BRIEF [--lock FILE] OUT.xml [OUT.lock]: composes a designed player level from
// its brief, pieces and scripts, each generated room the first of its candidates that the game's
// own search proves, and writes the lock that makes it again; with --lock, each room takes the
// candidate the lock names, unproved. Made without a lock, the level is played through, and while
// it runs over 600 frames without a checkpoint the last room composed on that stretch takes its
// next candidate. A fault in the inputs is one "file:line: what" line and exit code 2.
// qopple-levelgen --stats BRIEF [--lock FILE]: makes the level the same way but for the play
// through (without a lock, each room still proved: the first round's level), writes nothing and
// prints its variety, the rooms of each piece variant and the share of the wall faces on block
// lines; exit code 1 when it misses a bar of a designed level.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "levelgen/genlevel.h"
#include "levelgen/genproof.h"
#include "levelgen/genstats.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace
{
const char* const USAGE = "usage: qopple-levelgen BRIEF [--lock FILE] OUT.xml [OUT.lock]\n"
                          "       qopple-levelgen --stats BRIEF [--lock FILE]";

int usage()
{
    std::fprintf(stderr, "%s\n", USAGE);
    return 2;
}

bool write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out)
    {
        std::fprintf(stderr, "%s:0: cannot be written\n", path.c_str());
    }
    return bool(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--lock", "--stats"}))
    {
        return *code;
    }
    std::vector<std::string> files;
    std::string lockpath;
    bool stats = false;
    for (int i = 1; i < argc; i++)
    {
        if (std::strcmp(argv[i], "--lock") == 0 && i + 1 < argc && lockpath.empty())
        {
            lockpath = argv[++i];
        }
        else if (std::strcmp(argv[i], "--stats") == 0 && !stats)
        {
            stats = true;
        }
        else
        {
            files.push_back(argv[i]);
        }
    }
    if (stats ? files.size() != 1 : files.size() < 2 || files.size() > 3)
    {
        return usage();
    }
    geninputs in;
    genlock lock;
    std::string document;
    std::vector<int> attempts;
    std::vector<genroom> rooms;
    auto e = geninputs::load(files[0], in);
    std::string text;
    if (!e && !lockpath.empty())
    {
        e = readtextfile(lockpath, text);
        e = e ? e : genlock::read(lockpath, text, in.brief, lock);
    }
    if (!e)
    {
        // With a lock nothing is proved: the lock says which candidates passed. Without, the
        // level is played through in OUT.xml, which the document then takes.
        const bool locked = !lockpath.empty();
        e = genlevel::generate(
            in, locked ? &lock : nullptr, locked ? genprover() : genproof::prover(in.brief.index),
            document, attempts, &rooms,
            stats ? genstretcher() : genstretchplay::stretcher(in.brief, files[1]));
    }
    if (e)
    {
        std::fprintf(stderr, "%s\n", e->c_str());
        return 2;
    }
    if (stats)
    {
        const genstats variety(in.brief, rooms);
        std::printf("%s", variety.text().c_str());
        return variety.missed().empty() ? 0 : 1;
    }
    const bool written = write(files[1], document) &&
                         (files.size() < 3 || write(files[2], genlock::text(in.brief, attempts)));
    return written ? 0 : 1;
}

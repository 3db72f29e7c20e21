// qopple-levelcheck [--proofs DIR] FILE...: checks player-level documents, and with --proofs
// the certificates of their proofs in DIR; prints one "file:line: what" line per failure and
// exits 1 when there is any.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "levels/levelchecker.h"

#include <iostream>

namespace
{
const char* const USAGE = "usage: qopple-levelcheck [--proofs DIR] FILE...";
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--proofs"}))
    {
        return *code;
    }
    levelcheckoptions options;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--proofs")
    {
        options.proofs = argc > 2 ? argv[2] : "";
        first = 3;
    }
    if (first >= argc)
    {
        std::cerr << USAGE << "\n";
        return 2;
    }
    int failed = 0;
    for (int i = first; i < argc; i++)
    {
        std::string text;
        if (readtextfile(argv[i], text))
        {
            std::cout << argv[i] << ":0: cannot be read\n";
            failed++;
            continue;
        }
        for (const std::string& line : checklevel(argv[i], text, levelindexof(argv[i]), options))
        {
            std::cout << line << "\n";
            failed++;
        }
    }
    return failed == 0 ? 0 : 1;
}

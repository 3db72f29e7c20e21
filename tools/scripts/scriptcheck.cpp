// qopple-scriptcheck: checks script sources against the interpreter's command table and, with
// --out FILE, writes the library the build embeds. Exit 1 when a source has a problem.
#include "scripts/scriptchecker.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    std::string out;
    std::vector<scriptsourcefile> files;
    for (int k = 1; k < argc; k++)
    {
        const std::string arg = argv[k];
        if (arg == "--out" && k + 1 < argc)
        {
            out = argv[++k];
            continue;
        }
        std::ifstream in(arg, std::ios::binary);
        if (!in)
        {
            std::cerr << arg << ": cannot read\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        scriptsourcefile f{arg, {}};
        if (auto error = readscriptsources(text.str(), f.scripts))
        {
            std::cerr << arg << ": " << *error << "\n";
            return 1;
        }
        files.push_back(std::move(f));
    }
    const std::vector<scriptproblem> problems = checkscriptsources(files);
    for (const scriptproblem& p : problems)
    {
        std::cerr << p.text() << "\n";
    }
    if (!problems.empty())
    {
        return 1;
    }
    if (!out.empty())
    {
        std::ofstream o(out, std::ios::binary);
        o << joinedlibrary(files);
        if (!o)
        {
            std::cerr << out << ": cannot write\n";
            return 2;
        }
    }
    return 0;
}

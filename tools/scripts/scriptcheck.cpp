// qopple-scriptcheck: expands the short forms of script sources, checks them against the
// interpreter's command table and, with --expect FILE, their shapes; with --out FILE it writes the
// library the build embeds. Exit 1 when a source has a problem.
#include "scripts/scriptchecker.h"
#include "scripts/scriptforms.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace
{
std::optional<std::string> readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::string expect;
    std::vector<scriptsourcefile> files;
    for (int k = 1; k < argc; k++)
    {
        const std::string arg = argv[k];
        if (arg == "--out" && k + 1 < argc)
        {
            out = argv[++k];
            continue;
        }
        if (arg == "--expect" && k + 1 < argc)
        {
            expect = argv[++k];
            continue;
        }
        const std::optional<std::string> text = readfile(arg);
        if (!text)
        {
            std::cerr << arg << ": cannot read\n";
            return 2;
        }
        scriptsourcefile f{arg, {}, {}, {}};
        if (auto error = readscriptsources(*text, f.scripts))
        {
            std::cerr << arg << ": " << *error << "\n";
            return 1;
        }
        files.push_back(std::move(f));
    }
    std::vector<scriptproblem> problems;
    for (scriptsourcefile& f : files)
    {
        const std::vector<scriptproblem> found = expandscriptforms(f);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    const std::vector<scriptproblem> checked = checkscriptsources(files);
    problems.insert(problems.end(), checked.begin(), checked.end());
    if (!expect.empty())
    {
        const std::optional<std::string> shapes = readfile(expect);
        if (!shapes)
        {
            std::cerr << expect << ": cannot read\n";
            return 2;
        }
        const std::vector<scriptproblem> found = checkscriptshapes(files, expect, *shapes);
        problems.insert(problems.end(), found.begin(), found.end());
    }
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

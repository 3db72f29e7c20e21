// qopple-scriptcheck: expands the short forms of script sources, checks them against the
// interpreter's command table and, with --expect FILE, their shapes; with --out FILE it writes the
// library the build embeds, with --transcript FILE every box in story order, the speakers named
// from the dialogue sheet's glossary given by --glossary FILE. Exit 1 when a source has a problem.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "scripts/scriptchecker.h"
#include "scripts/scriptfiller.h"
#include "scripts/scriptforms.h"
#include "scripts/scriptglossary.h"
#include "scripts/scriptloops.h"
#include "scripts/scripttranscript.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

namespace
{
const char* const USAGE =
    "usage: qopple-scriptcheck [--expect FILE] [--out FILE] [--transcript FILE] "
    "[--glossary FILE] SOURCE...";

bool writefile(const std::string& path, const std::string& text)
{
    // Binary mode writes the '\n' line ends as they are, with no translation on any platform.
    std::ofstream o(path, std::ios::binary);
    o << text;
    return bool(o);
}

// The options that name a file, each at most once.
const std::vector<std::string_view> FILEOPTIONS = {"--out", "--expect", "--transcript",
                                                   "--glossary"};

bool fileoption(const std::string& arg)
{
    return std::find(FILEOPTIONS.begin(), FILEOPTIONS.end(), arg) != FILEOPTIONS.end();
}

// Code 2 marks a file that can't be read or written; code 1 is for sources or a glossary whose
// content has a problem.
int cannot(const std::string& path, const char* what)
{
    std::cerr << path << ": cannot " << what << "\n";
    return 2;
}

int unreadable(const std::string& error)
{
    std::cerr << error << "\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    // A code returned here ends the run before main opens a file.
    if (auto code = answertoolargs(argc, argv, USAGE, FILEOPTIONS))
    {
        return *code;
    }
    std::map<std::string, std::string> options;
    std::vector<scriptsourcefile> files;
    for (int k = 1; k < argc; k++)
    {
        const std::string arg = argv[k];
        // The bound on k + 1 keeps argv[++k] a real argument; the extra step stops the loop from
        // taking the option's file for a source.
        if (fileoption(arg) && k + 1 < argc)
        {
            options[arg] = argv[++k];
            continue;
        }
        std::string text;
        if (auto error = readtextfile(arg, text))
        {
            return unreadable(*error);
        }
        scriptsourcefile f{arg, {}, {}, {}, {}};
        // Unlike the problems gathered below, a source that can't be parsed ends the run at once,
        // so later sources go unread.
        if (auto error = readscriptsources(text, f.scripts))
        {
            std::cerr << arg << ": " << *error << "\n";
            return 1;
        }
        files.push_back(std::move(f));
    }
    scriptglossary glossary;
    if (options.count("--glossary"))
    {
        const std::string& path = options["--glossary"];
        std::string sheet;
        if (auto error = readtextfile(path, sheet))
        {
            return unreadable(*error);
        }
        if (auto error = readscriptglossary(sheet, glossary))
        {
            std::cerr << path << ": " << *error << "\n";
            return 1;
        }
    }
    std::vector<scriptproblem> problems;
    // f is a non-const reference because expansion works on the stored source: the checks and both
    // outputs below use files as this loop leaves it.
    for (scriptsourcefile& f : files)
    {
        const std::vector<scriptproblem> found = expandscriptforms(f);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // The checks run in the order listed and their results are joined, so one run reports problems
    // of all three kinds. Without --glossary the filler check gets a null pointer, not the empty
    // glossary, and can tell the two apart.
    for (const std::vector<scriptproblem>& found :
         {checkscriptsources(files), checkscriptloops(files),
          checkscriptfiller(files, options.count("--glossary") ? &glossary : nullptr)})
    {
        problems.insert(problems.end(), found.begin(), found.end());
    }
    if (options.count("--expect"))
    {
        const std::string& expect = options["--expect"];
        std::string shapes;
        if (auto error = readtextfile(expect, shapes))
        {
            return unreadable(*error);
        }
        const std::vector<scriptproblem> found = checkscriptshapes(files, expect, shapes);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const scriptproblem& p : problems)
    {
        std::cerr << p.text() << "\n";
    }
    // Nothing is written while a problem stands, so a run that finds one leaves earlier output
    // files as they were.
    if (!problems.empty())
    {
        return 1;
    }
    if (options.count("--out") && !writefile(options["--out"], joinedlibrary(files)))
    {
        return cannot(options["--out"], "write");
    }
    // Without --glossary the transcript is built with a glossary nothing was read into.
    if (options.count("--transcript") &&
        !writefile(options["--transcript"], scripttranscript(files, glossary)))
    {
        return cannot(options["--transcript"], "write");
    }
    return 0;
}

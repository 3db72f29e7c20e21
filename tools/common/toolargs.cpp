// The tools' shared answer to --help and to options they do not know.
#include "common/toolargs.h"

#include <cctype>
#include <iostream>

namespace
{
// The size is tested first, so arg[1] exists when it is read. The cast is needed because isdigit
// is undefined for negative char values. "-5" and "-.5" count as values, "-x" as an option.
bool looksoption(std::string_view arg)
{
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1])) &&
           arg[1] != '.';
}

bool knownoption(std::string_view arg, const std::vector<std::string_view>& options)
{
    for (std::string_view option : options)
    {
        // back() needs a non-empty entry. With "--start-mode=" in the list, "--start-mode=3"
        // matches by its prefix, but a bare "--start-mode" does not.
        const bool joined = option.back() == '=';
        if (joined ? arg.substr(0, option.size()) == option : arg == option)
        {
            return true;
        }
    }
    return false;
}

// "usage: NAME ..." gives the name the error line starts with.
std::string toolname(const std::string& usage)
{
    const std::string lead = "usage: ";
    // rfind from position 0 tests the start only. With no space or newline after the name, substr
    // clips the huge length to the end.
    const size_t start = usage.rfind(lead, 0) == 0 ? lead.size() : 0;
    return usage.substr(start, usage.find_first_of(" \n", start) - start);
}
} // namespace

bool askedforhelp(int argc, char** argv, const std::string& usage)
{
    for (int a = 1; a < argc; a++)
    {
        if (std::string_view(argv[a]) == "--help")
        {
            std::cout << usage << "\n";
            return true;
        }
    }
    return false;
}

std::optional<int> answertoolargs(int argc, char** argv, const std::string& usage,
                                  const std::vector<std::string_view>& options)
{
    // Help is sought first, so an unknown option before --help still ends in 0.
    if (askedforhelp(argc, argv, usage))
    {
        return 0;
    }
    for (int a = 1; a < argc; a++)
    {
        if (looksoption(argv[a]) && !knownoption(argv[a], options))
        {
            std::cerr << toolname(usage) << ": unknown option '" << argv[a]
                      << "' (--help shows the usage)\n";
            return 2;
        }
    }
    return std::nullopt;
}

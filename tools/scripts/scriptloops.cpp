#include "scripts/scriptloops.h"

#include "script/scriptcommands.h"
#include "script/scripttokens.h"
#include "scripts/scriptdialogue.h"

#include <algorithm>
#include <map>

namespace
{
// A load a script can make before its first waiting line.
struct waitfreeload
{
    std::string target;
    int line = 0;
};

struct scriptnode
{
    const scriptsourcefile* file = nullptr;
    std::vector<waitfreeload> loads;
    int state = 0; // 0 unvisited, 1 on the path being walked, 2 done
};

// Whether the line makes the script stop for a frame or more: a delay, a wait for the bars or the
// fade, a box that waits for the press (no backgroundtext before it) or a notice.
bool waits(const std::vector<std::string>& words, bool background)
{
    const std::string& w = words[0];
    if (w == "delay")
    {
        return scriptnumber(words[1]) >= 1;
    }
    if (w == "speak" || w == "speak_active")
    {
        return !background;
    }
    return w == "untilbars" || w == "untilfade" || w == "foundtrinket" || w == "foundlab" ||
           w == "foundlab2";
}

// The loads of script i up to its first waiting line, or to a load that always leaves it.
std::vector<waitfreeload> loadsbeforewait(const scriptsourcefile& f, size_t i)
{
    const scriptsource& s = f.scripts[i];
    std::vector<std::string> words(8);
    std::string tempword;
    std::vector<waitfreeload> out;
    bool background = false;
    for (size_t k = 0; k < s.lines.size(); k++)
    {
        tokenizeline(s.lines[k], words, tempword);
        if (waits(words, background))
        {
            break;
        }
        background = words[0] == "backgroundtext";
        const scriptcommandspec* command = findscriptcommand(words[0]);
        if (command == nullptr || words[0] == "teleportscript") // arms a script, runs none
        {
            continue;
        }
        for (int a = 0; a < command->maxargs; a++)
        {
            if (command->args[a].kind == ARG_SCRIPT)
            {
                out.push_back({words[a + 1], scriptsourceline(f, i, k)});
            }
        }
        if (words[0] == "loadscript")
        {
            break;
        }
        if (words[0] == "text")
        {
            k += size_t(std::max(scriptnumber(words[4]), 0));
        }
    }
    return out;
}

class loopfinder
{
public:
    explicit loopfinder(const std::vector<scriptsourcefile>& files)
    {
        for (const scriptsourcefile& f : files)
        {
            for (size_t i = 0; i < f.scripts.size(); i++)
            {
                if (nodes.emplace(f.scripts[i].name, scriptnode{&f, loadsbeforewait(f, i), 0})
                        .second)
                {
                    order.push_back(f.scripts[i].name);
                }
            }
        }
    }

    std::vector<scriptproblem> run()
    {
        for (const std::string& name : order)
        {
            walk(name);
        }
        return problems;
    }

private:
    std::map<std::string, scriptnode> nodes;
    std::vector<std::string> order;
    std::vector<std::string> path;
    std::vector<scriptproblem> problems;

    void walk(const std::string& name)
    {
        scriptnode& node = nodes[name];
        if (node.state != 0)
        {
            return;
        }
        node.state = 1;
        path.push_back(name);
        for (const waitfreeload& load : node.loads)
        {
            const auto it = nodes.find(load.target);
            if (it == nodes.end())
            {
                continue; // an unknown name is the name check's
            }
            if (it->second.state == 1)
            {
                report(name, load);
            }
            walk(load.target);
        }
        path.pop_back();
        node.state = 2;
    }

    void report(const std::string& name, const waitfreeload& load)
    {
        std::string chain;
        for (auto it = std::find(path.begin(), path.end(), load.target); it != path.end(); ++it)
        {
            chain += *it + " -> ";
        }
        problems.push_back({nodes[name].file->path, load.line,
                            "a loop of loads with no line that waits: " + chain + load.target,
                            name});
    }
};
} // namespace

std::vector<scriptproblem> checkscriptloops(const std::vector<scriptsourcefile>& files)
{
    return loopfinder(files).run();
}

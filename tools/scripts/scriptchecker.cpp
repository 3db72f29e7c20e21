/*
 * Checks script sources line by line against the command table and joins them into one library
 * text. checkscriptsources hands the files to a checker, whose first pass records the script names
 * and whose second walks the lines, so a script may name one that is defined later or in another
 * file. checkline splits a line, tests its command and arguments and tells checkscript how many
 * following lines are box text. Problems pile up in one list and don't stop the walk.
 */
#include "scripts/scriptchecker.h"

#include "game/eventstates.h"
#include "script/scriptcommands.h"
#include "script/scripttokens.h"
#include "scripts/scriptdialogue.h"

#include <map>

namespace
{
constexpr int MAXBOXLINE = 35;

class checker
{
public:
    explicit checker(const std::vector<scriptsourcefile>& files) : files(files) {}

    std::vector<scriptproblem> run()
    {
        for (const scriptsourcefile& f : files)
        {
            for (const scriptsource& s : f.scripts)
            {
                define(f, s);
            }
        }
        for (const scriptsourcefile& f : files)
        {
            for (size_t i = 0; i < f.scripts.size(); i++)
            {
                checkscript(f, i);
            }
        }
        return problems;
    }

private:
    // Held by reference, so the files must outlive the checker.
    const std::vector<scriptsourcefile>& files;
    std::map<std::string, std::string> defined; // name -> where
    std::vector<scriptproblem> problems;
    // Filled by checkline and read by checkarg: words[0] is the command, argument a sits in
    // words[a + 1].
    std::vector<std::string> words = std::vector<std::string>(8);
    std::string tempword;

    std::string script; // the script being checked

    void problem(const std::string& path, int line, const std::string& message)
    {
        problems.push_back({path, line, message, script});
    }

    void define(const scriptsourcefile& f, const scriptsource& s)
    {
        const std::string where = f.path + ":" + std::to_string(s.firstline - 1);
        // emplace keeps the first entry, so a third definition is also reported against the first,
        // not the second.
        const auto [it, added] = defined.emplace(s.name, where);
        if (!added)
        {
            script = s.name;
            problem(f.path, s.firstline - 1, "already defined at " + it->second);
        }
    }

    void checkscript(const scriptsourcefile& f, size_t i)
    {
        const scriptsource& s = f.scripts[i];
        script = s.name;
        for (size_t k = 0; k < s.lines.size(); k++)
        {
            const int skip = checkline(f.path, scriptsourceline(f, i, k), s.lines[k],
                                       int(s.lines.size() - k - 1));
            for (size_t d = k + 1; d <= k + size_t(skip); d++)
            {
                checkboxline(f.path, scriptsourceline(f, i, d), s.lines[d]);
            }
            k += size_t(skip);
        }
    }

    // A box line fits its box and the screen: at most 35 characters, codes 32 to 126.
    void checkboxline(const std::string& path, int line, const std::string& d)
    {
        if (int(d.size()) > MAXBOXLINE)
        {
            problem(path, line,
                    "a box line of " + std::to_string(d.size()) + " characters; at most " +
                        std::to_string(MAXBOXLINE));
        }
        for (const char c : d)
        {
            // Where char is signed, bytes above 127 are negative and caught by the first test. One
            // problem is reported for a line, whatever the number of bad characters.
            if (c < 32 || c > 126)
            {
                problem(path, line, "a box line holds a character outside codes 32 to 126");
                return;
            }
        }
    }

    // The box lines a text line takes, which are not commands.
    int checkline(const std::string& path, int line, const std::string& text, int left)
    {
        const int j = tokenizeline(text, words, tempword);
        if (j == 0 && tempword.empty())
        {
            return 0; // a blank line is no command
        }
        const scriptcommandspec* command = findscriptcommand(words[0]);
        if (command == nullptr)
        {
            problem(path, line, "unknown command '" + words[0] + "'");
            return 0;
        }
        // j counts words with the command among them, and a non-empty tempword is one more: j 3
        // with an empty tempword is 2 arguments, with a pending word 3. A line with j 0 is a bare
        // command.
        int count = j == 0 ? 0 : j - 1 + (tempword.empty() ? 0 : 1);
        if (count == 1 && words[1].empty())
        {
            count = 0; // "word()"
        }
        // A wrong count ends the checks of this line, since checkarg could read slots the line
        // didn't fill. It returns 0, so after a text line with a wrong count the following lines
        // are read as commands.
        if (count < command->minargs || count > command->maxargs)
        {
            problem(path, line,
                    std::string(command->word) + " takes " + argcount(*command) + ", not " +
                        std::to_string(count));
            return 0;
        }
        for (int a = 0; a < count; a++)
        {
            checkarg(path, line, *command, a);
        }
        if (words[0] == "text")
        {
            const int n = scriptnumber(words[4]);
            if (n > left)
            {
                problem(path, line,
                        "text takes " + std::to_string(n) + " lines but only " +
                            std::to_string(left) + " follow");
            }
            // Capped at left so checkscript stays inside the script: n 5 with 2 lines left gives
            // 2. A zero or negative n gives 0, so checkscript never casts a negative skip to
            // size_t.
            return n > 0 ? std::min(n, left) : 0;
        }
        return 0;
    }

    static std::string argcount(const scriptcommandspec& command)
    {
        const std::string low = std::to_string(command.minargs);
        if (command.minargs == command.maxargs)
        {
            return low + (command.minargs == 1 ? " argument" : " arguments");
        }
        return low + " to " + std::to_string(command.maxargs) + " arguments";
    }

    void checkarg(const std::string& path, int line, const scriptcommandspec& command, int a)
    {
        const scriptarg& arg = command.args[a];
        const std::string& w = words[a + 1];
        const std::string where = std::string(command.word) + " argument " + std::to_string(a + 1);
        switch (arg.kind)
        {
        case ARG_WORD:
            if (!scriptwordin(w, arg.words))
            {
                problem(path, line, where + ": '" + w + "' is not one of: " + arg.words);
            }
            break;
        case ARG_WORD_OR_NUMBER:
            if (!scriptwordin(w, arg.words))
            {
                checknumber(path, line, where, arg, w);
            }
            break;
        case ARG_NUMBER:
            checknumber(path, line, where, arg, w);
            break;
        case ARG_SCRIPT:
            // defined is complete by now, since the first pass covers all files.
            if (defined.find(w) == defined.end())
            {
                problem(path, line, where + ": no script is named '" + w + "'");
            }
            break;
        case ARG_STATE:
            checkstate(path, line, where, w);
            break;
        case ARG_CUSTOMSCRIPT:
        case ARG_ANY:
            break;
        }
    }

    // A number word, else a problem.
    bool numberword(const std::string& path, int line, const std::string& where,
                    const std::string& w)
    {
        if (!isscriptnumber(w))
        {
            problem(path, line, where + ": '" + w + "' is not a number");
        }
        return isscriptnumber(w);
    }

    void checkstate(const std::string& path, int line, const std::string& where,
                    const std::string& w)
    {
        if (!numberword(path, line, where, w))
        {
            return;
        }
        const int n = scriptnumber(w);
        for (const eventstaterange& r : EVENT_STATE_RANGES)
        {
            if (n >= r.first && n <= r.last)
            {
                return;
            }
        }
        problem(path, line, where + ": the event machine has no state " + std::to_string(n));
    }

    void checknumber(const std::string& path, int line, const std::string& where,
                     const scriptarg& arg, const std::string& w)
    {
        if (!numberword(path, line, where, w))
        {
            return;
        }
        const int n = scriptnumber(w);
        // Both ends are allowed: with 0 to 5, 5 passes and 6 is reported.
        if (n < arg.lo || n > arg.hi)
        {
            problem(path, line,
                    where + ": " + std::to_string(n) + " is outside " + std::to_string(arg.lo) +
                        " to " + std::to_string(arg.hi));
        }
    }
};
} // namespace

std::string scriptproblem::text() const
{
    // Gives such text as a.txt:12: intro: message; the script part drops out when script is empty.
    return path + ":" + std::to_string(line) + ": " + (script.empty() ? "" : script + ": ") +
           message;
}

std::vector<scriptproblem> checkscriptsources(const std::vector<scriptsourcefile>& files)
{
    return checker(files).run();
}

std::string joinedlibrary(const std::vector<scriptsourcefile>& files)
{
    std::string out;
    for (const scriptsourcefile& f : files)
    {
        for (const scriptsource& s : f.scripts)
        {
            // The separator line carries the name; the script's lines follow unchanged, each
            // closed by a newline, the last one too.
            out += "== ";
            out += s.name;
            out += '\n';
            for (const std::string& line : s.lines)
            {
                out += line;
                out += '\n';
            }
        }
    }
    return out;
}

#include "levels/levelcheckscripts.h"

#include "levels/levelflags.h"

#include "playerlevels/editorconstants.h"
#include "script/scriptconstants.h"
#include "script/scripttokens.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace
{
bool ishead(const std::string& line)
{
    return !line.empty() && line.back() == ':';
}

std::string quoted(const std::string& s)
{
    return "\"" + s + "\"";
}

// A jump lower-cases its target, and letter case and blanks count, so no jump finds a head with
// a capital or a blank.
bool jumpable(const std::string& name)
{
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || c == ' ' || c == '\t'; });
}

class scriptwalk
{
public:
    scriptwalk(const checkedlevel& l, levelcheckreport& r) : l(l), r(r) {}

    void run()
    {
        findheads();
        bool inscript = false;
        for (size_t k = 0; k < l.scriptlines.size(); k++)
        {
            if (ishead(l.scriptlines[k]))
            {
                inscript = true;
                current = headname(l.scriptlines[k]);
            }
            else if (inscript)
            {
                k = command(k);
            }
        }
        checkscenes();
        for (const checkedobject& o : l.objects)
        {
            if (o.t == EDENT_TERMINAL || o.t == EDENT_SCRIPT_BOX)
            {
                runsscript(o);
            }
        }
        checkwaits();
    }

private:
    const checkedlevel& l;
    levelcheckreport& r;
    std::map<std::string, size_t> heads;
    std::vector<std::string> words;
    std::string tempword;
    // The script the walk is in, the scripts that show a box, and every jump: its line, the
    // script it is in and the one it names.
    std::string current;
    std::map<std::string, bool> boxes;
    struct jumpline
    {
        size_t k;
        std::string from;
        std::string to;
    };
    std::vector<jumpline> jumps;
    // Each ifflag: its line and the flag it waits on.
    std::vector<std::pair<size_t, int>> waits;

    static std::string headname(const std::string& line) { return line.substr(0, line.size() - 1); }

    void fail(size_t k, const std::string& what)
    {
        r.fail(l.scriptoffsets[k], "script line " + std::to_string(k + 1) + ": " + what);
    }

    void findheads()
    {
        for (size_t k = 0; k < l.scriptlines.size(); k++)
        {
            const std::string& line = l.scriptlines[k];
            if (!ishead(line))
            {
                continue;
            }
            const auto [first, added] = heads.emplace(headname(line), k);
            if (!added)
            {
                fail(k, "the head " + quoted(line) + " is given again (first on script line " +
                            std::to_string(first->second + 1) + "), so it is never reached");
            }
            if (!jumpable(headname(line)))
            {
                fail(k, "the head " + quoted(line) +
                            " holds a capital or a blank: a jump lower-cases the name it "
                            "looks for, so none reaches it");
            }
        }
    }

    // Checks the command on line k; the last line it takes in.
    size_t command(size_t k)
    {
        words.assign(2, std::string());
        words[1].assign(1, '1');
        const int delimiters = tokenizeline(l.scriptlines[k], words, tempword);
        const int count = delimiters + (tempword.empty() ? 0 : 1);
        std::string w = words[0];
        std::transform(w.begin(), w.end(), w.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        if (w == "say" || w == "reply")
        {
            boxes[current] = true;
            return box(k, scriptjoin({w, "(", words[1], ")"}), scriptnumber(words[1]));
        }
        const size_t named = w == "ifwarp"                                                 ? 4
                             : w == "ifflag" || w == "iftrinkets" || w == "iftrinketsless" ? 2
                                                                                           : 0;
        if (w == "ifflag")
        {
            waits.emplace_back(k, scriptnumber(words[1]));
        }
        if (named > 0)
        {
            jump(k, named < size_t(count) ? words[named] : "");
            jumps.push_back({k, current, named < size_t(count) ? words[named] : ""});
        }
        return k;
    }

    // The box of line k and its lines: the converter copies n of them, one when n is out of
    // its range.
    size_t box(size_t k, const std::string& written, int n)
    {
        const size_t wanted = n >= 0 && n <= CUSTOM_SAY_MAX ? size_t(n) : 1;
        if (n < 1 || n > levelcheckscripts::MOST_BOX_LINES)
        {
            fail(k, written + ": a box holds 1 to " +
                        std::to_string(levelcheckscripts::MOST_BOX_LINES) + " lines");
        }
        size_t held = 0;
        while (held < wanted && k + 1 + held < l.scriptlines.size() &&
               !ishead(l.scriptlines[k + 1 + held]))
        {
            held++;
        }
        if (held < wanted && k + 1 + held < l.scriptlines.size())
        {
            // The line meant for the box ends in ':', which the converter takes for the end of
            // the script.
            fail(k + 1 + held, quoted(l.scriptlines[k + 1 + held]) +
                                   " ends in \":\" inside the box of " + written +
                                   ", which takes it for the end of the script");
        }
        else if (held < wanted)
        {
            fail(k, written + " has " + std::to_string(held) +
                        (held == 1 ? " line, " : " lines, ") + std::to_string(wanted) + " wanted");
        }
        for (size_t i = k + 1; i <= k + held; i++)
        {
            const int chars = levelcheckreport::characters(l.scriptlines[i]);
            if (chars > levelcheckscripts::MOST_BOX_CHARACTERS)
            {
                fail(i, "the box line has " + std::to_string(chars) + " characters, at most " +
                            std::to_string(levelcheckscripts::MOST_BOX_CHARACTERS));
            }
        }
        return k + held;
    }

    // The interpreter reads the name lower-cased, as every word ended by a bracket or comma.
    void jump(size_t k, const std::string& name)
    {
        if (heads.count(name) == 0)
        {
            fail(k, quoted(l.scriptlines[k]) + " jumps to the script " + quoted(name) +
                        ", which the level does not hold");
        }
    }

    // A script that shows a box runs as a scene the converter closes at its end; jumping to a
    // script without a box, it never gets there.
    void checkscenes()
    {
        for (const jumpline& j : jumps)
        {
            if (boxes[j.from] && heads.count(j.to) > 0 && !boxes[j.to])
            {
                fail(j.k, quoted(l.scriptlines[j.k]) + " jumps from a script that shows a box to " +
                              quoted(j.to) + ", which shows none, so its scene never closes");
            }
        }
    }

    // A flag is set only by a script a terminal or box runs, or one those jump to.
    void checkwaits()
    {
        const levelflags flags(l.scriptlines);
        std::set<int> set;
        for (const checkedobject& o : l.objects)
        {
            if (o.t == EDENT_TERMINAL || o.t == EDENT_SCRIPT_BOX)
            {
                const std::set<int>& by = flags.setby(o.text);
                set.insert(by.begin(), by.end());
            }
        }
        for (const auto& [k, flag] : waits)
        {
            if (!set.count(flag))
            {
                fail(k, quoted(l.scriptlines[k]) + " waits on flag " + std::to_string(flag) +
                            ", which no script of a terminal or box sets");
            }
        }
    }

    void runsscript(const checkedobject& o)
    {
        if (heads.count(o.text) > 0)
        {
            return;
        }
        const char* kind = o.t == EDENT_TERMINAL ? "terminal" : "script box";
        r.fail(o.offset, levelcheckreport::place(o.x / 40, o.y / 30, o.x % 40, o.y % 30) + ": " +
                             kind + " runs the script " + quoted(o.text) +
                             ", which the level does not hold");
    }
};
} // namespace

void levelcheckscripts::check(const checkedlevel& l, levelcheckreport& r)
{
    scriptwalk(l, r).run();
}

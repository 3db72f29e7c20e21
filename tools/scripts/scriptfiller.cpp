/*
 * Reports box lines that hold placeholder words, nearly match a glossary surname or repeat an
 * earlier line. One guard object gathers the surnames and the refrains of all files first, then
 * takes each script's boxes from scriptdialogue and passes their lines through the three checks.
 * The table of lines already met is shared by all files, so a repeat in another file is found, and
 * the order of files and scripts decides which place is named as the first.
 */
#include "scripts/scriptfiller.h"

#include "scripts/scriptdialogue.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace
{
// The words a line left unfinished shows.
const char* const PLACEHOLDERS[] = {"todo", "tbd", "fixme", "lorem", "ipsum", "placeholder"};

// A near name: two letters or fewer apart (an insertion, a deletion or a change each).
constexpr int NEAR = 2;

std::string lower(std::string w)
{
    // tolower takes only unsigned char values or EOF, so a plain char that is negative, as in
    // UTF-8 text, must be converted first.
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
    return w;
}

// The runs of letters of a line: "Zovare's" gives "Zovare" and "s".
std::vector<std::string> letterwords(const std::string& line)
{
    // The last entry is the word being built; a new one opens only when it holds letters, so
    // blanks in a row add no empty words.
    std::vector<std::string> out(1);
    for (const char c : line)
    {
        if (std::isalpha(static_cast<unsigned char>(c)))
        {
            out.back() += c;
        }
        else if (!out.back().empty())
        {
            out.emplace_back();
        }
    }
    if (out.back().empty())
    {
        out.pop_back();
    }
    return out;
}

// Keeps one row of the Levenshtein table: before its update row[j] belongs to the prefix of a that
// is one letter shorter, and diagonal is what row[j - 1] held for that prefix. Two swapped letters
// cost 2, so "zovrae" against "zovare" gives 2.
int editdistance(const std::string& a, const std::string& b)
{
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); j++)
    {
        row[j] = int(j);
    }
    for (size_t i = 1; i <= a.size(); i++)
    {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= b.size(); j++)
        {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool placeholder(const std::string& word)
{
    const std::string w = lower(word);
    // Three or more x's in either case count: "XXX" does, "xx" does not.
    const bool crosses = w.size() >= 3 && w.find_first_not_of('x') == std::string::npos;
    return crosses ||
           std::find(std::begin(PLACEHOLDERS), std::end(PLACEHOLDERS), w) != std::end(PLACEHOLDERS);
}

std::string rtrimmed(const std::string& line)
{
    const size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

// Lines of a chorus: boxes shown together (each but the last opened by speak, which keeps it)
// that all say the same words, blanks after them apart. They are refrains by their form.
std::set<std::pair<size_t, size_t>> choruslines(const std::vector<scriptdialoguebox>& boxes)
{
    std::set<std::pair<size_t, size_t>> out;
    size_t start = 0;
    // start is the first box of the current run, and b goes one past the end to close the last
    // run.
    for (size_t b = 1; b <= boxes.size(); b++)
    {
        const scriptdialoguebox& first = boxes[start];
        const bool joins = b < boxes.size() && boxes[b - 1].opener == "speak" &&
                           boxes[b].lines.size() == 1 && first.lines.size() == 1 &&
                           rtrimmed(boxes[b].lines[0]) == rtrimmed(first.lines[0]);
        if (joins)
        {
            continue;
        }
        // A run of one box is no chorus, so its line still goes through the repeat check. Line
        // index 0 is enough, since joined boxes have one line each.
        for (size_t c = start; b - start > 1 && c < b; c++)
        {
            out.emplace(c, 0);
        }
        start = b;
    }
    return out;
}

class fillerguard
{
public:
    fillerguard(const std::vector<scriptsourcefile>& files, const scriptglossary* glossary)
        : files(files)
    {
        if (glossary != nullptr)
        {
            surnames = glossarysurnames(*glossary);
        }
        for (const scriptsourcefile& f : files)
        {
            refrains.insert(f.refrains.begin(), f.refrains.end());
        }
    }

    std::vector<scriptproblem> run()
    {
        for (const scriptsourcefile& f : files)
        {
            for (size_t i = 0; i < f.scripts.size(); i++)
            {
                script(f, i);
            }
        }
        return problems;
    }

private:
    const std::vector<scriptsourcefile>& files;
    std::vector<std::string> surnames;
    std::set<std::string> refrains;
    std::map<std::string, std::string> seen; // line -> where it first stands
    std::vector<scriptproblem> problems;

    void script(const scriptsourcefile& f, size_t i)
    {
        const std::string& name = f.scripts[i].name;
        const std::vector<scriptdialoguebox> boxes = scriptdialogue(f, i);
        const std::set<std::pair<size_t, size_t>> chorus = choruslines(boxes);
        for (size_t b = 0; b < boxes.size(); b++)
        {
            for (size_t l = 0; l < boxes[b].lines.size(); l++)
            {
                const scriptproblem where{f.path, boxes[b].at[l], "", name};
                line(boxes[b].lines[l], where, chorus.count({b, l}) > 0);
            }
        }
    }

    void problem(const scriptproblem& where, const std::string& message)
    {
        problems.push_back({where.path, where.line, message, where.script});
    }

    void line(const std::string& text, const scriptproblem& where, bool inchorus)
    {
        for (const std::string& word : letterwords(text))
        {
            if (placeholder(word))
            {
                problem(where, "the placeholder word '" + word + "'");
            }
            nearname(word, where);
        }
        // Placeholders and near names are still reported in chorus and refrain lines; only the
        // repeat check is skipped.
        if (rtrimmed(text).empty() || inchorus || refrains.count(text))
        {
            return;
        }
        const std::string at = where.path + ":" + std::to_string(where.line);
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first place.
        const auto [first, added] = seen.emplace(text, at);
        if (!added)
        {
            problem(where, "the line '" + text + "' already stands at " + first->second +
                               " (a line meant to return is declared: refrain " + text + ")");
        }
    }

    void nearname(const std::string& word, const scriptproblem& where)
    {
        if (!std::isupper(static_cast<unsigned char>(word[0])))
        {
            return;
        }
        const std::string w = lower(word);
        std::string near;
        for (const std::string& name : surnames)
        {
            const int d = editdistance(w, lower(name));
            // An exact match with any surname clears the word, even if an earlier surname was
            // near; hence the report waits until after the loop.
            if (d == 0)
            {
                return;
            }
            if (d <= NEAR && near.empty())
            {
                near = name;
            }
        }
        if (!near.empty())
        {
            problem(where, "'" + word + "' is not the name '" + near + "'");
        }
    }
};
} // namespace

std::vector<std::string> glossarysurnames(const scriptglossary& glossary)
{
    std::vector<std::string> out;
    for (const std::string& name : glossary.names)
    {
        // With no blank rfind gives npos, and npos + 1 is 0, so a one-word name is taken whole.
        const std::string last = name.substr(name.rfind(' ') + 1);
        if (std::isupper(static_cast<unsigned char>(name[0])) &&
            std::isupper(static_cast<unsigned char>(last[0])))
        {
            out.push_back(last);
        }
    }
    return out;
}

std::vector<scriptproblem> checkscriptfiller(const std::vector<scriptsourcefile>& files,
                                             const scriptglossary* glossary)
{
    return fillerguard(files, glossary).run();
}

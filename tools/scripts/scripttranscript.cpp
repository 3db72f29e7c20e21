#include "scripts/scripttranscript.h"

#include "script/scriptconstants.h"
#include "script/scripttokens.h"

#include <map>

namespace
{
const char* const FIGURES[] = {"player", "purple", "yellow", "red", "green", "blue"};

// The figure a crew word stands for: the player answers to "cyan" as well.
std::string figure(const std::string& word)
{
    return word == "cyan" ? "player" : word;
}

// Follows the lines of one script and writes its boxes.
class transcriber
{
public:
    transcriber(const scriptglossary& glossary, std::string& out) : glossary(glossary), out(out) {}

    void script(const scriptsourcefile& f, const scriptsource& s)
    {
        faces.clear();
        bool named = false;
        for (size_t k = 0; k < s.lines.size(); k++)
        {
            const int j = tokenizeline(s.lines[k], words, tempword);
            if (j == 0 && tempword.empty())
            {
                continue;
            }
            if (words[0] != "text")
            {
                face();
                continue;
            }
            if (!named)
            {
                out += "== " + s.name + " (" + f.path.substr(f.path.rfind('/') + 1) + ")\n";
                named = true;
            }
            k += box(s, k);
        }
        if (named)
        {
            out += "\n";
        }
    }

private:
    const scriptglossary& glossary;
    std::string& out;
    std::vector<std::string> words = std::vector<std::string>(8);
    std::string tempword;
    std::map<std::string, std::string> faces; // figure -> "happy" or "sad"

    // The mood words: a crewman made with a mood, a mood or tile change, everybody sad.
    void face()
    {
        const std::string& w = words[0];
        if (w == "createcrewman")
        {
            faces[figure(words[3])] = scriptnumber(words[4]) == 0 ? "happy" : "sad";
        }
        else if (w == "changemood")
        {
            faces[figure(words[1])] = scriptnumber(words[2]) == 0 ? "happy" : "sad";
        }
        else if (w == "changetile")
        {
            faces[figure(words[1])] = scriptnumber(words[2]) >= TILE_SAD ? "sad" : "happy";
        }
        else if (w == "everybodysad")
        {
            for (const char* f : FIGURES)
            {
                faces[f] = "sad";
            }
        }
    }

    // One box from its text line: the lines it takes.
    size_t box(const scriptsource& s, size_t k)
    {
        const std::string who = figure(words[1]);
        const size_t n =
            std::min<size_t>(std::max(scriptnumber(words[4]), 0), s.lines.size() - k - 1);
        const auto it = faces.find(who);
        out += glossary.speaker(words[1]) + ", " +
               (it == faces.end() ? "face unchanged" : it->second) + "\n";
        for (size_t d = 1; d <= n; d++)
        {
            out += "    " + s.lines[k + d] + "\n";
        }
        if (n == 0)
        {
            out += "    (" + gamelines(s, k) + ")\n";
        }
        return n;
    }

    // A box of no lines of its own takes them from the game: the special line that follows it.
    std::string gamelines(const scriptsource& s, size_t k)
    {
        for (size_t m = k + 1; m < s.lines.size(); m++)
        {
            tokenizeline(s.lines[m], words, tempword);
            if (words[0] == "specialline")
            {
                return "the game's special line " + words[1];
            }
            if (words[0] == "speak" || words[0] == "speak_active")
            {
                break;
            }
        }
        return "no lines";
    }
};
} // namespace

std::string scripttranscript(const std::vector<scriptsourcefile>& files,
                             const scriptglossary& glossary)
{
    std::string out =
        "# Every box of the script library in story order: the script and its source, "
        "then each box's speaker, face and lines.\n\n";
    transcriber t(glossary, out);
    for (const scriptsourcefile& f : files)
    {
        for (const scriptsource& s : f.scripts)
        {
            t.script(f, s);
        }
    }
    return out;
}

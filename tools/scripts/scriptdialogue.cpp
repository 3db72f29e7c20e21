/*
 * Walks a script's command lines, gathers each text command with the dialogue lines it counts, and
 * ties the box to the speak word that follows it.
 */
#include "scripts/scriptdialogue.h"

#include "script/scripttokens.h"

#include <algorithm>

int scriptsourceline(const scriptsourcefile& f, size_t i, size_t k)
{
    const scriptsource& s = f.scripts[i];
    // The recorded lines are used only when there is one for each script line; otherwise line k
    // stands at firstline + k.
    const bool expanded = i < f.at.size() && f.at[i].size() == s.lines.size();
    return expanded ? f.at[i][k] : s.firstline + int(k);
}

std::vector<scriptdialoguebox> scriptdialogue(const scriptsourcefile& f, size_t i)
{
    const scriptsource& s = f.scripts[i];
    std::vector<std::string> words(8);
    std::string tempword;
    std::vector<scriptdialoguebox> boxes;
    int open = -1; // the last box, until a word opens it
    for (size_t k = 0; k < s.lines.size(); k++)
    {
        tokenizeline(s.lines[k], words, tempword);
        if ((words[0] == "speak" || words[0] == "speak_active") && open >= 0)
        {
            boxes[open].opener = words[0];
            open = -1;
        }
        if (words[0] != "text")
        {
            continue;
        }
        scriptdialoguebox box{words[1], {}, {}, scriptsourceline(f, i, k), ""};
        // A negative count takes nothing, and one past the script's end is cut to what is left: 5
        // with 2 left takes 2.
        const size_t n =
            std::min<size_t>(std::max(scriptnumber(words[4]), 0), s.lines.size() - k - 1);
        for (size_t d = 1; d <= n; d++)
        {
            box.lines.push_back(s.lines[k + d]);
            box.at.push_back(scriptsourceline(f, i, k + d));
        }
        open = int(boxes.size());
        boxes.push_back(box);
        // The dialogue is stepped over, so a box line that reads like a command is not parsed as
        // one.
        k += n;
    }
    return boxes;
}

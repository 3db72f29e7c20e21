/*
 * Reads the table under the "## Glossary" heading of a Markdown sheet into a list of names and a
 * map from speaker to name. A row's first cell is the name and its second says who that is, in
 * parts split by semicolons. A lookup falls back to the colour itself when no row claims it.
 */
#include "scripts/scriptglossary.h"

#include <sstream>

namespace
{
const char* const COLOURS[] = {"cyan", "purple", "yellow", "red", "green", "blue"};

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
    {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The cells of a table row "| a | b |", trimmed.
std::vector<std::string> cells(const std::string& row)
{
    std::vector<std::string> out;
    // The row must start with '|', which is dropped so that the name is cell 0; readscriptglossary
    // checks this first.
    std::istringstream in(row.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|'))
    {
        out.push_back(trimmed(cell));
    }
    return out;
}

void addspeaker(const std::string& name, const std::string& who, scriptglossary& out)
{
    std::istringstream in(who);
    std::string item;
    while (std::getline(in, item, ';'))
    {
        item = trimmed(item);
        // "the player; cyan" files the name under both player and cyan; a later row with the same
        // part replaces the earlier name.
        if (item == "the player")
        {
            out.speakers["player"] = name;
        }
        for (const char* colour : COLOURS)
        {
            if (item == colour)
            {
                out.speakers[colour] = name;
            }
        }
    }
}
} // namespace

std::string scriptglossary::speaker(const std::string& colour) const
{
    const auto it = speakers.find(colour);
    return it == speakers.end() ? colour : it->second;
}

std::optional<std::string> readscriptglossary(const std::string& sheet, scriptglossary& out)
{
    std::istringstream in(sheet);
    std::string line;
    bool inside = false;
    while (std::getline(in, line))
    {
        if (line.compare(0, 3, "## ") == 0)
        {
            // Any other "## " heading ends the section, while a deeper "### " does not.
            inside = trimmed(line) == "## Glossary";
            continue;
        }
        if (!inside || line.empty() || line[0] != '|')
        {
            continue;
        }
        const std::vector<std::string> row = cells(line);
        if (row.size() < 2 || row[0] == "name" ||
            row[0].find_first_not_of("-: ") == std::string::npos)
        {
            continue; // the heading and the rule under it
        }
        out.names.push_back(row[0]);
        addspeaker(row[0], row[1], out);
    }
    if (out.names.empty())
    {
        return "no glossary table under \"## Glossary\"";
    }
    return std::nullopt;
}

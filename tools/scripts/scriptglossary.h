// The dialogue sheet's glossary (docs/dialogue.md): the names the crew use, and the name of the
// crewmate each box colour speaks for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct scriptglossary
{
    // Every name of the table, as written ("Captain Vozovada", "the ship").
    std::vector<std::string> names;
    // A box colour word ("player", "cyan", "purple" …) -> the crewmate's name.
    std::map<std::string, std::string> speakers;

    // The name a box of that colour speaks with: the crewmate's, else the word itself.
    std::string speaker(const std::string& colour) const;
};

// Reads the table under the sheet's "## Glossary" heading: rows "| NAME | WHO OR WHAT |", where
// WHO OR WHAT lists, between semicolons, the crewmate's colour or "the player". An error text
// when the sheet holds no such table.
std::optional<std::string> readscriptglossary(const std::string& sheet, scriptglossary& out);

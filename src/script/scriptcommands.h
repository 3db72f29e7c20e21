// The command words in the order the interpreter tries them, each with the arguments it reads.
// The interpreter dispatches by this table and the script checker checks lines against it.
#pragma once

#include <array>
#include <span>
#include <string>

enum scriptargkind
{
    ARG_NUMBER,         // a number, lo to hi
    ARG_WORD,           // one of the words
    ARG_WORD_OR_NUMBER, // one of the words, or a number lo to hi
    ARG_SCRIPT,         // the name of a library script
    ARG_CUSTOMSCRIPT,   // the name of a player-level script
    ARG_STATE,          // a number the event machine has states for
    ARG_ANY             // anything
};

struct scriptarg
{
    scriptargkind kind = ARG_ANY;
    int lo = 0;
    int hi = 0;
    const char* words = ""; // blank-separated
};

inline constexpr int SCRIPT_MAX_ARGS = 6;

struct scriptcommandspec
{
    const char* word;
    int minargs;
    int maxargs;
    std::array<scriptarg, SCRIPT_MAX_ARGS> args;
};

// Every command word, in dispatch order.
std::span<const scriptcommandspec> scriptcommandtable();
// The entry of a word, or nullptr; the first equal word wins.
const scriptcommandspec* findscriptcommand(const std::string& word);
// Whether word is one of the blank-separated words of list.
bool scriptwordin(const std::string& word, const char* list);

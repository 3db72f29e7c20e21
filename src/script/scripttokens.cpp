/*
 * Cuts a script line into words at brackets and commas, and reads a single word as an int. The
 * cutter collects characters in a buffer the caller lends and writes each finished word into the
 * caller's list, which is never shortened. scriptnumber and isscriptnumber share one parser, so
 * they agree on what a number is; only the first also limits the value to an int.
 */
#include "script/scripttokens.h"

#include <climits>

namespace
{
char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

void store(std::vector<std::string>& words, int j, const std::string& word, bool lower)
{
    if (j >= int(words.size()))
    {
        words.resize(j + 1);
    }
    std::string& target = words[j];
    target = word;
    if (lower)
    {
        for (char& c : target)
        {
            c = lowered(c);
        }
    }
}

bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

int tokenizeline(const std::string& line, std::vector<std::string>& words, std::string& tempword)
{
    int j = 0;
    tempword.clear();
    for (char c : line)
    {
        if (c == '(' || c == ')' || c == ',')
        {
            // An empty word is stored as well, so "f(,x)" gives "f", "" and "x" and returns 3.
            store(words, j, tempword, true);
            j++;
            tempword.clear();
        }
        else if (c != ' ')
        {
            tempword += c;
        }
    }
    if (!tempword.empty())
    {
        store(words, j, tempword, false);
    }
    return j;
}

namespace
{
// Reads the number rule's form; false when the word is not a number.
bool readnumber(const std::string& word, long long& value, bool& negative)
{
    size_t k = 0;
    negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
    {
        k = 1;
    }
    const size_t digits = k;
    value = 0;
    for (; k < word.size() && isdigit(word[k]); k++)
    {
        // Digits past INT_MAX are still read but no longer added, which keeps value far from
        // overflowing while the whole word is still checked.
        if (value <= INT_MAX)
        {
            value = value * 10 + (word[k] - '0');
        }
    }
    // At least one digit must come before the point: "5." passes, ".5" and a lone "-" do not.
    if (k == digits)
    {
        return false;
    }
    if (k < word.size() && word[k] == '.')
    {
        for (k++; k < word.size() && isdigit(word[k]); k++)
        {
        }
    }
    return k == word.size();
}
} // namespace

int scriptnumber(const std::string& word)
{
    long long value = 0;
    bool negative = false;
    if (!readnumber(word, value, negative))
    {
        return 0;
    }
    if (negative)
    {
        // 2147483648 itself is let through, since its negation is exactly INT_MIN.
        return value > -(long long)INT_MIN ? INT_MIN : int(-value);
    }
    return value > INT_MAX ? INT_MAX : int(value);
}

bool isscriptnumber(const std::string& word)
{
    long long value = 0;
    bool negative = false;
    return readnumber(word, value, negative);
}

std::string scriptjoin(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (std::string_view p : parts)
    {
        out += p;
    }
    return out;
}

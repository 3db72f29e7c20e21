/*
 * Holds a text as lines and hands them out through one cursor that next and raw both move, so a
 * reader can switch between worded lines and grid rows. The cursor stands just past the line last
 * read, which makes it that line's number counted from 1, as fail prints it. The word helpers keep
 * no state and return false on bad input.
 */
#include "levelgen/gensource.h"

#include <sstream>

gensource::gensource(const std::string& path, const std::string& text) : path(path)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        // Drops the carriage return of a CRLF text, so a row read by raw keeps its width.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        lines.push_back(line);
    }
}

bool gensource::next(std::vector<std::string>& words)
{
    while (at < int(lines.size()))
    {
        const std::string& line = lines[at++];
        const auto first = line.find_first_not_of(" \t");
        // A grid row that starts with a wall would pass for a comment here, so such rows have to
        // be read by raw.
        if (first == std::string::npos || line[first] == '#')
        {
            continue;
        }
        if (!split(line, words))
        {
            // split never yields a lone quote as a word, so unknown can tell this mark from real
            // text.
            words = {"\""};
        }
        return true;
    }
    return false;
}

bool gensource::raw(std::string& out)
{
    if (at >= int(lines.size()))
    {
        return false;
    }
    out = lines[at++];
    return true;
}

std::string gensource::fail(const std::string& what) const
{
    return path + ":" + std::to_string(at) + ": " + what;
}

std::string gensource::unknown(const std::vector<std::string>& words)
{
    return words[0] == "\"" ? "a quote is not closed" : "unknown line \"" + words[0] + "\"";
}

bool gensource::split(const std::string& line, std::vector<std::string>& words)
{
    words.clear();
    size_t i = 0;
    while (i < line.size())
    {
        if (line[i] == ' ' || line[i] == '\t')
        {
            i++;
            continue;
        }
        // A quote counts only at a word's start: ab"c stays one word, and "" gives an empty one.
        if (line[i] == '"')
        {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
            {
                return false;
            }
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const size_t end = line.find_first_of(" \t", i);
        words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? line.size() : end;
    }
    return true;
}

bool gensource::number(const std::string& word, int low, int high, int& out)
{
    const bool negative = !word.empty() && word[0] == '-';
    const std::string digits = negative ? word.substr(1) : word;
    // Nine digits at most keep stoi within int; a plus sign is refused.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    const int v = std::stoi(digits) * (negative ? -1 : 1);
    if (v < low || v > high)
    {
        return false;
    }
    out = v;
    return true;
}

bool gensource::pair(const std::string& word, char separator, int low, int high, int& a, int& b)
{
    return pair(word, separator, low, high, high, a, b);
}

bool gensource::pair(const std::string& word, char separator, int low, int higha, int highb, int& a,
                     int& b)
{
    const auto cut = word.find(separator);
    // a may already be written when the second half fails.
    return cut != std::string::npos && number(word.substr(0, cut), low, higha, a) &&
           number(word.substr(cut + 1), low, highb, b);
}

/*
 * Splits one text into named scripts in a single pass, line by line: a heading opens a new script
 * at the end of the output and later lines are added to it. The output is not cleared first, and
 * scripts read before an error stay in it.
 */
#include "script/scriptsources.h"

#include "script/scripttokens.h"

namespace
{
constexpr const char* HEAD = "== ";
constexpr size_t HEAD_LENGTH = 3;

// A line shorter than the heading mark compares unequal, so short and empty lines need no test of
// their own.
bool ishead(const std::string& line)
{
    return line.compare(0, HEAD_LENGTH, HEAD) == 0;
}

bool isfilecomment(const std::string& line)
{
    return line.empty() || line[0] == '#';
}
} // namespace

std::optional<std::string> readscriptsources(const std::string& text,
                                             std::vector<scriptsource>& out)
{
    size_t start = 0;
    int number = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(start, end - start);
        start = end + 1;
        number++;
        // Drops the carriage return of a CRLF line end, which would otherwise become part of names
        // and lines.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (ishead(line))
        {
            const std::string name = line.substr(HEAD_LENGTH);
            if (name.empty() || name.find(' ') != std::string::npos)
            {
                return scriptjoin({"line ", std::to_string(number), ": a script name is one word"});
            }
            out.push_back({name, {}, number + 1});
        }
        else if (!out.empty())
        {
            // Blank lines and lines starting with "#" are kept once a script is open.
            out.back().lines.push_back(line);
        }
        else if (!isfilecomment(line))
        {
            return scriptjoin(
                {"line ", std::to_string(number), ": a line before the first \"== NAME\""});
        }
    }
    return std::nullopt;
}

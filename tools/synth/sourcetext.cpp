// Splits a source into lines of words, without comments, following "use".
#include "synth/sourcetext.h"

#include "common/toolfile.h"
#include "synth/sourceerror.h"
#include "synth/synthconstants.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace synth
{
namespace
{
// A comment starts with a word that begins with '#'; inside a word, as in C#5, it is a sharp.
std::string withoutcomment(const std::string& raw)
{
    for (size_t i = 0; i < raw.size(); ++i)
    {
        // The cast matters because isspace is undefined for negative char values, which non-ASCII
        // text can produce. A line "C#5 # lead" is cut to "C#5 ", since only the second '#'
        // follows a space.
        if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1]))))
        {
            return raw.substr(0, i);
        }
    }
    return raw;
}
} // namespace

sourcetext sourcetext::load(const std::string& path)
{
    sourcetext source;
    source.file = path;
    source.appendfile(path, nullptr, 0);
    return source;
}

sourcetext sourcetext::parse(const std::string& file, const std::string& text)
{
    sourcetext source;
    source.file = file;
    source.files.push_back(file);
    source.append(file, text, 0);
    return source;
}

// The user is the "use" line that asked for this file, so a failed read is reported there; it is
// null for the top source, which has no such line.
void sourcetext::appendfile(const std::string& path, const sourceline* user, int depth)
{
    std::string text;
    // A true result means the read failed.
    if (readtextfile(path, text))
    {
        if (user)
        {
            user->fail("cannot read '" + path + "'");
        }
        throw sourceerror(path, 0, "cannot read the file");
    }
    files.push_back(path);
    append(path, text, depth);
}

void sourcetext::append(const std::string& name, const std::string& text, int depth)
{
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw))
    {
        // Blank and comment lines count too, so reported numbers match the file on disk.
        ++number;
        raw = withoutcomment(raw);
        sourceline line{name, number, {}};
        std::istringstream words(raw);
        for (std::string word; words >> word;)
        {
            line.words.push_back(word);
        }
        if (line.words.empty())
        {
            continue;
        }
        if (line.words.front() != "use")
        {
            lines.push_back(std::move(line));
            continue;
        }
        line.expectwords(2, 2);
        // The top source has depth 0, so with a limit of 4 a "use" is refused inside a file at
        // depth 4. This also ends the recursion when a file uses itself.
        if (depth >= MAX_USE_DEPTH)
        {
            line.fail("'use' nested too deeply");
        }
        std::filesystem::path used = std::filesystem::path(name).parent_path() / line.words[1];
        // Recursing here puts the used file's lines exactly where the "use" stood, before the rest
        // of this file is read.
        appendfile(used.string(), &line, depth + 1);
    }
}
} // namespace synth

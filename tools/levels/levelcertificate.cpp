/*
 * Hashes a document's bytes to a fixed-width text, and writes and reads the certificate that
 * carries this hash. Reading is strict about the version and document lines and keeps the other
 * lines as they stand, leaving out comments and blank lines.
 */
#include "levels/levelcertificate.h"

#include "common/toolfile.h"
#include "harness/bytehash.h"

#include <fstream>
#include <sstream>

namespace
{
// Upper-case digits are refused because hashes are compared as text.
bool ishash(const std::string& s)
{
    return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}
} // namespace

std::string levelcertificate::documenthash(const std::string& bytes)
{
    const uint64_t h = bytehash(bytes.data(), bytes.size());
    static const char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int k = 0; k < 16; k++)
    {
        // The lowest four bits fill the last digit and the highest the first, so leading zeros
        // stay: 0x2a gives fourteen zeros and then "2a".
        hex[15 - k] = digits[(h >> (4 * k)) & 15];
    }
    return hex;
}

std::optional<std::string> levelcertificate::hashfile(const std::string& path, std::string& hash)
{
    std::string bytes;
    if (auto error = readtextfile(path, bytes))
    {
        return error;
    }
    hash = documenthash(bytes);
    return std::nullopt;
}

std::string levelcertificate::text() const
{
    std::string out =
        "# The proof of a player level, written by qopple-levelprove. It holds for the "
        "document\n# whose bytes hash to the value below, and for no other.\n";
    // Writes the constant, not the member, so a certificate read as version 1 is written back as
    // version 2.
    out += "version " + std::to_string(VERSION) + "\n";
    out += "document " + document + "\n";
    for (const std::string& line : lines)
    {
        out += line + "\n";
    }
    return out;
}

std::optional<std::string> levelcertificate::write(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    out << text();
    out.close();
    if (!out)
    {
        return "cannot write '" + path + "'";
    }
    return std::nullopt;
}

std::optional<std::string> levelcertificate::parse(const std::string& text, const std::string& path,
                                                   levelcertificate& out)
{
    // Clears an earlier result, whose document would otherwise make the first document line count
    // as a second.
    out = levelcertificate();
    std::istringstream in(text);
    bool versioned = false;
    int number = 0;
    for (std::string line; std::getline(in, line);)
    {
        // Comments and blank lines count too, so the number matches the file's own lines.
        number++;
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!versioned)
        {
            if (line != "version 1" && line != "version " + std::to_string(VERSION))
            {
                return where + "a certificate starts with \"version " + std::to_string(VERSION) +
                       "\"";
            }
            // Takes the last character only, which holds while versions have one digit.
            out.version = line.back() - '0';
            versioned = true;
        }
        else if (line.rfind("document", 0) == 0)
        {
            if (!out.document.empty())
            {
                return where + "a second document line";
            }
            // The hash starts at index 9, after "document" and a space. Any other line beginning
            // with that word gets an empty hash and is refused below.
            out.document = line.size() > 9 && line[8] == ' ' ? line.substr(9) : "";
            if (!ishash(out.document))
            {
                return where + "expected document and 16 lower-case hex digits";
            }
        }
        else
        {
            out.lines.push_back(line);
        }
    }
    // A text of nothing but comments also ends here, without a complaint about its version.
    if (out.document.empty())
    {
        return path + ": no document line";
    }
    return std::nullopt;
}

std::optional<std::string> levelcertificate::read(const std::string& path, levelcertificate& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    return parse(text, path, out);
}

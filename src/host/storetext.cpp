// Writing and reading the store text. The reader is strict: anything it did not write whole,
// a torn or edited-into-junk file included, is refused rather than half read.
#include "host/storetext.h"

#include <charconv>
#include <cstdio>

namespace
{
// Turns a store's map into text and back. storetotext writes a header line, one quoted key = value
// line for each entry, and an end line with the entry count. storefromtext splits the text at
// newlines and hands each line after the header to entry or endline, which parse it with a
// linereader. The first failure stops the reading, and its reason goes back to the caller with the
// line number in front. The final newline and the count are what tell a whole file from a torn
// one.
constexpr std::string_view STORE_HEADER = "qopple-store 1";
// The trailing space is part of the word. An entry starts with a quote, so no key can be mistaken
// for the end line.
constexpr std::string_view STORE_END = "end ";

// False past the end of s, so a sequence cut short counts as malformed. The narrower bounds serve
// second bytes, which some lead bytes restrict.
bool continuation(std::string_view s, size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF)
{
    return i < s.size() && (unsigned char)s[i] >= lo && (unsigned char)s[i] <= hi;
}

// Length of the well-formed UTF-8 sequence starting at i, 0 when there is none. Such bytes are
// written as they are, so names in any language stay readable in the file.
size_t utf8length(std::string_view s, size_t i)
{
    const unsigned char c = s[i];
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
    if (c >= 0xC2 && c <= 0xDF)
    {
        return continuation(s, i + 1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF)
    {
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
        // surrogate.
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
        return continuation(s, i + 1, lo, hi) && continuation(s, i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4)
    {
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
        return continuation(s, i + 1, lo, hi) && continuation(s, i + 2) && continuation(s, i + 3)
                   ? 4
                   : 0;
    }
    return 0;
}

// The result never holds a raw newline, which keeps an entry on one line; storefromtext splits at
// newlines before it looks at quotes.
void appendquoted(std::string& out, std::string_view s)
{
    out += '"';
    for (size_t i = 0; i < s.size(); i++)
    {
        const unsigned char c = s[i];
        switch (c)
        {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\t':
            out += "\\t";
            continue;
        case '\r':
            out += "\\r";
            continue;
        default:
            break;
        }
        // 7F is left out because quoted() refuses it raw; it is written as \x7F.
        if (c >= 0x20 && c < 0x7F)
        {
            out += char(c);
            continue;
        }
        // Bytes that form no valid sequence go out one at a time as hex, so a lone FF becomes \xFF
        // and reads back unchanged.
        const size_t n = c >= 0x80 ? utf8length(s, i) : 0;
        if (n > 0)
        {
            out.append(s.substr(i, n));
            // The loop's own i++ steps over the last byte of the sequence.
            i += n - 1;
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
    out += '"';
}

void appendvalue(std::string& out, int v)
{
    out += std::to_string(v);
}
// Without this overload a bool would be promoted to int and come back from the file as a number.
void appendvalue(std::string& out, bool v)
{
    out += v ? "true" : "false";
}
void appendvalue(std::string& out, const std::string& v)
{
    appendquoted(out, v);
}
// Stands after the scalar overloads because the lambda needs them declared already. An empty list
// gives [], which array() accepts.
void appendvalue(std::string& out, const std::vector<storescalar>& items)
{
    out += '[';
    for (size_t i = 0; i < items.size(); i++)
    {
        out += i ? ", " : "";
        std::visit([&](const auto& x) { appendvalue(out, x); }, items[i]);
    }
    out += ']';
}

// A cursor over one line of the file.
struct linereader
{
    explicit linereader(std::string_view line) : s(line) {}

    std::string_view s;
    size_t at = 0;
    std::string error;

    // Keeps the first reason, the one nearest the cause, and returns false so that callers can
    // return its result directly.
    bool fail(const std::string& why)
    {
        if (error.empty())
        {
            error = why;
        }
        return false;
    }
    // Only the space is skipped: tabs and carriage returns are refused outside quotes.
    void skipspaces()
    {
        while (at < s.size() && s[at] == ' ')
        {
            at++;
        }
    }
    bool take(char c)
    {
        skipspaces();
        if (at < s.size() && s[at] == c)
        {
            at++;
            return true;
        }
        return false;
    }
    bool expect(char c) { return take(c) || fail(std::string("expected '") + c + "'"); }
    // Matches a prefix without checking where the word ends: truex yields true and leaves the x
    // for the caller's next check to refuse.
    bool takeword(std::string_view word)
    {
        skipspaces();
        if (s.substr(at, word.size()) == word)
        {
            at += word.size();
            return true;
        }
        return false;
    }
    bool atend()
    {
        skipspaces();
        return at == s.size();
    }

    int hexdigit(char c)
    {
        if (c >= '0' && c <= '9')
        {
            return c - '0';
        }
        if (c >= 'A' && c <= 'F')
        {
            return c - 'A' + 10;
        }
        if (c >= 'a' && c <= 'f')
        {
            return c - 'a' + 10;
        }
        return -1;
    }

    // Called with the backslash already consumed.
    bool escape(std::string& out)
    {
        if (at >= s.size())
        {
            return fail("unfinished escape");
        }
        const char c = s[at++];
        switch (c)
        {
        case '"':
        case '\\':
            out += c;
            return true;
        case 'n':
            out += '\n';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 'x':
        {
            // Takes exactly two digits, so \x414 is the letter A (4 * 16 + 1 = 65) followed by a
            // plain 4.
            const int hi = at < s.size() ? hexdigit(s[at]) : -1;
            const int lo = at + 1 < s.size() ? hexdigit(s[at + 1]) : -1;
            if (hi < 0 || lo < 0)
            {
                return fail("bad \\x escape");
            }
            out += char(hi * 16 + lo);
            at += 2;
            return true;
        }
        default:
            return fail(std::string("unknown escape \\") + c);
        }
    }

    // Appends to out and leaves the cursor after the closing quote. Raw bytes from 80 up are
    // accepted without a UTF-8 check.
    bool quoted(std::string& out)
    {
        if (!expect('"'))
        {
            return false;
        }
        while (at < s.size())
        {
            const unsigned char c = s[at++];
            if (c == '"')
            {
                return true;
            }
            if (c < 0x20 || c == 0x7F)
            {
                return fail("control character inside a text");
            }
            if (c != '\\')
            {
                out += char(c);
            }
            else if (!escape(out))
            {
                return false;
            }
        }
        return fail("unfinished text");
    }

    // The cursor moves only on success, and stops at the first non-digit: 12x gives 12 and leaves
    // the x. A leading plus sign is refused.
    bool integer(int& out)
    {
        skipspaces();
        const char* first = s.data() + at;
        const char* last = s.data() + s.size();
        const auto [end, ec] = std::from_chars(first, last, out);
        if (ec == std::errc::result_out_of_range)
        {
            return fail("integer out of range");
        }
        if (ec != std::errc() || end == first)
        {
            return fail("expected a value");
        }
        at += size_t(end - first);
        return true;
    }

    bool scalar(storescalar& out)
    {
        skipspaces();
        if (at < s.size() && s[at] == '"')
        {
            std::string text;
            if (!quoted(text))
            {
                return false;
            }
            out = std::move(text);
            return true;
        }
        if (takeword("true"))
        {
            out = true;
            return true;
        }
        if (takeword("false"))
        {
            out = false;
            return true;
        }
        int i = 0;
        if (!integer(i))
        {
            return false;
        }
        out = i;
        return true;
    }

    // Starts after the opening bracket. A comma must be followed by another scalar, so [1,] is
    // refused, and so are nested lists.
    bool array(std::vector<storescalar>& out)
    {
        if (take(']'))
        {
            return true;
        }
        do
        {
            storescalar v;
            if (!scalar(v))
            {
                return false;
            }
            out.push_back(std::move(v));
        } while (take(','));
        return expect(']');
    }

    bool value(storevalue& out)
    {
        if (!take('['))
        {
            storescalar v;
            if (!scalar(v))
            {
                return false;
            }
            // Unpacks the scalar so that the value holds the int, bool or string itself.
            std::visit([&](auto&& x) { out = std::move(x); }, std::move(v));
            return true;
        }
        std::vector<storescalar> items;
        if (!array(items))
        {
            return false;
        }
        out = std::move(items);
        return true;
    }
};

bool entry(std::string_view line, std::map<std::string, storevalue>& out, std::string& error)
{
    linereader r(line);
    std::string key;
    storevalue v;
    if (!r.quoted(key) || !r.expect('=') || !r.value(v))
    {
        error = r.error;
        return false;
    }
    if (!r.atend())
    {
        error = "junk after the value";
        return false;
    }
    // Reached only once the whole line has parsed, so a bad line adds nothing to the map.
    if (!out.emplace(std::move(key), std::move(v)).second)
    {
        error = "key given twice";
        return false;
    }
    return true;
}

// Spaces may stand at either end of any line after the first, the end line's too.
bool isendline(std::string_view line)
{
    // A blank line is not an end line; it goes to entry(), which refuses it for lacking a key.
    const size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first, STORE_END.size()) == STORE_END;
}

bool endline(std::string_view line, size_t count, std::string& error)
{
    linereader r(line);
    int n = -1;
    if (!r.takeword(STORE_END) || !r.integer(n) || !r.atend())
    {
        error = "bad end line";
        return false;
    }
    // The sign is tested before the cast, which would turn -1 into a huge count. With two entries
    // read, end 3 is refused.
    if (n < 0 || size_t(n) != count)
    {
        error =
            "end line counts " + std::to_string(n) + " keys, the file has " + std::to_string(count);
        return false;
    }
    return true;
}
} // namespace

// The map's sorted order gives equal data equal text. An empty map gives just the header and end
// 0.
std::string storetotext(const std::map<std::string, storevalue>& data)
{
    std::string out(STORE_HEADER);
    out += '\n';
    for (const auto& [key, value] : data)
    {
        appendquoted(out, key);
        out += " = ";
        std::visit([&](const auto& x) { appendvalue(out, x); }, value);
        out += '\n';
    }
    out += STORE_END;
    out += std::to_string(data.size());
    out += '\n';
    return out;
}

// On failure out may still hold the entries read before the bad line; loadstore clears them.
bool storefromtext(std::string_view text, std::map<std::string, storevalue>& out,
                   std::string& error)
{
    out.clear();
    // Also guarantees that the search for a newline in the loop below always finds one.
    if (text.empty() || text.back() != '\n')
    {
        error = "the file does not end with a whole line";
        return false;
    }
    size_t lineno = 0;
    size_t start = 0;
    bool ended = false;
    while (start < text.size())
    {
        const size_t stop = text.find('\n', start);
        const std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        lineno++;
        std::string why;
        bool ok = true;
        if (ended)
        {
            // Even a blank line here is refused.
            ok = false;
            why = "text after the end line";
        }
        else if (lineno == 1)
        {
            ok = line == STORE_HEADER;
            why = "not a store file";
        }
        else if (isendline(line))
        {
            ok = endline(line, out.size(), why);
            ended = true;
        }
        else
        {
            ok = entry(line, out, why);
        }
        if (!ok)
        {
            error = "line " + std::to_string(lineno) + ": " + why;
            return false;
        }
    }
    if (!ended)
    {
        error = "no end line (the file is cut short)";
        return false;
    }
    return true;
}

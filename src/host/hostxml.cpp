/*
 * Parses a document with pugixml and hands out its elements as bare node pointers, wrapped again
 * for each lookup. The nodes belong to the xmldocument, so a handle is good only until that
 * document parses again or is destroyed. parse() comes first, root() gives the way in, and child()
 * and children() lead on from there. Numbers from attributes and text alike go through xmlinteger.
 */
#include "host/hostxml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>

namespace
{
// The names one walk can keep apart; more are looked up one by one.
constexpr size_t MAX_NAMES_AT_ONCE = 64;

// A null pointer makes an empty pugixml node without children or attributes, so lookups on a
// missing element need no test of their own and can be chained.
pugi::xml_node wrap(pugi::xml_node_struct* n)
{
    return pugi::xml_node(n);
}

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && blank(s.front()))
    {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back()))
    {
        s.remove_suffix(1);
    }
    return s;
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// Where an offset into the bytes falls, counting lines and columns from 1.
void lineandcolumn(std::span<const uint8_t> bytes, size_t offset, int& line, int& column)
{
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < bytes.size(); i++)
    {
        if (bytes[i] == '\n')
        {
            line++;
            column = 1;
        }
        else
        {
            column++;
        }
    }
}
} // namespace

xmlelement xmlelement::child(std::string_view name) const
{
    for (pugi::xml_node c = wrap(node).first_child(); c; c = c.next_sibling())
    {
        if (c.type() == pugi::node_element && name == c.name())
        {
            return xmlelement(c.internal_object());
        }
    }
    return xmlelement();
}

std::vector<xmlelement> xmlelement::children(std::string_view name) const
{
    std::vector<xmlelement> out;
    for (pugi::xml_node c = wrap(node).first_child(); c; c = c.next_sibling())
    {
        if (c.type() == pugi::node_element && name == c.name())
        {
            out.emplace_back(c.internal_object());
        }
    }
    return out;
}

std::string xmlelement::attribute(std::string_view name) const
{
    for (pugi::xml_attribute a = wrap(node).first_attribute(); a; a = a.next_attribute())
    {
        if (name == a.name())
        {
            return a.value();
        }
    }
    return "";
}

int xmlelement::intattribute(std::string_view name) const
{
    return xmlinteger(attribute(name));
}

// values must be at least as long as names, and the names must differ, since an attribute fills
// one slot only.
void xmlelement::intattributes(std::span<const std::string_view> names, std::span<int> values) const
{
    std::fill(values.begin(), values.end(), 0);
    // found has one bit for each name, and shifting a 64-bit value by 64 or more is undefined.
    if (names.size() > MAX_NAMES_AT_ONCE)
    {
        std::transform(names.begin(), names.end(), values.begin(),
                       [this](std::string_view name) { return intattribute(name); });
        return;
    }
    // As attribute() finds the first of a name, a later one of the same name is passed over.
    uint64_t found = 0;
    size_t expected = 0;
    for (pugi::xml_attribute a = wrap(node).first_attribute(); a; a = a.next_attribute())
    {
        const std::string_view name = a.name();
        // The name after the last match is tried first, and a miss falls back to a search. For
        // names x, y, z and attributes x, z, y: x matches at 0, z is not names[1] and is found at
        // 2, then y has no guess left and is found at 1.
        const size_t k = expected < names.size() && names[expected] == name
                             ? expected
                             : size_t(std::find(names.begin(), names.end(), name) - names.begin());
        if (k < names.size() && !(found >> k & 1))
        {
            found |= uint64_t(1) << k;
            values[k] = xmlinteger(a.value());
        }
        expected = k + 1;
    }
}

std::string xmlelement::text() const
{
    std::string out;
    for (pugi::xml_node c = wrap(node).first_child(); c; c = c.next_sibling())
    {
        // Only direct children count: text 1, a child element holding 2, then text 3 gives "13".
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
        {
            out += c.value();
        }
    }
    return out;
}

int xmlelement::inttext() const
{
    return xmlinteger(text());
}

size_t xmlelement::offset() const
{
    return node == nullptr ? 0 : size_t(wrap(node).offset_debug());
}

// Defined here because deleting through the unique_ptr needs the full pugi::xml_document, which
// the header only declares.
xmldocument::xmldocument() = default;
xmldocument::~xmldocument() = default;
xmldocument::xmldocument(xmldocument&&) noexcept = default;
xmldocument& xmldocument::operator=(xmldocument&&) noexcept = default;

bool xmldocument::parse(std::span<const uint8_t> bytes)
{
    doc = std::make_unique<pugi::xml_document>();
    if (bytes.size() > XML_DOCUMENT_LIMIT)
    {
        ok = false;
        erroroffset = XML_DOCUMENT_LIMIT;
        errorreason = "larger than " + std::to_string(XML_DOCUMENT_LIMIT) + " bytes";
        lineandcolumn(bytes, erroroffset, errorline, errorcolumn);
        return false;
    }
    // Blank text is kept as it stands: a room named " " keeps its blank.
    const pugi::xml_parse_result result =
        doc->load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                         pugi::encoding_utf8);
    ok = bool(result);
    erroroffset = ok ? 0 : size_t(result.offset);
    errorreason = ok ? "" : result.description();
    errorline = 0;
    errorcolumn = 0;
    if (!ok)
    {
        lineandcolumn(bytes, erroroffset, errorline, errorcolumn);
        // pugixml keeps what it had parsed up to the error; this drops it.
        doc->reset();
    }
    return ok;
}

xmlelement xmldocument::root(std::string_view name) const
{
    if (!ok || !doc || name != doc->document_element().name())
    {
        return xmlelement();
    }
    return xmlelement(doc->document_element().internal_object());
}

int xmlinteger(std::string_view text)
{
    std::string_view s = trimmed(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
    {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : s.substr(point + 1);
    // One digit on either side of the point is enough: "3." gives 3 and ".5" gives 0, as does a
    // lone "-". A second point lands in the fraction and fails the digit test.
    if ((whole.empty() && fraction.empty()) || !std::all_of(whole.begin(), whole.end(), digit) ||
        !std::all_of(fraction.begin(), fraction.end(), digit))
    {
        return 0;
    }
    // The fraction only has to be digits: cutting toward zero drops it.
    long long value = 0;
    for (char c : whole)
    {
        // Held at 2147483648, one past INT_MAX, so value * 10 cannot overflow however many digits
        // come, while INT_MIN is still reached exactly after negation.
        value = std::min<long long>(value * 10 + (c - '0'), 1LL + INT_MAX);
    }
    if (negative)
    {
        return int(std::max(-value, (long long)INT_MIN));
    }
    return int(std::min(value, (long long)INT_MAX));
}

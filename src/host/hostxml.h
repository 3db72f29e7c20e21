// The XML reader the player levels are read with: a document parsed once from its bytes and kept,
// its elements found by name in document order, their attributes and their text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
class xml_document;
struct xml_node_struct;
} // namespace pugi

// One element of a parsed document; a missing one (an empty handle) has no children, no
// attributes and the empty text.
class xmlelement
{
public:
    xmlelement() = default;
    explicit xmlelement(pugi::xml_node_struct* n) : node(n) {}

    explicit operator bool() const { return node != nullptr; }

    // The first child element of that name.
    xmlelement child(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<xmlelement> children(std::string_view name) const;
    // The attribute's value, the empty text when there is none.
    std::string attribute(std::string_view name) const;
    int intattribute(std::string_view name) const;
    // intattribute of each name, values[k] for names[k], in one walk over the attributes: a
    // record's many numbers read without searching its attributes once for each. Quickest when
    // the names come in the order the documents write them.
    void intattributes(std::span<const std::string_view> names, std::span<int> values) const;
    // Every text and character-data child joined, escapes decoded, blanks kept.
    std::string text() const;
    int inttext() const;
    // Where the element starts in the document's bytes.
    size_t offset() const;

private:
    pugi::xml_node_struct* node = nullptr;
};

// The largest document parsed: far above the largest level the format allows (a level of 20 by
// 20 rooms, with its 480,000 tiles and every object and room record, comes to under 3 MB), and
// low enough that the parsed form of any document stays within a few tens of megabytes.
constexpr size_t XML_DOCUMENT_LIMIT = size_t(8) << 20;

class xmldocument
{
public:
    xmldocument();
    ~xmldocument();
    xmldocument(xmldocument&&) noexcept;
    xmldocument& operator=(xmldocument&&) noexcept;

    // Parses a copy of the bytes; on failure the document is empty and the error fields say
    // where and why. Comments and the declaration are skipped. More bytes than the limit are
    // refused unread, the error pointing at the first byte past it.
    bool parse(std::span<const uint8_t> bytes);

    bool ok = false;
    size_t erroroffset = 0;
    int errorline = 0;
    int errorcolumn = 0;
    std::string errorreason;

    // The root element when it has that name; an empty handle otherwise, or when the document
    // did not parse.
    xmlelement root(std::string_view name) const;

private:
    std::unique_ptr<pugi::xml_document> doc;
};

// The one number rule of the documents: blanks and line breaks around it are ignored; an optional
// sign, digits and an optional fraction, cut toward zero; anything else is 0. Values past the
// int range saturate.
int xmlinteger(std::string_view text);

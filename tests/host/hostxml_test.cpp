// The XML reader the player levels are read with: the number rule, texts, and where a broken
// document breaks.
#include "host/hostxml.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
// The text is often a temporary that is gone once this returns, so the tests rely on the document
// not pointing into it.
xmldocument parsed(const std::string& text)
{
    xmldocument doc;
    doc.parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return doc;
}
} // namespace

TEST(hostxml, numbersfollowonerule)
{
    struct numbercase
    {
        const char* text;
        int value;
    };
    // The cases fix the rule: white space around the number is skipped, one sign is allowed, and a
    // fraction is cut towards zero, so "-3.9" gives -3. Anything else, such as "12abc", makes the
    // whole text 0 instead of giving its leading digits. Values outside int stop at INT_MAX or
    // INT_MIN, judged by size and not by digit count: the long row of zeros before 12 still gives
    // 12.
    const numbercase cases[] = {
        {"42", 42},
        {"  42\n", 42},
        {"\r\n\t-7 ", -7},
        {"+3", 3},
        {"3.9", 3},
        {"-3.9", -3},
        {"5.", 5},
        {"-0.5", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {".5", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"0x10", 0},
        {"1e3", 0},
        {"1.2.3", 0},
        {"--1", 0},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
        {"000000000000000000000000012", 12},
    };
    for (const numbercase& c : cases)
    {
        EXPECT_EQ(xmlinteger(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(hostxml, textjoinsitspiecesdecodedanduntrimmed)
{
    const xmldocument doc =
        parsed("<?xml version=\"1.0\"?><!-- about --><a>"
               "<b> one &amp; <![CDATA[<two>]]> three </b>"
               "<c x=\" 4 \" y=\"&lt;\"/><c x=\"5\"/><b>second</b><d> </d></a>");
    ASSERT_TRUE(doc.ok);
    const xmlelement a = doc.root("a");
    // root() checks the name: a well-formed document with another root element gives an empty
    // element.
    EXPECT_FALSE(doc.root("b"));
    // Entity, CDATA section and plain text come back as one string, with the outer spaces kept.
    EXPECT_EQ(a.child("b").text(), " one & <two> three ");
    EXPECT_EQ(a.child("d").text(), " ");
    EXPECT_EQ(a.children("b").size(), 2u);
    EXPECT_EQ(a.children("b")[1].text(), "second");
    ASSERT_EQ(a.children("c").size(), 2u);
    // The attribute is written " 4 ", so attribute numbers skip white space as well.
    EXPECT_EQ(a.children("c")[0].intattribute("x"), 4);
    EXPECT_EQ(a.children("c")[0].attribute("y"), "<");
    EXPECT_EQ(a.children("c")[1].intattribute("x"), 5);
    // Whatever is missing reads as empty, however deep the lookup goes.
    EXPECT_FALSE(a.child("nothing"));
    EXPECT_EQ(a.child("nothing").child("deeper").text(), "");
    EXPECT_EQ(a.child("c").attribute("missing"), "");
    EXPECT_TRUE(a.child("nothing").children("c").empty());
}

TEST(hostxml, abrokendocumentsayswhereandwhy)
{
    const xmldocument doc = parsed("<MapData>\n  <Data>\n    <x>1</y>\n");
    EXPECT_FALSE(doc.ok);
    EXPECT_EQ(doc.errorline, 3);
    EXPECT_GT(doc.errorcolumn, 1);
    EXPECT_FALSE(doc.errorreason.empty());
    // MapData was opened before the error, yet nothing of a half-read document can be reached.
    EXPECT_FALSE(doc.root("MapData"));
    EXPECT_FALSE(parsed("").ok);
    EXPECT_FALSE(parsed("just text").ok);
}

TEST(hostxml, adocumentpastthesizelimitisrefusedunread)
{
    const std::string open = "<a>\n<b>";
    const std::string close = "</b></a>";
    // Exactly the limit must still parse; one byte more must not.
    for (const size_t size : {XML_DOCUMENT_LIMIT, XML_DOCUMENT_LIMIT + 1})
    {
        const std::string text = open + std::string(size - open.size() - close.size(), 'x') + close;
        const xmldocument doc = parsed(text);
        if (size == XML_DOCUMENT_LIMIT)
        {
            ASSERT_TRUE(doc.ok);
            EXPECT_EQ(doc.root("a").child("b").text().size(), size - open.size() - close.size());
            continue;
        }
        EXPECT_FALSE(doc.ok);
        EXPECT_FALSE(doc.root("a"));
        EXPECT_EQ(doc.errorreason, "larger than 8388608 bytes");
        // Offsets count from 0, so this is the first byte over the limit, here also the last of
        // the text.
        EXPECT_EQ(doc.erroroffset, XML_DOCUMENT_LIMIT);
        EXPECT_EQ(doc.errorline, 2);
        EXPECT_EQ(doc.errorcolumn, int(XML_DOCUMENT_LIMIT - open.size() + 4));
    }
}

// A record's numbers read in one walk come out as reading each attribute alone gives them,
// whatever order the attributes are written in, with names doubled, missing or not asked for.
TEST(hostxml, numbersreadatoncematcheachreadalone)
{
    const std::string_view names[] = {"x", "y", "t", "p1"};
    const char* const records[] = {
        R"(<e x="1" y="2" t="3" p1="4"/>)",
        R"(<e p1="4" t="3" y="2" x="1"/>)",
        R"(<e x="1" x="9" y="2" y="8" t="3" p1="4"/>)",
        R"(<e y="2"/>)",
        R"(<e/>)",
        R"(<e other="5" x=" 7 " z="6" p1="-2.5" t="nine"/>)",
        R"(<e x="1" y="2" p1="4" t="3" t="30"/>)",
    };
    for (const char* record : records)
    {
        const xmldocument doc = parsed(record);
        const xmlelement e = doc.root("e");
        ASSERT_TRUE(e) << record;
        // No attribute in the records reads as -1, so a slot that the walk leaves unwritten shows
        // up, as all four would for the record without attributes.
        int values[4] = {-1, -1, -1, -1};
        e.intattributes(names, values);
        for (int k = 0; k < 4; k++)
        {
            // The lone read is the reference, so for a doubled name this demands the same pick
            // from both ways of reading, without saying which one.
            EXPECT_EQ(values[k], e.intattribute(names[k])) << record << " " << names[k];
        }
    }
}

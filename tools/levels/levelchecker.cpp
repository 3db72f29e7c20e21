/*
 * Checks a level document in stages and gathers a line for each failure. The XML and its root come
 * first, then the order of the elements, the numbers, lengths and counts, and the size and song of
 * the level's slot. Only when these leave no failure is the level read into rooms and objects for
 * the script, token and design checks and the comparison with its certificate. One checker object
 * passes through all the stages and collects the failures.
 */
#include "levels/levelchecker.h"

#include "common/toolfile.h"
#include "host/hostxml.h"
#include "levels/levelcertificate.h"
#include "levels/levelcheckdesign.h"
#include "levels/levelcheckreport.h"
#include "levels/levelcheckscripts.h"
#include "levels/levelchecktokens.h"
#include "playerlevels/editorconstants.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <string_view>

namespace
{
// Level 12's size and song are ours; the other slots keep what their levels always had.
const std::array<levelslot, 17> SLOTS = {{{10, 8, 3},
                                          {9, 4, 4},
                                          {5, 5, 0},
                                          {8, 8, 4},
                                          {20, 2, 3},
                                          {5, 6, 10},
                                          {8, 6, 2},
                                          {20, 6, 4},
                                          {10, 10, 12},
                                          {10, 5, 4},
                                          {13, 13, 8},
                                          {5, 8, 8},
                                          {4, 12, 14},
                                          {10, 10, 1},
                                          {6, 6, 12},
                                          {9, 9, 11},
                                          {10, 10, 13}}};

// Compared position by position, so changing the order here makes documents in the present order
// fail, those of the level generator among them.
const std::vector<std::string_view> DATA_ORDER = {"MetaData",      "mapwidth", "mapheight",
                                                  "levmusic",      "contents", "edEntities",
                                                  "levelMetaData", "script"};
const std::vector<std::string_view> META_ORDER = {
    "Creator", "Title", "Created", "Modified", "Modifiers", "Desc1", "Desc2", "Desc3", "website"};
// Attributes are looked up by name: their order is free, and an attribute not listed here is not
// reported.
const std::vector<std::string_view> OBJECT_ATTRIBUTES = {"x",  "y",  "t",  "p1", "p2",
                                                         "p3", "p4", "p5", "p6"};
const std::vector<std::string_view> ROOM_ATTRIBUTES = {
    "tileset", "tilecol", "platx1",  "platy1",  "platx2",    "platy2",     "platv",
    "enemyx1", "enemyy1", "enemyx2", "enemyy2", "enemytype", "directmode", "warpdir"};

constexpr int MAX_COLLECTED = 20;

// One leading minus is allowed, but "-" alone, "+5", "1.5" and an empty text are refused. Blanks
// are refused too, so callers trim first.
bool isnumber(std::string_view s)
{
    if (!s.empty() && s.front() == '-')
    {
        s.remove_prefix(1);
    }
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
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

// An element's name as it stands in the document.
std::string tag(std::string_view name)
{
    std::string out(1, '<');
    out += name;
    out += '>';
    return out;
}

// The schema checks' reading of elements, reporting into the document's failures.
class checker : public levelcheckreport
{
public:
    using levelcheckreport::fail;
    using levelcheckreport::levelcheckreport;

    void fail(const pugi::xml_node& n, const std::string& what)
    {
        // pugixml gives -1 when a node has no known offset, as for a missing element; without the
        // clamp the cast would turn that into a huge offset.
        fail(size_t(std::max<ptrdiff_t>(n.offset_debug(), 0)), what);
    }

    // The element's children in the order given, each once, and nothing else.
    void order(const pugi::xml_node& parent, const std::vector<std::string_view>& names)
    {
        // The index of the name wanted next; it moves on only when an element matches.
        size_t next = 0;
        for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        {
            if (c.type() != pugi::node_element)
            {
                // Comments and text between the elements do not disturb the order.
                continue;
            }
            if (next < names.size() && names[next] == c.name())
            {
                next++;
                continue;
            }
            const std::string wanted =
                next < names.size() ? tag(names[next]) : "the end of " + tag(parent.name());
            // With mapheight straight after MetaData, next is 1 and the message says that
            // mapheight stands where mapwidth belongs. It stops at the first mismatch, since the
            // elements after it would be out of step too.
            fail(c, tag(c.name()) + " where " + wanted + " belongs");
            return;
        }
        // Every element present has matched by now, so the list has merely ended early; only the
        // first missing name is reported.
        if (next < names.size())
        {
            fail(parent, tag(parent.name()) + " has no " + tag(names[next]));
        }
    }

    // A missing element reads as empty text and fails like a malformed number. The 0 returned lets
    // the caller go on, and as a width or height it then fails the size test as well.
    int number(const pugi::xml_node& n)
    {
        const std::string_view v = trimmed(n.text().get());
        if (!isnumber(v))
        {
            fail(n, tag(n.name()) + " is not a whole number");
            return 0;
        }
        return xmlinteger(v);
    }

    std::map<std::string_view, int> attributes(const pugi::xml_node& n,
                                               const std::vector<std::string_view>& names)
    {
        // The keys are views, so the characters behind the names must outlive the map; those of
        // the constant tables are literals and do.
        std::map<std::string_view, int> out;
        for (std::string_view name : names)
        {
            // pugixml wants a zero-terminated string, which a view does not promise, hence the
            // copy.
            const pugi::xml_attribute a = n.attribute(std::string(name).c_str());
            if (!a || !isnumber(trimmed(a.value())))
            {
                fail(n, tag(n.name()) + " attribute " + std::string(name) +
                            (a ? " is not a whole number" : " is missing"));
            }
            // Stored even after a failure, so the caller finds an entry for every name and can
            // check the rest of the element.
            out[name] = xmlinteger(a.value());
        }
        return out;
    }

    void length(const pugi::xml_node& n, int most)
    {
        const int chars = characters(n.text().get());
        if (chars > most)
        {
            fail(n, tag(n.name()) + " has " + std::to_string(chars) + " characters, at most " +
                        std::to_string(most));
        }
    }
};

void checkmeta(checker& c, const pugi::xml_node& meta)
{
    c.order(meta, META_ORDER);
    // A missing element has an empty text and passes here; the order check has already reported
    // it.
    c.length(meta.child("Title"), 20);
    c.length(meta.child("Creator"), 20);
    for (const char* name : {"Desc1", "Desc2", "Desc3", "website"})
    {
        c.length(meta.child(name), 40);
    }
}

void checkcontents(checker& c, const pugi::xml_node& contents, int width, int height)
{
    const std::string_view list = contents.text().get();
    long long values = 0;
    size_t start = 0;
    // One flag for the whole list keeps a badly broken tile list to a single line of output.
    bool allnumbers = true;
    // The comparison includes the end of the list, so whatever follows the last comma counts as a
    // value. "1,2" has two values, while "1,2," has three, the last one empty and not a number.
    while (start <= list.size())
    {
        // After the last comma find returns npos, which min turns into the end of the list; start
        // then lands one past it and the loop ends.
        const size_t comma = std::min(list.find(',', start), list.size());
        allnumbers = allnumbers && isnumber(trimmed(list.substr(start, comma - start)));
        values++;
        start = comma + 1;
    }
    // A room has 40 by 30 = 1200 tiles, so 3 by 2 rooms want 7200 values.
    const long long wanted = 1200LL * width * height;
    if (values != wanted)
    {
        c.fail(contents, "<contents> has " + std::to_string(values) + " values, " +
                             std::to_string(wanted) + " wanted for " + std::to_string(width) +
                             " by " + std::to_string(height) + " rooms");
    }
    if (!allnumbers)
    {
        c.fail(contents, "<contents> holds a value that is not a whole number");
    }
}

// The child elements named `name`; any other element inside is a failure.
std::vector<pugi::xml_node> only(checker& c, const pugi::xml_node& parent, const char* name)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
    {
        if (n.type() != pugi::node_element)
        {
            continue;
        }
        if (std::strcmp(n.name(), name) != 0)
        {
            // A stray element is reported but does not stop the walk, so the wanted ones after it
            // are still checked.
            c.fail(n, tag(n.name()) + " inside " + tag(parent.name()));
            continue;
        }
        out.push_back(n);
    }
    return out;
}

// The 21st of a kind is named where it stands: the game counts and builds only 20.
void checkobjects(checker& c, const pugi::xml_node& objects, int width, int height)
{
    int starts = 0;
    std::map<int, int> counts;
    for (const pugi::xml_node& o : only(c, objects, "edentity"))
    {
        std::map<std::string_view, int> a = c.attributes(o, OBJECT_ATTRIBUTES);
        // Positions are in tiles across the whole level: 5 rooms across allow x from 0 to 199.
        if (a["x"] < 0 || a["y"] < 0 || a["x"] >= 40 * width || a["y"] >= 30 * height)
        {
            c.fail(o, "object at " + std::to_string(a["x"]) + "," + std::to_string(a["y"]) +
                          " lies outside the level");
        }
        starts += a["t"] == EDENT_START_POINT ? 1 : 0;
        // Counted before the test, so n is this object's own number among those of its type.
        // Testing for exactly 21 gives one line per type, however many more follow.
        const int n = ++counts[a["t"]];
        if ((a["t"] == EDENT_CREWMATE || a["t"] == EDENT_TRINKET) && n == MAX_COLLECTED + 1)
        {
            // Splits the level position into room and cell: x = 85 is cell 5 of room column 2.
            c.fail(o, levelcheckreport::place(a["x"] / 40, a["y"] / 30, a["x"] % 40, a["y"] % 30) +
                          ": a 21st " + (a["t"] == EDENT_TRINKET ? "trinket" : "crewmate") +
                          ", at most 20 wanted");
        }
    }
    if (starts != 1)
    {
        c.fail(objects, std::to_string(starts) + " start points, one wanted");
    }
    // Looking up a type that never occurred adds it with a count of 0, so a level without
    // crewmates fails here.
    if (counts[EDENT_CREWMATE] < 1)
    {
        c.fail(objects, "no crewmate, 1 to 20 wanted");
    }
}

void checkrooms(checker& c, const pugi::xml_node& rooms)
{
    const std::vector<pugi::xml_node> records = only(c, rooms, "edLevelClass");
    for (const pugi::xml_node& r : records)
    {
        c.attributes(r, ROOM_ATTRIBUTES);
        c.length(r, 40);
    }
    // The count is the same for every level, however small: 400 is 20 by 20, the largest size
    // allowed.
    if (records.size() != 400)
    {
        c.fail(rooms, std::to_string(records.size()) + " room records, 400 wanted");
    }
}

void checkslot(checker& c, const pugi::xml_node& data, int width, int height, int index)
{
    // A file outside the numbered slots, such as one whose index is -1, has no set size or song to
    // meet.
    if (!levelslotof(index))
    {
        return;
    }
    const levelslot& s = *levelslotof(index);
    if (width != s.width || height != s.height)
    {
        c.fail(data.child("mapwidth"), "level " + std::to_string(index) + " is " +
                                           std::to_string(width) + " by " + std::to_string(height) +
                                           " rooms, " + std::to_string(s.width) + " by " +
                                           std::to_string(s.height) + " wanted");
    }
    // Not tested for being a number here, because checkdata has done that before the call.
    const int song = xmlinteger(data.child("levmusic").text().get());
    if (song != s.song)
    {
        c.fail(data.child("levmusic"), "level " + std::to_string(index) + " plays song " +
                                           std::to_string(song) + ", " + std::to_string(s.song) +
                                           " wanted");
    }
}

void checkdata(checker& c, const pugi::xml_node& data, int index)
{
    // A wrong order is reported but does not end the checks. A missing child comes back as a null
    // node, which pugixml lets callers read as empty, so the steps below can still run on it.
    c.order(data, DATA_ORDER);
    checkmeta(c, data.child("MetaData"));
    const int width = c.number(data.child("mapwidth"));
    const int height = c.number(data.child("mapheight"));
    // Called for its failure only; the slot check reads the song's value itself.
    c.number(data.child("levmusic"));
    if (width < 1 || width > 20 || height < 1 || height > 20)
    {
        c.fail(data.child("mapwidth"), "size " + std::to_string(width) + " by " +
                                           std::to_string(height) + " is not 1 to 20 each way");
        // The tile count and the objects' bounds both depend on the size, so nothing below could
        // be judged without a valid one.
        return;
    }
    checkslot(c, data, width, height, index);
    checkcontents(c, data.child("contents"), width, height);
    checkobjects(c, data.child("edEntities"), width, height);
    checkrooms(c, data.child("levelMetaData"));
}
// A certificate proves the document whose bytes hash to its `document` line.
void checkcertificate(const std::string& path, const std::string& text, bool needed,
                      levelcheckreport& r)
{
    std::string certificatetext;
    if (readtextfile(path, certificatetext))
    {
        // A certificate that cannot be read is a failure only for a level that must have one;
        // other levels pass without it.
        if (needed)
        {
            r.fail(0, "a level made from a brief needs its proof's certificate " + path);
        }
        return;
    }
    levelcertificate certificate;
    if (auto error = levelcertificate::parse(certificatetext, path, certificate))
    {
        // Added directly because the text already names the certificate's file and line, whereas
        // fail reports places in the level document.
        r.failures.push_back(*error);
        return;
    }
    // Hashes the text as it was handed in, not the parsed level, so even a changed blank makes the
    // certificate stale.
    const std::string hash = levelcertificate::documenthash(text);
    if (certificate.document != hash)
    {
        // Finds the line to name in the failure. The search can in principle return npos, and min
        // keeps the count below within the text.
        const size_t at = std::min(certificatetext.find("document " + certificate.document),
                                   certificatetext.size());
        const auto line =
            std::count(certificatetext.begin(), certificatetext.begin() + ptrdiff_t(at), '\n');
        r.failures.push_back(path + ":" + std::to_string(line + 1) +
                             ": the certificate is stale: it proves the document " +
                             certificate.document + ", and " + r.file + " hashes to " + hash);
    }
}

std::string commentof(const pugi::xml_node& root)
{
    // Only comments directly under the root are seen, and the first one wins.
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
    {
        if (n.type() == pugi::node_comment)
        {
            return n.value();
        }
    }
    return "";
}
} // namespace

std::vector<std::string> checklevel(const std::string& file, const std::string& text, int index,
                                    const levelcheckoptions& options)
{
    checker c(file, text);
    pugi::xml_document doc;
    // pugixml drops comments by default; without the extra flag the count below would find none
    // and every document would fail.
    const pugi::xml_parse_result parsed = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    if (!parsed)
    {
        c.fail(size_t(parsed.offset), std::string("not XML: ") + parsed.description());
        // A document that does not parse has no tree to check, so this is its only failure.
        return c.failures;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "MapData") != 0 ||
        std::string_view(root.attribute("version").value()) != "2")
    {
        c.fail(root, "the root is not <MapData version=\"2\">");
        return c.failures;
    }
    int comments = 0;
    int datas = 0;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
    {
        // Counts direct children only, so a comment deeper in the document does not matter.
        comments += n.type() == pugi::node_comment ? 1 : 0;
        datas += n.type() == pugi::node_element ? 1 : 0;
        if (n.type() == pugi::node_element && std::strcmp(n.name(), "Data") != 0)
        {
            c.fail(n, tag(n.name()) + " inside <MapData>");
        }
    }
    if (comments != 1 || datas != 1 || !root.child("Data"))
    {
        c.fail(root, "<MapData> holds " + std::to_string(comments) + " comments and " +
                         std::to_string(datas) + " elements, one <Data> and one comment wanted");
    }
    // Runs even after the failures above, so that one run shows as many faults as it can; with two
    // Data elements the first is checked.
    if (root.child("Data"))
    {
        checkdata(c, root.child("Data"), index);
    }
    // The rooms and scripts are read once the document is sound.
    if (c.failures.empty())
    {
        // The root's comment goes along with the data, since the level is read from both.
        const checkedlevel l = checkedlevel::read(root.child("Data"), commentof(root));
        levelcheckscripts::check(l, c);
        levelchecktokens::check(l, c);
        if (l.designed)
        {
            levelcheckdesign::check(l, c);
        }
        // Without a proofs directory certificates are not looked at, not even for a designed
        // level.
        if (!options.proofs.empty())
        {
            checkcertificate(certificatepath(options.proofs, file, index), text, l.designed, c);
        }
    }
    return c.failures;
}

std::string certificatepath(const std::string& proofs, const std::string& file, int index)
{
    // A slot's certificate is named by its number, whatever the file is called: index 7 gives
    // level_07.proof. Outside the slots the file's own stem is used, so mine.xml gives mine.proof.
    const std::string name = !levelslotof(index) ? std::filesystem::path(file).stem().string()
                                                 : std::string("level_") + (index < 10 ? "0" : "") +
                                                       std::to_string(index);
    return (std::filesystem::path(proofs) / (name + ".proof")).string();
}

const levelslot* levelslotof(int index)
{
    // Points into the constant table, so the result stays valid and is not the caller's to free;
    // indexes outside 0 to 16 give null.
    return index >= 0 && index < int(SLOTS.size()) ? &SLOTS[index] : nullptr;
}

int levelindexof(const std::string& file)
{
    const std::string stem = std::filesystem::path(file).stem().string();
    // Walks back over the digits that end the stem: for level_07.xml it stops at 6, and "07" is
    // read as 7.
    size_t digits = stem.size();
    while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9')
    {
        digits--;
    }
    // No digits at the end, or more than three, means no index. The limit also keeps the
    // conversion below within an int, so map2024 gives -1.
    if (digits == stem.size() || stem.size() - digits > 3)
    {
        return -1;
    }
    return std::stoi(stem.substr(digits));
}

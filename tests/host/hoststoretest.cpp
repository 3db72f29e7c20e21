// Stores on disk: every value kind reads back exactly, writes replace the file in one step, and
// a file that cannot be read is kept aside rather than lost.
#include "host/hoststore.h"

#include "host/storetext.h"
#include "hosttestsupport.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace
{
// Each text targets a way of quoting or reading back that could lose bytes: quotes, backslashes,
// control bytes, broken UTF-8, and text that looks like the file's own syntax. The text with a
// zero byte is given its length of 8, since a plain literal would end at the zero. The German word
// is split before its "e" because a hex escape takes every hex digit after it, so \x9F followed
// directly by e would be read as one number.
const std::vector<std::string> AWKWARD_TEXTS = {
    "",
    "plain",
    "say \"hi\"",
    "back\\slash\\",
    "\\n is not a newline",
    "two\nlines\n",
    "cr\r\nlf",
    "tab\there",
    std::string("nul\0byte", 8),
    "\x01\x1F\x7F",
    "Gr\xC3\xBC\xC3\x9F"
    "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x80",
    "\xFF\xFE not utf-8",
    "lone \x80 continuation",
    "cut \xE6\x97",
    "surrogate \xED\xA0\x80",
    "overlong \xC0\xAF",
    "\"\"\" = [1, 2] end 3",
};

// One of every kind, awkward values included.
void fillall(hoststore& s)
{
    s.setint("zero", 0);
    s.setint("min", INT_MIN);
    s.setint("max", INT_MAX);
    s.setint("negative", -1);
    s.setbool("yes", true);
    s.setbool("no", false);
    // One key per text, text0 upwards, so each is written as a value of its own; the same list is
    // stored again below as one array, where texts also have to be kept apart from their
    // neighbours.
    for (size_t i = 0; i < AWKWARD_TEXTS.size(); i++)
    {
        s.settext("text" + std::to_string(i), AWKWARD_TEXTS[i]);
    }
    s.setintarray("besttimes", {-1, 0, INT_MAX, INT_MIN, 42});
    s.setboolarray("unlock", {true, false, false, true});
    s.settextarray("names", AWKWARD_TEXTS);
    // An array without elements must still come back as a present key, not as a missing one.
    s.setintarray("empty", {});
    // Keys are quoted like texts, so a key may hold the quote, equals sign and newline that
    // otherwise separate entries. The empty key below is valid too.
    s.settext("key with \"quotes\", = signs\nand a newline", "v");
    s.setint("", 7);
}

// Small, with every kind and an escape, so that cutting it at every length stays quick.
std::string validfile()
{
    // The six entries are chosen for where cuts can fall: inside -12 or 22, inside an escape,
    // between array elements, or in the closing count.
    hoststore s;
    s.setint("n", -12);
    s.setbool("b", true);
    s.settext("t", "a\"\xFF");
    s.setintarray("i", {1, 22});
    s.setboolarray("f", {false});
    s.settextarray("s", {"x", ""});
    return storetotext(s.data);
}
} // namespace

TEST(hoststore, everykindreadsbackexactly)
{
    tempfolder folder;
    // A copy of the entries that outlives the first store, to compare with what the second one
    // reads.
    std::map<std::string, storevalue> written;
    {
        // The block ends the first set of stores before the second is made, so the values below
        // can only have come from the file.
        hoststores stores(folder.path);
        hoststore& s = stores.open("qopple_unlock");
        fillall(s);
        written = s.data;
        ASSERT_TRUE(s.flush());
    }
    hoststores again(folder.path);
    hoststore& s = again.open("qopple_unlock");
    // Comparing the whole maps covers every key and value at once; the getters after it check that
    // callers see the same values.
    EXPECT_EQ(s.data, written);
    EXPECT_EQ(s.gettextarray("names"), AWKWARD_TEXTS);
    EXPECT_EQ(s.getintarray("besttimes"), (std::vector<int>{-1, 0, INT_MAX, INT_MIN, 42}));
    EXPECT_EQ(s.getboolarray("unlock"), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(s.getint("min"), INT_MIN);
    EXPECT_EQ(s.path, filein(folder, "qopple_unlock"));
}

TEST(hoststore, fileisplaintext)
{
    hoststore s;
    s.setint("slowdown", 30);
    s.setbool("flipmode", true);
    s.settext("name", "a \"b\"\n");
    s.setintarray("besttimes", {-1, 2});
    s.setboolarray("unlock", {false, true});
    s.settextarray("levels", {"x", ""});
    // Entries come out in key order because the data is a std::map: "slowdown" was set first but
    // is written fifth. The last line carries the number of entries, 6 here, which lets a reader
    // notice a file that lost some.
    EXPECT_EQ(storetotext(s.data), "qopple-store 1\n"
                                   "\"besttimes\" = [-1, 2]\n"
                                   "\"flipmode\" = true\n"
                                   "\"levels\" = [\"x\", \"\"]\n"
                                   "\"name\" = \"a \\\"b\\\"\\n\"\n"
                                   "\"slowdown\" = 30\n"
                                   "\"unlock\" = [false, true]\n"
                                   "end 6\n");
}

TEST(hoststore, kindsreadaseachother)
{
    hoststore s;
    s.setbool("t", true);
    s.setbool("f", false);
    s.setint("five", 5);
    s.setint("zero", 0);
    s.settext("text", "12");
    s.setintarray("ints", {0, 3});
    s.setboolarray("bools", {true, false});
    EXPECT_EQ(s.getint("t"), 1);
    EXPECT_EQ(s.getint("f"), 0);
    EXPECT_TRUE(s.getbool("five"));
    EXPECT_FALSE(s.getbool("zero"));
    EXPECT_EQ(s.getint("text"), 0) << "a text is not a number";
    // Conversion does not run towards text either: the number 5 reads as an empty text, not as
    // "5".
    EXPECT_EQ(s.gettext("five"), "");
    EXPECT_EQ(s.getint("ints"), 0);
    // Arrays convert element by element, with any nonzero number as true: {0, 3} gives {false,
    // true}.
    EXPECT_EQ(s.getboolarray("ints"), (std::vector<bool>{false, true}));
    EXPECT_EQ(s.getintarray("bools"), (std::vector<int>{1, 0}));
    // A single number is not taken for an array of one element.
    EXPECT_TRUE(s.getintarray("five").empty());

    EXPECT_FALSE(s.has("missing"));
    // A missing key reads as the zero or empty value of the kind asked for, so callers need has()
    // to tell it from a stored zero.
    EXPECT_EQ(s.getint("missing"), 0);
    EXPECT_FALSE(s.getbool("missing"));
    EXPECT_EQ(s.gettext("missing"), "");
    EXPECT_TRUE(s.getintarray("missing").empty());
    EXPECT_TRUE(s.getboolarray("missing").empty());
    EXPECT_TRUE(s.gettextarray("missing").empty());

    // "t" held a bool until here; setting a number replaces both value and kind.
    s.setint("t", 9);
    EXPECT_EQ(s.getint("t"), 9) << "a key takes the kind last set";
    s.remove("t");
    EXPECT_FALSE(s.has("t"));
}

TEST(hoststore, samenamegivesthesamestore)
{
    // An empty folder name gives stores that live in memory only, with an empty path.
    hoststores stores("");
    hoststore& a = stores.open("qopple_quicksave");
    a.setint("x", 1);
    hoststore& b = stores.open("qopple_quicksave");
    // Addresses are compared, not contents: both callers must share one object, or each would miss
    // the other's changes. The first reference is used again after another store is opened, so
    // opening must not move existing ones.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &stores.open("qopple_telesave"));
    EXPECT_EQ(a.path, "");
    EXPECT_FALSE(a.flush()) << "a store in memory never reaches disk";
}

TEST(hoststore, flushreplacesthefileandignoresastaletemp)
{
    tempfolder folder;
    // A leftover under the temporary name must not stop the next flush from writing.
    putfile(filein(folder, "qopple_unlock.tmp"), "left over from a crash");
    {
        hoststores stores(folder.path);
        hoststore& s = stores.open("qopple_unlock");
        s.setint("a", 1);
        ASSERT_TRUE(s.flush());
        // The second flush has an existing file to replace, which the first did not.
        s.setint("a", 2);
        ASSERT_TRUE(s.flush());
    }
    EXPECT_FALSE(std::filesystem::exists(filein(folder, "qopple_unlock.tmp")));
    // Opening must read the store's own file and pay no heed to the temporary one, so the 2
    // flushed last is still found.
    putfile(filein(folder, "qopple_unlock.tmp"), "another torn write");
    hoststores again(folder.path);
    EXPECT_EQ(again.open("qopple_unlock").getint("a"), 2);
}

TEST(hoststore, changesleftunwrittenreachdiskwhentheprogramcloses)
{
    tempfolder folder;
    {
        hoststores stores(folder.path);
        hoststore& tele = stores.open("qopple_telesave");
        tele.setint("savex", 5);
        // Puts 5 on disk first, so that reading 104 later proves the final write happened.
        ASSERT_TRUE(tele.flush());
        tele.setint("savex", 104); // set, never flushed by the game
        hoststore& kept = stores.open("qopple_unlock");
        kept.setint("a", 1);
        ASSERT_TRUE(kept.flush());
        // Written since by someone else: a store without changes must not write over it.
        putfile(filein(folder, "qopple_unlock"), "qopple-store 1\n\"a\" = 9\nend 1\n");
        // Only the store changed since its last flush is written: savex goes from 5 to 104, while
        // the 9 put on disk behind the other store's back survives its 1 in memory.
        stores.flushunsaved();
    }
    hoststores again(folder.path);
    EXPECT_EQ(again.open("qopple_telesave").getint("savex"), 104);
    EXPECT_EQ(again.open("qopple_unlock").getint("a"), 9) << "an unchanged store is not rewritten";
}

TEST(hoststore, unreadablefileismovedasideandkept)
{
    const std::string valid = validfile();
    // Each case breaks one rule of the format. The binary one gives its length of 16 because it
    // holds zero bytes, and 2147483648 is one more than INT_MAX.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"binary junk", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"wrong header", "qopple-store 2\nend 0\n"},
        {"bad escape", "qopple-store 1\n\"a\" = \"\\q\"\nend 1\n"},
        {"raw newline in a text", "qopple-store 1\n\"a\" = \"x\ny\"\nend 1\n"},
        {"integer too big", "qopple-store 1\n\"a\" = 2147483648\nend 1\n"},
        {"key twice", "qopple-store 1\n\"a\" = 1\n\"a\" = 2\nend 2\n"},
        {"count wrong", "qopple-store 1\n\"a\" = 1\nend 2\n"},
        {"after the end", "qopple-store 1\nend 0\n\"a\" = 1\n"},
        {"junk after value", "qopple-store 1\n\"a\" = 1 2\nend 1\n"},
        {"unclosed array", "qopple-store 1\n\"a\" = [1, 2\nend 1\n"},
    };
    // Every way a write could be cut short.
    for (size_t n = 1; n < valid.size(); n++)
    {
        cases.emplace_back("cut at " + std::to_string(n), valid.substr(0, n));
    }
    for (const auto& [what, bytes] : cases)
    {
        // A new folder for each case, so a .bad file from an earlier one cannot satisfy the
        // checks.
        tempfolder folder;
        putfile(filein(folder, "qopple_unlock"), bytes);
        // Has to exist before the store is opened, since opening is what traces the bad file.
        tracecapture trace;
        hoststores stores(folder.path);
        hoststore& s = stores.open("qopple_unlock");
        // Nothing read before the fault may remain: with the wrong count, "a" = 1 is well formed,
        // yet the store must be empty.
        EXPECT_TRUE(s.data.empty()) << what;
        EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), bytes) << what;
        EXPECT_FALSE(std::filesystem::exists(filein(folder, "qopple_unlock"))) << what;
        ASSERT_EQ(trace.lines.size(), 1u) << what;
        EXPECT_NE(trace.lines[0].find("qopple_unlock.bad"), std::string::npos) << trace.lines[0];

        // With the bad file out of the way the store works normally, and its new file must leave
        // the kept one untouched.
        s.setint("fresh", 1);
        EXPECT_TRUE(s.flush()) << what;
        EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), bytes) << "the bad file stays";
    }
}

TEST(hoststore, anewerbadfilereplacestheolderone)
{
    tempfolder folder;
    putfile(filein(folder, "qopple_unlock.bad"), "older junk");
    putfile(filein(folder, "qopple_unlock"), "newer junk");
    tracecapture trace;
    hoststores stores(folder.path);
    stores.open("qopple_unlock");
    // One .bad file is kept per store, the latest; the trace has to say that an older one was
    // lost.
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), "newer junk");
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("replacing the older one"), std::string::npos);
}

TEST(hoststore, afilethatcannotbemovedasideisneverwrittenover)
{
    // A folder in the store's place can neither be read nor renamed onto the .bad file.
    tempfolder folder;
    // Both folders hold a file, since a folder can be renamed onto an empty folder on POSIX
    // systems but not onto a filled one.
    std::filesystem::create_directory(filein(folder, "qopple_unlock"));
    putfile(filein(folder, "qopple_unlock/inside"), "keep me");
    std::filesystem::create_directory(filein(folder, "qopple_unlock.bad"));
    putfile(filein(folder, "qopple_unlock.bad/inside"), "keep me too");
    tracecapture trace;
    hoststores stores(folder.path);
    hoststore& s = stores.open("qopple_unlock");
    // The store gives up its path and lives on in memory, which is why the flush below returns
    // false and leaves the folder alone.
    EXPECT_EQ(s.path, "");
    EXPECT_EQ(trace.lines.size(), 1u);
    s.setint("a", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock/inside")), "keep me");
}

TEST(hoststore, unsafenamesstayinmemory)
{
    tempfolder folder;
    tracecapture trace;
    hoststores stores(folder.path);
    // Names that are empty or hold separators, dots, spaces or newlines are refused. The last
    // would otherwise share its file with the set-aside copy of "qopple_unlock".
    const std::string names[] = {"",          "../escape",        "a/b", "name.txt", "with space",
                                 "new\nline", "qopple_unlock.bad"};
    for (const std::string& name : names)
    {
        hoststore& s = stores.open(name);
        s.setint("a", 1);
        EXPECT_EQ(s.path, "") << name;
        EXPECT_FALSE(s.flush()) << name;
        // Clearing removes a store's file, so without a path it must touch nothing either; the
        // checks after the loop cover this too.
        s.clear();
    }
    EXPECT_EQ(trace.lines.size(), std::size(names));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
    // "../escape" would land beside the scratch folder, where the emptiness check cannot see it.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(folder.path).parent_path() / "escape"));
}

TEST(hoststore, afolderthatcannotbemadekeepsstoresinmemory)
{
    // Nothing can be made under a regular file, whoever runs the test.
    tempfolder folder;
    putfile(filein(folder, "plainfile"), "x");
    tracecapture trace;
    hoststores stores(filein(folder, "plainfile") + "/sub");
    hoststore& a = stores.open("qopple_unlock");
    hoststore& b = stores.open("qopple_quicksave");
    a.setint("a", 1);
    EXPECT_FALSE(a.flush());
    EXPECT_EQ(a.getint("a"), 1);
    EXPECT_EQ(b.path, "");
    EXPECT_EQ(trace.lines.size(), 1u) << "traced once, not per store";
}

TEST(hoststore, afailedflushtracesandkeepsmemory)
{
    tempfolder folder;
    const std::string dir = filein(folder, "stores");
    hoststores stores(dir);
    hoststore& s = stores.open("qopple_unlock");
    s.setint("a", 1);
    // Removed only after the store was opened, so the failure falls in the flush and not in the
    // opening.
    std::filesystem::remove_all(dir);
    tracecapture trace;
    EXPECT_FALSE(s.flush());
    // A failed write must not cost the player the values still held in memory.
    EXPECT_EQ(s.getint("a"), 1);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("qopple_unlock"), std::string::npos);
}

TEST(hoststore, clearemptiesmemoryanddisk)
{
    tempfolder folder;
    {
        hoststores stores(folder.path);
        hoststore& s = stores.open("qopple_quicksave");
        s.setint("a", 1);
        ASSERT_TRUE(s.flush());
        // No flush follows: clearing by itself has to delete the file, or the old values would
        // return at the next start.
        s.clear();
        EXPECT_TRUE(s.data.empty());
        EXPECT_FALSE(std::filesystem::exists(filein(folder, "qopple_quicksave")));
    }
    hoststores again(folder.path);
    EXPECT_FALSE(again.open("qopple_quicksave").has("a"));
}

TEST(hoststore, defaultfolderfollowstheenvironment)
{
    tempfolder folder;
    putfile(filein(folder, "plainfile"), "x");
    // A null pointer means the variable is unset, which differs from set but empty; the table has
    // a case for both.
    struct envcase
    {
        const char* own;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const std::string root = folder.path;
    // The first usable variable wins, in field order. The first is taken as it stands, the second
    // gets /qopple added and the third /.local/share/qopple. Empty or relative values are passed
    // over, and a folder that cannot be made, as under a regular file, gives an empty result.
    const envcase cases[] = {
        {"/own/deep", "/xdg", "/home", root + "/own/deep"},
        {nullptr, "/xdg", "/home", root + "/xdg/qopple"},
        {"", "/xdg", "/home", root + "/xdg/qopple"},
        {nullptr, "relative", "/home", root + "/home/.local/share/qopple"},
        {nullptr, nullptr, "/home", root + "/home/.local/share/qopple"},
        {nullptr, nullptr, nullptr, ""},
        {"/plainfile/sub", nullptr, nullptr, ""},
    };
    // Same order as the fields of a case and as the values array below, since one index runs
    // through all of them.
    const char* names[] = {"QOPPLE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // The environment belongs to the whole process, so later tests would see these changes. The
    // values are copied because setenv may invalidate what getenv returned.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names)
    {
        const char* v = std::getenv(name);
        saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    tracecapture trace;
    for (const envcase& c : cases)
    {
        const char* values[] = {c.own, c.xdg, c.home};
        for (int i = 0; i < 3; i++)
        {
            if (!values[i])
            {
                unsetenv(names[i]);
            }
            else
            {
                // Absolute test paths live under the scratch folder.
                const std::string v = values[i][0] == '/' ? root + values[i] : values[i];
                setenv(names[i], v.c_str(), 1);
            }
        }
        const std::string dir = defaultstoredir();
        EXPECT_EQ(dir, c.expected);
        if (!dir.empty())
        {
            // The call also creates the folder it names, parents included, as none of these
            // existed before.
            EXPECT_TRUE(std::filesystem::is_directory(dir));
        }
    }
    // The checks above use EXPECT rather than ASSERT, so a failure does not return early and skip
    // this restoring. Variables that were unset before are unset again, not left empty.
    for (int i = 0; i < 3; i++)
    {
        if (saved[i])
        {
            setenv(names[i], saved[i]->c_str(), 1);
        }
        else
        {
            unsetenv(names[i]);
        }
    }
}

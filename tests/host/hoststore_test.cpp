// Stores on disk: every value kind reads back exactly, writes replace the file in one step, and
// a file that cannot be read is kept aside rather than lost.
#include "host/hoststore.h"

#include "host/storedir.h"
#include "host/storefolder.h"
#include "host/storetext.h"
#include "hosttestsupport.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// Checks the stores from their text format up to several processes sharing one folder. The usual
// path is to open a store, set values and flush inside a block, then open the folder again through
// a second hoststores, so that what is read comes from disk and not from memory. Where a warning
// matters, a tracecapture is made before the call that should cause it, and its lines are counted.
// Tests that may block, must be killed or need two writers fork a child, which must not return
// into the test runner.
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
    // INT_MIN has no positive counterpart in an int, so a reader that parsed the digits first and
    // negated afterwards would overflow on it.
    s.setint("min", INT_MIN);
    s.setint("max", INT_MAX);
    s.setint("negative", -1);
    s.setbool("yes", true);
    s.setbool("no", false);
    for (size_t i = 0; i < AWKWARD_TEXTS.size(); i++)
    {
        // Keys text0 to text16. The same list is stored again below as one array, where a quote,
        // comma or bracket inside a text could be taken for the array's own.
        s.settext("text" + std::to_string(i), AWKWARD_TEXTS[i]);
    }
    s.setintarray("besttimes", {-1, 0, INT_MAX, INT_MIN, 42});
    s.setboolarray("unlock", {true, false, false, true});
    s.settextarray("names", AWKWARD_TEXTS);
    // No element shows which kind of array this is, yet the map read back must equal the one
    // written.
    s.setintarray("empty", {});
    // Keys need the same escaping as texts: a bare quote would end the key and a bare newline the
    // line.
    s.settext("key with \"quotes\", = signs\nand a newline", "v");
    s.setint("", 7);
}

// Small, with every kind and an escape, so that cutting it at every length stays quick.
std::string validfile()
{
    hoststore s;
    s.setint("n", -12);
    s.setbool("b", true);
    // A quote that must be escaped, followed by a byte that is not valid UTF-8.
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
    std::map<std::string, storevalue> written;
    {
        hoststores stores = folderstores(folder.path);
        hoststore& s = stores.open("qopple_unlock");
        fillall(s);
        // Copied because the store itself goes at the end of this block.
        written = s.data;
        ASSERT_EQ(s.flush(), storestate::ondisk);
    }
    hoststores again = folderstores(folder.path);
    hoststore& s = again.open("qopple_unlock");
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
    // Entries come out sorted by key, whatever order they were set in, since the data is a map.
    // The last line gives their number, here 6, by which the reader notices lost entries.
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
    // Bools and integers convert both ways: true reads as 1, and an integer reads as true when it
    // is not 0. Arrays do so entry by entry, so {0, 3} becomes {false, true}.
    EXPECT_EQ(s.getint("t"), 1);
    EXPECT_EQ(s.getint("f"), 0);
    EXPECT_TRUE(s.getbool("five"));
    EXPECT_FALSE(s.getbool("zero"));
    EXPECT_EQ(s.getint("text"), 0) << "a text is not a number";
    EXPECT_EQ(s.gettext("five"), "");
    // A single value and an array do not stand in for each other: the array reads as 0, and the
    // integer 5 as an empty array.
    EXPECT_EQ(s.getint("ints"), 0);
    EXPECT_EQ(s.getboolarray("ints"), (std::vector<bool>{false, true}));
    EXPECT_EQ(s.getintarray("bools"), (std::vector<int>{1, 0}));
    EXPECT_TRUE(s.getintarray("five").empty());

    // A missing key reads as the empty value of the kind asked for, so only has() tells it from a
    // stored 0, false or empty text.
    EXPECT_FALSE(s.has("missing"));
    EXPECT_EQ(s.getint("missing"), 0);
    EXPECT_FALSE(s.getbool("missing"));
    EXPECT_EQ(s.gettext("missing"), "");
    EXPECT_TRUE(s.getintarray("missing").empty());
    EXPECT_TRUE(s.getboolarray("missing").empty());
    EXPECT_TRUE(s.gettextarray("missing").empty());

    s.setint("t", 9);
    EXPECT_EQ(s.getint("t"), 9) << "a key takes the kind last set";
    s.remove("t");
    EXPECT_FALSE(s.has("t"));
}

TEST(hoststore, samenamegivesthesamestore)
{
    // An empty folder name gives stores that live in memory alone.
    hoststores stores = folderstores("");
    hoststore& a = stores.open("qopple_quicksave");
    a.setint("x", 1);
    hoststore& b = stores.open("qopple_quicksave");
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &stores.open("qopple_telesave"));
    EXPECT_EQ(a.path, "");
    EXPECT_EQ(a.flush(), storestate::failed) << "a store in memory never reaches disk";
}

TEST(hoststore, flushreplacesthefileandignoresastaletemp)
{
    tempfolder folder;
    // A save is first written under the .tmp name. What an earlier run left there must neither
    // stop the next save nor remain after it.
    putfile(filein(folder, "qopple_unlock.tmp"), "left over from a crash");
    {
        hoststores stores = folderstores(folder.path);
        hoststore& s = stores.open("qopple_unlock");
        s.setint("a", 1);
        ASSERT_EQ(s.flush(), storestate::ondisk);
        s.setint("a", 2);
        ASSERT_EQ(s.flush(), storestate::ondisk);
    }
    EXPECT_FALSE(std::filesystem::exists(filein(folder, "qopple_unlock.tmp")));
    // This time the stale file is there while the store is opened, and the value must still come
    // from the real file.
    putfile(filein(folder, "qopple_unlock.tmp"), "another torn write");
    hoststores again = folderstores(folder.path);
    EXPECT_EQ(again.open("qopple_unlock").getint("a"), 2);
}

// The headless runner's own temporary folder skips the syncs; every write is still made whole
// in its call, and a failure is still reported there.
TEST(hoststore, anunsyncedwriteisstillwholeandreportsitsfailure)
{
    tempfolder folder;
    const std::string file = filein(folder, "qopple_quicksave");
    {
        hoststores stores = folderstores(folder.path, storewrites::atonce, filesync::unsynced);
        hoststore& s = stores.open("qopple_quicksave");
        s.setint("a", 1);
        ASSERT_EQ(s.flush(), storestate::ondisk);
        EXPECT_EQ(filetext(file), storetotext(s.data));
        s.clear();
        // An emptied store counts as on disk once its file is gone, as having no file and holding
        // no keys mean the same.
        EXPECT_EQ(s.state(), storestate::ondisk);
        EXPECT_FALSE(std::filesystem::exists(file));
        // A folder where the temporary file goes cannot be removed: the write fails, in the call.
        std::filesystem::create_directory(file + ".tmp");
        s.setint("a", 2);
        EXPECT_EQ(s.flush(), storestate::failed);
        // The clear above removed the file, so one found here would have been written without
        // going through the temporary name.
        EXPECT_FALSE(std::filesystem::exists(file));
        std::filesystem::remove(file + ".tmp");
        s.setint("a", 3);
        ASSERT_EQ(s.flush(), storestate::ondisk);
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    hoststores again = folderstores(folder.path);
    EXPECT_EQ(again.open("qopple_quicksave").getint("a"), 3);
}

TEST(hoststore, changesleftunwrittenreachdiskwhentheprogramcloses)
{
    tempfolder folder;
    {
        hoststores stores = folderstores(folder.path);
        hoststore& tele = stores.open("qopple_telesave");
        tele.setint("savex", 5);
        ASSERT_EQ(tele.flush(), storestate::ondisk);
        tele.setint("savex", 104); // set, never flushed by the game
        hoststore& kept = stores.open("qopple_unlock");
        kept.setint("a", 1);
        ASSERT_EQ(kept.flush(), storestate::ondisk);
        // Written since by someone else: a store without changes must not write over it.
        putfile(filein(folder, "qopple_unlock"), "qopple-store 1\n\"a\" = 9\nend 1\n");
        // Must run while the stores still exist. It writes those changed since their last flush,
        // here savex as 104, and passes over qopple_unlock, whose 1 in memory would otherwise
        // replace the 9 on disk.
        stores.flushunsaved();
    }
    hoststores again = folderstores(folder.path);
    EXPECT_EQ(again.open("qopple_telesave").getint("savex"), 104);
    EXPECT_EQ(again.open("qopple_unlock").getint("a"), 9) << "an unchanged store is not rewritten";
}

TEST(hoststore, unreadablefileismovedasideandkept)
{
    const std::string valid = validfile();
    // Each text breaks a rule of the format: 2147483648, for example, is INT_MAX plus one. The
    // junk is built with its length of 16, as a plain C string would end at its first zero byte.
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
        // A folder for each case, since a .bad file from the case before would push this one to a
        // numbered name.
        tempfolder folder;
        putfile(filein(folder, "qopple_unlock"), bytes);
        tracecapture trace;
        hoststores stores = folderstores(folder.path);
        hoststore& s = stores.open("qopple_unlock");
        // Nothing is kept from a rejected file, not even entries that were read before the fault,
        // such as the first "a" of the "key twice" case.
        EXPECT_TRUE(s.data.empty()) << what;
        EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), bytes) << what;
        EXPECT_FALSE(std::filesystem::exists(filein(folder, "qopple_unlock"))) << what;
        ASSERT_EQ(trace.lines.size(), 1u) << what;
        EXPECT_NE(trace.lines[0].find("qopple_unlock.bad"), std::string::npos) << trace.lines[0];

        // With the bad file moved away the name is free, and the store saves as usual.
        s.setint("fresh", 1);
        EXPECT_EQ(s.flush(), storestate::ondisk) << what;
        EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), bytes) << "the bad file stays";
    }
}

TEST(hoststore, everyrejectedfileiskept)
{
    tempfolder folder;
    // Takes one of the numbered names in advance. The first junk goes to .bad; the second finds
    // .bad and .bad.1 in use and becomes .bad.2; the third becomes .bad.3.
    putfile(filein(folder, "qopple_unlock.bad.1"), "kept by hand");
    const std::string junk[] = {"first junk", "second junk", "third junk"};
    tracecapture trace;
    for (const std::string& bytes : junk)
    {
        putfile(filein(folder, "qopple_unlock"), bytes);
        // Made anew in each round, because an already open name returns the store in memory and
        // the new junk would not be read.
        hoststores stores = folderstores(folder.path);
        stores.open("qopple_unlock");
    }
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), "first junk");
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad.1")), "kept by hand");
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad.2")), "second junk");
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad.3")), "third junk");
    ASSERT_EQ(trace.lines.size(), 3u);
    EXPECT_NE(trace.lines[2].find("qopple_unlock.bad.3"), std::string::npos) << trace.lines[2];
}

TEST(hoststore, afileoverthesizelimitiskeptaside)
{
    tempfolder folder;
    // The text alone is 1048576 bytes, so the file exceeds the limit by the rest of its lines. It
    // is otherwise well formed, which leaves its size as the only ground for refusing it.
    const std::string big =
        "qopple-store 1\n\"a\" = \"" + std::string(size_t(1) << 20, 'x') + "\"\nend 1\n";
    putfile(filein(folder, "qopple_unlock"), big);
    tracecapture trace;
    hoststores stores = folderstores(folder.path);
    hoststore& s = stores.open("qopple_unlock");
    EXPECT_TRUE(s.data.empty());
    EXPECT_EQ(filetext(filein(folder, "qopple_unlock.bad")), big);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("larger than 1048576 bytes"), std::string::npos)
        << trace.lines[0];
}

namespace
{
// What opening a store in a child process found; the child is killed when it takes too long,
// so a store that blocks or never ends fails the test instead of hanging it.
struct childopen
{
    // Stays false when the child had to be killed.
    bool finished = false;
    // Runs from before the fork until the child was seen to end, in steps of about 10 ms.
    double seconds = 0;
    // Empty when the child wrote nothing.
    std::string report;
};

// The child opens the store and sends a one-line summary through a pipe, while the parent polls
// for its end, at most 300 times 10 ms or about 3 s. If no pipe can be made, the result says
// unfinished, which fails the caller's check.
childopen openinchild(const std::string& dir, const std::string& name)
{
    int fds[2];
    if (::pipe(fds) != 0)
    {
        return {};
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::close(fds[0]);
        std::vector<std::string> lines;
        // Set before the stores are made, so that warnings from opening are caught. The lines are
        // gathered in the child's memory and reach the parent only through the report.
        sethosttracesink([&](const std::string& line) { lines.push_back(line); });
        hoststores stores = folderstores(dir);
        const hoststore& s = stores.open(name);
        // Gives, for example, "1 lines, 0 keys, path ''", then a colon and the first warning. The
        // caller compares only the part before the colon.
        const std::string report = std::to_string(lines.size()) + " lines, " +
                                   std::to_string(s.data.size()) + " keys, path '" + s.path + "'" +
                                   (lines.empty() ? "" : ": " + lines[0]);
        (void)!::write(fds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    childopen out;
    int status = 0;
    for (int waited = 0; waited < 300 && !out.finished; waited++)
    {
        // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended.
        out.finished = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!out.finished)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!out.finished)
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    char buffer[4096];
    // The child has ended and the parent closed its own writing end earlier, so this returns 0
    // instead of waiting when nothing was sent.
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    out.report = n > 0 ? std::string(buffer, size_t(n)) : "";
    ::close(fds[0]);
    return out;
}
} // namespace

TEST(hoststore, onlyregularfilesarereadasstores)
{
    struct special
    {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // A plain open of the pipe for reading would wait for a writer, and reading through the link
    // would find no end, which is why these are opened in a child.
    const special cases[] = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a folder",
         [](const std::string& p)
         {
             std::filesystem::create_directory(p);
             putfile(p + "/inside", "keep me");
         }},
    };
    for (const special& c : cases)
    {
        tempfolder folder;
        const std::string file = filein(folder, "qopple_unlock");
        c.make(file);
        // symlink_status looks at the link itself and not at what it points to, so a link replaced
        // by a file would show up below.
        const auto before = std::filesystem::symlink_status(file).type();
        const childopen opened = openinchild(folder.path, "qopple_unlock");
        EXPECT_TRUE(opened.finished) << c.what << ": still opening after 3 s";
        // Being finished only means within 3 s; this also rules out an open that waits for a while
        // and then gives up.
        EXPECT_LT(opened.seconds, 1.0) << c.what;
        // One warning, no keys and an empty path: the store falls back to memory, so it has no
        // path by which a later save could replace what lies there.
        EXPECT_EQ(opened.report.substr(0, opened.report.find(':')), "1 lines, 0 keys, path ''")
            << c.what << ": " << opened.report;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(file + ".bad")) << c.what << ": nothing is moved";
    }
}

TEST(hoststore, astaletempfileisneverwrittenthrough)
{
    struct stale
    {
        const char* what;
        std::function<void(const std::string& temp, const std::string& target)> make;
    };
    // Each of these would mislead a plain open for writing: through the first link it would
    // overwrite the target, through the second it would create one, and on the pipe it would wait
    // for a reader.
    const stale cases[] = {
        {"a link to a file",
         [](const std::string& temp, const std::string& target)
         {
             putfile(target, "precious");
             std::filesystem::create_symlink(target, temp);
         }},
        {"a link to nowhere", [](const std::string& temp, const std::string& target)
         { std::filesystem::create_symlink(target, temp); }},
        {"a pipe", [](const std::string& temp, const std::string&)
         { ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0); }},
    };
    for (const stale& c : cases)
    {
        tempfolder folder;
        // The target lies in a second folder, apart from the files the store makes itself.
        tempfolder elsewhere;
        const std::string target = filein(elsewhere, "target");
        const std::string temp = filein(folder, "qopple_unlock.tmp");
        c.make(temp, target);
        // True only for the link to a file. For the other cases the target must be as absent after
        // the save as before it.
        const bool hadtarget = std::filesystem::exists(target);
        {
            hoststores stores = folderstores(folder.path);
            hoststore& s = stores.open("qopple_unlock");
            s.setint("a", 1);
            EXPECT_EQ(s.flush(), storestate::ondisk) << c.what;
        }
        EXPECT_EQ(std::filesystem::exists(target), hadtarget) << c.what;
        if (hadtarget)
        {
            EXPECT_EQ(filetext(target), "precious") << c.what;
        }
        // A plain exists(temp) follows links and would report a link to nowhere as absent, so the
        // link itself is looked at.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp))) << c.what;
        hoststores again = folderstores(folder.path);
        EXPECT_EQ(again.open("qopple_unlock").getint("a"), 1) << c.what << ": the save lands";
    }
}

TEST(hoststore, akillatanymomentofasaveleavestheoldorthenewstore)
{
    tempfolder folder;
    // Two saves that differ throughout, large enough that a write takes a while.
    auto version = [](int v)
    {
        std::map<std::string, storevalue> data;
        data["v"] = v;
        // Version 0 is filled with the letter a and version 1 with b, so a mixture of the two
        // equals neither text.
        data["pad"] = std::string(size_t(200000), char('a' + v));
        return storetotext(data);
    };
    // A whole store is there from the start, so a child killed before its first save also leaves a
    // valid file.
    putfile(filein(folder, "qopple_quicksave"), version(0));
    // The fixed seed repeats the same delays in each run, though what a child is doing at that
    // moment still varies.
    std::mt19937 random(15);
    for (int round = 0; round < 40; round++)
    {
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            sethosttracesink([](const std::string&) {});
            hoststores stores = folderstores(folder.path);
            hoststore& s = stores.open("qopple_quicksave");
            // Alternates 1, 0, 1, 0 without end. The loop has no way out but the kill, so the
            // child does not go on into the parent's code.
            for (int v = 1;; v = 1 - v)
            {
                s.setint("v", v);
                s.settext("pad", std::string(size_t(200000), char('a' + v)));
                s.flush();
            }
        }
        // Between 0 and 29999 microseconds, so the kill may fall in the opening, in a write or
        // between two saves.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Read only after waitpid has collected the child, when it can no longer be writing. What
        // a killed save left under the temporary name stays for the next round to cope with.
        const std::string text = filetext(filein(folder, "qopple_quicksave"));
        EXPECT_TRUE(text == version(0) || text == version(1)) << "round " << round;
    }
}

TEST(hoststore, unsafenamesstayinmemory)
{
    tempfolder folder;
    tracecapture trace;
    hoststores stores = folderstores(folder.path);
    // A separator could lead out of the folder, and a dot could make the name collide with the
    // .tmp and .bad files kept for another store.
    const std::string names[] = {"",          "../escape",        "a/b", "name.txt", "with space",
                                 "new\nline", "qopple_unlock.bad"};
    for (const std::string& name : names)
    {
        hoststore& s = stores.open(name);
        s.setint("a", 1);
        EXPECT_EQ(s.path, "") << name;
        EXPECT_EQ(s.flush(), storestate::failed) << name;
        // For a store with a file this would delete it; here it must leave the disk alone.
        s.clear();
    }
    // One warning for each name in all, though each store was opened, flushed and cleared.
    EXPECT_EQ(trace.lines.size(), std::size(names));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
    // "../escape" would have landed beside the folder and not in it, so the parent is checked too.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(folder.path).parent_path() / "escape"));
}

TEST(hoststore, afolderthatcannotbemadekeepsstoresinmemory)
{
    // Nothing can be made under a regular file, whoever runs the test.
    tempfolder folder;
    putfile(filein(folder, "plainfile"), "x");
    tracecapture trace;
    hoststores stores = folderstores(filein(folder, "plainfile") + "/sub");
    hoststore& a = stores.open("qopple_unlock");
    hoststore& b = stores.open("qopple_quicksave");
    a.setint("a", 1);
    EXPECT_EQ(a.flush(), storestate::failed);
    // The failed flush does not cost the value, which can still be read for as long as the store
    // lives.
    EXPECT_EQ(a.getint("a"), 1);
    EXPECT_EQ(b.path, "");
    EXPECT_EQ(trace.lines.size(), 1u) << "traced once, not per store";
}

TEST(hoststore, afailedflushtracesandkeepsmemory)
{
    tempfolder folder;
    const std::string dir = filein(folder, "stores");
    hoststores stores = folderstores(dir);
    hoststore& s = stores.open("qopple_unlock");
    s.setint("a", 1);
    // Removed only after the open, so unlike a store that began in memory this one has a path, and
    // it is the write itself that fails.
    std::filesystem::remove_all(dir);
    tracecapture trace;
    EXPECT_EQ(s.flush(), storestate::failed);
    EXPECT_EQ(s.getint("a"), 1);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("qopple_unlock"), std::string::npos);
}

TEST(hoststore, clearemptiesmemoryanddisk)
{
    tempfolder folder;
    {
        hoststores stores = folderstores(folder.path);
        hoststore& s = stores.open("qopple_quicksave");
        s.setint("a", 1);
        ASSERT_EQ(s.flush(), storestate::ondisk);
        // Takes effect on disk without a flush.
        s.clear();
        EXPECT_TRUE(s.data.empty());
        EXPECT_FALSE(std::filesystem::exists(filein(folder, "qopple_quicksave")));
    }
    hoststores again = folderstores(folder.path);
    EXPECT_FALSE(again.open("qopple_quicksave").has("a"));
}

TEST(hoststore, defaultfolderfollowstheenvironment)
{
    tempfolder folder;
    putfile(filein(folder, "plainfile"), "x");
    struct envcase
    {
        // In these three fields nullptr leaves the variable unset, while "" sets it to an empty
        // value.
        const char* own;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const std::string root = folder.path;
    // The first variable is used as it stands, the second gets /qopple added and the third
    // /.local/share/qopple. An empty first one counts as unset and a relative second one is passed
    // over. The last case lies under a regular file, where no folder can be made, so the answer is
    // empty.
    const envcase cases[] = {
        {"/own/deep", "/xdg", "/home", root + "/own/deep"},
        {nullptr, "/xdg", "/home", root + "/xdg/qopple"},
        {"", "/xdg", "/home", root + "/xdg/qopple"},
        {nullptr, "relative", "/home", root + "/home/.local/share/qopple"},
        {nullptr, nullptr, "/home", root + "/home/.local/share/qopple"},
        {nullptr, nullptr, nullptr, ""},
        {"/plainfile/sub", nullptr, nullptr, ""},
    };
    const char* names[] = {"QOPPLE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // The environment belongs to the whole process, so the old values are put back for later
    // tests. The optional keeps an unset variable apart from an empty one.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names)
    {
        // Copied into a string straight away, as the pointer from getenv may not survive the
        // setenv calls below.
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
            // The folder is also created, with any missing parents: /own/deep takes two levels.
            EXPECT_TRUE(std::filesystem::is_directory(dir));
        }
    }
    // Reached even when a case went wrong, because the checks above are EXPECT, which does not
    // leave the test as ASSERT would.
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

TEST(hoststore, readeracceptsthespacingthefileformatallows)
{
    // The writer itself puts one space on each side of the equals sign and none at the ends of a
    // line; the reader must also take none, several, or some inside an array.
    const std::string cases[] = {
        "qopple-store 1\n  \"a\"=1  \nend 1\n",
        "qopple-store 1\n\"a\" = [ 1 , 2 ]\nend   1\n",
        "qopple-store 1\n\"a\" = 1\n  end 1  \n",
        "qopple-store 1\n end 0\n",
    };
    for (const std::string& text : cases)
    {
        std::map<std::string, storevalue> data;
        std::string error;
        EXPECT_TRUE(storefromtext(text, data, error)) << text << error;
    }
}

TEST(hoststore, whatthegamewritesitreadsagain)
{
    const size_t limit = size_t(1) << 20;
    const std::string old = "qopple-store 1\n\"a\" = \"old\"\nend 1\n";
    // Read in its compact spelling, 2 bytes an entry, a long array is written back at 3.
    std::string compact = "qopple-store 1\n\"a\"=[0";
    // Starts at 1 because the first entry is already there. The 400000 entries take about 800000
    // bytes here, below the limit of 1048576, but about 1200000 once written with a space after
    // each comma.
    for (int n = 1; n < 400000; n++)
    {
        compact += ",0";
    }
    compact += "]\nend 1\n";
    ASSERT_LT(compact.size(), limit);
    // The size of a file whose only text is empty. Adding limit - frame letters, none of which
    // needs escaping, makes a file of exactly 1048576 bytes.
    const size_t frame = storetotext({{"a", std::string()}}).size();
    struct sized
    {
        const char* what;
        // What lies on disk before the store is opened.
        std::string before;
        std::function<void(hoststore&)> change;
        // Whether the changed store may be written; if not, the flush must fail and the old file
        // stay.
        bool fits;
    };
    const sized cases[] = {
        {"at the limit", old,
         [&](hoststore& s) { s.settext("a", std::string(limit - frame, 'x')); }, true},
        {"one byte past it", old,
         [&](hoststore& s) { s.settext("a", std::string(limit - frame + 1, 'x')); }, false},
        {"a compact file written back", compact, [](hoststore& s) { s.setint("b", 1); }, false},
    };
    for (const sized& c : cases)
    {
        tempfolder folder;
        const std::string file = filein(folder, "qopple_unlock");
        putfile(file, c.before);
        std::map<std::string, storevalue> changed;
        {
            hoststores stores = folderstores(folder.path);
            hoststore& s = stores.open("qopple_unlock");
            // Also shows that the compact file was accepted on reading, so only writing it back
            // can fail.
            ASSERT_TRUE(s.has("a")) << c.what;
            c.change(s);
            changed = s.data;
            tracecapture trace;
            // An oversized store has to be refused at this point: once on disk, it would be moved
            // aside by the next open and the player's data would seem gone.
            EXPECT_EQ(s.flush(), c.fits ? storestate::ondisk : storestate::failed) << c.what;
            ASSERT_EQ(trace.lines.size(), c.fits ? 0u : 1u) << c.what;
            if (!c.fits)
            {
                EXPECT_NE(trace.lines[0].find("more than the 1048576"), std::string::npos)
                    << trace.lines[0];
                EXPECT_EQ(filetext(file), c.before) << c.what << ": the file on disk stays";
                // The change remains marked as pending, so a later flush can try it again.
                EXPECT_TRUE(s.unsaved) << c.what;
            }
        }
        tracecapture trace;
        hoststores again = folderstores(folder.path);
        hoststore& s = again.open("qopple_unlock");
        // lines[0] is evaluated only when the check fails, and then the list is not empty.
        EXPECT_TRUE(trace.lines.empty()) << c.what << ": " << trace.lines[0];
        if (c.fits)
        {
            EXPECT_EQ(s.data, changed) << c.what;
        }
        else
        {
            EXPECT_TRUE(s.has("a")) << c.what;
            // Key b was set only in memory, so finding it here would mean the refused write had
            // reached the file.
            EXPECT_FALSE(s.has("b")) << c.what;
        }
        EXPECT_FALSE(std::filesystem::exists(file + ".bad")) << c.what;
    }
}

namespace
{
// Holds the lock that writers into the folder take turns under.
class heldfolder
{
public:
    // Locks the folder itself through its own descriptor, waiting for any present holder. Such a
    // lock belongs to the open descriptor and not to the process, so it also keeps out a writer in
    // this process that opens the folder for itself.
    explicit heldfolder(const std::string& dir) : fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY))
    {
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
    }
    ~heldfolder() { release(); }
    void release()
    {
        if (fd >= 0)
        {
            ::close(fd);
            // Closing the only descriptor gives up the lock. Marking it closed lets the destructor
            // follow an explicit release without closing the same number twice.
            fd = -1;
        }
    }

private:
    int fd;
};

// Asks until the store's last write is settled, for at most five seconds.
storestate settled(hoststore& s)
{
    // Tries up to 500 times, 10 ms apart. If the write is still under way after that, writing is
    // returned and the caller's comparison fails.
    storestate now = s.state();
    for (int n = 0; n < 500 && now == storestate::writing; n++)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        now = s.state();
    }
    return now;
}
} // namespace

TEST(hoststore, abackgroundwritenevermakesitscallerwait)
{
    tempfolder folder;
    const std::string file = filein(folder, "qopple_quicksave");
    hoststores stores = folderstores(folder.path, storewrites::background);
    hoststore& s = stores.open("qopple_quicksave");
    // Declared after stores and therefore destroyed before it, so the lock cannot still be held
    // when stores finishes its pending writes.
    heldfolder held(folder.path);
    s.setint("v", 1);
    const auto start = std::chrono::steady_clock::now();
    // A flush that waited for the lock would hang here, since this same thread releases it further
    // down.
    EXPECT_EQ(s.flush(), storestate::writing);
    s.setint("v", 2);
    // Asked for while the first write is still held up. In the end the file must hold 2, the later
    // value.
    EXPECT_EQ(s.flush(), storestate::writing);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    // Gives the background write time to reach the lock; without this pause a missing file might
    // only mean that it had not started.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(s.state(), storestate::writing) << "the disk is still held";
    EXPECT_FALSE(std::filesystem::exists(file));
    held.release();
    EXPECT_EQ(settled(s), storestate::ondisk);
    hoststores again = folderstores(folder.path);
    EXPECT_EQ(again.open("qopple_quicksave").getint("v"), 2);
}

TEST(hoststore, everybackgroundwriteaskedforreachesdiskbeforetheprogramends)
{
    tempfolder folder;
    {
        hoststores stores = folderstores(folder.path, storewrites::background);
        hoststore& s = stores.open("qopple_quicksave");
        hoststore& other = stores.open("qopple_unlock");
        for (int v = 1; v <= 50; v++)
        {
            s.setint("v", v);
            // Either writing or ondisk is right, depending on how fast the background work goes.
            EXPECT_NE(s.flush(), storestate::failed);
        }
        other.setint("w", 7);
        other.flush();
        // The order of requests must hold across the clear: if a write of v came through after it,
        // v would still be in the file beside "after".
        s.clear();
        s.setint("after", 1);
        s.flush();
    }
    hoststores again = folderstores(folder.path);
    EXPECT_EQ(again.open("qopple_quicksave").data,
              (std::map<std::string, storevalue>{{"after", 1}}));
    EXPECT_EQ(again.open("qopple_unlock").getint("w"), 7);
}

TEST(hoststore, afailedbackgroundwriteistracedonceandtriedagainatclose)
{
    tempfolder folder;
    const std::string dir = filein(folder, "stores");
    {
        hoststores stores = folderstores(dir, storewrites::background);
        hoststore& s = stores.open("qopple_unlock");
        std::filesystem::remove_all(dir);
        tracecapture trace;
        s.setint("a", 1);
        // The write may still be running or have failed already, so only a claim of success is
        // wrong.
        EXPECT_NE(s.flush(), storestate::ondisk);
        EXPECT_EQ(settled(s), storestate::failed);
        // Asking again gives the same answer and adds no second warning, as the count below shows.
        EXPECT_EQ(s.state(), storestate::failed);
        ASSERT_EQ(trace.lines.size(), 1u);
        EXPECT_NE(trace.lines[0].find("qopple_unlock: not written"), std::string::npos)
            << trace.lines[0];
        EXPECT_TRUE(s.unsaved);
        // Brings back what the write lacked. The store is still marked unsaved, so flushunsaved
        // includes it this time.
        std::filesystem::create_directory(dir);
        stores.flushunsaved();
    }
    hoststores again = folderstores(dir);
    EXPECT_EQ(again.open("qopple_unlock").getint("a"), 1);
}

TEST(hoststore, twogamesononefolderlosenosave)
{
    tempfolder folder;
    const std::string file = filein(folder, "qopple_quicksave");
    // Each game saves in turn with the other, as fast as it can; a failed save, or a file that
    // is not one whole store, counts against it.
    auto play = [&](int who)
    {
        sethosttracesink([](const std::string&) {});
        // Made inside the child, after the fork, so the two games share only the folder and no
        // open store.
        hoststores stores = folderstores(folder.path);
        hoststore& s = stores.open("qopple_quicksave");
        int faults = 0;
        for (int n = 0; n < 150; n++)
        {
            s.setint("who", who);
            s.setint("n", n);
            s.settext("pad", std::string(size_t(20000), char('a' + who)));
            faults += s.flush() == storestate::ondisk ? 0 : 1;
            std::map<std::string, storevalue> read;
            std::string error;
            // The file may hold the other game's save by now, so its values are not compared: it
            // only has to read as a whole store with the three keys who, n and pad.
            faults += storefromtext(filetext(file), read, error) && read.size() == 3 ? 0 : 1;
        }
        return faults;
    };
    pid_t games[2];
    for (int who = 0; who < 2; who++)
    {
        games[who] = ::fork();
        // The child must leave here, or it would start games of its own and run the remaining
        // tests. Its faults can reach 300, but an exit status carries only 8 bits, and 256 would
        // arrive as 0, hence the cap at 100.
        if (games[who] == 0)
        {
            ::_exit(std::min(play(who), 100));
        }
    }
    for (pid_t game : games)
    {
        // Starts as a value that does not read as a normal exit, so a waitpid that failed would
        // not pass for success.
        int status = -1;
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves lost or torn";
    }
    // The last save of either reads back.
    hoststores again = folderstores(folder.path);
    // Both games count up to 149, so the answer is the same whichever saved last.
    EXPECT_EQ(again.open("qopple_quicksave").getint("n"), 149);
}

// The certificate of a level's proof: the document hash it holds is FNV-1a of the file's bytes,
// a written certificate reads back as it was, and a damaged one is refused with its line.
#include "levels/levelcertificate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

// These tests take a certificate from the hash of a document, through writing and reading it back,
// to parsing damaged text. The hash ties the rest together: documenthash works on bytes in memory,
// hashfile must give the same value for a file, and parse accepts a document line only in that
// 16-digit lower-case form. Failures come back as text and success as nullopt, so the tests
// compare whole messages.
TEST(levelcertificate, documenthashisfnv1aofthebytes)
{
    // With no bytes to mix in, the result is the 64-bit FNV-1a offset basis itself.
    EXPECT_EQ(levelcertificate::documenthash(""), "cbf29ce484222325");
    EXPECT_EQ(levelcertificate::documenthash("a"), "af63dc4c8601ec8c");
    // Every byte counts, line ends included.
    EXPECT_NE(levelcertificate::documenthash("<a/>\n"), levelcertificate::documenthash("<a/>\r\n"));
}

TEST(levelcertificate, writtencertificatereadsbackandhashesthefile)
{
    const std::string dir = ::testing::TempDir();
    const std::string document = dir + "/certificate_level.xml";
    const std::string bytes = "<MapData version=\"2\">\r\n</MapData>\n";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // hashfile reads them. Binary mode keeps the mixed line ends as they are.
    std::ofstream(document, std::ios::binary) << bytes;
    levelcertificate c;
    ASSERT_FALSE(levelcertificate::hashfile(document, c.document));
    EXPECT_EQ(c.document, levelcertificate::documenthash(bytes));
    c.lines = {"level 0 10x8", "room 0,0 from L 2-7 down: R 12-17 down, trinket 0"};
    const std::string proof = dir + "/certificate_level.proof";
    ASSERT_FALSE(c.write(proof));
    levelcertificate back;
    ASSERT_EQ(levelcertificate::read(proof, back), std::nullopt);
    EXPECT_EQ(back.document, c.document);
    EXPECT_EQ(back.lines, c.lines);
    // The document has to be gone before the last check, which expects hashfile to report it
    // missing.
    std::remove(document.c_str());
    std::remove(proof.c_str());
    EXPECT_EQ(levelcertificate::hashfile(document, c.document), document + ": no such file");
}

TEST(levelcertificate, damagedcertificatesarerefusedwiththeirline)
{
    const std::string good = "0123456789abcdef";
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {"document " + good + "\n", "p:1: a certificate starts with \"version 2\""},
        {"# note\nversion 3\ndocument " + good + "\n",
         "p:2: a certificate starts with \"version 2\""},
        {"version 1\nlevel 0\n", "p: no document line"},
        {"", "p: no document line"},
        {"version 1\ndocument 0123456789ABCDEF\n", "p:2: expected document and 16 lower-case hex "
                                                   "digits"},
        {"version 1\ndocument 0123\n", "p:2: expected document and 16 lower-case hex digits"},
        {"version 1\ndocument\n", "p:2: expected document and 16 lower-case hex digits"},
        {"version 1\ndocument " + good + "\ndocument " + good + "\n",
         "p:3: a second document line"},
    };
    for (const auto& c : cases)
    {
        levelcertificate out;
        EXPECT_EQ(levelcertificate::parse(c.text, "p", out), c.error) << c.text;
    }
    // A certificate of the first version, without witnesses, is still read for its hash.
    levelcertificate out;
    EXPECT_EQ(levelcertificate::parse("version 1\r\ndocument " + good + "\r\n", "p", out),
              std::nullopt);
    EXPECT_EQ(out.document, good);
    EXPECT_EQ(out.version, 1);
    // Parsing into the same object shows that the version is replaced, from 1 to 2, and that
    // version 2 may have nothing after its document line.
    EXPECT_EQ(levelcertificate::parse("version 2\ndocument " + good + "\n", "p", out),
              std::nullopt);
    EXPECT_EQ(out.version, 2);
}

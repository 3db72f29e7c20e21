// Bad sound sources: every fault names its file and line, and the tool exits with an error
// instead of writing a sound.
#include "synth/renderer.h"
#include "synth/sourceerror.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace
{
// One faulty source and the error it must cause. The text is passed under the name in file, whose
// extension decides whether it is read as an effect or a song. A line of 0 means the fault belongs
// to the source as a whole, and message need only be a part of the error text.
struct badsource
{
    const char* file;
    const char* text;
    int line;
    const char* message;
};

// Three complete lines that define instrument a but play nothing, so a test must add a tone line
// to get an effect that renders.
const std::string TONE = "instrument a\n  wave pulse\nend\n";
const std::string SONG = "tempo 120\ninstrument a\nend\nchannel one a\n";

const badsource BADSOURCES[] = {
    {"a.sfx", "volume 0.5\nloudness 3\n", 2, "unknown effect setting 'loudness'"},
    {"a.sfx", "instrument a\n  duty 2\nend\n", 2, "'2' is out of range"},
    {"a.sfx", "instrument a\n  attack fast\nend\n", 2, "'fast' is not a number"},
    {"a.sfx", "instrument a\n  wave sine\nend\n", 2, "unknown wave 'sine'"},
    {"a.sfx", "instrument a\n  wave pulse\n", 1, "instrument 'a' has no 'end'"},
    {"a.sfx", "instrument C4\nend\n", 1, "reads as a note"},
    {"a.sfx", "instrument b from a\nend\n", 1, "no instrument 'a' to start from"},
    {"a.sfx", "instrument a\n  vibrato 0.5\nend\n", 2, "'vibrato' is missing a value"},
    {"a.sfx", "tone b at 0 length 0.1\n", 1, "no instrument 'b'"},
    {"a.sfx", "instrument a\nend\ntone a at 0\n", 3, "the tone needs a 'length'"},
    {"a.sfx", "instrument a\nend\ntone a at\n", 3, "'tone' is missing a value after 'at'"},
    {"a.sfx", "instrument a\nend\ntone a at 0 length 0.1 loud 2\n", 3,
     "unknown tone setting 'loud'"},
    {"a.sfx", "instrument a\nend\ntone a at 9.9 length 1\n", 3, "runs past 10 seconds"},
    {"a.sfx", "instrument a\n  wave pulse\nend\n", 0, "the effect has no 'tone'"},
    {"a.sfx", "instrument a\n  volume 0\nend\ntone a at 0 length 0.1\n", 0, "renders to silence"},
    {"a.sfx", "use missing.inst\n", 1, "cannot read"},
    {"a.txt", "volume 1\n", 0, "a source is an effect (.sfx) or a song (.song)"},
    {"b.song", "tempo 1000\n", 1, "'1000' is out of range"},
    {"b.song", "speed 3 4\n", 1, "unknown song setting 'speed'"},
    {"b.song", "mode forever\n", 1, "'mode' is 'loop' or 'jingle'"},
    {"b.song", "channel one a\n", 1, "no instrument 'a'"},
    {"b.song", "tempo 120\ninstrument a\nend\nchannel one a\nchannel one a\n", 5,
     "channel 'one' is already defined"},
    {"b.song", "tempo 120\ninstrument a\nend\nchannel one a\npattern p 4\n  one C4 - .\nend\n", 6,
     "channel 'one' has 3 rows in pattern 'p' of 4"},
    {"b.song", "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one H4 .\nend\n", 6,
     "'H4' is neither a note nor an instrument"},
    {"b.song", "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  two C4 .\nend\n", 6,
     "no channel 'two'"},
    {"b.song", "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one C4 .\n", 5,
     "pattern 'p' has no 'end'"},
    {"b.song",
     "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one C4 .\nend\norder p q\n", 8,
     "no pattern 'q'"},
    {"b.song",
     "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one C4 .\nend\n"
     "pattern q 4\n  one C4 . . .\nend\norder p,q\n",
     11, "joins patterns of different lengths"},
    {"b.song",
     "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one C4 .\nend\n"
     "pattern q 2\n  one D4 .\nend\norder p,q\n",
     11, "plays channel 'one' twice"},
    {"b.song",
     "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one C4 .\nend\norder p+30\n", 8,
     "'+30' is out of range"},
    {"b.song", "tempo 120\ninstrument a\nend\nchannel one a\npattern p 2\n  one C4 .\nend\n", 0,
     "the song has no 'order'"},
};

std::string located(const badsource& bad)
{
    std::string at = std::string(bad.file) + ":";
    return bad.line > 0 ? at + std::to_string(bad.line) + ": " : at + " ";
}

TEST(synthformat, faultsnamefileandline)
{
    for (const badsource& bad : BADSOURCES)
    {
        SCOPED_TRACE(bad.text);
        try
        {
            synth::rendertext(bad.file, bad.text);
            // This does not end the loop, so the remaining rows are still tried after one is
            // wrongly accepted.
            ADD_FAILURE() << "accepted a bad source";
        }
        catch (const synth::sourceerror& fault)
        {
            std::string text = fault.what();
            EXPECT_EQ(fault.line, bad.line) << text;
            // Searching backwards from position 0 can match only at the very start, so the
            // location must open the message.
            EXPECT_EQ(text.rfind(located(bad), 0), 0u) << text;
            EXPECT_NE(text.find(bad.message), std::string::npos) << text;
        }
    }
}

TEST(synthformat, faultinsharedfilenamesthatfile)
{
    tempfolder folder;
    std::filesystem::path dir = folder.path;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // render reads it. The bad pan is on its third line.
    std::ofstream(dir / "kit.inst") << "instrument a\n  wave pulse\n  pan 3\nend\n";
    try
    {
        synth::rendertext((dir / "song.song").string(), "use kit.inst\n");
        ADD_FAILURE() << "accepted a bad shared file";
    }
    catch (const synth::sourceerror& fault)
    {
        EXPECT_EQ(fault.file, (dir / "kit.inst").string());
        EXPECT_EQ(fault.line, 3);
    }
}

// The sharp in C#5 is part of the note, while a word that starts with # begins a comment.
TEST(synthformat, sharpsarenotcomments)
{
    // If the # inside C#5 began a comment, the length after it would be lost, and a tone without a
    // length is refused.
    synth::stereobuffer sound = synth::rendertext(
        "a.sfx", TONE + "tone a at 0 note C#5 length 0.1 # note F5 would be wrong\n");
    EXPECT_GT(sound.frames(), 4000u);
}

// Runs the built synthesizer as a separate process, so that its exit codes, error output and files
// are tested as a user meets them.
class synthtool : public ::testing::Test
{
protected:
    // Each test has a folder of its own, so tests running side by side share no files.
    tempfolder folder;
    // Members are initialised in the order they are declared, so folder must stay above dir.
    std::filesystem::path dir = folder.path;

    // Returns the tool's exit code, or -1 if the process did not exit normally. Each run
    // overwrites err.txt, so errors() tells of the latest run only.
    int run(const std::string& arguments)
    {
        std::string command =
            std::string(QOPPLE_SYNTH) + " " + arguments + " 2> " + (dir / "err.txt").string();
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string errors()
    {
        std::ifstream in(dir / "err.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(synthtool, badsourceexitswithlocatedmessageandnofile)
{
    std::string source = (dir / "bad.sfx").string();
    std::ofstream(source) << "volume 0.5\ninstrument a\n  duty nine\nend\n";
    std::string out = (dir / "bad.ogg").string();
    // Exit code 1 means the sound could not be made; 2 is kept for a wrong command line.
    EXPECT_EQ(run("ogg " + source + " " + out), 1);
    EXPECT_NE(errors().find(source + ":3: 'nine' is not a number"), std::string::npos) << errors();
    EXPECT_FALSE(std::filesystem::exists(out));
    // Output under the .part name must be gone too, not just the finished file.
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
}

TEST_F(synthtool, missingsourceandbadusagefail)
{
    EXPECT_EQ(run("wav " + (dir / "none.sfx").string() + " " + (dir / "x.wav").string()), 1);
    EXPECT_NE(errors().find("none.sfx: cannot read the file"), std::string::npos) << errors();
    // An unknown format and a missing output path both count as wrong usage.
    EXPECT_EQ(run("mp3 a.sfx b.mp3"), 2);
    EXPECT_EQ(run("ogg a.sfx"), 2);
    // A good source with nowhere to write it: an error, and no partial file left behind.
    std::string source = (dir / "good.sfx").string();
    std::ofstream(source) << TONE << "tone a at 0 note A4 length 0.1\n";
    // The folder "missing" is never created, so the source renders but opening the output fails.
    std::string out = (dir / "missing" / "good.ogg").string();
    EXPECT_EQ(run("ogg " + source + " " + out), 1);
    EXPECT_NE(errors().find(out + ": cannot write the file"), std::string::npos) << errors();
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
}

TEST_F(synthtool, writeswavthatholdstherender)
{
    std::string source = (dir / "good.sfx").string();
    std::ofstream(source) << TONE << "tone a at 0 note A4 length 0.5\n";
    std::string out = (dir / "good.wav").string();
    // Stops the test here on failure, since file_size throws if the file does not exist.
    ASSERT_EQ(run("wav " + source + " " + out), 0) << errors();
    // Renders the same source again inside the test, which works as a measure because equal
    // sources give equal lengths.
    synth::stereobuffer sound = synth::renderfile(source);
    // 44 bytes of header, then 16-bit stereo frames.
    EXPECT_EQ(std::filesystem::file_size(out), 44 + sound.frames() * 4);
}
} // namespace

// The script sources on any text: the checker reads, expands and checks them, and the
// interpreter runs the first script they hold in a room of the world for a few frames; each
// gives problems or play, never a crash. Every input starts from the same moment of play.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "host/hostservices.h"
#include "host/hosttrace.h"
#include "scripts/scriptchecker.h"
#include "scripts/scriptfiller.h"
#include "scripts/scriptforms.h"
#include "scripts/scriptloops.h"
#include "shell/statebundle.h"

#include <cstddef>
#include <cstdint>

namespace
{
constexpr int FRAMES = 12;

struct session
{
    headlessgame run{""};
    statebundle start;

    session() : start(enter(run)) {}

    static Main& enter(headlessgame& run)
    {
        enterworldroom(*run.game, 113, 105, 152, 112, 0);
        return *run.game;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One game for the whole run, put back to the same moment before each input: booting it
    // for each would drown the interpreter's cost.
    static session* s = []
    {
        sethosttracesink([](const std::string&) {});
        return new session();
    }();
    std::vector<scriptsourcefile> files(1);
    files[0].path = "fuzz.txt";
    if (readscriptsources(std::string(reinterpret_cast<const char*>(data), size), files[0].scripts))
    {
        return 0;
    }
    expandscriptforms(files[0]);
    checkscriptsources(files);
    checkscriptloops(files);
    checkscriptfiller(files, nullptr);
    if (files[0].scripts.empty())
    {
        return 0;
    }
    Main& m = *s->run.game;
    s->start.restore(m);
    for (const scriptsource& script : files[0].scripts)
    {
        m.script.library.addfixture(script.name, script.lines);
    }
    m.script.load(files[0].scripts[0].name);
    for (int f = 0; f < FRAMES && !host().quitrequested; f++)
    {
        s->run.step();
    }
    m.script.library.clearfixtures();
    host().quitrequested = false;
    return 0;
}

// qopple-headless: runs the game without a window, frame by frame, with scripted controller
// events, and prints traces, screenshots and the audio log.
#include "common/toolargs.h"
#include "graphics/graphicsconstants.h"
#include "harness/dumproom.h"
#include "harness/dumpscript.h"
#include "harness/leveldump.h"
#include "harness/playstart.h"
#include "harness/replaydigests.h"
#include "harness/runneroptions.h"
#include "harness/statedigest.h"
#include "harness/textadvance.h"
#include "harness/traceregistry.h"
#include "host/hostservices.h"
#include "host/pngcodec.h"
#include "playerlevels/editor.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace
{
// docs/headless.md says what each option does.
const char* const USAGE =
    "usage: qopple-headless [OPTION]...\n"
    "runs the game without a window; docs/headless.md describes every option:\n"
    "  --frames N  --store-dir DIR  --display WxH  --seed S  --input FILE\n"
    "  --trace FIELDS  --trace-every K  --screenshot FRAME:FILE.png  --audio-log\n"
    "  --focus FRAME:0|1  --set FIELD=VALUE  --play-room FILE  --room X,Y  --player X,Y[,G]\n"
    "  --start-mode N  --load-quick  --quicksave-at FRAME  --explore-all\n"
    "  --digest  --digest-every K  --check-digests FILE\n"
    "  --scripts FILE  --run-script NAME  --custom-script FILE  --dump-script NAME\n"
    "  --script-log  --list-scripts  --advance [K]\n"
    "  --dump-room X,Y  --dump-level N|FILE[@N]  --play-level N|FILE[@N]  --continue-level N\n"
    "  --minimap FILE.png  --help";

int fail(const std::string& message)
{
    std::cerr << "qopple-headless: " << message << "\n";
    return 2;
}

// A level document from a file in place of the shipped one, when one is given.
std::optional<std::string> levelfile(const runneroptions::levelchoice& level)
{
    return level.file.empty() ? std::nullopt : replacelevel(level.file, level.index);
}

// The level's minimap picture, when asked for.
std::optional<std::string> minimapfile(Main& m, const runneroptions& options)
{
    if (!options.minimap.empty() && !writepng(m.gxgfx.images[12], options.minimap))
    {
        return "cannot write minimap " + options.minimap;
    }
    return std::nullopt;
}

// --dump-level: the level as JSON, or with --dump-room one of its rooms.
int dumpplayerlevel(Main& m, const runneroptions& options)
{
    const runneroptions::levelchoice& level = *options.dumplevel;
    if (auto error = levelfile(level))
    {
        return fail(*error);
    }
    preparelevel(m, level.index);
    if (auto error = minimapfile(m, options))
    {
        return fail(*error);
    }
    if (options.dumproom)
    {
        dumproom(m, options.dumproom->first, options.dumproom->second, std::cout);
    }
    else
    {
        dumplevel(m, level.index, std::cout);
    }
    return 0;
}

// --play-level and --continue-level: a level started as its card starts it.
std::optional<std::string> startlevelplay(Main& m, const runneroptions& options)
{
    if (auto error = levelfile(*options.playlevel))
    {
        return error;
    }
    startplayerlevel(m, options.playlevel->index, options.continuelevel);
    return minimapfile(m, options);
}

// --set: each field assigned in turn; the first one refused is the error. Before the room of
// --room is entered there is no player yet: a set of one waits for the assignment after the
// start of play.
std::optional<std::string> applysets(Main& m, const runneroptions& options, bool beforeroom)
{
    const traceregistry& registry = gametraceregistry();
    for (const auto& [name, value] : options.sets)
    {
        traceregistry::binding b;
        registry.resolve(name, b);
        if (beforeroom && b.isplayer && m.obj.getplayer() < 0)
        {
            continue;
        }
        if (auto error = registry.checkindex(m, b))
        {
            return error;
        }
        if (!registry.set(m, b, value))
        {
            const std::optional<fieldrange>& range = b.f->range;
            return "cannot set " + name + " to " + shownvalue(value) +
                   (range ? " (it takes " + std::to_string(range->lo) + " to " +
                                std::to_string(range->hi) + ")"
                          : "");
        }
    }
    return std::nullopt;
}

// A fresh folder for the stores when none is given; removed again at the end.
struct tempdir
{
    std::string path;
    tempdir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qopple-headless-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
        {
            path = pattern;
        }
    }
    ~tempdir()
    {
        std::error_code ignored;
        if (!path.empty())
        {
            std::filesystem::remove_all(path, ignored);
        }
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (askedforhelp(argc, argv, USAGE))
    {
        return 0;
    }
    runneroptions options;
    if (auto error = parserunneroptions(std::vector<std::string>(argv + 1, argv + argc), options))
    {
        return fail(*error);
    }
    for (const auto& [frame, file] : options.screenshots)
    {
        if (frame > options.frames)
        {
            return fail("screenshot frame " + std::to_string(frame) + " is past the last frame");
        }
    }
    tempdir temp;
    const std::string storedir = options.storedir.empty() ? temp.path : options.storedir;
    if (storedir.empty())
    {
        return fail("cannot make a temporary folder for the stores");
    }

    fixtureroom room;
    if (!options.playroom.empty())
    {
        if (auto error = readfixtureroom(options.playroom, room))
        {
            return fail(*error);
        }
    }
    if (options.player)
    {
        room.playerx = options.player->x;
        room.playery = options.player->y;
        room.gravity = options.player->gravity;
    }

    std::vector<digestpoint> recorded;
    if (!options.checkdigests.empty())
    {
        if (auto error = readdigests(options.checkdigests, recorded))
        {
            return fail(*error);
        }
    }

    // The stores of a folder removed at the end never outlive the run: their writes are made
    // whole inside the frame as ever, but nothing waits for the disk.
    headlessgame run(storedir, options.displaywidth, options.displayheight, options.seed,
                     options.storedir.empty() ? filesync::unsynced : filesync::synced);
    run.host.audio.keeplog = options.audiolog;
    scriptclass& script = run.game->script;
    for (const scriptsource& s : options.scripts)
    {
        script.library.addfixture(s.name, s.lines);
    }
    if (options.customscript)
    {
        editor::customscript = *options.customscript;
    }
    if (options.listscripts)
    {
        listscripts(*run.game, std::cout);
        return 0;
    }
    if (options.scriptlog)
    {
        script.onevent = [&run](const std::string& event, const std::string& what)
        { std::cout << scriptlogline(*run.game, run.host.audio.frame, event, what) << "\n"; };
    }
    if (!options.playroom.empty())
    {
        enterfixtureroom(*run.game, room);
    }
    if (options.playlevel)
    {
        if (auto error = startlevelplay(*run.game, options))
        {
            return fail(*error);
        }
    }
    if (options.room)
    {
        // The room is made under the conditions the sets give, as a room change in that story
        // would make it; they are assigned again below, after the start of play has reset the
        // save point, the counters and the event state.
        if (auto error = applysets(*run.game, options, true))
        {
            return fail(*error);
        }
        const auto [x, y] = *options.room;
        if (options.player)
        {
            enterworldroom(*run.game, x, y, room.playerx, room.playery, room.gravity);
        }
        else
        {
            enterworldroom(*run.game, x, y);
        }
    }
    if (options.loadquick)
    {
        continuefromquicksave(*run.game);
    }
    if (options.exploreall)
    {
        run.game->map.explored.assign(run.game->map.explored.size(), 1);
    }
    const traceregistry& registry = gametraceregistry();
    std::vector<traceregistry::binding> traced;
    for (const std::string& name : options.trace)
    {
        traceregistry::binding b;
        registry.resolve(name, b);
        if (auto error = registry.checkindex(*run.game, b))
        {
            return fail(*error);
        }
        traced.push_back(b);
    }
    if (auto error = applysets(*run.game, options, false))
    {
        return fail(*error);
    }
    if (options.startmode)
    {
        // The title's input starts the mode on the first frame it sees the screen black.
        run.game->game->mainmenu = *options.startmode;
        run.game->gxgfx.fademode = FADE_BLACK;
    }
    if (options.dumplevel)
    {
        return dumpplayerlevel(*run.game, options);
    }
    if (!options.dumpscript.empty())
    {
        dumpscript(*run.game, options.dumpscript, std::cout);
        return 0;
    }
    if (!options.runscript.empty())
    {
        script.load(options.runscript);
    }
    if (options.dumproom)
    {
        dumproom(*run.game, options.dumproom->first, options.dumproom->second, std::cout);
        return 0;
    }
    for (const auto& e : options.input)
    {
        run.schedule(e);
    }
    for (const auto& [frame, focused] : options.focus)
    {
        run.schedulefocus(frame, focused);
    }

    size_t audioprinted = 0;
    auto printaudio = [&]
    {
        for (; audioprinted < run.host.audio.log.size(); audioprinted++)
        {
            std::cout << "audio " << run.host.audio.log[audioprinted] << "\n";
        }
    };
    if (options.audiolog)
    {
        printaudio();
    }
    std::optional<textadvance> advance;
    if (options.advance)
    {
        advance.emplace(*options.advance);
    }
    digestrecorder digests(options.digestevery > 0 ? options.digestevery : DIGEST_WINDOW,
                           run.frame + options.frames - 1);
    for (int n = 0; n < options.frames; n++)
    {
        const int frame = run.frame;
        run.step();
        if (advance)
        {
            advance->afterframe(run, frame);
        }
        if (options.audiolog)
        {
            printaudio();
        }
        if (!traced.empty() && frame % options.traceevery == 0)
        {
            std::cout << frame;
            for (const auto& b : traced)
            {
                std::cout << " " << registry.get(*run.game, b);
            }
            std::cout << "\n";
        }
        if ((options.digestevery > 0 || !recorded.empty()) &&
            digests.afterframe(*run.game, frame) && options.digestevery > 0)
        {
            std::cout << digestline(digests.taken.back()) << "\n";
        }
        if (frame == options.quicksaveat)
        {
            Main& m = *run.game;
            m.game->savequick(m.map, m.obj, m.music, m.help);
        }
        for (const auto& [shotframe, file] : options.screenshots)
        {
            if (shotframe == frame && !writepng(run.game->gxgfx.screenbuffer, file))
            {
                return fail("cannot write screenshot " + file);
            }
        }
        if (host().quitrequested)
        {
            // The game asked to quit: the program ends after this frame.
            break;
        }
    }
    if (options.digest)
    {
        std::cout << "digest " << digesthex(statedigest(*run.game)) << "\n";
    }
    if (!recorded.empty())
    {
        if (auto divergence = firstdivergence(recorded, digests.taken))
        {
            std::cout.flush();
            std::cerr << "qopple-headless: the run differs from " << options.checkdigests
                      << " first in " << *divergence << "\n";
            return 1;
        }
    }
    std::cout.flush();
    return 0;
}

// qopple-headless: runs the game without a window, frame by frame, with scripted controller
// events, and prints traces, screenshots and the audio log.
#include "graphics/graphicsconstants.h"
#include "harness/dumproom.h"
#include "harness/playstart.h"
#include "harness/runneroptions.h"
#include "harness/traceregistry.h"
#include "host/hostservices.h"
#include "host/pngcodec.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace
{
int fail(const std::string& message)
{
    std::cerr << "qopple-headless: " << message << "\n";
    return 2;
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

    headlessgame run(storedir, options.displaywidth, options.displayheight, options.seed);
    if (!options.playroom.empty())
    {
        enterfixtureroom(*run.game, room);
    }
    if (options.room)
    {
        enterworldroom(*run.game, options.room->first, options.room->second, room.playerx,
                       room.playery, room.gravity);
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
    for (const auto& [name, value] : options.sets)
    {
        traceregistry::binding b;
        registry.resolve(name, b);
        if (auto error = registry.checkindex(*run.game, b))
        {
            return fail(*error);
        }
        if (!registry.set(*run.game, b, value))
        {
            return fail("cannot set " + name + " to '" + value + "'");
        }
    }
    if (options.startmode)
    {
        // The title's input starts the mode on the first frame it sees the screen black.
        run.game->game->mainmenu = *options.startmode;
        run.game->gxgfx.fademode = FADE_BLACK;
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
    for (int n = 0; n < options.frames; n++)
    {
        const int frame = run.frame;
        run.step();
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
        char text[17];
        std::snprintf(text, sizeof text, "%016llx",
                      static_cast<unsigned long long>(gamedigest(*run.game)));
        std::cout << "digest " << text << "\n";
    }
    std::cout.flush();
    return 0;
}

/*
 * Sets up the host, one controller and the game, then runs frames one at a time. Scheduled events
 * wait in two multimaps keyed by frame, and step hands over those of the current frame before the
 * game's main loop runs.
 */
#include "harness/headlessgame.h"

headlessgame::headlessgame(const std::string& storedir, int screenwidth, int screenheight,
                           uint64_t seed, filesync sync)
    : host(storedir, screenwidth, screenheight, seed, storewrites::atonce, sync)
{
    // The host is set before Main is made, so its services are in place when that constructor
    // runs; the destructor undoes the two in reverse.
    sethost(&host.services);
    pad = host.controllers.adddevice("Headless Pad", standardcontrolids());
    game = std::make_unique<Main>();
}

headlessgame::~headlessgame()
{
    game.reset();
    sethost(nullptr);
}

void headlessgame::schedule(const inputevent& e)
{
    events.emplace(e.frame, e);
}

void headlessgame::schedulefocus(int atframe, bool focused)
{
    focus.emplace(atframe, focused);
}

void headlessgame::press(const std::string& control, double value)
{
    host.controllers.change(pad, control, value);
}

void headlessgame::step()
{
    host.audio.frame = frame;
    // Focus changes come before control changes of the same frame. An event scheduled for a frame
    // already past is not delivered, since equal_range matches the current number alone.
    for (auto [it, end] = focus.equal_range(frame); it != end; ++it)
    {
        for (auto& handler : it->second ? host.services.onactivate : host.services.ondeactivate)
        {
            handler();
        }
    }
    for (auto [it, end] = events.equal_range(frame); it != end; ++it)
    {
        press(it->second.control, it->second.value);
    }
    host.pollevents();
    game->mainloop();
    host.endframe();
    frame++;
}

void headlessgame::run(int frames)
{
    for (int n = 0; n < frames; n++)
    {
        step();
    }
}

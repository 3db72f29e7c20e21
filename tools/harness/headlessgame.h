// The real game on the headless host, stepped frame by frame with scripted controller events.
// The runner and the tests drive the game through this.
#pragma once

#include "host/headless/headlesshost.h"
#include "shell/main.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class headlessgame
{
public:
    struct inputevent
    {
        int frame = 0;
        std::string control;
        double value = 0;
    };

    // storedir empty: stores in memory only.
    headlessgame(const std::string& storedir, int screenwidth = 1920, int screenheight = 1080,
                 uint64_t seed = 1, filesync sync = filesync::synced);
    ~headlessgame();

    headlesshost host;
    std::unique_ptr<Main> game;
    // The frame about to run; frame 1 is the first call of the frame handler.
    int frame = 1;

    // Events to deliver before the frame they name.
    void schedule(const inputevent& e);
    void schedulefocus(int atframe, bool focused);

    // Runs start-up (the constructor does) and then one frame: deliver what is due, run the
    // frame handler, move the null mixer's clock on.
    void step();
    void run(int frames);

    // Delivers a control change now, between frames.
    void press(const std::string& control, double value);

private:
    std::multimap<int, inputevent> events;
    std::multimap<int, bool> focus;
    int pad = -1;
};

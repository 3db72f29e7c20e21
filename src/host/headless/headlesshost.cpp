// The headless back end's wiring: the same services as the desktop, with time kept by frames.
#include "host/headless/headlesshost.h"

#include "host/hostconstants.h"

headlesshost::headlesshost(const std::string& storedir, int screenwidth, int screenheight,
                           uint64_t seed, storewrites writes, filesync sync)
    : stores(folderstores(storedir, writes, sync)), random(seed)
{
    services.audio = &audio;
    services.stores = &stores;
    services.controllers = &controllers;
    services.random = &random;
    services.screenwidth = screenwidth;
    services.screenheight = screenheight;
}

void headlesshost::pollevents()
{
    for (int channel : audio.takefinished())
    {
        if (services.onsoundfinished)
        {
            services.onsoundfinished(channel);
        }
    }
}

void headlesshost::endframe()
{
    audio.advance(HOST_FRAMEMS);
    audio.frame++;
}

// The in-memory back end for tests and tools: the same pixels, a null mixer that still keeps
// time and reports completions, stores in a given folder (or in memory).
#pragma once

#include "host/hostservices.h"
#include "host/nullaudio.h"
#include "host/storefolder.h"

#include <memory>

class headlesshost
{
public:
    // storedir empty: stores in memory only.
    headlesshost(const std::string& storedir, int screenwidth, int screenheight, uint64_t seed,
                 storewrites writes = storewrites::atonce, filesync sync = filesync::synced);

    hostservices services;
    nullaudio audio;
    hoststores stores;
    hostcontrollers controllers;
    hostrandom random;

    // Between frames: reports the sounds that have ended (the clock runs 1/30 s a frame).
    void pollevents();
    // Moves the null mixer's clock on by one frame.
    void endframe();
};

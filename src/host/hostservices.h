// The seam between the game and its platform: the services one back end provides.
#pragma once

#include "host/hostaudio.h"
#include "host/hostcontrollers.h"
#include "host/hostrandom.h"
#include "host/hoststore.h"

#include <functional>
#include <string>

class hostservices
{
public:
    hostaudio* audio = nullptr;
    hoststores* stores = nullptr;
    hostcontrollers* controllers = nullptr;
    hostrandom* random = nullptr;

    // The display's size in device pixels as the platform reports it.
    int screenwidth = 1920;
    int screenheight = 1080;
    bool fullscreen = false;
    // The platform's manufacturer text.
    std::string manufacturer = "Linux";
    // Set by the game when it asks the platform to quit; the host loop ends after the frame.
    bool quitrequested = false;

    // Application events the game subscribes to; the host loop calls them between frames.
    std::vector<std::function<void()>> onactivate;
    std::vector<std::function<void()>> ondeactivate;
    std::function<void(int channel)> onsoundfinished;
};

// The services of the running back end. Set once before the game is created.
hostservices& host();
void sethost(hostservices* services);

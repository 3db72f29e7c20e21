// The desktop back end: window, presentation, the frame clock and the event pump.
#include "host/sdl/sdlhost.h"

#include "host/hostconstants.h"
#include "host/sdl/sdlaudio.h"
#include "host/sdl/sdlpads.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace
{
constexpr const char* WINDOW_TITLE = "QOPPLE";

// QOPPLE_WINDOW=WIDTHxHEIGHT asks for a plain window; anything else means full screen.
bool windowsize(int& w, int& h)
{
    const char* value = std::getenv("QOPPLE_WINDOW");
    if (!value || !*value)
    {
        return false;
    }
    char x = 0;
    char rest = 0;
    if (std::sscanf(value, "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w > 0 &&
        h > 0 && w <= HOST_WINDOWMAXSIDE && h <= HOST_WINDOWMAXSIDE)
    {
        return true;
    }
    std::fprintf(stderr, "QOPPLE_WINDOW=%s is not WIDTHxHEIGHT; using the full screen\n", value);
    return false;
}

uint64_t freshseed()
{
    std::random_device device;
    return uint64_t(device()) << 32 | device();
}

void callall(const std::vector<std::function<void()>>& handlers)
{
    // A handler may subscribe further handlers; call the ones present now.
    const std::vector<std::function<void()>> now = handlers;
    for (const auto& handler : now)
    {
        if (handler)
        {
            handler();
        }
    }
}
} // namespace

struct sdlhost::impl
{
    impl() : stores(defaultstoredir()), random(freshseed()), pads(controllers) {}

    bool sdlstarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texturew = 0;
    int textureh = 0;

    sdlaudio audio;
    hoststores stores;
    hostcontrollers controllers;
    hostrandom random;
    sdlpads pads;
    bool padsstarted = false;
    bool closed = false;

    // The frame clock: frame n is due at clockstart + n / 30 s.
    uint64_t clockstart = 0;
    uint64_t clockframes = 0;
};

sdlhost::sdlhost() : p(std::make_unique<impl>())
{
    services.audio = &p->audio;
    services.stores = &p->stores;
    services.controllers = &p->controllers;
    services.random = &p->random;
}

sdlhost::~sdlhost()
{
    if (!p->sdlstarted)
    {
        return;
    }
    p->audio.close();
    if (p->texture)
    {
        SDL_DestroyTexture(p->texture);
    }
    if (p->renderer)
    {
        SDL_DestroyRenderer(p->renderer);
    }
    if (p->window)
    {
        SDL_DestroyWindow(p->window);
    }
    p->pads.close();
    SDL_Quit();
}

bool sdlhost::open()
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        return false;
    }
    p->sdlstarted = true;
    int w = 320;
    int h = 240;
    const bool windowed = windowsize(w, h);
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    p->window =
        SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!p->window)
    {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    p->renderer =
        SDL_CreateRenderer(p->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!p->renderer)
    {
        p->renderer = SDL_CreateRenderer(p->window, -1, 0);
    }
    if (!p->renderer)
    {
        std::fprintf(stderr, "cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_GetRendererOutputSize(p->renderer, &services.screenwidth, &services.screenheight);
    services.fullscreen = !windowed;
    if (!windowed)
    {
        SDL_ShowCursor(SDL_DISABLE);
    }
    p->audio.open();
    return true;
}

void sdlhost::pollevents()
{
    if (!p->padsstarted)
    {
        // Here rather than in open(), so that the game has subscribed before the first
        // devices arrive.
        p->pads.start();
        p->padsstarted = true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        if (e.type == SDL_QUIT)
        {
            p->closed = true;
        }
        else if (e.type == SDL_WINDOWEVENT)
        {
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_CLOSE:
                p->closed = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                callall(services.ondeactivate);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                callall(services.onactivate);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                SDL_GetRendererOutputSize(p->renderer, &services.screenwidth,
                                          &services.screenheight);
                break;
            default:
                break;
            }
        }
        else
        {
            // Keys reach only the keyboard pad; none of them, Escape included, closes the game.
            p->pads.handle(e);
        }
    }
    for (int channel : p->audio.takefinished())
    {
        if (services.onsoundfinished)
        {
            services.onsoundfinished(channel);
        }
    }
}

bool sdlhost::quit() const
{
    return p->closed || services.quitrequested;
}

void sdlhost::present(const surface& screenbuffer, double x, double y, double w, double h)
{
    if (!p->renderer)
    {
        return;
    }
    if (!p->texture || p->texturew != screenbuffer.w || p->textureh != screenbuffer.h)
    {
        if (p->texture)
        {
            SDL_DestroyTexture(p->texture);
        }
        p->texture = SDL_CreateTexture(p->renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, screenbuffer.w, screenbuffer.h);
        p->texturew = screenbuffer.w;
        p->textureh = screenbuffer.h;
        if (p->texture)
        {
            SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_NONE);
        }
    }
    SDL_SetRenderDrawColor(p->renderer, 0, 0, 0, 255);
    SDL_RenderClear(p->renderer);
    if (p->texture)
    {
        SDL_UpdateTexture(p->texture, nullptr, screenbuffer.pixels.data(),
                          int(screenbuffer.w * sizeof(uint32_t)));
        const SDL_FRect to{float(x), float(y), float(w), float(h)};
        SDL_RenderCopyF(p->renderer, p->texture, nullptr, &to);
    }
    SDL_RenderPresent(p->renderer);
}

void sdlhost::waitframe()
{
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / HOST_FRAMERATE;
    uint64_t now = SDL_GetPerformanceCounter();
    if (p->clockstart == 0)
    {
        p->clockstart = now;
    }
    p->clockframes++;
    // From the start of the schedule, so rounding never adds up to drift.
    const uint64_t due = p->clockstart + p->clockframes * frequency / HOST_FRAMERATE;
    if (now > due + period)
    {
        // More than a frame behind (a stall, a dragged window): start a new schedule rather
        // than rush through the missed frames.
        p->clockstart = now;
        p->clockframes = 0;
        return;
    }
    while (now < due)
    {
        const uint64_t leftms = (due - now) * 1000 / frequency;
        // Sleep while there is time to spare, then wait out the last millisecond precisely.
        if (leftms > 1)
        {
            SDL_Delay(Uint32(leftms - 1));
        }
        now = SDL_GetPerformanceCounter();
    }
}

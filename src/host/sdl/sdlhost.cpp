// The desktop back end: window, presentation, the frame clock and the event pump.
#include "host/sdl/sdlhost.h"

#include "host/hostconstants.h"
#include "host/sdl/sdlaudio.h"
#include "host/sdl/sdlpads.h"
#include "host/storedir.h"
#include "host/storefolder.h"

#include <SDL.h>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace
{
constexpr const char* WINDOW_TITLE = "QOPPLE";

bool positivenumber(std::string_view text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

// QOPPLE_WINDOW=WIDTHxHEIGHT asks for a plain window; anything else means full screen.
bool windowsize(int& w, int& h)
{
    const char* value = std::getenv("QOPPLE_WINDOW");
    if (!value || !*value)
    {
        return false;
    }
    const std::string_view text(value);
    const size_t x = text.find_first_of("xX");
    if (x != std::string_view::npos && positivenumber(text.substr(0, x), w) &&
        positivenumber(text.substr(x + 1), h))
    {
        return true;
    }
    std::fprintf(stderr, "QOPPLE_WINDOW=%s is not WIDTHxHEIGHT; using the full screen\n", value);
    return false;
}

// A window larger than the display (or than any display can be) shrinks to the largest that
// fits; false when nothing is known to fit it into, and the full screen is used instead.
bool fitwindow(int& w, int& h)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    {
        std::fprintf(stderr,
                     "QOPPLE_WINDOW=%dx%d: the display's size is unknown (%s); using the "
                     "full screen\n",
                     w, h, SDL_GetError());
        return false;
    }
    const int maxw = std::min(usable.w, HOST_WINDOWMAXSIDE);
    const int maxh = std::min(usable.h, HOST_WINDOWMAXSIDE);
    if (w > maxw || h > maxh)
    {
        std::fprintf(stderr, "QOPPLE_WINDOW=%dx%d is larger than the display; using %dx%d\n", w, h,
                     std::min(w, maxw), std::min(h, maxh));
        w = std::min(w, maxw);
        h = std::min(h, maxh);
    }
    return true;
}

// The drivers that show nothing: on one of them the game would run unseen for ever.
bool invisibledriver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool askedfordriver(const char* driver)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver && SDL_strcasecmp(asked, driver) == 0;
}

// The drivers worth trying when the user names none: those of the displays the environment
// names, then the console's own. Left to itself SDL would also knock on an absent Wayland socket
// (whose library complains on stderr) and then settle on an invisible driver. Empty: SDL picks.
std::string visibledrivers()
{
#ifdef __linux__
    if (std::getenv("SDL_VIDEODRIVER"))
    {
        return "";
    }
    std::string drivers;
    drivers += std::getenv("DISPLAY") ? "x11," : "";
    drivers += std::getenv("WAYLAND_DISPLAY") ? "wayland," : "";
    return drivers + "kmsdrm";
#else
    return "";
#endif
}

constexpr const char* NO_DISPLAY_HINT =
    "set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen "
    "to run unseen";

SDL_Window* openwindow(int w, int h, bool windowed)
{
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    return SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            flags);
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
    // A save on a busy disk would hold up the frame for as long as the disk takes.
    impl()
        : stores(folderstores(defaultstoredir(), storewrites::background)), random(freshseed()),
          pads(controllers)
    {
    }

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
    const std::string drivers = visibledrivers();
    if (!drivers.empty())
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    {
        if (!drivers.empty() && SDL_WasInit(SDL_INIT_VIDEO) == 0)
        {
            std::fprintf(stderr, "no display to open the window on: %s\n", NO_DISPLAY_HINT);
        }
        else
        {
            std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        }
        return false;
    }
    p->sdlstarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (invisibledriver(driver) && !askedfordriver(driver))
    {
        std::fprintf(stderr, "no display could be opened (only SDL's invisible %s driver): %s\n",
                     driver, NO_DISPLAY_HINT);
        return false;
    }
    int w = 320;
    int h = 240;
    bool windowed = windowsize(w, h) && fitwindow(w, h);
    p->window = openwindow(w, h, windowed);
    if (!p->window && windowed)
    {
        std::fprintf(stderr, "cannot open a %dx%d window (%s); using the full screen\n", w, h,
                     SDL_GetError());
        windowed = false;
        p->window = openwindow(w, h, windowed);
    }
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

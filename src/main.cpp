// The desktop program: the game on the SDL back end, one frame per 1/30 s tick.
#include "shell/main.h"
#include "host/sdl/sdlhost.h"

#include <cstdio>

int main()
{
    sdlhost platform;
    if (!platform.open())
    {
        return 1;
    }
    sethost(&platform.services);
    Main game;
    platform.pollevents();
    while (!platform.quit())
    {
        game.mainloop();
        const screenview& view = game.gxgfx.screen;
        platform.present(game.gxgfx.screenbuffer, view.x, view.y, view.width, view.height);
        platform.waitframe();
        platform.pollevents();
    }
    platform.services.stores->flushunsaved();
    return 0;
}

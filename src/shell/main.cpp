/*
 * Sets the game up and then drives it one frame at a time. The constructor resets the shared state
 * and runs gameinit, which prepares input, sound and screen size, passes the pictures one by one
 * through gxgfx.buffer, creates the game object and leaves it in TITLEMODE. From then on mainloop
 * runs input, logic and render in that order, and each picks its handler by gamestate, so a state
 * changed during input already counts for the logic and drawing of the same frame. Without focus
 * no handler runs: the music and glow go on and the last picture is sent out again.
 */
#include "shell/main.h"

#include "graphics/graphicsconstants.h"
#include "host/hostassets.h"
#include "host/hostservices.h"
#include "host/hosttrace.h"
#include "host/pngcodec.h"
#include "platform/device.h"
#include "platform/joypad.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "shell/sharedstate.h"
#include "shell/startuppictures.h"
#include "world/worldconstants.h"

#include <iterator>
#include <utility>

namespace
{
// The order matters: addbutton is called once for each entry, after the four blank buttons, so
// map.png is the fifth button added.
const char* const BUTTON_PICTURES[] = {
    "map.png",        "back.png",        "talk_1.png",      "talk_2.png",     "use_1.png",
    "use_2.png",      "teleport_1.png",  "teleport_2.png",  "controls_1.png", "controls_2.png",
    "gamecenter.png", "button_left.png", "button_right.png"};

// Each entry becomes one addimage call in this order, so the repeated minimap.png takes up three
// places. Removing a repeat changes the number of images.
const char* const PICTURES[] = {"levelcomplete.png",    "minimap.png",      "covered.png",
                                "elephant.png",         "gamecomplete.png", "fliplevelcomplete.png",
                                "flipgamecomplete.png", "credits1.png",     "credits2.png",
                                "credits3.png",         "ending.png",       "minimap.png",
                                "minimap.png"};

const char* const TOUCH_PICTURES[] = {
    "touchscreen.png",   "lefthand_off.png",  "lefthand_near.png",
    "lefthand_far.png",  "righthand_off.png", "righthand_near.png",
    "righthand_far.png", "arrowleft.png",     "arrowright.png"};

// Pairs each sheet with the member function that gameinit calls once the picture is in
// gxgfx.buffer.
const std::pair<const char*, void (gxgraphicsclass::*)()> SHEETS[] = {
    {"tiles.png", &gxgraphicsclass::maketilearray},
    {"tiles2.png", &gxgraphicsclass::maketile2array},
    {"tiles3.png", &gxgraphicsclass::maketile3array},
    {"sprites.png", &gxgraphicsclass::makespritearray},
    {"flipsprites.png", &gxgraphicsclass::makeflipspritearray},
    {"font.png", &gxgraphicsclass::makebfont},
    {"fontmask.png", &gxgraphicsclass::makebfontmask},
    {"teleporter.png", &gxgraphicsclass::maketelearray},
    {"entcolours.png", &gxgraphicsclass::makeentcolourarray}};

std::string playerlevelpicture(int n)
{
    return "playerlevel_" + std::to_string(n) + ".png";
}

// Every picture start-up hands over.
std::vector<std::string> startuppicturenames()
{
    // gameinit later takes these pictures by name, so a picture added to its loops must be in this
    // list too.
    std::vector<std::string> names(std::begin(BUTTON_PICTURES), std::end(BUTTON_PICTURES));
    for (const auto& sheet : SHEETS)
    {
        names.emplace_back(sheet.first);
    }
    names.insert(names.end(), std::begin(PICTURES), std::end(PICTURES));
    names.insert(names.end(), std::begin(TOUCH_PICTURES), std::end(TOUCH_PICTURES));
    for (int n = 0; n < editor::NUM_SHIPPED_LEVELS; n++)
    {
        names.push_back(playerlevelpicture(n));
    }
    return names;
}
} // namespace

Main::Main()
{
    resetsharedstate();
    gameinit();
}

void Main::handoverpicture(startuppictures& pictures, const std::string& name)
{
    // There is one buffer for all pictures, so each must be cut or added before the next is handed
    // over.
    gxgfx.buffer = pictures.take(name);
}

// Scales the 320 by 240 picture to the given height and centres it across the device: height 480
// on a width of 1280 gives a scale of 2, a width of 640 and x = 640 - 320 = 320. device::xres must
// be set beforehand.
void Main::placepicture(int height, double top)
{
    gxgfx.screensizemultiplier = height / 240.0;
    gxgfx.screen.width = 320 * gxgfx.screensizemultiplier;
    gxgfx.screen.height = height;
    gxgfx.screen.x = device::xres / 2.0 - 320 * gxgfx.screensizemultiplier / 2;
    gxgfx.screen.y = top;
}

void Main::gameinit()
{
    // Decoded while start-up goes on.
    startuppictures pictures(startuppicturenames());
    key = std::make_unique<KeyPoll>();
    joypad::init();
    host().fullscreen = true;
    device::xres = host().screenwidth;
    device::yres = host().screenheight;
    editor::init();
    // The game is laid out wide, so the longer side becomes the width: 720 by 1280 turns into 1280
    // by 720.
    if (device::xres < device::yres)
    {
        t = device::xres;
        device::xres = device::yres;
        device::yres = t;
    }
    device::deviceresolution = device::ANDROID;
    obj.init();
    help.init();
    key->definestickrange(device::xres / 2, 0, 6);
    host().audio->setglobalvolume(1);
    music.reset();
    music.registersounds();
    // The callback holds this, so it must not be called once this object is gone.
    host().onsoundfinished = [this](int channel) { music.soundfinished(channel); };

    gxgfx.buttonimages.clear();
    for (int n = 0; n < 4; n++)
    {
        // The first four buttons have no picture file: two blank ones of 92 by 30, then two of 40
        // by 40.
        gxgfx.buffer = n < 2 ? surface(92, 30, true) : surface(40, 40, true);
        gxgfx.addbutton();
    }
    for (const char* name : BUTTON_PICTURES)
    {
        handoverpicture(pictures, name);
        gxgfx.addbutton();
    }
    gxgfx.init();

    for (const auto& [name, cut] : SHEETS)
    {
        // The sheet has to be in the buffer before its cutting function runs.
        handoverpicture(pictures, name);
        (gxgfx.*cut)();
    }
    for (const char* name : PICTURES)
    {
        handoverpicture(pictures, name);
        gxgfx.addimage();
    }
    for (const char* name : TOUCH_PICTURES)
    {
        handoverpicture(pictures, name);
        gxgfx.addmobileimage();
    }
    for (int n = 0; n < editor::NUM_SHIPPED_LEVELS; n++)
    {
        handoverpicture(pictures, playerlevelpicture(n));
        gxgfx.addplayerlevelimage();
    }
    // Leaves a blank surface of the game's own size in the buffer instead of the last level
    // picture.
    gxgfx.buffer = surface(320, 240, false);

    placepicture(device::yres, 0);
    gxgfx.initbuttonpositions();

    // Nothing above this line may use game, because it is created only here.
    game = std::make_unique<gameclass>(gxgfx, map, obj, help, music);

    map.ypos = TOWER_MAX_YPOS;
    map.bypos = map.ypos / 2;
    map.cameramode = TOWERCAM_START;

    game->loadstats(map, gxgfx);
    // Tested after loadstats, with 0 meaning that no size has been chosen: the full height is then
    // stored at once and the overlay menu opens. Any other value goes through customresize, which
    // keeps it within the screen.
    if (gxgfx.ouyazoom == 0)
    {
        gxgfx.ouyazoom = device::yres;
        game->savestats(map, gxgfx);
        game->menustart = true;
        music.play(SONG_TITLE);
        map.colstate = 10;
        map.nexttowercolour();
        game->createmenu("tvoverlay");
    }
    else
    {
        customresize(gxgfx.ouyazoom);
        game->menustart = false;
    }
    game->mainmenu = 0;
    game->gamestate = TITLEMODE;
    game->recording = 0;
}

void Main::customresize(int y)
{
    // The height is held between a third of the screen and all of it: on a screen 1080 high, 1200
    // becomes 1080 and 200 becomes 360.
    const int screenheight = host().screenheight;
    device::xres = host().screenwidth;
    device::yres = y;
    if (device::yres > screenheight)
    {
        device::yres = screenheight;
    }
    if (device::yres < screenheight / 3)
    {
        device::yres = screenheight / 3;
    }
    // Comes after the limits, so that width and height are final before the stick range and layout
    // are worked out from them.
    if (device::xres < device::yres)
    {
        t = device::xres;
        device::xres = device::yres;
        device::yres = t;
    }
    key->definestickrange(device::xres / 2, 0, 6);
    // Centres the picture from top to bottom: height 720 on a screen of 1080 gives 540 - 360 =
    // 180.
    placepicture(device::yres, screenheight / 2.0 - 240 * (device::yres / 240.0) / 2);
    gxgfx.initbuttonpositions();
}

void Main::mainloop()
{
    input();
    logic();
    // Cleared once more after logic, so that a click raised since input is not carried into the
    // next frame.
    if (key->hasclicked)
    {
        key->click = false;
    }
    render();
}

void Main::input()
{
    gameclass& g = *game;
    KeyPoll& k = *key;
    if (g.infocus)
    {
        switch (g.gamestate)
        {
        case TITLEMODE:
            titleinput(k, gxgfx, map, g, obj, help, music);
            break;
        case GAMEMODE:
            if (!map.towermode && script.running)
            {
                // Runs before gameinput, which leaves the presses alone while a script is running,
                // so presses set by the script take effect on the same frame.
                script.run(k, gxgfx, g, map, obj, help, music);
            }
            gameinput(k, gxgfx, g, map, obj, help, music);
            break;
        case MAPMODE:
            mapinput(k, gxgfx, g, map, obj, help, music);
            break;
        case TELEPORTERMODE:
            // Without useteleporter this state plays on like the game itself, with script and
            // player controls.
            if (g.useteleporter)
            {
                teleporterinput(k, gxgfx, g, map, obj, help, music);
            }
            else
            {
                if (script.running)
                {
                    script.run(k, gxgfx, g, map, obj, help, music);
                }
                gameinput(k, gxgfx, g, map, obj, help, music);
            }
            break;
        case GAMECOMPLETE:
            gamecompleteinput(k, gxgfx, g, map, obj, help, music);
            break;
        case GAMECOMPLETE2:
            gamecompleteinput2(k, gxgfx, g, map, obj, help, music);
            break;
        case CLICKTOSTART:
            clicktostartinput(k, gxgfx);
            break;
        case CONTROLTUTORIALMODE:
            controltutorialinput();
            break;
        default:
            break;
        }
        // The mute key: a keyboard test, so it never fires in this build.
        constexpr int KEY_M = 77;
        if (k.isDown(KEY_M) && g.mutebutton <= 0)
        {
            // The count blocks a held key: it is 7 by the end of this frame, and the next switch
            // can come 8 frames after this one.
            g.mutebutton = 8;
            g.muted = !g.muted;
        }
        if (g.mutebutton > 0)
        {
            g.mutebutton--;
        }
    }
    // Outside the focus test, so a click made without focus is dropped too.
    if (k.hasclicked)
    {
        k.click = false;
    }
}

void Main::logic()
{
    gameclass& g = *game;
    KeyPoll& k = *key;
    if (!g.infocus)
    {
        // globalsound records the volume last set, so the audio is called only on a change. When
        // focus returns, the test at the end of this method raises the volume again unless the
        // game is muted.
        if (g.globalsound > 0)
        {
            g.globalsound = 0;
            host().audio->setglobalvolume(0);
        }
        music.processmusic();
        help.updateglow();
        // Leaving here also holds the game clock, the fade and any waiting save until focus
        // returns.
        return;
    }

    switch (g.gamestate)
    {
    case TITLEMODE:
        titlelogic(k, gxgfx, g, obj, help, music);
        break;
    case GAMEMODE:
        if (map.towermode)
        {
            towerlogic(k, gxgfx, g, map, obj, help, music);
        }
        else
        {
            gamelogic(k, gxgfx, g, map, obj, help, music);
        }
        break;
    case MAPMODE:
    case TELEPORTERMODE:
        maplogic(k, gxgfx, g, map, obj, help, music);
        break;
    case GAMECOMPLETE:
        gamecompletelogic(k, gxgfx, g, map, obj, help, music);
        break;
    case GAMECOMPLETE2:
        gamecompletelogic2(k, gxgfx, g, map, obj, help, music);
        break;
    case CLICKTOSTART:
        clicktostartlogic(gxgfx, g, map, help);
        break;
    case CONTROLTUTORIALMODE:
        controltutoriallogic();
        break;
    default:
        break;
    }

    if (g.platform.wakeupcall > 0)
    {
        g.platform.wakeupcall--;
    }
    music.processmusic();
    gxgfx.processfade();
    g.gameclock();
    gxgfx.trinketcolset = false;
    // Several requests within a frame end in a single save, made after the state's own logic has
    // finished.
    if (g.savemystats)
    {
        g.savemystats = false;
        g.savestats(map, gxgfx);
    }
    // Each test needs globalsound to differ from what muted asks for, so at most one of the two
    // runs in a frame.
    if (g.muted && g.globalsound == 1)
    {
        g.globalsound = 0;
        host().audio->setglobalvolume(0);
    }
    if (!g.muted && g.globalsound == 0)
    {
        g.globalsound = 1;
        host().audio->setglobalvolume(1);
    }
}

void Main::render()
{
    gameclass& g = *game;
    KeyPoll& k = *key;
    if (!g.infocus)
    {
        // Nothing is drawn anew, so the counters that gamerender steps, such as trophytext and
        // screenshake, stand still as well.
        gxgfx.render();
        return;
    }
    switch (g.gamestate)
    {
    case TITLEMODE:
        titlerender(k, gxgfx, map, g, obj, help);
        break;
    case GAMEMODE:
        if (map.towermode)
        {
            towerrender(k, gxgfx, g, map, obj, help);
        }
        else
        {
            gamerender(k, gxgfx, g, map, obj, help);
        }
        break;
    case MAPMODE:
        maprender(k, gxgfx, g, map, obj, help);
        break;
    case TELEPORTERMODE:
        teleporterrender(k, gxgfx, g, map, obj, help);
        break;
    case GAMECOMPLETE:
        gamecompleterender(k, gxgfx, g, obj, help);
        break;
    case GAMECOMPLETE2:
        gamecompleterender2(k, gxgfx, g, obj, help);
        break;
    case CLICKTOSTART:
        clicktostartrender(gxgfx);
        break;
    case CONTROLTUTORIALMODE:
        controltutorialrender();
        break;
    default:
        break;
    }
}

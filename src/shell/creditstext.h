// The words of the credits pages and of the end credits: who made the game, and the
// open-source projects it is built with and runs on.
#pragma once

#include <string>

namespace creditstext
{
inline constexpr int NUM_CREDITS_PAGES = 9;

// "credits" is page 1, "credits2" to "credits9" the others; 0 for any other menu.
inline int pagenumber(const std::string& menu)
{
    if (menu == "credits")
    {
        return 1;
    }
    if (menu.size() == 8 && menu.compare(0, 7, "credits") == 0 && menu[7] >= '2' && menu[7] <= '9')
    {
        return menu[7] - '0';
    }
    return 0;
}

inline std::string pagename(int page)
{
    return page == 1 ? "credits" : "credits" + std::to_string(page);
}

struct role
{
    const char* title;
    const char* name;
    const char* secondname;
};

inline constexpr role AUTHOR = {"Game design and code", "QOPPLE team", nullptr};
inline constexpr role MUSIC = {"Music and sound effects", "QOPPLE team", nullptr};
inline constexpr role ROOMNAMES = {"Room names", "QOPPLE team", nullptr};
inline constexpr role TESTING = {"Testing", "QOPPLE team", nullptr};
inline constexpr role ENDING = {"Ending picture", "QOPPLE team", nullptr};

// The pages of thanks show all eighteen, nine a page; the end credits have room for the first
// seventeen.
inline constexpr int NUM_PROJECTS = 18;
// The libraries the game links come first, each with its licence.
inline constexpr const char* PROJECTS[NUM_PROJECTS] = {
    "SDL2 (zlib)",  "SDL2_mixer (zlib)", "pugixml (MIT)", "libpng (libpng)", "zlib (zlib)",
    "libogg (BSD)", "libvorbis (BSD)",   "GCC",           "CMake",           "GNU Make",
    "pkg-config",   "GNU Binutils",      "glibc",         "Linux",           "Debian",
    "GoogleTest",   "Google Benchmark",  "GoogleMock"};
inline constexpr int NUM_SCROLLED_PROJECTS = 17;

// What the libraries above stand on in turn, in the order they are thanked.
inline constexpr int NUM_SUPPORTERS = 52;
inline constexpr const char* SUPPORTERS[NUM_SUPPORTERS] = {
    "FLAC",          "Opus",         "opusfile",     "mpg123",        "LAME",         "libmodplug",
    "FluidSynth",    "libinstpatch", "libsndfile",   "libsamplerate", "JACK",         "ALSA",
    "PulseAudio",    "libasyncns",   "D-Bus",        "systemd",       "GLib",         "libffi",
    "PCRE2",         "Expat",        "libX11",       "libxcb",        "libXau",       "libXdmcp",
    "libXext",       "libXfixes",    "libXi",        "libXrandr",     "libXrender",   "libXcursor",
    "libXScrnSaver", "xkbcommon",    "Wayland",      "libdecor",      "libdrm",       "Mesa",
    "libbsd",        "libmd",        "libcap",       "libgcrypt",     "libgpg-error", "Berkeley DB",
    "LZ4",           "XZ Utils",     "Zstandard",    "GNU Readline",  "ncurses",      "GNU Bash",
    "GNU Coreutils", "Git",          "clang-format", "libstdc++"};
// How many supporters each of the four pages of supporters lists.
inline constexpr int SUPPORTERS_PER_PAGE[4] = {14, 14, 14, 10};

inline constexpr const char* CREW_NAMES[6] = {"Captain Vozovada",    "Doctor Zovare",
                                              "Professor Zezuredez", "Officer Riravuvod",
                                              "Chief Rovazidod",     "Doctor Roroveru"};
} // namespace creditstext

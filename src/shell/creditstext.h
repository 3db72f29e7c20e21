// The words of the credits pages and of the end credits: who made the game, and the
// open-source projects it is built with and runs on.
#pragma once

#include "game/gameconstants.h"

#include <string>

namespace creditstext
{
// The roles on the first two pages, the libraries on the third, the thanks on the last.
inline constexpr int NUM_CREDITS_PAGES = CREDITS_PAGES;

// "credits" is page 1, "credits2" to "credits4" the others; 0 for any other menu.
inline int pagenumber(const std::string& menu)
{
    if (menu == "credits")
    {
        return 1;
    }
    if (menu.size() == 8 && menu.compare(0, 7, "credits") == 0 && menu[7] >= '2' &&
        menu[7] < '1' + NUM_CREDITS_PAGES)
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

struct library
{
    const char* name;
    const char* licence;
};

// The libraries the game program itself links, each with its licence; what they use in turn
// is theirs to credit.
inline constexpr int NUM_LIBRARIES = 6;
inline constexpr library LIBRARIES[NUM_LIBRARIES] = {
    {"SDL2", "zlib licence"},
    {"SDL2_mixer", "zlib licence"},
    {"pugixml", "MIT licence"},
    {"libpng", "libpng licence"},
    {"GNU C Library", "LGPL 2.1 or later"},
    {"libstdc++, libgcc", "GPL 3 + runtime exception"},
};

inline constexpr const char* CREW_NAMES[6] = {"Captain Vozovada",    "Doctor Zovare",
                                              "Professor Zezuredez", "Officer Riravuvod",
                                              "Chief Rovazidod",     "Doctor Roroveru"};
} // namespace creditstext

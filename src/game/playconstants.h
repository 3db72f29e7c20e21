// Shared numbers of play: the Zuviridoz states, the pause-screen pages the game input opens and the
// story flags it sets (the event states it starts are in game/eventstates.h).
#pragma once

#include "game/eventstates.h"

// The Zuviridoz state (swngame).
enum
{
    SWN_SURVIVE = 0,
    SWN_SUPERZUVIRIDOZ = 1,
    SWN_SURVIVEINTRO = 2,
    SWN_LINEGROW = 3,
    SWN_SURVIVESTART = 4,
    SWN_LINEEXIT = 5,
    SWN_SUPERSTART = 6,
    SWN_SUPERINTRO = 7
};

// Pages of the pause screen (menupage): a ring of four, and two questions that stand alone.
enum
{
    MAPPAGE_MAP = 0,
    MAPPAGE_CREW = 1,
    MAPPAGE_STATS = 2,
    MAPPAGE_QUIT = 3,
    MAPPAGE_QUITCONFIRM = 10,
    MAPPAGE_ZUVIRIDOZQUIT = 20
};

// Story flags play sets itself.
enum
{
    FLAG_INT2_PARTNER_DROPPED = 59,
    FLAG_TELEPORTED_UNFLIPPED = 73
};

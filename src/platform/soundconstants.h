// Song and effect numbers: fixed by the order in which start-up registers the sounds, and
// stored in saved games.
#pragma once

// Gives each sound a number that doubles as its index into the asset names below and into the
// handle lists built from them. A number, its name and the matching NUM_ value have to change
// together: SONG_TOWER is 2, and entry 2 of SONG_ASSETS is qtempo_hq.
enum
{
    SONG_LEVELCOMPLETE = 0,
    SONG_MAINTHEME = 1,
    SONG_TOWER = 2,
    SONG_LAB = 3,
    SONG_OVERWORLD = 4,
    SONG_STORY = 5,
    SONG_TITLE = 6,
    SONG_ENDGAME = 7,
    SONG_INTERMISSION = 8,
    SONG_TOWER_FLIPMODE = 9,
    SONG_ENDING = 10,
    SONG_SECRETLAB = 11,
    SONG_WARPZONE = 12,
    SONG_PLAYERLEVEL_A = 13,
    SONG_PLAYERLEVEL_B = 14,
    SONG_FINALLEVEL = 15,
    // One past the last song, and the size of SONG_ASSETS: too many names will not compile, while
    // a missing one leaves a null pointer at the end.
    NUM_SONGS = 16
};

// Effects play on a ring of this many channel slots.
inline constexpr int EFFECT_CHANNELS = 16;

enum
{
    SFX_JUMP = 0,
    SFX_JUMP2 = 1,
    SFX_HURT = 2,
    SFX_MINIJINGLE = 3,
    SFX_COIN = 4,
    SFX_SAVE = 5,
    SFX_CRUMBLE = 6,
    SFX_VANISH = 7,
    SFX_BLIP = 8,
    SFX_PRETELEPORT = 9,
    SFX_TELEPORT = 10,
    SFX_CREW1 = 11,
    SFX_CREW2 = 12,
    SFX_CREW3 = 13,
    SFX_CREW4 = 14,
    SFX_CREW5 = 15,
    SFX_CREW6 = 16,
    SFX_TERMINAL = 17,
    SFX_GAMESAVED = 18,
    SFX_CRASHING = 19,
    SFX_BLIP2 = 20,
    SFX_COUNTDOWN = 21,
    SFX_GO = 22,
    SFX_CRASH = 23,
    SFX_COMBINE = 24,
    SFX_NEWRECORD = 25,
    SFX_TROPHY = 26,
    SFX_RESCUE = 27,
    NUM_SFX = 28
};

// The compiled-in sounds, in registration order.
inline constexpr const char* SONG_ASSETS[NUM_SONGS] = {
    "levelcomplete",       "qmaintheme_hq",        "qtempo_hq",        "qpfa_hq",
    "rozovodudozuvivadiz", "morblin_intermission", "presentingqopple", "endgame",
    "configmegamix_hq",    "posreverse",           "poppot",           "redizovaz_hq",
    "rozeredoraderu_hq",   "duridezovod",          "zodovuvovovuza",   "dirovoravedizovidezi"};

// Counted from 0 to match the SFX_ values: SFX_GO is 22, and go is entry 22. A name inserted in
// the middle would shift every later effect to the wrong sound.
inline constexpr const char* SFX_ASSETS[NUM_SFX] = {
    "jump",      "jump2", "hurt",        "morblinminijingle", "coin",      "save",     "crumble",
    "vanish",    "blip",  "preteleport", "teleport",          "crew1",     "crew2",    "crew3",
    "crew4",     "crew5", "crew6",       "terminal",          "gamesaved", "crashing", "blip2",
    "countdown", "go",    "crash",       "combine",           "newrecord", "trophy",   "rescue"};

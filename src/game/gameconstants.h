// Shared numbers of the game-state record: unlocks, time-trial levels, start modes and
// player-level scores. Unlocks and scores are stored, so their values never change.
#pragma once

enum
{
    UNLOCK_DONE_STATION1 = 0,
    UNLOCK_DONE_LAB = 1,
    UNLOCK_DONE_TOWER = 2,
    UNLOCK_DONE_STATION2 = 3,
    UNLOCK_DONE_WARP = 4,
    UNLOCK_GAMECOMPLETE = 5,
    UNLOCK_DONE_INTERMISSION1 = 6,
    UNLOCK_DONE_INTERMISSION2 = 7,
    UNLOCK_SECRETLAB = 8,
    UNLOCK_TRIAL_STATION1 = 9,
    UNLOCK_TRIAL_LAB = 10,
    UNLOCK_TRIAL_TOWER = 11,
    UNLOCK_TRIAL_STATION2 = 12,
    UNLOCK_TRIAL_WARP = 13,
    UNLOCK_TRIAL_FINAL = 14,
    UNLOCK_SPARE_15 = 15,
    UNLOCK_INTERMISSIONS = 16,
    UNLOCK_NODEATHMODE = 17,
    UNLOCK_FLIPMODE = 18,
    UNLOCK_FLIPCOMPLETE = 19,
    UNLOCK_NODEATHCOMPLETE = 20,
    NUM_UNLOCKS = 25
};

// The six time-trial levels, in the order of the menus and the best-result arrays.
enum
{
    TRIAL_STATION1 = 0,
    TRIAL_LAB = 1,
    TRIAL_TOWER = 2,
    TRIAL_STATION2 = 3,
    TRIAL_WARP = 4,
    TRIAL_FINAL = 5,
    NUM_TRIALS = 6
};

// The two special starts.
enum
{
    SPECIALSTART_SECRETLAB = 0,
    SPECIALSTART_INTERMISSION = 1
};

// The play modes a menu hands to the script interpreter's start.
enum
{
    STARTMODE_NEWGAME = 0,
    STARTMODE_LOADTELE = 1,
    STARTMODE_LOADQUICK = 2,
    STARTMODE_TIMETRIAL = 3, // 3 to 8: trial level mode - 3
    STARTMODE_NODEATH = 9,
    STARTMODE_NODEATH_NOCUTSCENES = 10,
    STARTMODE_SECRETLAB = 11,
    STARTMODE_INTERMISSION1 = 12, // 12 to 15: crew index mode - 10
    STARTMODE_INTERMISSION2 = 16, // 16 to 19: crew index mode - 14
    STARTMODE_EDITOR = 20,
    STARTMODE_EDITORTEST = 21,
    STARTMODE_PLAYERLEVEL = 22,
    STARTMODE_PLAYERLEVEL_CONTINUE = 23,
    STARTMODE_QUIT = 100
};

enum
{
    LEVELSCORE_UNPLAYED = -1,
    LEVELSCORE_NONE = 0,
    LEVELSCORE_COMPLETE = 1,
    LEVELSCORE_ALLTRINKETS = 3
};

// The menu's option slots, and the player-level score table's.
inline constexpr int MENU_OPTION_SLOTS = 25;
inline constexpr int LEVELSTATS_SLOTS = 200;
// The credits menus: "credits", then "credits2" and on to the last page.
inline constexpr int CREDITS_PAGES = 4;

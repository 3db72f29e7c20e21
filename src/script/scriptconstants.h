// Shared numbers of the script interpreter: list sizes, the run budget, the box placement codes
// and the values the command words write.
#pragma once

// The most lines one step executes; a script that reaches it without waiting is stopped.
inline constexpr int SCRIPT_RUN_BUDGET = 10000;

// Names of player-level scripts start with this.
inline constexpr const char* CUSTOM_PREFIX = "custom_";
inline constexpr int CUSTOM_PREFIX_LENGTH = 7;

// Box placement codes of textx and texty.
inline constexpr int TEXT_CENTRE = -500;
inline constexpr int TEXT_RIGHTEDGE_LIMIT = -1000;
inline constexpr int TEXT_RIGHTEDGE_OFFSET = 10000;
inline constexpr int TEXT_RIGHTEDGE_MARGIN = 16;
inline constexpr int FLIPME_HEIGHT = 240;

// The cutscene bars' full length, and the teleporter screen's start offsets.
inline constexpr int CUTSCENE_BARS_FULL = 360;
inline constexpr int SLIDE_START = 240;
inline constexpr int SLIDE_START_EXTRAROW = 230;

// Sound numbers the words accept.
inline constexpr int SONG_LOWEST = -1;
inline constexpr int SONG_HIGHEST = 15;
inline constexpr int SFX_HIGHEST = 27;
inline constexpr int SQUEAK_OFFSET = 10;

// Faces of crewmen.
inline constexpr int TILE_HAPPY = 0;
inline constexpr int TILE_SAD = 144;
inline constexpr int TILE_FLIPPED = 6;
inline constexpr int TILE_GRAVITY_STEP = 12;

// The giant figure of qoppleman and its undoing.
inline constexpr int GIANT_X = 30;
inline constexpr int GIANT_Y = 46;
inline constexpr int GIANT_CX = 36;
inline constexpr int GIANT_CY = 92;
inline constexpr int GIANT_H = 46;
inline constexpr int UNGIANT_X = 100;
inline constexpr int PLAYER_CX = 6;
inline constexpr int PLAYER_CY = 2;
inline constexpr int PLAYER_H = 21;

// Facing turns only past this many pixels.
inline constexpr int FACE_MARGIN = 5;

// The rescued-crew row, the last rescued figure and the talk zones.
inline constexpr int RESCUED_ROW_X = 215;
inline constexpr int RESCUED_ROW_STEP = 25;
inline constexpr int RESCUED_ROW_Y = 153;
inline constexpr int LASTRESCUED_X = 200;
inline constexpr int LASTRESCUED_WAIT = 30;
inline constexpr int ZONE_LEFT = 32;
inline constexpr int ZONE_WIDTH = 96;
inline constexpr int GREEN_ZONE_UP = 20;
inline constexpr int GREEN_ZONE_HEIGHT = 60;
inline constexpr int COLUMN_ZONE_HEIGHT = 240;

// The jukebox buttons.
inline constexpr int JUKEBOX_BUTTONS = 10;
inline constexpr int JUKEBOX_ZONE_W = 20;
inline constexpr int JUKEBOX_ZONE_H = 16;
inline constexpr int JUKEBOX_LIGHT_DX = 4;

// The notices' places and the grey of every notice.
inline constexpr int NOTICE_X = 50;
inline constexpr int NOTICE_Y = 85;
inline constexpr int NOTICE_COUNT_Y = 135;
inline constexpr int GREY_TEXT = 174;

// startintermission2's respawn point.
inline constexpr int INT2_FINALX = 46;
inline constexpr int INT2_FINALY = 54;
inline constexpr int INT2_SAVEX = 228;
inline constexpr int INT2_SAVEY = 129;
inline constexpr int INT2_SAVERX = 53;
inline constexpr int INT2_SAVERY = 49;

// A player-level say copies at most this many box lines.
inline constexpr int CUSTOM_SAY_MAX = 50;

// A song brought back after a jingle rises over this many frames.
inline constexpr int MUSIC_FADEIN_FRAMES = 90;

// Story flags the talk selectors read and set.
enum
{
    FLAG_TALKPURPLE_INTRO = 12,
    FLAG_TALKPURPLE_3 = 14,
    FLAG_PURPLE_ON_BLUE = 15,
    FLAG_PURPLE_ON_RED = 16,
    FLAG_PURPLE_ON_GREEN = 17,
    FLAG_PURPLE_ON_YELLOW = 18,
    FLAG_INTERMISSION1 = 19,
    FLAG_INTERMISSION2 = 20,
    FLAG_TALKPURPLE_INT1 = 21,
    FLAG_TALKPURPLE_INT2 = 22,
    FLAG_TALKYELLOW_2 = 23,
    FLAG_YELLOW_ON_BLUE = 24,
    FLAG_YELLOW_ON_RED = 25,
    FLAG_YELLOW_ON_GREEN = 26,
    FLAG_TALKYELLOW_10 = 27,
    FLAG_TALKYELLOW_3 = 28,
    FLAG_TALKYELLOW_4 = 29,
    FLAG_TALKYELLOW_5 = 30,
    FLAG_TALKYELLOW_6 = 31,
    FLAG_INT_PARTNER_YELLOW = 32,
    FLAG_INT_PARTNER_BLUE = 33,
    FLAG_INT_PARTNER_GREEN = 34,
    FLAG_INT_PARTNER_RED = 35,
    FLAG_TALKBLUE_3 = 36,
    FLAG_BLUE_ON_YELLOW = 37,
    FLAG_BLUE_ON_RED = 38,
    FLAG_BLUE_ON_GREEN = 39,
    FLAG_TALKBLUE_7 = 40,
    FLAG_TRINKETS_MENTIONED = 41,
    FLAG_TRINKETS_ON_MAP = 42,
    FLAG_TALKYELLOW_TRINKET1 = 43,
    FLAG_RED_ON_BLUE_MISSING = 45,
    FLAG_RED_ON_GREEN_MISSING = 46,
    FLAG_RED_ON_YELLOW_MISSING = 47,
    FLAG_RED_ON_BLUE = 48,
    FLAG_RED_ON_GREEN = 49,
    FLAG_RED_ON_YELLOW = 50,
    FLAG_TALKRED_5 = 51,
    FLAG_TALKRED_9 = 52,
    FLAG_TALKGREEN_6 = 53,
    FLAG_GREEN_ON_YELLOW = 54,
    FLAG_GREEN_ON_RED = 55,
    FLAG_GREEN_ON_BLUE = 56,
    FLAG_TALKGREEN_7 = 57,
    FLAG_TALKGREEN_2 = 58,
    FLAG_GAME_COMPLETE = 67
};

// All twenty trinkets.
inline constexpr int ALL_TRINKETS = 20;

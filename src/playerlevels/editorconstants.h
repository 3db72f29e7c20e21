// Codes of player levels: room styles, wrap directions and the kinds of placed objects.
#pragma once

enum
{
    EDTILESET_SPACESTATION = 0,
    EDTILESET_OUTSIDE = 1,
    EDTILESET_LAB = 2,
    EDTILESET_WARPZONE = 3,
    EDTILESET_SHIP = 4
};

enum
{
    WARPDIR_NONE = 0,
    WARPDIR_HORIZONTAL = 1,
    WARPDIR_VERTICAL = 2,
    WARPDIR_BOTH = 3
};

enum
{
    EDENT_ENEMY = 1,
    EDENT_PLATFORM = 2,
    EDENT_DISAPPEARING_PLATFORM = 3,
    EDENT_TRINKET = 9,
    EDENT_CHECKPOINT = 10,
    EDENT_GRAVITY_LINE = 11,
    EDENT_WARP_TOKEN = 13,
    EDENT_CREWMATE = 15,
    EDENT_START_POINT = 16,
    EDENT_ROOM_TEXT = 17,
    EDENT_TERMINAL = 18,
    EDENT_SCRIPT_BOX = 19,
    EDENT_WARP_LINE = 50
};

// Room colours 0 to 58: the colour sheet has a row for each, after the story's own row 0.
inline constexpr int NUM_ROOM_COLOURS = 59;

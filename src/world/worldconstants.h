// Shared numbers of the world: frames of rooms, area codes, tile sets and tile kinds, the tower.
#pragma once

// Compile-time numbers that the world code shares to size its arrays, find rows in them and tell
// tiles apart. Some values depend on others without being computed from them, so a change to one
// may call for changing its partners by hand.
inline constexpr int ROOM_COLUMNS = 40;
inline constexpr int ROOM_ROWS = 30;
inline constexpr int ROOM_CELLS = ROOM_COLUMNS * ROOM_ROWS;
inline constexpr int WORLD_SIZE = 20;
inline constexpr int WORLD_CELLS = WORLD_SIZE * WORLD_SIZE;
// Both ends are inclusive: 119 - 100 + 1 gives the 20 of WORLD_SIZE. The FINAL ranges below also
// span 20 each way.
inline constexpr int WORLD_MIN = 100;
inline constexpr int WORLD_MAX = 119;
inline constexpr int FINAL_MINX = 41;
inline constexpr int FINAL_MAXX = 60;
inline constexpr int FINAL_MINY = 48;
inline constexpr int FINAL_MAXY = 67;
inline constexpr int TOWER_COLUMN = 109;
inline constexpr int MAX_ROOM_TEXTS = 40;
inline constexpr int MAP_TABLE_SLOTS = 30;

enum
{
    AREA_OVERWORLD = 0,
    AREA_OVERWORLD_B = 1,
    AREA_LAB = 2,
    AREA_TOWER = 3,
    AREA_WARPZONE = 4,
    AREA_SPACESTATION = 5,
    AREA_FINAL = 6,
    AREA_PANIC_TOP = 7,
    AREA_PANIC_BOTTOM = 8,
    AREA_CHALLENGE_BOTTOM = 9,
    AREA_CHALLENGE_TOP = 10,
    AREA_TOWER_SIDE = 11,
    AREA_PLAYER_LEVEL = 12
};

enum
{
    TILESET_STATION = 0,
    TILESET_WORLD = 1,
    TILESET_TOWER = 2
};

// Numbers overlap between tile sets, so a tile means nothing without its set: 10 is TILE_CRUMBLE
// but also lies among the tower spikes 6 to 11, and 14 to 17 lie among the tower solids.
enum
{
    TILE_EMPTY = 0,
    TILE_SOLID = 1,
    TILE_CRUMBLE = 10,
    TILE_ONEWAY_FIRST = 14,
    TILE_ONEWAY_LAST = 17,
    TILE_TOWER_SPIKE_FIRST = 6,
    TILE_TOWER_SPIKE_LAST = 11,
    TILE_TOWER_SOLID_FIRST = 12,
    TILE_TOWER_SOLID_LAST = 27,
    TILE_TOWER_DECOR = 28,
    TILE_ANIMATED_WALL = 740
};

enum
{
    BACKGROUND_STARS = 1,
    BACKGROUND_BOXES = 2,
    BACKGROUND_SCROLL_LEFT = 3,
    BACKGROUND_SCROLL_UP = 4,
    BACKGROUND_TUNNEL = 5,
    BACKGROUND_STARS_UP = 6,
    BACKGROUND_TOWER_A = 7,
    BACKGROUND_TOWER_B = 8,
    BACKGROUND_TOWER_C = 9
};

enum
{
    TOWERCAM_START = 0,
    TOWERCAM_SCROLL = 1,
    TOWERCAM_HOLD = 2,
    TOWERCAM_SEEKSTART = 4,
    TOWERCAM_SEEK = 5
};

inline constexpr int TOWER_ROWS = 700;
inline constexpr int MINITOWER_ROWS = 100;
// Larger than MINITOWER_ROWS: lookups wrap at 100, so the last 20 stored rows are not reached.
inline constexpr int MINITOWER_STORAGE_ROWS = 120;
inline constexpr int TOWER_BACK_ROWS = 120;
// At 8 pixels a row this is 5600 - 232, and the minitower's limit is 800 - 232; both must follow a
// change in row count.
inline constexpr int TOWER_MAX_YPOS = 5368;
inline constexpr int MINITOWER_MAX_YPOS = 568;

// A room change resets the event state unless the radio call has been answered; the radio room
// starts the call instead.
inline constexpr int STORYFLAG_RADIO_ANSWERED = 5;
inline constexpr int ROOMSTATE_IDLE = 0;
inline constexpr int ROOMSTATE_RADIO = 50;

// Shared numbers of the entity list: creation numbers, entity types, rules, behaviours,
// animations, crewman AI states, draw styles, block kinds and activity zones.
#pragma once

#include "graphics/colourcodes.h"

// What createentity is asked to make.
enum
{
    ENTITY_PLAYER = 0,
    ENTITY_ENEMY = 1,
    ENTITY_MOVING_PLATFORM = 2,
    ENTITY_DISAPPEARING_PLATFORM = 3,
    ENTITY_CRUMBLE_TILE = 4,
    ENTITY_GRAVITY_TOKEN = 5,
    ENTITY_PARTICLE_RED = 6,
    ENTITY_PARTICLE_BLUE = 7,
    ENTITY_COIN = 8,
    ENTITY_TRINKET = 9,
    ENTITY_CHECKPOINT = 10,
    ENTITY_GRAVITY_LINE_HORIZONTAL = 11,
    ENTITY_GRAVITY_LINE_VERTICAL = 12,
    ENTITY_WARP_TOKEN = 13,
    ENTITY_TELEPORTER = 14,
    ENTITY_CREW_GREEN = 15,
    ENTITY_CREW_YELLOW_FLIPPED = 16,
    ENTITY_CREW_BLUE = 17,
    ENTITY_CREWMAN = 18,
    ENTITY_CREW_RED = 19,
    ENTITY_TERMINAL = 20,
    ENTITY_TERMINAL_INERT = 21,
    ENTITY_TRINKET_SHOWN = 22,
    ENTITY_ZUVIRIDOZ_ENEMY = 23,
    ENTITY_SUPERCREWMATE = 24,
    ENTITY_TROPHY = 25,
    ENTITY_WARP_TOKEN_INERT = 26,
    ENTITY_WARP_LINE_VERTICAL0 = 51,
    ENTITY_WARP_LINE_VERTICAL1 = 52,
    ENTITY_WARP_LINE_HORIZONTAL2 = 53,
    ENTITY_WARP_LINE_HORIZONTAL3 = 54,
    ENTITY_CUSTOM_CREWMAN = 55,
    ENTITY_CUSTOM_ENEMY = 56
};

// What an entity is once made (its type field).
enum
{
    ETYPE_PLAYER = 0,
    ETYPE_MOVER = 1,
    ETYPE_DISAPPEARING_PLATFORM = 2,
    ETYPE_CRUMBLE_TILE = 3,
    ETYPE_GRAVITY_TOKEN = 4,
    ETYPE_PARTICLE = 5,
    ETYPE_COIN = 6,
    ETYPE_TRINKET = 7,
    ETYPE_CHECKPOINT = 8,
    ETYPE_GRAVITY_LINE_HORIZONTAL = 9,
    ETYPE_GRAVITY_LINE_VERTICAL = 10,
    ETYPE_WARP_TOKEN = 11,
    ETYPE_CREWMAN = 12,
    ETYPE_TERMINAL = 13,
    ETYPE_SUPERCREWMATE = 14,
    ETYPE_TROPHY = 15,
    ETYPE_ZUVIRIDOZ_ENEMY = 23,
    ETYPE_WARP_LINE_VERTICAL0 = 51,
    ETYPE_WARP_LINE_VERTICAL1 = 52,
    ETYPE_WARP_LINE_HORIZONTAL2 = 53,
    ETYPE_WARP_LINE_HORIZONTAL3 = 54,
    ETYPE_CUSTOM_CREWMAN = 55,
    ETYPE_TELEPORTER = 100
};

// How the player's collision pass treats an entity, and which way gravity pulls it.
enum
{
    RULE_PLAYER = 0,
    RULE_HAZARD = 1,
    RULE_PLATFORM = 2,
    RULE_TOUCH = 3,
    RULE_HLINE = 4,
    RULE_VLINE = 5,
    RULE_CREW = 6,
    RULE_CREW_FLIPPED = 7
};

// Movement patterns of movers (type 1).
enum
{
    BEHAVE_STILL = -1,
    BEHAVE_VERTICAL_DOWN = 0,
    BEHAVE_VERTICAL_UP = 1,
    BEHAVE_HORIZONTAL_LEFT = 2,
    BEHAVE_HORIZONTAL_RIGHT = 3,
    BEHAVE_CONSTANT = 4,
    BEHAVE_PUSH_X = 5,
    BEHAVE_PUSH_Y = 6,
    BEHAVE_CONSTANT_B = 7,
    BEHAVE_CONVEYOR_RIGHT = 8,
    BEHAVE_CONVEYOR_LEFT = 9,
    BEHAVE_TURRET_X = 10,
    BEHAVE_BULLET_X = 11,
    BEHAVE_TURRET_Y = 12,
    BEHAVE_BULLET_Y = 13,
    BEHAVE_FOLLOW_LEFT = 14,
    BEHAVE_FOLLOW_RIGHT = 15,
    BEHAVE_AMBUSH = 16,
    BEHAVE_STEP_LEFT = 17,
    BEHAVE_STEP_RIGHT = 18
};

// Creation behave codes that become a double-width conveyor (lowered by 2).
inline constexpr int BEHAVE_WIDE_CONVEYOR_RIGHT = 10;
inline constexpr int BEHAVE_WIDE_CONVEYOR_LEFT = 11;

// Animation cycles of movers and Zuviridoz enemies.
enum
{
    ANIMATE_PINGPONG4 = 0,
    ANIMATE_LOOP4 = 1,
    ANIMATE_LOOP2_FAST = 2,
    ANIMATE_LOOP2_STEP2_FAST = 3,
    ANIMATE_LOOP2_STEP2 = 4,
    ANIMATE_LOOP2 = 5,
    ANIMATE_LOOP4_STEP2 = 6,
    ANIMATE_LOOP2_FACING = 7,
    ANIMATE_LOOP4_REVERSE_FAST = 10,
    ANIMATE_LOOP4_FAST = 11,
    ANIMATE_STILL = 100
};

// Crewman AI states (the state field of type 12).
enum
{
    AI_NONE = 0,
    AI_COMPANION = 1,
    AI_FOLLOW = 2,
    AI_FOLLOWPLAYER = 10,
    AI_FOLLOWPURPLE = 11,
    AI_FOLLOWYELLOW = 12,
    AI_FOLLOWRED = 13,
    AI_FOLLOWGREEN = 14,
    AI_FOLLOWBLUE = 15,
    AI_FOLLOWPOSITION = 16,
    AI_FACE = 17,
    AI_FACEPLAYER = 18,
    AI_DELAYEDWALK = 19,
    AI_PANIC = 20
};

// Draw styles (the size field).
enum
{
    DRAW_SPRITE = 0,
    DRAW_TILE = 1,
    DRAW_PLATFORM4 = 2,
    DRAW_PARTICLE = 3,
    DRAW_HUETILE = 4,
    DRAW_HLINE = 5,
    DRAW_VLINE = 6,
    DRAW_TELEPORTER = 7,
    DRAW_PLATFORM8 = 8,
    DRAW_SPRITE2X2 = 9,
    DRAW_SPRITE2X1 = 10,
    DRAW_IMAGE = 11,
    DRAW_SPRITE_ARROWS = 12,
    DRAW_SPRITE6X = 13
};

// Crew indexes.
enum
{
    CREW_CYAN = 0,
    CREW_PURPLE = 1,
    CREW_YELLOW = 2,
    CREW_RED = 3,
    CREW_GREEN = 4,
    CREW_BLUE = 5
};

// What the crew call one another, by crew index.
inline constexpr const char* CREW_SHORTNAMES[6] = {"Vozovada",  "Zovare",    "Zezuredez",
                                                   "Riravuvod", "Rovazidod", "Roroveru"};

// Block kinds.
enum
{
    BLOCK = 0,
    TRIGGER = 1,
    DAMAGE = 2,
    DIRECTIONAL = 3,
    SAFE = 4,
    ACTIVITY = 5
};

// Activity zones by number.
enum
{
    ACTIVITY_EXPLODE = 0,
    ACTIVITY_TALK_PURPLE = 1,
    ACTIVITY_TALK_YELLOW = 2,
    ACTIVITY_TALK_RED = 3,
    ACTIVITY_TALK_GREEN = 4,
    ACTIVITY_TALK_BLUE = 5,
    ACTIVITY_TERMINAL_STATION_1 = 6,
    ACTIVITY_TERMINAL_OUTSIDE_1 = 7,
    ACTIVITY_TERMINAL_OUTSIDE_2 = 8,
    ACTIVITY_TERMINAL_OUTSIDE_3 = 9,
    ACTIVITY_TERMINAL_OUTSIDE_4 = 10,
    ACTIVITY_TERMINAL_OUTSIDE_5 = 11,
    ACTIVITY_TERMINAL_OUTSIDE_6 = 12,
    ACTIVITY_TERMINAL_FINALLEVEL = 13,
    ACTIVITY_TERMINAL_STATION_2 = 14,
    ACTIVITY_TERMINAL_STATION_3 = 15,
    ACTIVITY_TERMINAL_STATION_4 = 16,
    ACTIVITY_TERMINAL_WARP_1 = 17,
    ACTIVITY_TERMINAL_WARP_2 = 18,
    ACTIVITY_TERMINAL_LAB_1 = 19,
    ACTIVITY_TERMINAL_LAB_2 = 20,
    ACTIVITY_TERMINAL_SECRETLAB = 21,
    ACTIVITY_TERMINAL_SHIPCOMPUTER = 22,
    ACTIVITY_TERMINAL_RADIO = 23,
    ACTIVITY_TERMINAL_JUKEBOX = 24,
    ACTIVITY_JUKE_1 = 25,
    ACTIVITY_JUKE_2 = 26,
    ACTIVITY_JUKE_3 = 27,
    ACTIVITY_JUKE_4 = 28,
    ACTIVITY_JUKE_5 = 29,
    ACTIVITY_JUKE_6 = 30,
    ACTIVITY_JUKE_7 = 31,
    ACTIVITY_JUKE_8 = 32,
    ACTIVITY_JUKE_9 = 33,
    ACTIVITY_JUKE_10 = 34,
    ACTIVITY_CUSTOM_TERMINAL = 35
};

// Pool sizes, fixed at start-up.
inline constexpr int MAX_ENTITIES = 200;
inline constexpr int MAX_BLOCKS = 500;
inline constexpr int MAX_LINECROSS = 20;
inline constexpr int NUM_FLAGS = 100;
inline constexpr int NUM_COLLECT = 20;
inline constexpr int NUM_CREW = 6;

// What the carry lookups answer when no platform lies under (or over) the box.
inline constexpr double NO_PLATFORM = -1000;

// Gravity, friction and speed caps of the movement model.
inline constexpr double GRAVITY_ACCEL = 3;
inline constexpr double FRICTION_Y = 0.25;
inline constexpr double MAX_SPEED_X = 6;
inline constexpr double MAX_SPEED_Y = 10;

// Horizontal gravity lines that reach either side within these x bounds continue into the
// neighbouring room.
inline constexpr int LINECROSS_LEFT = 0;
inline constexpr int LINECROSS_RIGHT = 312;

// The song titles the jukebox buttons 1 to 10 show; the tenth is the third written backwards.
inline constexpr const char* JUKEBOX_TITLES[10] = {
    "Open Skies Ahead", "Reverse the Pull", "Climbing Higher", "Presenting QOPPLE",
    "Clever Bubbles",   "Keep On Moving",   "Hidden Chambers", "Home at Last",
    "Drifting Between", "rehgiH gnibmilC"};

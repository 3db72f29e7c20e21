// The numbers of the event state machine that something outside it starts or waits for, and the
// story flags its sequences test and set. docs/eventstates.md lists every number.
#pragma once

// First states of the sequences, and the idle state every sequence ends in.
enum
{
    STATE_IDLE = 0,
    STATE_STARTUP = 1,
    STATE_MOVE_HINT = 4,
    STATE_MAP_HINT = 8,
    STATE_ESCORT_WAIT_HINT = 11,
    STATE_ESCORT_FOLLOW_HINT = 14,
    STATE_RADIO = 50,
    STATE_QUIT_TO_TITLE = 80,
    STATE_TRIAL_FINISH = 82,
    STATE_QUIT_TO_LAB = 96,
    STATE_FINAL_TERMINAL = 200,
    STATE_SCRIPTBOX = 300,
    STATE_TRINKET_FOUND = 1000,
    STATE_CREWMATE_FOUND = 1010,
    STATE_GAME_SAVED = 2000,
    STATE_TELEPORT_COMPANION = 3000,
    STATE_RESCUED_PURPLE = 3050,
    STATE_GAME_COMPLETE = 3500,
    STATE_TELEPORT_OUT = 4000,
    STATE_ARRIVE = 4010,
    STATE_ARRIVE_RIGHT = 4020,
    STATE_ARRIVE_LEFT = 4030,
    STATE_ARRIVE_UPRIGHT = 4040,
    STATE_ARRIVE_UP = 4050,
    STATE_ARRIVE_FARLEFT = 4060,
    STATE_ARRIVE_FINAL = 4070,
    STATE_ARRIVE_GAMECOMPLETE = 4080,
    STATE_ARRIVE_LEVELONE = 4090
};

// The prompt of the screens that wait for the action button: a rescue's and the game's end.
inline constexpr const char* PRESS_TO_CONTINUE = " Press O to continue ";

// Player-level rooms number their script boxes from 0; the machine runs the first 37 of them.
inline constexpr int NUM_SCRIPTBOX_STATES = 37;

// The numbers the machine runs a family of states for, in the order it looks; a number outside
// them waits until something else sets the state. The script checker holds `gamestate` to them.
struct eventstaterange
{
    int first;
    int last;
};
inline constexpr eventstaterange EVENT_STATE_RANGES[] = {
    {0, 22},
    {30, 49},
    {50, 56},
    {80, 81},
    {82, 84},
    {85, 85},
    {90, 95},
    {96, 97},
    {100, 132},
    {STATE_FINAL_TERMINAL, STATE_FINAL_TERMINAL},
    {STATE_SCRIPTBOX, STATE_SCRIPTBOX + NUM_SCRIPTBOX_STATES - 1},
    {1000, 2000},
    {2500, 2514},
    {3000, 3101},
    {3500, 3522},
    {4000, 4099}};

// Story flags (entries of the entity list's flags) the sequences read and write.
enum
{
    FLAG_TIP_STATE20 = 1,
    FLAG_TIP_MOVE_DONE = 2,
    FLAG_TIP_FLIP_SHOWN = 3,
    FLAG_FIRSTSTEPS = 4,
    FLAG_RADIO_ANSWERED = 5,
    FLAG_COMMSTATION = 6,
    FLAG_TELEPORTERBACK = 7,
    FLAG_RESCUED_RED = 8,
    FLAG_RESCUED_BLUE = 9,
    FLAG_RESCUED_YELLOW = 10,
    FLAG_RESCUED_GREEN = 11,
    FLAG_MAP_HINT = 13,
    FLAG_INTERMISSION1 = 19,
    FLAG_INTERMISSION2 = 20,
    FLAG_INT1_TALK2 = 60,
    FLAG_ESCORT_HINT = 61,
    FLAG_GAME_COMPLETE = 67,
    FLAG_TRENCHWARFARE = 69,
    FLAG_TRINKETCOLLECTOR = 70,
    FLAG_SONG15_PLAYED = 71,
    FLAG_FINALSTRETCH = 72
};
